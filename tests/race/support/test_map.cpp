#include "race/support/test_map.h"

#include "engine/files/files.h"
#include "engine/render/texture_cache.h"

#include <fmt/format.h>

#include <algorithm>

namespace support {

using namespace engine;

namespace {

/// Each picture of tile objects has this many GIDs to itself.
constexpr int gidsPerPicture = 100;

int firstGidOfPicture(std::size_t index)
{
    return gidsPerPicture * static_cast<int>(index + 1);
}

std::string propertiesXml(const TestMap::Properties& properties)
{
    std::string xml;
    for (const auto& [key, value] : properties)
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", key, value);
    return xml.empty() ? xml : "<properties>" + xml + "</properties>";
}

std::string tilesetXml(int firstGid, const std::string& name, const std::string& path, Size tile,
                       Size picture, const std::string& tiles = "")
{
    return fmt::format(R"(<tileset firstgid="{}" name="{}" tilewidth="{}" tileheight="{}">)"
                       R"(<image source="{}" width="{}" height="{}"/>{}</tileset>)",
                       firstGid, name, tile.width, tile.height, path, picture.width, picture.height, tiles);
}

} // namespace

TestMap::TestMap(int columns, int rows) : columns_(columns), rows_(rows)
{
    layers_["height"].assign(columns * rows, 1);
}

TestMap& TestMap::tiles(const std::string& layer, const Rect& area, int index)
{
    std::vector<int>& gids = layers_[layer];
    gids.resize(columns_ * rows_);
    for (int key = 0; key < columns_ * rows_; ++key) {
        const Point cell{static_cast<float>(key % columns_), static_cast<float>(rows_ - 1 - key / columns_)};
        if (area.contains((cell + Point{0.5F, 0.5F}) * tileSize))
            gids[key] = index + 1;
    }
    return *this;
}

TestMap& TestMap::tile(const std::string& layer, Point position, int index)
{
    const auto cornerOf = [](float at) {
        return static_cast<float>(static_cast<int>(at) / tileSize * tileSize);
    };
    return tiles(layer, {cornerOf(position.x), cornerOf(position.y), tileSize, tileSize}, index);
}

TestMap& TestMap::tileProperty(int index, const std::string& key, const std::string& value)
{
    tilePropertiesXml_ += fmt::format(R"(<tile id="{}">{}</tile>)", index, propertiesXml({{key, value}}));
    return *this;
}

TestMap& TestMap::line(const std::string& group, const std::vector<Point>& points, Properties properties)
{
    const Point origin = points.front();
    std::string offsets;
    for (const Point point : points)
        offsets += fmt::format("{}{},{}", offsets.empty() ? "" : " ", point.x - origin.x, origin.y - point.y);
    return addObject(group, origin, "",
                     propertiesXml(properties) + fmt::format(R"(<polyline points="{}"/>)", offsets));
}

TestMap& TestMap::lineAcross(const std::string& group, float x, Properties properties)
{
    return line(group, {{x, 0}, {x, static_cast<float>(rows_ * tileSize)}}, std::move(properties));
}

TestMap& TestMap::surface(const std::string& group, float left, float right)
{
    for (float x = left; x <= right; x += tileSize)
        lineAcross(group, x);
    return *this;
}

TestMap& TestMap::box(const std::string& group, const Rect& area, Properties properties)
{
    return addObject(group, {area.minX(), area.maxY()},
                     fmt::format(R"(width="{}" height="{}")", area.size.width, area.size.height),
                     propertiesXml(properties));
}

TestMap& TestMap::thing(const std::string& group, Point corner, Properties properties)
{
    return thing(group, corner, thingImage, thingSize, 0, std::move(properties));
}

TestMap& TestMap::thing(const std::string& group, Point corner, const std::string& image, Size tile,
                        int index, Properties properties)
{
    const auto isImage = [&](const Picture& picture) { return picture.image == image; };
    const std::size_t number = std::find_if(pictures_.begin(), pictures_.end(), isImage) - pictures_.begin();
    if (number == pictures_.size())
        pictures_.push_back({image, tile});
    return addObject(group, corner, fmt::format(R"(gid="{}")", firstGidOfPicture(number) + index),
                     propertiesXml(properties));
}

TestMap& TestMap::groupProperty(const std::string& group, const std::string& key, const std::string& value)
{
    groupNamed(group).properties[key] = value;
    return *this;
}

TestMap& TestMap::property(const std::string& key, const std::string& value)
{
    properties_[key] = value;
    return *this;
}

TestMap& TestMap::racer(const std::string& name, Point center)
{
    return box("start_position", {center - Point{16, 16}, {32, 32}}, {{"name", name}});
}

TestMap& TestMap::route(const std::string& name, const std::vector<Point>& points)
{
    for (const Point point : points)
        box(name, {point - Point{16, 16}, {32, 32}});
    return *this;
}

TestMap& TestMap::block(const Rect& base, int height)
{
    const Rect top = base.movedBy({0, static_cast<float>(height * tileSize)});
    outline("collision", base, height);
    outline("fall", top, height);
    for (float up = tileSize / 2; up < top.size.height; up += tileSize)
        tiles("height", {top.minX() - up, top.minY() + up, top.size.width, 0}, height);
    return *this;
}

void TestMap::outline(const std::string& group, const Rect& base, int height)
{
    const Point nearRight{base.maxX(), base.minY()};
    const Point back{-base.size.height, base.size.height};
    const Properties properties{{"h", std::to_string(height)}};
    line(group + "_flip", {base.origin + back, base.origin, nearRight}, properties);
    line(group, {base.origin + back, nearRight + back, nearRight}, properties);
}

TestMap::Group& TestMap::groupNamed(const std::string& name)
{
    for (Group& group : groups_) {
        if (group.name == name)
            return group;
    }
    return groups_.emplace_back(Group{name, {}, {}});
}

TestMap& TestMap::addObject(const std::string& group, Point anchor, const std::string& attributes,
                            const std::string& content)
{
    groupNamed(group).objects +=
        fmt::format(R"(<object x="{}" y="{}" {}>{}</object>)", anchor.x,
                    static_cast<float>(rows_ * tileSize) - anchor.y, attributes, content);
    return *this;
}

std::string TestMap::tilesetsXml() const
{
    std::string xml = tilesetXml(1, "tiles", tilesImage, {tileSize, tileSize},
                                 {tileSize * tileCount, tileSize}, tilePropertiesXml_);
    for (std::size_t number = 0; number < pictures_.size(); ++number) {
        const auto& [image, tile] = pictures_[number];
        const bool isOwn = image == thingImage;
        xml += tilesetXml(firstGidOfPicture(number), image.substr(0, image.rfind('.')),
                          isOwn ? image : Files::get().assetPath(image), tile,
                          isOwn ? tile : TextureCache::get().load(image)->getSize());
    }
    return xml;
}

std::string TestMap::toTmx() const
{
    std::string xml = fmt::format(
        R"(<map version="1.0" orientation="orthogonal" width="{}" height="{}" tilewidth="{}" tileheight="{}">)",
        columns_, rows_, tileSize, tileSize);
    xml += propertiesXml(properties_) + tilesetsXml();
    for (const auto& [name, gids] : layers_) {
        xml +=
            fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)",
                        name, columns_, rows_, fmt::join(gids, ","));
    }
    for (const Group& group : groups_) {
        xml += fmt::format(R"(<objectgroup name="{}">{}{}</objectgroup>)", group.name,
                           propertiesXml(group.properties), group.objects);
    }
    return xml + "</map>";
}

} // namespace support

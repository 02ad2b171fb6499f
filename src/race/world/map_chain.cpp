/*
 * Builds the chain of maps once, from the course's list of names to nodes placed side by side. The
 * names are first lengthened and all the maps read; only then are maps made, placed, stripped of
 * hidden objects and sorted one after another, with the course's hooks called around each step.
 * Layers for water and aura do not become children of their map but masks of a clipper that all
 * maps share. The masks are placed in a last pass, when every map stands where it belongs.
 */
#include "race/world/map_chain.h"

#include "engine/render/shader_cache.h"
#include "engine/tilemap/tile_layer.h"
#include "race/developer_options.h"
#include "race/world/map_objects.h"
#include "race/world/navi_point.h"
#include "race/world/surface_clipper.h"
#include "race/world/tile_helpers.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// Neighbours overlap by this much, so that no seam shows between them.
constexpr float mapOverlap = 1;

// The first and last map stay single and what lies between them is repeated: with 3 times, a b c d
// becomes a b c b c b c d. Two names or fewer have no middle and come back unchanged. The copies
// are taken from the untouched argument, so the insertion cannot disturb its own source.
MapNames withMiddleRepeated(const MapNames& names, int times)
{
    MapNames repeated = names;
    for (int extra = 1; extra < times && names.size() > 2; ++extra)
        repeated.insert(repeated.end() - 1, names.begin() + 1, names.end() - 1);
    return repeated;
}

Result<std::vector<Ref<MapInfo>>> loadMaps(const MapNames& names)
{
    // An empty list has to fail here: after a successful build, getFirstMap and getLastMap take
    // the ends of the chain without a check.
    if (names.empty())
        return Failure{"course", "it has no maps"};

    // A repeated name is read again: each map of the chain has objects of its own.
    std::vector<Ref<MapInfo>> infos;
    for (const std::string& name : names) {
        const Result<Ref<MapInfo>> info = MapInfo::load(name);
        if (!info)
            return info.failure();
        infos.push_back(*info);
    }
    return infos;
}

void removeHiddenObjects(const CourseMap* map)
{
    // A group without the property stays, and one that has it stays only with "1". An object below
    // is judged the other way round: it goes only with "0".
    std::erase_if(map->getObjectGroups(), [](const ObjectGroup* group) {
        const Value& visible = group->get("visible");
        return !visible.isNull() && visible.asString() != "1";
    });
    for (ObjectGroup* group : map->getObjectGroups())
        std::erase_if(group->objects,
                      [](const MapObject* object) { return object->get("visible").asString() == "0"; });
}

/// The height, depth and route layers carry data, and are not drawn.
void hideDataLayers(const CourseMap* map)
{
    for (const TmxLayerId id : {TmxLayerId::Height, TmxLayerId::HeightOptional, TmxLayerId::VertexZ}) {
        if (TileLayer* layer = map->layerForId(id))
            layer->setVisible(false);
    }
    for (const std::string_view name : routeNames) {
        if (TileLayer* layer = map->getLayer(name))
            layer->setVisible(false);
    }
}

/// The things on the course are made in this order, so at equal depth the one further left is drawn on top.
void sortThingsFromRightToLeft(const CourseMap* map)
{
    for (ObjectGroup* group : map->getObjectGroups()) {
        // Groups without this tag keep their order. The sort is stable, so objects at the same x
        // do too.
        if (nameContains(group->name, "object"))
            std::ranges::stable_sort(group->objects, std::ranges::greater(),
                                     [](const MapObject* object) { return object->get("x").asInt(); });
    }
}

} // namespace

MapChain::MapChain(CourseHooks& course, Node* scalableNode) : course_(course), scalableNode_(scalableNode) {}

Result<void> MapChain::build()
{
    const MapNames names = withMiddleRepeated(course_.getMapAry(), chainRepeats);
    // This comes before the first hook and the first node, so a course with an unreadable map
    // fails with nothing built.
    const auto infos = loadMaps(names);
    if (!infos)
        return infos.failure();

    course_.preSetupMaps(names);
    Point position;
    for (std::size_t index = 0; index < names.size(); ++index) {
        course_.preCreateAMap(names[index], index, names.size(), position);
        CourseMap* map = make<CourseMap>((*infos)[index], names[index], index);
        buildMapWithMapInfo(map);
        // The map must hang in the scene at its position before findPreviewStart converts a point
        // of it to world space.
        place(map, position);
        removeHiddenObjects(map);
        hideDataLayers(map);
        sortThingsFromRightToLeft(map);
        map->buildDepthTable();
        map->readWalls();
        findPreviewStart(map);
        tiledMapAry_.emplace_back(map);
        // Two maps 1000 wide put the second at x 999 and a third at 1998.
        position.x += mapPixelWidth(map) - mapOverlap;
        course_.postCreateAMap(map, names.size());
    }
    course_.postSetupMaps(names);

    // A clipper may first be needed by a late map, so each one is given every map only after the
    // loop.
    for (SurfaceClipper* clipper : clipperAry_) {
        for (const CourseMap* map : tiledMapAry_)
            clipper->placeMasksOf(map);
    }
    visibleMapAry_.reserve(names.size());
    entering_.reserve(names.size());
    return {};
}

void MapChain::buildMapWithMapInfo(CourseMap* map)
{
    // Counts the visible layers only, and a mask uses up a number too: road, a hidden layer, water
    // and trees give road 0, water 1 and trees 2, with no child at 1.
    int index = 0;
    for (LayerInfo& info : map->getInfo()->layers) {
        if (!info.visible)
            continue;
        SurfaceClipper* clipper = clipperForLayer(info.name);
        // The property has to be in the info before the layer is created from it.
        if (clipper)
            info.properties.set("cc_vertexz", std::to_string(SurfaceClipper::maskDepth));

        TileLayer* layer = TileLayer::create(map->getInfo(), info);
        layer->setShaderProgram(ShaderCache::get().alphaTest());
        if (clipper)
            clipper->addMask(map, layer);
        else
            map->addChild(layer, index, index);
        // Masks are registered as well, so a layer can be looked up by its id whether or not it is
        // a child of the map.
        map->registerLayer(_getTmxLayerIdForName(info.name), layer);
        ++index;
    }
}

SurfaceClipper* MapChain::clipperForLayer(std::string_view layerName)
{
    const bool isWater = nameContains(layerName, "water");
    if (!isWater && !nameContains(layerName, "aura"))
        return nullptr;

    // A reference to the member, so that the clipper made here is kept for later maps. The member
    // owns it; clipperAry_ holds a plain pointer beside it. A name with both tags counts as water.
    Ref<SurfaceClipper>& clipper = isWater ? waterClipper_ : auraClipper_;
    if (!clipper) {
        clipper = isWater ? SurfaceClipper::createWaterClipper() : SurfaceClipper::createAuraClipper();
        clipperAry_.push_back(clipper);
    }
    return clipper;
}

TmxLayerId MapChain::_getTmxLayerIdForName(std::string_view layerName) const
{
    // The course's own naming goes first, and the standard names serve only where it has no
    // answer.
    const TmxLayerId id = course_.getTmxLayerIdForName(layerName);
    return id != TmxLayerId::None ? id : standardTmxLayerId(layerName);
}

TileLayer* MapChain::layerNamed(const CourseMap* map, std::string_view layerName) const
{
    return map->layerForId(_getTmxLayerIdForName(layerName));
}

void MapChain::place(CourseMap* map, Point position)
{
    // The offset counts rows of tiles: 2 rows of height 32 raise the map by 64.
    const auto rowsUp = static_cast<float>(map->getProperties().get("offsetY").asInt());
    map->setAnchorPoint({0, 0});
    map->setPosition(position + Point{0, rowsUp * map->getTileSize().height});
    scalableNode_->addChild(map);

    mapBoundsRect_.size.width += mapPixelWidth(map);
    mapBoundsRect_.size.height = std::max(mapBoundsRect_.size.height, mapPixelHeight(map));
}

void MapChain::findPreviewStart(const CourseMap* map)
{
    const ObjectGroup* group = map->getObjectGroup("preview_start_position");
    // The first marker right of world x 0 settles the start. As long as the value is 0 or less, a
    // later map may still replace it.
    if (previewStartX_ <= 0 && group && !group->objects.empty())
        previewStartX_ = map->convertToWorldSpace({objectPosition(group->objects.front()).x, 0}).x;
}

} // namespace kart

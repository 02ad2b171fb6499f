/*
 * Draws a baked course into images with cairo, either one named map at full size or the whole
 * chain at half size. The chain is cut into strips of equal width, stacked on pages. `stripRows`
 * finds how tall each strip must be, then a `Page` draws strip after strip downward. Within a
 * strip come the backdrop, the tiles and pictures sorted by depth, and the notes on top. On
 * request the notes include the lines and points of the object groups.
 */
#include "bake/courses/preview.h"

#include "bake/pictures/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr int stripColumns = 124;
constexpr int stripsPerPage = 3;
constexpr double chainScale = 0.5;
constexpr double fullTurn = 2 * std::numbers::pi;

struct LineColour {
    std::string_view group;
    double red, green, blue;
};

/// By a part of the group's name; the first that fits holds.
constexpr LineColour lineColours[] = {
    {"collision_flip", 1, 0, 0}, {"collision", 1, 0.5, 0}, {"fall", 1, 1, 0},  {"action", 1, 0, 1},
    {"navi0", 0, 0.5, 0},        {"navi1", 0.3, 0.1, 0},   {"navi2", 1, 1, 1}, {"", 0, 1, 1},
};

bool isRuleLayer(const TileLayer& layer)
{
    return layer.name.starts_with("height") || layer.name == "vertexZ";
}

struct Sprite {
    Tile tile;
    Point corner;
    double depth = 0;
};

// Greater depths are drawn later and so in front. Without a fixed value row 4 gives -5 and row 0
// gives -1, which puts lower rows in front. A fixed value that is not a number makes `std::stod`
// throw.
double depthOf(const Properties& properties, double row)
{
    const auto fixed = properties.find("cc_vertexz");
    return fixed == properties.end() || fixed->second == "automatic" ? -(row + 1) : std::stod(fixed->second);
}

void addObjects(const TiledMap& map, int left, std::vector<Sprite>& sprites)
{
    for (const ObjectGroup& group : map.groups) {
        for (const auto& [position, size, points, tile, properties] : group.objects) {
            // Objects without a tile have no picture. `drawLines` shows them instead.
            if (tile)
                sprites.push_back({tile, {left + position.x, position.y}, depthOf(properties, position.y)});
        }
    }
}

/// Draws maps onto one page, in points, with y downward from the maps' floor.
class Page {
public:
    // Members are initialised in the order of their declaration, so `surface_` has to stay above
    // `context_`, which is created from it.
    Page(const Course& course, bool showsRules, int columns, double rows, double scale)
        : course_(course), showsRules_(showsRules), columns_(columns),
          surface_(makeSurface(static_cast<int>(columns * tileSide * scale),
                               static_cast<int>(rows * tileSide * scale))),
          context_(cairo_create(surface_.get()))
    {
        // A new cairo context has opaque black as its source, so this makes the page black.
        cairo_paint(cairo());
        cairo_scale(cairo(), scale, scale);
    }

    /// Draws the chain from one of its columns on, below the last strip.
    void addStrip(const std::vector<size_t>& chain, int firstColumn, Span rows)
    {
        cairo_save(cairo());
        // A quarter of a tile at the bottom stays unpainted and separates the strips.
        cairo_rectangle(cairo(), 0, 0, columns_ * tileSide, (rows.length() - 0.25) * tileSide);
        cairo_clip(cairo());
        // Moves the origin to the chain's first column and the maps' floor. With rows -2 to 10 the
        // floor lies 10 tiles below the top of the strip, and what is above it has a negative y.
        cairo_translate(cairo(), -firstColumn * tileSide, rows.to * tileSide);
        drawBackdrop(firstColumn);

        const std::vector<ShownMap> shown = mapsInStrip(chain, firstColumn);
        drawSprites(shown);
        for (const auto& [map, left] : shown) {
            cairo_translate(cairo(), left * tileSide, 0);
            drawNotes(*map);
            cairo_translate(cairo(), -left * tileSide, 0);
        }
        cairo_restore(cairo());
        // Comes after the restore, which would undo it, and so moves the origin down for the next
        // strip.
        cairo_translate(cairo(), 0, rows.length() * tileSide);
    }

    Image image() const { return toImage(surface_.get()); }

private:
    /// A map that a strip shows, and the column of the chain at which it begins.
    struct ShownMap {
        const BakedMap* map;
        int left;
    };

    cairo_t* cairo() const { return context_.get(); }

    std::vector<ShownMap> mapsInStrip(const std::vector<size_t>& chain, int firstColumn) const
    {
        std::vector<ShownMap> shown;
        int column = 0;
        for (const size_t index : chain) {
            const BakedMap& map = course_.maps[index];
            // A map that crosses the border between strips is in both: one over columns 100 to 160
            // shows in the strips from 0 and from 124, each time with `left` at 100. The clip cuts
            // off the rest.
            if (column < firstColumn + columns_ && column + map.tiles.columns > firstColumn)
                shown.push_back({&map, column});
            column += map.tiles.columns;
        }
        return shown;
    }

    /// The tiles and pictures of all the maps are sorted together, since a picture at the edge of one map
    /// may overlap the next.
    void drawSprites(const std::vector<ShownMap>& shown)
    {
        std::vector<Sprite> sprites;
        for (const auto& [map, left] : shown) {
            addTiles(map->tiles, left, sprites);
            addObjects(map->tiles, left, sprites);
        }
        // The sort is stable, so at equal depth a map's layers keep their order and its pictures
        // lie over its tiles.
        std::ranges::stable_sort(sprites, {}, &Sprite::depth);
        for (const Sprite& sprite : sprites)
            drawSprite(sprite);
    }

    // Converts each image once and keeps the result under the image's address, so the course's
    // images must stay in place while the page exists.
    cairo_surface_t* surfaceOf(const Image& image)
    {
        Surface& surface = surfaces_[&image];
        if (!surface)
            surface = toSurface(image);
        return surface.get();
    }

    void drawBackdrop(int firstColumn)
    {
        const auto& [image, row, repeatsUpward] = course_.backdrop;
        // A width of zero would divide by zero below and keep the loop from advancing.
        if (image.width() == 0)
            return;
        // Rounds down to a whole multiple of the width, so that the copies line up from strip to
        // strip. With a picture 1000 wide, a strip that starts at 2500 begins with the copy at
        // 2000.
        const int first = firstColumn * tileSide / image.width() * image.width();
        for (int left = first; left < (firstColumn + columns_) * tileSide; left += image.width()) {
            cairo_set_source_surface(cairo(), surfaceOf(image), left, -row * tileSide - image.height());
            cairo_pattern_set_extend(cairo_get_source(cairo()),
                                     repeatsUpward ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
            // The negative height reaches upward from the floor, and the strip's clip trims it.
            // Each copy is one picture wide, so the extend mode matters only above and below the
            // picture: it is repeated there, or its border pixels continue.
            cairo_rectangle(cairo(), left, 0, image.width(), -1000 * tileSide);
            cairo_fill(cairo());
        }
    }

    void addTiles(const TiledMap& map, int left, std::vector<Sprite>& sprites) const
    {
        for (const TileLayer& layer : map.layers) {
            if (isRuleLayer(layer) && !(showsRules_ && layer.name == "height"))
                continue;
            for (int row = 0; row < map.rows; ++row) {
                // Depth 0 puts the height tiles in front of all tiles with automatic depth, which
                // is -1 at most.
                const double depth = isRuleLayer(layer) ? 0 : depthOf(layer.properties, row);
                for (int column = 0; column < map.columns; ++column) {
                    const Tile tile = layer.rows[row][column];
                    if (!tile)
                        continue;
                    const Tileset& set = course_.tilesets[tile.tileset];
                    // Rows count upward here, while the tileset's vertical offset counts downward,
                    // hence the minus.
                    const Point corner = {left + column + 1.0 * set.offsetX / tileSide,
                                          row - 1.0 * set.offsetY / tileSide};
                    sprites.push_back({tile, corner, depth});
                }
            }
        }
    }

    void drawSprite(const Sprite& sprite)
    {
        const Tile tile = sprite.tile;
        const Tileset& set = course_.tilesets[tile.tileset];
        const double left = std::round(sprite.corner.x * tileSide);
        // The corner is the lower left one, but cairo wants the top, so the tile's height comes
        // off.
        const double top = std::round(-sprite.corner.y * tileSide) - set.tileHeight;
        // With 10 columns, index 23 is column 3 of row 2. The whole tileset is shifted until that
        // cell lies at `left` and `top`, and the rectangle lets only this cell through.
        const int column = tile.index % set.columns();
        const int row = tile.index / set.columns();
        cairo_set_source_surface(cairo(), surfaceOf(set.image->pixels), left - column * set.tileWidth,
                                 top - row * set.tileHeight);
        cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_BILINEAR);
        cairo_rectangle(cairo(), left, top, set.tileWidth, set.tileHeight);
        cairo_fill(cairo());
    }

    void drawNotes(const BakedMap& map)
    {
        cairo_set_source_rgb(cairo(), 1, 1, 1);
        cairo_set_font_size(cairo(), 1.5 * tileSide);
        cairo_move_to(cairo(), 0, -(map.visibleRows.from + 1) * tileSide);
        cairo_show_text(cairo(), ("| " + map.name).c_str());
        // Showing text leaves a current point behind it. Without this, the first route would start
        // with a line from the end of the name.
        cairo_new_path(cairo());
        if (!showsRules_)
            return;
        for (const ObjectGroup& group : map.tiles.groups)
            drawLines(group);
    }

    void drawLines(const ObjectGroup& group)
    {
        const LineColour* colour = std::ranges::find_if(lineColours, [&](const LineColour& entry) {
            return group.name.find(entry.group) != std::string::npos;
        });
        cairo_set_source_rgb(cairo(), colour->red, colour->green, colour->blue);
        cairo_set_line_width(cairo(), 4);
        const bool isRoute = group.name.starts_with("navi");
        for (const MapObject& object : group.objects) {
            // A route joins all its objects into one line, so its subpath goes on from object to
            // object. In other groups each object starts afresh, or a line would link it to the
            // one before. `cairo_stroke` clears the path, so groups are not joined.
            if (!isRoute)
                cairo_new_sub_path(cairo());
            for (const Point& point : object.points)
                cairo_line_to(cairo(), point.x * tileSide, -point.y * tileSide);
            // An object with neither points nor a tile becomes a dot, half a tile up and right of
            // its position. Its size is not shown.
            if (object.points.empty() && !object.tile)
                cairo_arc(cairo(), (object.position.x + 0.5) * tileSide,
                          -(object.position.y + 0.5) * tileSide, 5, 0, fullTurn);
        }
        cairo_stroke(cairo());
    }

    const Course& course_;
    bool showsRules_;
    int columns_;
    Surface surface_;
    Context context_;
    std::map<const Image*, Surface> surfaces_;
};

/// The rows that each strip of the chain must show.
std::vector<Span> stripRows(const Course& course)
{
    std::vector<Span> strips;
    int column = 0;
    for (const size_t index : course.chain) {
        const Span rows = course.maps[index].visibleRows;
        const int end = column + course.maps[index].tiles.columns;
        // Strips added here take this map's rows, and those already there keep theirs. A map over
        // columns 100 to 300 needs 299 / 124 + 1 = 3 strips: the second and third are new, and the
        // first is widened below. Subtracting 1 keeps a map that ends at column 124 from opening
        // an empty strip.
        strips.resize((end - 1) / stripColumns + 1, rows);
        Span& shared = strips[column / stripColumns];
        shared = shared.joined(rows);
        column = end;
    }
    return strips;
}

Image renderMap(const Course& course, const PreviewOptions& options)
{
    const auto map = std::ranges::find(course.maps, options.map, &BakedMap::name);
    if (map == course.maps.end())
        throw std::runtime_error("the course has no map " + options.map);
    Page page(course, options.showsRules, map->tiles.columns, map->visibleRows.length(), 1);
    // The map is drawn as a chain of one, named by its index in the course.
    page.addStrip({static_cast<size_t>(map - course.maps.begin())}, 0, map->visibleRows);
    return page.image();
}

} // namespace

std::vector<Image> renderPreview(const Course& course, const PreviewOptions& options)
{
    if (!options.map.empty())
        return {renderMap(course, options)};

    std::vector<Image> pages;
    const std::vector<Span> strips = stripRows(course);
    for (size_t first = 0; first < strips.size(); first += stripsPerPage) {
        // The last page may hold fewer strips, and its height follows from them: 7 strips make
        // pages of 3, 3 and 1. An empty chain gives no pages.
        const size_t end = std::min(first + stripsPerPage, strips.size());
        double rows = 0;
        for (size_t strip = first; strip < end; ++strip)
            rows += strips[strip].length();
        Page page(course, options.showsRules, stripColumns, rows, chainScale);
        for (size_t strip = first; strip < end; ++strip)
            page.addStrip(course.chain, static_cast<int>(strip) * stripColumns, strips[strip]);
        pages.push_back(page.image());
    }
    return pages;
}

} // namespace bake

#pragma once

#include "bake/courses/tiled_map.h"
#include "bake/pictures/picture.h"

#include <unordered_map>

namespace bake {

/// The pictures that a course may use, by their names without ".png".
using PictureShelf = std::map<std::string, Picture>;

/// A picture as a plan uses it.
struct Artwork {
    Image image;
    /// Of one tile, in points: the whole picture unless it is a sheet.
    int width = 0;
    int height = 0;
    /// The spot that stands on the place it is given, in points from a tile's bottom-left corner.
    Point foot;
    /// Cut into tiles, and kept in a file of its own name, as the game's code expects of some.
    bool isSheet = false;
    /// Drawn as seen from above, and sheared into the oblique view when used as a material.
    bool isOblique = false;
};

/// The pictures and tilesets that the maps of one course share. Every call that takes a statement
/// blames it for a picture that is missing or does not fit.
class TileStore {
public:
    /// `name` begins the names of the images; `settings` are the plan's "picture" statements.
    TileStore(std::string name, const PictureShelf& shelf, Statements settings);

    /// `picture` may end in "#2" here and below, to name a tile of a sheet.
    const Artwork& artwork(const std::string& picture, const Statement& user);

    /// A tile for a tile layer, with its foot on the middle of its cell's bottom edge.
    Tile layerTile(const std::string& picture, const Statement& user);
    /// A tile for an object. All but sheets lie in one image, so that they draw in one batch.
    Tile objectTile(const std::string& picture, const Statement& user);
    Tile heightTile(int height);
    /// The tile with these pixels, which are a canvas's; equal ones are stored once.
    Tile paintedTile(std::string_view pixels, const Properties& properties);

    /// Call it once, when all maps are made: it cuts each image down to what is used.
    std::vector<Tileset> finish();

private:
    struct Box {
        int left, top, right, bottom;
    };

    Tile addTileset(Tileset tileset, int index = 0);
    Box findRoomForProp(const Artwork& art, const Statement& user) const;

    std::string name_;
    const PictureShelf& shelf_;
    Statements settings_;
    std::map<std::string, Artwork> artworks_;
    std::vector<Tileset> tilesets_;

    std::map<std::string, Tile> layerTiles_, objectTiles_;
    std::shared_ptr<TileImage> props_;
    std::vector<Box> propBoxes_;
    Tile heights_;
    std::unordered_map<std::string, Tile> painted_;
    Tile lastPainted_;
};

} // namespace bake

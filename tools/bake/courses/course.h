#pragma once

#include "bake/courses/plan.h"
#include "bake/courses/tile_store.h"

namespace bake {

struct BakedMap {
    std::string name;
    TiledMap tiles;
    /// The rows that the camera can come to show.
    Span visibleRows;
};

/// A course's maps and the tilesets that they share. All maps stand on one floor, so a kart's depth
/// does not jump between them.
struct Course {
    std::string prefix;
    std::vector<BakedMap> maps;
    /// Indices into `maps`, from start to goal.
    std::vector<size_t> chain;
    std::vector<Tileset> tilesets;

    /// What the game shows behind the maps. Only the preview draws it.
    struct Backdrop {
        Image image;
        double row = 0;
        bool repeatsUpward = false;
    } backdrop;
};

/// Throws Error, with a line for each map that is at fault.
Course buildCourse(const Plan& plan, const PictureShelf& pictures);

} // namespace bake

#pragma once

#include <array>
#include <string_view>

namespace engine {
class Sprite;
class SpriteBatch;
} // namespace engine

namespace kart {

class CarNode;

/// How one kind of tile looks as it goes to pieces. The frames are of the sheet of obstacles and items.
struct Breakage {
    std::string_view animationName;
    std::array<std::string_view, 2> frames;
    /// From the tile's bottom edge to the middle of the pieces, as a design length.
    float rise = 0;
};

/// Hides a tile that a car has run into, shows its pieces in the batch, and slows the car meanwhile.
void breakTile(engine::Sprite* tile, const Breakage& breakage, CarNode* car, engine::SpriteBatch* batch);

} // namespace kart

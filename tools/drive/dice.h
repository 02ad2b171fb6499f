#pragma once

#include "engine/core/geometry.h"

#include <iterator>
#include <random>

namespace drive {

/// A driver's own chance, apart from the game's. A seed gives the same throws with every compiler.
class Dice {
public:
    explicit Dice(std::int64_t seed) : generator_(static_cast<std::uint32_t>(seed)) {}

    int below(int limit) { return static_cast<int>(generator_() % static_cast<unsigned>(limit)); }
    bool oneIn(int throws) { return below(throws) == 0; }

    float between(float least, float most)
    {
        constexpr int steps = 1 << 16;
        return least + (most - least) * static_cast<float>(below(steps + 1)) / steps;
    }

    engine::Point pointIn(const engine::Rect& area)
    {
        const float x = between(area.minX(), area.maxX());
        return {x, between(area.minY(), area.maxY())};
    }

    /// One of a list that is not empty.
    template <class List>
    const auto& pick(const List& list)
    {
        return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
    }

private:
    std::mt19937 generator_;
};

} // namespace drive

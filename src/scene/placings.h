#pragma once

#include <span>

namespace kart {

class CarNode;

/// Gives each racer its placing. One that has finished keeps what it has; the others are ordered by how
/// far they have come, and of two that are level the later in `racers` is ahead.
void assignPlacings(std::span<CarNode* const> racers, std::span<CarNode* const> finishers);

} // namespace kart

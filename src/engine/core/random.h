#pragma once

#include <cstdint>

/// The game's one stream of chance: the classic 48-bit linear congruential generator, so that a
/// seed gives the same race on every machine.
namespace engine::random {

void seed(std::int64_t value);
/// Uniform in [0, 2^31).
std::int32_t next();
/// Uniform in [0, 1), from all 48 bits.
double nextDouble();

} // namespace engine::random

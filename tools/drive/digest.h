#pragma once

#include <cstdint>

namespace kart {
class RaceWorld;
}

namespace drive {

/// A hash of numbers in their order, by which two runs are shown to have been the same.
struct Digest {
    void add(float number);
    /// Of every car. Throws `Stuck` when one is not a number.
    void addPositionsOf(const kart::RaceWorld& race);

    std::uint64_t value = 0xCBF29CE484222325;
};

} // namespace drive

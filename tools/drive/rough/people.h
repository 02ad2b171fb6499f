#pragma once

#include "drive/pilot.h"

#include <cstdint>
#include <memory>

namespace kart {
class RaceWorld;
}

namespace drive {

enum class Skill {
    Expert, ///< The autopilot.
    Keys,   ///< Knows the course, but steers with two keys and a fifth of a second late.
    Novice, ///< Holds forward, steers and jumps at random, and takes care only to get unstuck.
};

std::unique_ptr<Pilot> makePilot(Skill skill, const kart::RaceWorld& race, std::int64_t seed);

} // namespace drive

/*
 * Follows every racer that is not yet at the goal, and notes the first trouble each gets into.
 * watch() keeps one Progress for each place in the list of racers, so that order must not change
 * during a race. The checks for stalls and falls update this state while they answer, and must
 * therefore run exactly once a frame.
 */
#include "drive/rough/marshal.h"

#include "race/karts/car_node.h"
#include "race/race_world.h"
#include "race/world/course_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

/// Time for three attempts at an obstruction, each with its run-up.
constexpr float longestFairStall = 20;
constexpr float leastProgress = 32;

constexpr int mostFallsAtOnePlace = 2;
constexpr float placeLength = 640;

/// Nearer than this to the bottom or the top of its map, a kart has the camera look well past it.
constexpr float leastRoomInMap = 256;

// One map that holds the racer well inside its height is enough. For a map from 0 to 1280 that
// means between 256 and 1024. A racer on no map at all has strayed as well.
bool hasStrayed(const CarNode& racer)
{
    const float y = racer.carShadow->getBoundingBox().midY();
    return std::ranges::none_of(racer.currentMapAry, [y](const CourseMap* map) {
        const Rect area = map->getBoundingBox();
        return y > area.minY() + leastRoomInMap && y < area.maxY() - leastRoomInMap;
    });
}

} // namespace

std::string describePlace(const CarNode& car)
{
    if (car.currentMapAry.empty())
        return "on no map";
    const CourseMap& map = *car.currentMapAry.front();
    // Both axes are divided by the tile's width, which takes tiles to be square. With tiles 32
    // wide, 320 points into the map is 10 tiles.
    const Point spot =
        (car.carShadow->getBoundingBox().center() - map.getPosition()) / map.getTileSize().width;
    return fmt::format("on {} (map {} of the chain), {:.0f} tiles across and {:.0f} up", map.getFileName(),
                       map.getIndex() + 1, spot.x, spot.y);
}

void Marshal::watch(float dt)
{
    elapsed_ += dt;
    for (std::size_t i = 0; i < race_.getRacers().size(); ++i) {
        const CarNode& racer = *race_.getRacers()[i];
        if (racer.isGoal)
            continue;
        Progress& progress = progress_.at(i);
        const float x = racer.carShadow->getBoundingBox().midX();
        if (isStalled(progress, x, dt))
            report(progress, racer, "is stuck");
        if (keepsFalling(progress, x, racer.isDead))
            report(progress, racer, "keeps falling");
        if (hasStrayed(racer))
            report(progress, racer, "has strayed out of the scenery");
        // Taken after isStalled() has updated the time, and also from stalls too short to be
        // reported.
        longestStall_ = std::max(longestStall_, progress.stallSeconds);
    }
}

bool Marshal::isStalled(Progress& progress, float x, float dt)
{
    progress.stallSeconds += dt;
    // Smaller gains leave furthestX alone, so they add up: from 1000, reaching 1020 changes
    // nothing, but 1033 restarts the clock. Rocking to and fro on the spot does not.
    if (x > progress.furthestX + leastProgress) {
        progress.furthestX = x;
        progress.stallSeconds = 0;
    }
    return progress.stallSeconds > longestFairStall;
}

bool Marshal::keepsFalling(Progress& progress, float x, bool isDead)
{
    if (std::exchange(progress.wasDead, isDead) || !isDead)
        return false;
    // Falls at 5000, 5300 and 5500 belong to one place, and the third is reported. A fall at 5700
    // is more than 640 from the first and starts a new count.
    if (std::abs(x - progress.firstFallX) > placeLength) {
        progress.firstFallX = x;
        progress.fallsThere = 0;
    }
    return ++progress.fallsThere > mostFallsAtOnePlace;
}

void Marshal::report(Progress& progress, const CarNode& racer, std::string_view trouble)
{
    // The flag is not cleared again, so when several troubles come in one frame, the order of the
    // checks in watch() decides which is told.
    if (!std::exchange(progress.isInTrouble, true)) {
        troubles_.push_back(
            fmt::format("{:.1f} s: {} {} {}", elapsed_, racer.getName(), trouble, describePlace(racer)));
    }
}

} // namespace drive

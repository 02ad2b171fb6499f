/*
 * Does the arithmetic of single triangles: random spreads, motion and cutting. A cut depends on
 * corner order, since the side that is halved is the one from the third corner to the first.
 */
#include "toolkit/effects/shard.h"

#include "engine/core/random.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr int stepsPerUnit = 10'000;
constexpr int longestSidePercent = 75;

/// The corner that comes first when the longest side runs from the third corner to the first.
int cornerAfterLongestSide(const Shard::Corners& corners)
{
    const float first = distance(corners[0].position, corners[1].position);
    const float second = distance(corners[1].position, corners[2].position);
    const float third = distance(corners[2].position, corners[0].position);
    // If the side from corner 0 to corner 1 is longest, the answer is 1: turned by one, the order
    // is 1, 2, 0, and that side runs from third to first.
    if (first > second && first > third)
        return 1;
    return second > first && second > third ? 2 : 0;
}

int randomCorner()
{
    int turns = 0;
    while (random::next() % 3 == 0)
        ++turns;
    return turns % 3;
}

} // namespace

float randf(float center, float spread)
{
    // A spread of 0.5 gives 10,000 steps, so the offsets run from -0.5 to 0.4999.
    const auto steps = static_cast<std::int64_t>(2 * spread * stepsPerUnit);
    if (steps == 0)
        return center;
    return static_cast<float>(center + (static_cast<double>(random::next() % steps) / stepsPerUnit - spread));
}

void Shard::setCorners(const Corners& newCorners)
{
    corners = newCorners;
    center = (corners[0].position + corners[1].position + corners[2].position) / 3;
}

void Shard::advance()
{
    // The centre moves first, because the corners, moved by the same amount, turn about its new
    // place.
    center += velocity;
    for (Vertex& corner : corners)
        corner.position = rotateAbout(corner.position + velocity, center, spin);
}

Shard Shard::split()
{
    const bool cutsLongestSide = random::next() % 100 < longestSidePercent;
    const int newFirst = cutsLongestSide ? cornerAfterLongestSide(corners) : randomCorner();
    std::rotate(corners.begin(), corners.begin() + newFirst, corners.end());

    const auto [first, second, third] = corners;
    Vertex middle = first;
    middle.position = midpoint(first.position, third.position);
    middle.texCoord = midpoint(first.texCoord, third.texCoord);

    // The copy takes over velocity and spin; setCorners() then gives each half its own centre.
    Shard other = *this;
    other.setCorners({first, second, middle});
    setCorners({middle, second, third});
    return other;
}

} // namespace kart

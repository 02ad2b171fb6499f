/*
 * Moves a point along a polyline by overshooting: it goes the whole way along the current leg, and
 * whatever passes the corner is left for the next.
 */
#include "courses/space_station/spark_walk.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace kart {

SparkWalk::SparkWalk(std::vector<Point> linePoints, float startShare)
    : linePoints_(std::move(linePoints)), sparkPosition_(linePoints_.front())
{
    for (std::size_t index = 1; index < linePoints_.size(); ++index)
        length_ += distance(linePoints_[index - 1], linePoints_[index]);
    getNextPoint(length_ * startShare);
}

Point SparkWalk::getNextPoint(float way)
{
    // A single corner has no second index to read, and fmod by zero would give no number.
    if (length_ == 0)
        return sparkPosition_;
    // There and back again changes nothing.
    way = std::fmod(way, 2 * length_);
    while (way > 0) {
        const Point from = linePoints_[fromIndex_];
        const Point to = linePoints_[toIndex_];
        const Point candidate = sparkPosition_ + unitVector(angleOf(to - from)) * way;
        // From 7 on a leg of 10, a way of 5 reaches 12, which leaves 2.
        way = distance(from, candidate) - distance(from, to);
        sparkPosition_ = way > 0 ? to : candidate;
        if (way > 0)
            takeNextLeg();
    }
    return sparkPosition_;
}

void SparkWalk::takeNextLeg()
{
    // With three corners, the legs run 0-1, 1-2, 2-1, 1-0 and then 0-1 again.
    const bool isReverse = toIndex_ < fromIndex_;
    if (toIndex_ == (isReverse ? 0 : linePoints_.size() - 1))
        std::swap(fromIndex_, toIndex_);
    else
        fromIndex_ = std::exchange(toIndex_, isReverse ? toIndex_ - 1 : toIndex_ + 1);
}

} // namespace kart

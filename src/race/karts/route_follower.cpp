/*
 * Steers a car toward one route point at a time: each frame it picks the target, compares the x
 * distance with that of the frame before, and either returns an input or marks the point as
 * reached. The index holds the place in the route and chooseTarget derives the target from it, so
 * turning back only has to lower the index. Stuck time is kept in the points themselves and
 * cleared when chooseTarget changes the target.
 */
#include "race/karts/route_follower.h"

#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/world/course_map.h"
#include "race/world/navi_point.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float inveneLimitTime = 5;
/// Below both of these, in a frame, the car counts as stuck.
constexpr float stuckProgress = 1500;
constexpr float stuckSpeed = 5;
constexpr float reverseMarkHaste = 4;
constexpr float turnBackDistance = 200;
constexpr float exactHitDistance = 10;

Point worldPositionOf(const NaviPoint& point)
{
    return point.map->convertToWorldSpace(point.position);
}

/// Positive while the target lies ahead; a hundred to the point.
float naviDot(Point target, Point centre)
{
    return xs(100) * (target.x - centre.x);
}

} // namespace

Point RouteFollower::getVelocityByNavi(float dt)
{
    chooseTarget();
    if (!currentNaviPoint_ || car_.isGoal) {
        prevNaviDot_ = 0;
        return {};
    }

    const Point target = worldPositionOf(*currentNaviPoint_);
    const Point centre = worldBoxOf(car_.carShadow).center();
    const float ahead = naviDot(target, centre);

    if (car_.isInterVeneEnable)
        countStuckTime(prevNaviDot_ - ahead, dt);
    if (interveneNaviPoint_ == currentNaviPoint_)
        car_.isRetryFromInvene = true;
    // turnBack moves only the index, so the rest of this frame still works with the old target.
    if (currentNaviPoint_->interVeneDelta >= (car_.isDotProductFlip ? inveneLimitTime / 2 : inveneLimitTime))
        turnBack();
    prevNaviDot_ = ahead;

    // After turning back, the target can lie behind the car, where the sign test would call it
    // reached at once. Hence the test by distance.
    if (car_.isDotProductFlip ? distance(target, centre) < xs(exactHitDistance) : ahead < 0) {
        reachTarget();
        return {};
    }
    return CarNode::convertToVelocity(target, centre);
}

void RouteFollower::stepBack()
{
    if (!currentNaviPoint_)
        currentNaviPoint_ = pointAt(naviIndex_);
    if (!currentNaviPoint_)
        return;
    if (naviDot(worldPositionOf(*currentNaviPoint_), worldBoxOf(car_.carShadow).center()) >= 0) {
        lowerIndex();
        currentNaviPoint_ = pointAt(naviIndex_);
    }
}

NaviPoint* RouteFollower::pointAt(int index) const
{
    return naviPoints_ && index < std::ssize(*naviPoints_) ? (*naviPoints_)[index].get() : nullptr;
}

void RouteFollower::chooseTarget()
{
    if (!pointAt(naviIndex_))
        return;
    NaviPoint* point = skipPointsOfOtherHeights();
    if (point == currentNaviPoint_)
        return;
    point->interVeneDelta = 0;
    if (currentNaviPoint_)
        currentNaviPoint_->interVeneDelta = 0;
    currentNaviPoint_ = point;
}

NaviPoint* RouteFollower::skipPointsOfOtherHeights()
{
    const int last = static_cast<int>(naviPoints_->size()) - 1;
    NaviPoint* point = pointAt(naviIndex_);
    while (point->height != NaviPoint::anyHeight &&
           static_cast<unsigned>(point->height) != car_.blockHeightReal) {
        naviIndex_ = std::min(naviIndex_ + 1, last);
        point = pointAt(naviIndex_);
        point->interVeneDelta = 0;
        // The last point is accepted whatever its height, which also ends the loop.
        if (naviIndex_ == last)
            break;
    }
    return point;
}

// Progress is measured in naviDot's unit, a hundred to the point, so the limit of 1500 stands for
// 15 points of x in one frame.
void RouteFollower::countStuckTime(float progress, float dt)
{
    // Time counts fourfold here, so the limit of 5 seconds is reached after 1.25. The mark is
    // cleared below and has to be set again to count in another frame.
    if (car_.isReverse)
        currentNaviPoint_->interVeneDelta += reverseMarkHaste * dt;
    else if (progress < xs(stuckProgress) && car_.speedLowPassed < stuckSpeed)
        currentNaviPoint_->interVeneDelta += dt;
    car_.isReverse = false;
}

void RouteFollower::turnBack()
{
    float walked = 0;
    // With points 150 apart and the car stuck at index 4, index 3 is too near and index 2, at 300,
    // ends the loop. The step after it gives 1, and a repeat gives 0.
    while (walked < xs(turnBackDistance) && naviIndex_ > 0) {
        lowerIndex();
        walked = std::abs(currentNaviPoint_->position.x - pointAt(naviIndex_)->position.x);
    }
    lowerIndex();
    // Stuck at the same place again: take a longer run-up.
    if (interveneNaviPoint_ == currentNaviPoint_)
        lowerIndex();

    // A car that gets stuck again on its way back keeps the first mark.
    if (!car_.isDotProductFlip)
        interveneNaviPoint_ = currentNaviPoint_;
    car_.isDotProductFlip = true;
}

void RouteFollower::reachTarget()
{
    ++naviIndex_;
    if (!car_.isDotProductFlip && interveneNaviPoint_ == currentNaviPoint_) {
        interveneNaviPoint_ = nullptr;
        car_.isRetryFromInvene = false;
    }
    car_.isDotProductFlip = false;
    currentNaviPoint_ = nullptr;
}

void RouteFollower::lowerIndex()
{
    naviIndex_ = std::max(naviIndex_ - 1, 0);
}

} // namespace kart

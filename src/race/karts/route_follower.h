#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

#include <optional>
#include <vector>

namespace kart {

class CarNode;
class NaviPoint;

/// Turns a route into the steering input of a self-driving car, one point after the other.
///
/// A point counts as reached once the car has passed its x. Where the course allows it, a car that gets
/// nowhere for a while turns back to an earlier point, which it must then hit exactly, and tries again.
class RouteFollower {
public:
    explicit RouteFollower(CarNode& car) : car_(car) {}

    void setNaviPoints(std::vector<engine::Ref<NaviPoint>> points) { naviPoints_ = std::move(points); }
    /// Whether it was given a route that holds no points, which is not the same as having none.
    bool hasEmptyRoute() const { return naviPoints_ && naviPoints_->empty(); }

    /// This frame's input. It is (0, 0) without a point to steer to, and behind the goal.
    engine::Point getVelocityByNavi(float dt);
    /// While the car backs up: aims one point earlier, unless the target is behind the car already.
    void stepBack();

private:
    /// Null outside the route.
    NaviPoint* pointAt(int index) const;
    void chooseTarget();
    NaviPoint* skipPointsOfOtherHeights();
    void countStuckTime(float progress, float dt);
    void turnBack();
    void reachTarget();
    void lowerIndex();

    CarNode& car_;
    std::optional<std::vector<engine::Ref<NaviPoint>>> naviPoints_;
    int naviIndex_ = 0;
    NaviPoint* currentNaviPoint_ = nullptr;
    /// The target at which the car last got stuck.
    NaviPoint* interveneNaviPoint_ = nullptr;
    float prevNaviDot_ = 0;
};

} // namespace kart

#pragma once

#include "engine/render/sprite.h"

#include <optional>

namespace kart {

class CarNode;
class CourseMap;
class RepeatingLooks;

/// While the car that the camera follows is near, a magnet drags every car of the race toward its foot:
/// firmly across the road, and hardly at all along it.
class Magnet : public engine::Sprite {
public:
    /// Starts its animation, which belongs to the map.
    void runMagnetAction(RepeatingLooks& looks, const CourseMap* map);

    void onEnter() override;
    void update(float dt) override;

private:
    /// Whether the car is so far off that it cannot be in reach, as far as a little sum on the course can
    /// tell, without the walks through the whole tree that the measure of the reach takes.
    bool isSurelyOutOfReach(const engine::Node* course, const CarNode* followed);

    /// Where its box starts, on the course, once it has been worked out after entering the stage.
    std::optional<engine::Point> cornerOnCourse_;
    /// How far the pole is from that corner, in the world.
    float poleOffset_ = 0;
};

} // namespace kart

#pragma once

#include "engine/render/sprite.h"

namespace kart {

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
};

} // namespace kart

#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace kart {

class CarNode;
class RaceWorld;

/// How far the race has come. The race scene keeps it, and the camera follows by it.
struct RaceFlow {
    /// From the end of the preview's pan on.
    bool isPreviewFinished = false;
    /// From the end of the countdown until the next one begins.
    bool isTimerRunning = false;
};

/// Moves and zooms the course so that the camera target stays in view. In the preview it pans towards the
/// target at a steady pace; after it, it holds the target at its place on the screen, and while the clock
/// runs it never shows what lies beyond the ends of the course.
class RaceCamera {
public:
    /// The zoom of the preview, and of a kart that has come to rest behind the goal.
    static constexpr float closeUpScale = 1.5F;

    RaceCamera(RaceWorld& world, const RaceFlow& flow);

    /// The zoom during the race, at which every window shows the same length of road.
    float getMinZoomScale() const { return minZoomScale_; }

    /// Readies the camera for a new start.
    void reset();
    void goToPreviewStart();
    /// The preview jumps to its end.
    void hurryPreview() { isPreviewHurried_ = true; }

    /// Each answers the signed move that it made towards the target.
    float cameraFollowX(float dt);
    float cameraFollowY(float dt);
    /// Averages the target's speed, and after the player's goal closes in as it slows down.
    void updateZoom();

private:
    engine::Node& course() const;
    float updateAnchor(const CarNode& target, float dt);
    void clampToCourseEnds();

    RaceWorld& world_;
    const RaceFlow& flow_;
    float minZoomScale_;
    float cameraAnchorX_ = 0;
    float cameraSpeedAverage_ = 0;
    bool isPreviewHurried_ = false;
};

} // namespace kart

#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace kart {

class CarNode;
class RaceWorld;

/// Moves and zooms the course so that the camera target stays in view.
class RaceCamera {
public:
    enum class Mode {
        Preview,   ///< Pans towards the target at a steady pace.
        Countdown, ///< Holds the target at its place on the screen.
        Race,      ///< The same, but never shows what lies beyond the ends of the course.
    };

    /// The zoom of the preview, and of a kart that has come to rest behind the goal.
    static constexpr float closeUpScale = 1.5F;

    explicit RaceCamera(RaceWorld& world);

    Mode getMode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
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
    Mode mode_ = Mode::Preview;
    float minZoomScale_;
    float cameraAnchorX_ = 0;
    float cameraSpeedAverage_ = 0;
    bool isPreviewHurried_ = false;
};

} // namespace kart

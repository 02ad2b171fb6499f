#pragma once

#include "engine/render/gl_window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace support {

/// A real GL context that needs no display, for looking at what the current stage draws.
/// There is one at a time.
class Screen {
public:
    /// As large as the stage's frame is now. Throws, and so fails the test, when there is no OpenGL.
    Screen();

    /// Draws a frame and reads it back.
    engine::Image draw();
    engine::Renderer& renderer() { return renderer_; }
    /// Replaces the context, as a phone may while the game is in the background.
    void loseContext();

private:
    int width_;
    int height_;
    std::unique_ptr<engine::GlWindow> window_;
    engine::Renderer renderer_;
};

} // namespace support

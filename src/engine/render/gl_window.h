#pragma once

#include "engine/core/result.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2.0 context that has depth and stencil buffers.
class GlWindow {
public:
    enum class Kind {
        /// On the user's display, and resizable.
        OnScreen,
        /// Needs no display; its frames can only be read back.
        Offscreen,
    };

    /// Fails when there is no display or no OpenGL.
    static Result<std::unique_ptr<GlWindow>> open(Kind kind, const std::string& title, int width, int height);

    /// Whether some window's context is there to take GL calls.
    static bool hasContext();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    GlWindow() = default;
    ~GlWindow();

    SDL_Window* getHandle() const { return window_; }
    /// Shows the frame that was drawn.
    void present();
    /// Waits until everything has been drawn.
    void finish();
    /// Replaces the context with an empty one, as a phone may while the game is in the background.
    bool rebuildContext();

private:
    void closeContext();

    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine

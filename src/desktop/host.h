#pragma once

#include "desktop/desktop_java_side.h"
#include "desktop/keyboard.h"
#include "desktop/message_box.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/stage.h"

#include <SDL_events.h>

namespace desktop {

/// Stands in for the phone: a window, a clock, and the mouse, fingers and keys as touches.
/// Escape is the back key, and a window that is minimised or out of focus is in the background.
class Host {
public:
    Host(engine::GlWindow& window, engine::StageConfig config, engine::Application& application);

    /// Plays until the window is closed or the process is told to end, and then tells the game that it
    /// ends. False when the game did not start.
    bool run();

private:
    DesktopJavaSide::Host javaSideServices();
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setInBackground(bool inBackground);
    void measureWindow();
    /// From shares of the window, counted from its top left, to design points.
    engine::Point locate(float across, float down) const;

    engine::GlWindow& window_;
    engine::Application& application_;
    engine::Renderer renderer_;
    // Before the stage, whose last scene still calls the Java side as it leaves.
    DesktopJavaSide javaSide_;
    engine::Stage stage_;
    engine::Ref<MessageBox> messageBox_;
    Keyboard keyboard_;
    Thumbs thumbs_;
    engine::Size windowSize_;
    bool isInBackground_ = false;
    bool isQuitting_ = false;
};

} // namespace desktop

#pragma once

#include "app/game_application.h"
#include "desktop/desktop_java_side.h"
#include "engine/input/input.h"
#include "engine/render/gl_window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "toolkit/subtree.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace drive {

/// The game did not do what a driver expected of it.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

struct SessionOptions {
    /// Without a save folder, the session has a fresh one that ends with it.
    engine::StageConfig stage;
    int framesPerSecond = 60;
};

/// The real game on a stepped clock, with no window and no loudspeaker. It is played as a person would
/// play it, by touches and the back key, and drawn only on request. There is one at a time.
class Session {
public:
    /// Starts the game. Throws when it does not start.
    Session(const SessionOptions& options, kart::GameApplication::SceneMaker makeFirstScene);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Stage& stage() { return stage_; }
    engine::Input& input() { return stage_.getInput(); }
    engine::Application& application() { return application_; }
    float frameTime() const { return frameTime_; }
    /// Seconds of game time since the start.
    double now() const { return now_; }

    void step() { step(frameTime_); }
    void step(float dt);
    /// `watcher` is called after every frame, whoever steps it, with the frame's time.
    void setFrameWatcher(std::function<void(float dt)> watcher) { frameWatcher_ = std::move(watcher); }
    void runFor(float seconds);
    /// Throws `Stuck`, naming `what`, when it has not come about within the limit.
    void runUntil(std::string_view what, const std::function<bool()>& hasHappened, float limitSeconds = 30);

    /// A finger rests there for one frame.
    void tap(engine::Point location);
    /// Taps the middle of a node.
    void tap(const engine::Node& node);
    void pressBackKey();

    /// The first node of that class in the running scene for which `isWanted` holds, or null.
    template <class T>
    T* find(const std::function<bool(T&)>& isWanted = {})
    {
        T* found = nullptr;
        kart::forEachInSubtree(stage_.getRunningScene(), [&](engine::Node& node) {
            auto* candidate = dynamic_cast<T*>(&node);
            if (!found && candidate && (!isWanted || isWanted(*candidate)))
                found = candidate;
        });
        return found;
    }

    /// Draws a frame through real GL, and waits until it is finished.
    void draw();
    /// Draws a frame and reads it back.
    engine::Image picture();
    /// Draws a frame and writes it as a PNG, making its folder if need be.
    void screenshot(const std::string& path);
    /// Takes the GL context away and gives the game a new one, as a phone may.
    void loseContext();
    engine::Renderer& renderer() { return renderer_; }
    /// Opened on first use.
    engine::GlWindow& window();

private:
    /// A folder that is removed with all it holds; or none, when its path is empty.
    struct ScratchFolder {
        ~ScratchFolder();
        std::string path;
    };

    engine::StageConfig prepare(engine::StageConfig config);

    ScratchFolder scratchSaves_;
    std::unique_ptr<engine::GlWindow> window_;
    engine::Renderer renderer_;
    desktop::DesktopJavaSide javaSide_;
    engine::Stage stage_;
    kart::GameApplication application_;
    std::function<void(float dt)> frameWatcher_;
    float frameTime_;
    double now_ = 0;
};

} // namespace drive

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class Input;
class Renderer;
class Scene;
class SceneSwitcher;
class Scheduler;

/// What the host decides for a run.
struct StageConfig {
    std::string assetDir;
    std::string saveDir;
    Size frameSize{1136, 640}; ///< The drawing surface, in pixels.
    std::int64_t randomSeed = 0;
};

/// The scene controller: runs one scene at a time, frame by frame, and owns the engine's services.
///
/// There is one at a time, made and ended by the host. Time, input and the random seed all come from
/// the host, and nothing here needs a graphics context until `draw` is called.
class Stage {
public:
    explicit Stage(StageConfig config);
    /// Takes the running scene off in the ordinary way, then ends the services, youngest first.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& get() { return *current; }
    static bool exists() { return current != nullptr; }

    const StageConfig& config() const { return config_; }

    /// The one `T` of this stage, default-constructed on first use. For the frame thread only.
    template <class T>
    T& service()
    {
        static const std::size_t slot = newServiceSlot();
        if (slot >= services_.size() || !services_[slot])
            addService(slot, std::make_shared<T>());
        return *static_cast<T*>(services_[slot]);
    }

    /// Ends that service now. Its next use makes a new one.
    template <class T>
    void endService()
    {
        removeService(&service<T>());
    }

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;
    Input& getInput() const { return *input_; }

    // Frames

    /// Actions, per-frame updates, timers, the scene change, and last the release pool.
    void step(float dt);
    void draw(Renderer& renderer);
    /// For the host, once it has a new graphics context. Posts `eventComeToForeground`.
    void restoreGraphics(Renderer& renderer);
    /// The time that the latest step was given, before the time scale.
    float getDeltaTime() const { return deltaTime_; }

    /// The seconds that the host should leave between frames.
    double getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// Scales the time of all actions, and of the schedules on the stage's scheduler.
    float getTimeScale() const;
    void setTimeScale(float scale);

    /// While paused, time stands still. The first step after resuming uses no time.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    // Scenes

    /// Changes scene at the end of the frame; null is ignored. With a fade, the new scene enters; the
    /// old one fades to black and the new one in, with input off; the old one leaves; and only then
    /// is the new one told that the transition has finished.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the scene that is coming in.
    Scene* getRunningScene() const;
    /// True from `replaceScene` until the new scene stands alone.
    bool isChangingScene() const;

    // The screen

    /// The design size: the whole world that is visible, in points.
    Size getWinSize() const { return designSize_; }
    /// The whole design area always shows; the rest of the surface is letterboxed.
    void setDesignResolution(Size size) { designSize_ = size; }
    Size getFrameSize() const { return config_.frameSize; }
    void setFrameSize(Size pixels) { config_.frameSize = pixels; }
    /// Where the design area lies on the surface, in pixels from the bottom left.
    Rect getViewport() const;
    /// From surface pixels, counted from the top left, to design points.
    Point convertFromSurface(Point pixel) const;
    void setDepthTest(bool enabled) { depthTest_ = enabled; }

private:
    static std::size_t newServiceSlot();
    void addService(std::size_t slot, std::shared_ptr<void> service);
    void removeService(void* service);

    static inline Stage* current = nullptr;

    StageConfig config_;
    Size designSize_;
    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> servicesByAge_;
    Ref<Scheduler> scheduler_;
    Ref<ActionManager> actionManager_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneSwitcher> scenes_;
    double frameInterval_ = 1.0 / 60;
    float deltaTime_ = 0;
    bool paused_ = false;
    bool skipsNextDelta_ = false;
    bool depthTest_ = false;
};

/// The design size of the current stage.
inline Size winSize()
{
    return Stage::get().getWinSize();
}

} // namespace engine

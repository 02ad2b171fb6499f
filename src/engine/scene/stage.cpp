/*
 * Runs the frame: `step` advances time and then the scene change, and `draw` shows the scene with
 * any fade over it. Services sit in two lists that must agree: `services_` finds them by slot, and
 * `servicesByAge_` owns them in order of making.
 */
#include "engine/scene/stage.h"

#include "engine/actions/action_manager.h"
#include "engine/core/notification_center.h"
#include "engine/files/user_defaults.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_switcher.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Stage::Stage(StageConfig config)
    : config_(std::move(config)), designSize_(config_.frameSize), scheduler_(Scheduler::create()),
      actionManager_(ActionManager::create()), input_(std::make_unique<Input>()),
      scenes_(std::make_unique<SceneSwitcher>(*input_))
{
    assert(!current);
    current = this;
    // Made here on the frame thread, so that any other thread finds them ready.
    UserDefaults::get();
}

Stage::~Stage()
{
    scenes_->clear();
    // Frees what the scenes left in the pool while the services still exist.
    releasePool::drain();
    // The list is read anew each time, as an ending service may make another, which then ends in
    // its turn.
    while (!servicesByAge_.empty()) {
        removeService(servicesByAge_.back().get());
        releasePool::drain();
    }
    current = nullptr;
}

std::size_t Stage::newServiceSlot()
{
    // Slots belong to types, not to a stage, so a later stage uses the same numbers.
    static std::size_t slots = 0;
    return slots++;
}

void Stage::addService(std::size_t slot, std::shared_ptr<void> service)
{
    // Only ever grows. Slot 5 in a list of 2 makes it 6 long, and the null gaps count as services
    // not yet made.
    services_.resize(std::max(services_.size(), slot + 1));
    services_[slot] = service.get();
    servicesByAge_.push_back(std::move(service));
}

void Stage::removeService(void* service)
{
    // It ends last, when the lists are in order again, as its destructor may use other services.
    const auto entry =
        std::ranges::find_if(servicesByAge_, [service](const auto& held) { return held.get() == service; });
    const std::shared_ptr<void> ending = std::move(*entry);
    servicesByAge_.erase(entry);
    std::replace(services_.begin(), services_.end(), service, static_cast<void*>(nullptr));
}

Scheduler& Stage::getScheduler() const
{
    return *scheduler_;
}

ActionManager& Stage::getActionManager() const
{
    return *actionManager_;
}

void Stage::step(float dt)
{
    deltaTime_ = std::exchange(skipsNextDelta_, false) ? 0 : std::max(0.0F, dt);
    if (!paused_) {
        // Actions are given scaled time, but the scheduler holds the scale itself and gets plain
        // time.
        actionManager_->update(deltaTime_ * getTimeScale());
        scheduler_->update(deltaTime_);
    }
    // Called even while paused, so that a change without a fade still happens; a fade stands
    // still.
    scenes_->step(paused_ ? 0 : deltaTime_);
    releasePool::drain();
}

void Stage::draw(Renderer& renderer)
{
    renderer.beginFrame(designSize_, getViewport(), depthTest_);
    if (Scene* scene = scenes_->getShown())
        scene->visit(renderer, {});
    if (const float darkness = scenes_->getDarkness(); darkness > 0)
        renderer.fillView({0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    renderer.endFrame();
}

void Stage::restoreGraphics(Renderer& renderer)
{
    renderer.contextRebuilt();
    service<NotificationCenter>().post(eventComeToForeground);
}

float Stage::getTimeScale() const
{
    return scheduler_->getTimeScale();
}

void Stage::setTimeScale(float scale)
{
    scheduler_->setTimeScale(scale);
}

void Stage::resume()
{
    // Keeps a skip that is already pending when `resume` is called twice, and adds none if the
    // stage was not paused.
    skipsNextDelta_ = skipsNextDelta_ || paused_;
    paused_ = false;
}

void Stage::replaceScene(Scene* scene, float fadeSeconds)
{
    scenes_->request(scene, fadeSeconds);
}

Scene* Stage::getRunningScene() const
{
    return scenes_->getRunning();
}

bool Stage::isChangingScene() const
{
    return scenes_->isChanging();
}

Rect Stage::getViewport() const
{
    const Size frame = config_.frameSize;
    // The smaller ratio lets the whole design fit. A 480x320 design on a 1136x640 surface gets
    // scale 2, is shown at 960x640 and starts at x 88.
    const float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    const Size shown{std::round(designSize_.width * scale), std::round(designSize_.height * scale)};
    return {{std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2)},
            shown};
}

Point Stage::convertFromSurface(Point pixel) const
{
    const Rect viewport = getViewport();
    // Flips y, then takes off the bars. In that same layout, pixel (568, 320) becomes (480, 320)
    // and then point (240, 160); pixel x 0 lies in the left bar and gives -44.
    const Point inside = Point{pixel.x, config_.frameSize.height - pixel.y} - viewport.origin;
    return {inside.x * designSize_.width / viewport.size.width,
            inside.y * designSize_.height / viewport.size.height};
}

} // namespace engine

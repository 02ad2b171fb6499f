/*
 * Builds a stage on temporary folders and moves it on by frames, seconds or touches.
 */
#include "support/stage_fixture.h"

#include "engine/files/files.h"

#include <cmath>

namespace support {

StageFixture::StageFixture(Assets source) : source_(source)
{
    // A test must not play sounds on the developer's speakers.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    restart();
}

void StageFixture::restart(engine::Size frameSize)
{
    const std::string assetDir = source_ == Assets::Baked ? KARTWHEEL_ASSETS_DIR : assets.path();
    // The old stage is destroyed before the new one is built, while both folders keep their files.
    stage_.emplace(engine::StageConfig{assetDir, saves.path(), frameSize});
    if (source_ == Assets::Baked)
        engine::Files::get().setSearchPaths({"images/hd"});
    stage_->replaceScene(engine::Scene::create());
    // A step of no length brings the scene in without spending time.
    stage_->step(0);
}

void StageFixture::step(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame)
        stage_->step(dt);
}

void StageFixture::runFor(float seconds, float dt)
{
    // Rounded, since a plain cast would turn 17.99 frames into 17.
    step(static_cast<int>(std::lround(seconds / dt)), dt);
}

void StageFixture::tap(engine::Point location)
{
    constexpr engine::Input::Finger finger = 99;
    input().fingerDown(finger, location);
    input().fingerUp(finger);
}

} // namespace support

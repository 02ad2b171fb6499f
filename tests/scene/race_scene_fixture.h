/*
 * Gives race tests a session that already stands in the race on course 1, with helpers that act
 * through the screen. The static accessors go through the GameScene singleton, so they need a live
 * race scene. The session is a member with its own initializer, which is why the constructor's
 * body can already call race().
 */
#pragma once

#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "race/karts/player.h"
#include "scene/hud/score_layer.h"
#include "scene/result/result_layer.h"
#include "support/stage_fixture.h"

namespace support {

/// The real game on course 1, from a fresh save. Quitting leads to an empty scene.
class RaceSceneFixture : public ::testing::Test {
public:
    RaceSceneFixture()
    {
        race().setExitSceneMaker([] { return engine::Scene::create(); });
    }

    static kart::GameScene& race() { return *kart::GameScene::getInstance(); }
    static kart::Player& player() { return *race().getPlayer(); }
    static float raceClock() { return race().getScoreLayer()->getScoreTime()->getValue(); }

    /// Taps the button that shows that frame.
    void press(std::string_view frameName)
    {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::get().find(frameName);
        const auto* picture = session.find<engine::Sprite>([frame](engine::Sprite& sprite) {
            return sprite.isShowingFrame(frame) && sprite.isVisibleInTree();
        });
        // A failed ASSERT leaves only this helper; the calling test runs on without the tap.
        ASSERT_TRUE(picture) << frameName << " is not on the screen";
        session.tap(*picture);
    }

    void openPauseMenu()
    {
        press("btn_pause.png");
        session.runFor(0.4F);
    }

    /// From the countdown on.
    void driveFor(float seconds)
    {
        // The time is checked before each step, so the last step may carry the drive slightly past
        // the limit.
        for (drive::RaceDriver driver(session, race()); driver.getElapsed() < seconds;)
            driver.step();
    }

    /// From the countdown until the result takes input.
    kart::ResultLayer& driveToResult()
    {
        drive::RaceDriver(session, race()).driveToGoal();
        kart::ResultLayer* result = nullptr;
        // Each poll looks the layer up again, so the returned pointer is the one whose show had
        // finished.
        session.runUntil("the result", [&] {
            result = session.find<kart::ResultLayer>();
            return result && result->isShowFinished();
        });
        return *result;
    }

    drive::Session session{{.stage = {.assetDir = KARTWHEEL_ASSETS_DIR, .saveDir = ""}},
                           drive::straightToRace(1)};
};

} // namespace support

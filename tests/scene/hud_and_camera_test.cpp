/*
 * Checks what the player sees during a race: the numbers of the HUD, the placings, the progress
 * icons and the camera. HUD and placings are tested by setting values directly, the camera by
 * driving and then measuring positions on the screen. The spectator test changes the global
 * cameraTarget, which the fixture puts back.
 */
#include "race_scene_fixture.h"

#include "race/developer_options.h"
#include "race/karts/placement.h"
#include "race/world/map_chain.h"
#include "scene/placings.h"
#include "toolkit/widgets/score_label.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Watching : support::RaceSceneFixture {
    // cameraTarget is global, so without this a later test would go on watching a rival.
    ~Watching() override { cameraTarget = 1; }

    static Point playerOnScreen()
    {
        // The shadow's position is relative to its parent, so it is converted to include the
        // scrolling and scaling of the nodes above it.
        return player().carShadow->getParent()->convertToWorldSpace(player().carShadow->getPosition());
    }
};

TEST_F(Watching, TheHudStopsAtItsLimits)
{
    ScoreLayer& hud = *race().getScoreLayer();
    // 600 seconds would need a second digit for the minutes, so the display stops short of ten
    // minutes; a negative time shows as zero.
    for (const auto& [seconds, text] : {std::pair{65.5F, "1:05.50"}, {600, "9:59.98"}, {-1, "0:00.00"}}) {
        hud.setTime(seconds);
        EXPECT_EQ(hud.getLabelTime()->getText(), text);
    }
    hud.setCoin(99'999);
    hud.addCoin(1);
    EXPECT_EQ(hud.getLabelCoin()->getText(), "99999");
    hud.setCoin(-5);
    EXPECT_EQ(hud.getLabelCoin()->getText(), "00000");
}

TEST_F(Watching, PlacingsGoByProgressButAFinisherKeepsItsOwn)
{
    const std::vector<CarNode*>& racers = race().getRacers();
    const auto placingsAt = [&](std::array<float, 4> xs, std::span<CarNode* const> finishers) {
        for (std::size_t i = 0; i < racers.size(); ++i) {
            for (Node* part : std::array<Node*, 2>{racers[i]->carShadow, racers[i]->carSprite})
                part->setPositionX(xs.at(i));
        }
        assignPlacings(racers, finishers);
        std::vector<int> placings;
        for (const CarNode* racer : racers)
            placings.push_back(racer->ccsRank->getValue());
        return placings;
    };
    EXPECT_THAT(placingsAt({1000, 3000, 2000, 500}, {}), ElementsAre(3, 1, 2, 4));
    // Racers 1 and 2 have finished and keep places 1 and 2, although the others are further along.
    // The rest share what is left by position: 5000 takes third, 4000 fourth.
    EXPECT_THAT(placingsAt({4000, 3000, 2000, 5000}, std::array{racers[1], racers[2]}),
                ElementsAre(4, 1, 2, 3));
}

TEST_F(Watching, TheProgressLinesIconsStandOnTheWindowsBottomEdge)
{
    drive::goToCountdown(session);
    driveFor(2);
    const SpriteFrame* icon = SpriteFrameCache::get().find("racing_kart2.png");
    const auto* shown = session.find<Sprite>([icon](Sprite& sprite) { return sprite.isShowingFrame(icon); });
    ASSERT_TRUE(shown);
    EXPECT_NEAR(worldBoxOf(shown).minY(), 0, 0.01);
}

TEST_F(Watching, TheCameraHoldsTheKartAFifthAcrossAndClosesInAfterTheGoal)
{
    drive::goToCountdown(session);
    driveFor(5);
    EXPECT_NEAR(playerOnScreen().x, 1136 * 0.2, 0.1);
    EXPECT_NEAR(playerOnScreen().y, 320, 70);

    driveToResult();
    session.runFor(10);
    EXPECT_NEAR(race().getScalableNode()->getScale(), 1.5, 0.01);
    // Zooming in must not uncover anything beyond the last map, so its right edge stays at the
    // window's, 1136 less a little rounding.
    EXPECT_GE(race().getMapChain().screenRectOf(race().getMapChain().getLastMap()).maxX(), 1135.9);
}

TEST_F(Watching, ASpectatorCanFastForwardAndTheRaceRestartsAtTheRivalsGoal)
{
    // Set before the new race is built, so that the race starts with the rival as its target.
    cameraTarget = 4;
    session.stage().replaceScene(drive::straightToRace(1)());
    session.runFor(4);
    EXPECT_EQ(race().getCameraTarget()->getName(), "rabbit");
    EXPECT_TRUE(race().isTimerRunning());

    session.tap(winSize().center());
    EXPECT_EQ(session.stage().getTimeScale(), 4);
    session.runUntil(
        "the restart", [&] { return race().getIsWaitingForRetry(); }, 100);
    session.stage().replaceScene(drive::straightToRace(1)());
    session.runFor(1);
    EXPECT_EQ(session.stage().getTimeScale(), 1);
    // The switch outlives the race although the time scale doesn't. This tap therefore turns it
    // off, and the scale stays 1 instead of becoming 4.
    session.tap(winSize().center());
    EXPECT_EQ(session.stage().getTimeScale(), 1) << "the switch was still on";
}

} // namespace
} // namespace kart

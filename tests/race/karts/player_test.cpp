/*
 * Checks what sets the player's kart apart from its rivals: tuning from equipment and saved
 * growth, the effects of single parts, recovery after a crash, and the points that driving earns.
 * A test equips parts first and then starts a race, so that the kart is set up with them. It then
 * steers through the race input or calls the kart directly, and reads the result from the kart or
 * from the shared player status. Where a test starts several races, sprites and karts are fetched
 * anew after each start.
 */
#include "engine/render/sprite_frame_cache.h"
#include "race/karts/balloon_sprite.h"
#include "race/support/equip.h"
#include "race/support/race_fixture.h"

#include <algorithm>

namespace kart {
namespace {

using namespace engine;
using support::equip;

class PlayerTest : public support::RaceFixture {
protected:
    // The status is one shared object, but its points begin again with a race: the water test
    // expects 4 points and then, after another start, 3.
    static PlayerStatus& status() { return *PlayerStatus::getInstance(); }

    /// Presses the button every few frames of one flight.
    int jumpsInOneFlight()
    {
        int jumps = 0;
        // Six presses three frames apart cover 18 frames. Presses that the kart refuses in the air
        // add nothing, so a kart without a wing counts 1.
        for (int press = 0; press < 6; ++press, step(3))
            jumps += player()->jump() ? 1 : 0;
        EXPECT_TRUE(runUntil([&] { return !player()->isAir; }));
        // A kart cannot jump again right after landing. Without this wait the first press of the
        // next flight could be lost.
        runFor(0.2F);
        return jumps;
    }
};

TEST_F(PlayerTest, TuningIsPartsPlusGrowthAndNeverBelowAHalf)
{
    status().getPowerDict().set("handle", "20.00");
    equip(ItemCategory::Option, "option3");
    start({road()});
    const KartSpec spec = status().getCurrentKartSpec(status().getEquipmentDict());
    // The growth of 20.00 is worth 0.5 on top of what the parts give. The weight below shows the
    // lower limit, which is applied to the finished sum.
    EXPECT_FLOAT_EQ(player()->powerStatic.handle, spec.handle + 0.5F);
    EXPECT_EQ(player()->powerStatic.weight, 0.5F);
}

TEST_F(PlayerTest, TheFlapWingAddsTwoJumpsInTheAirFromTheFirstLandingOn)
{
    start({road()});
    EXPECT_EQ(jumpsInOneFlight(), 1);
    EXPECT_EQ(jumpsInOneFlight(), 1);

    equip(ItemCategory::Option, "option3");
    start({road()});
    // The new kart has not landed yet, so its wing does nothing in this flight. The next two
    // flights have one jump from the ground and two in the air.
    EXPECT_EQ(jumpsInOneFlight(), 1);
    EXPECT_EQ(jumpsInOneFlight(), 3);
    EXPECT_EQ(jumpsInOneFlight(), 3);

    const Sprite* wing = player()->getPart(KartPart::OptionNear);
    const Rect resting = wing->getTextureRect();
    const auto hasFlapped = [&] { return wing->getTextureRect() != resting; };
    // The wing must first hold still for a second, or the change after the jump would prove
    // nothing.
    EXPECT_FALSE(runUntil(hasFlapped, 1));
    player()->jump();
    EXPECT_TRUE(runUntil(hasFlapped, 1));
}

TEST_F(PlayerTest, TheFlapWingLiftsAKartThatABalloonThrewUpOnceThatPushIsSpent)
{
    equip(ItemCategory::Option, "option3");
    start({road()});
    // This flight supplies the first landing, without which the wing would refuse the jump in the
    // air below.
    jumpsInOneFlight();

    ASSERT_TRUE(player()->highJump());
    runFor(0.25F);
    const float thrownTo = player()->jumpHeight;
    ASSERT_TRUE(player()->isAir);
    ASSERT_TRUE(player()->jump());
    float peak = 0;
    for (int frame = 0; frame < 12; ++frame, step())
        peak = std::max(peak, player()->jumpHeight);
    EXPECT_GT(peak, thrownTo + 20);
}

TEST_F(PlayerTest, TheRocketEngineAddsASecondBoost)
{
    start({road()});
    EXPECT_EQ(player()->nitroNum, 1U);
    equip(ItemCategory::Engine, "engine3");
    start({road()});
    EXPECT_EQ(player()->nitroNum, 2U);
}

TEST_F(PlayerTest, OnlyTheDrillBumperWrecksARivalThatItRunsInto)
{
    for (const std::string_view bumper : {"normal_bumper", "bumper2", "bumper1"}) {
        equip(ItemCategory::Bumper, bumper);
        start({road().racer("enemy1", {900, startPoint.y})}).input = fullThrottle;
        const CarNode* rival = race().racer("turtle");
        EXPECT_EQ(runUntil([&] { return rival->isDead; }, 5), bumper == "bumper1") << bumper;
        // Shows that the player got as far as the rival, so a rival left whole was not simply out
        // of reach.
        EXPECT_GT(placeOf(player()).x, 700) << bumper;
    }
}

TEST_F(PlayerTest, ThePartsStayOnTheDriverThroughJumpsAndACrash)
{
    start({road()});
    const Sprite* tire = player()->getPart(KartPart::TireNear);
    const auto offset = [&] { return tire->getPosition() - player()->carSprite->getPosition(); };
    const Point atRest = offset();

    ASSERT_TRUE(driveTo(600));
    player()->jump();
    step(4);
    EXPECT_EQ(tire->getRotation(), -10);
    // The sprite's -10 and the 10 given here are the same turn, as the two count angles in
    // opposite directions.
    EXPECT_LT(distance(offset(), rotateAbout(atRest, {}, toRadians(10))), 0.01F);

    player()->crash();
    runFor(7);
    EXPECT_LT(distance(offset(), atRest), 0.05F);
    EXPECT_TRUE(tire->isVisible());
    EXPECT_EQ(tire->getOpacity(), 255);
}

TEST_F(PlayerTest, StuddedTiresTurnWithTheKartInEitherDirection)
{
    equip(ItemCategory::Tire, "tire1");
    for (const auto& [throttle, next] : {std::pair{1.0F, "racingkart_tire_front_studded_1.png"},
                                         std::pair{-1.0F, "racingkart_tire_front_studded_2.png"}}) {
        start({road()});
        const Sprite* tire = player()->getPart(KartPart::TireNear);
        const Rect first = tire->getTextureRect();
        // Compares with the picture at rest. The first one to follow it tells the direction:
        // number 1 forwards, number 2 backwards.
        const auto hasTurned = [&] { return tire->getTextureRect() != first; };
        EXPECT_FALSE(runUntil(hasTurned, 1));
        race().input = {throttle, 0};
        ASSERT_TRUE(runUntil(hasTurned, 1));
        EXPECT_TRUE(tire->isShowingFrame(SpriteFrameCache::get().find(next)));
    }
}

TEST_F(PlayerTest, RetryEndsTheBlinkAndShowsNoBalloonThatWasNotUp)
{
    start({road()});
    step();
    player()->retry();
    EXPECT_FALSE(player()->balloonSprite->isVisible());

    player()->crash();
    // Retry is called just while the blink hides the kart. A blink that went on would hide the
    // body again within the second watched below.
    ASSERT_TRUE(runUntil([&] { return !player()->carSprite->isVisible(); }));
    player()->retry();
    EXPECT_TRUE(player()->balloonSprite->isVisible());
    EXPECT_FALSE(runUntil([&] { return !player()->getPart(KartPart::Body)->isVisible(); }, 1));
}

TEST_F(PlayerTest, RetryBringsBackNoBalloonThatHasBurst)
{
    start({road()});
    step();
    player()->crash();
    ASSERT_TRUE(runUntil([&] { return player()->balloonSprite->getIsBurst(); }, 8));
    // The burst flag is down again here although the kart is still recovering, so that flag alone
    // cannot tell retry that the balloon is used up.
    ASSERT_TRUE(runUntil([&] { return !player()->balloonSprite->getIsBurst(); }, 1));
    ASSERT_TRUE(player()->isMuteki());
    player()->retry();
    EXPECT_FALSE(player()->balloonSprite->isVisible());
}

TEST_F(PlayerTest, DrivingEarnsAPerformancePointEveryTwoSecondsUntilTheGoal)
{
    start({road(300)}).input = fullThrottle;
    // Points fall due after 2, 4 and 6 seconds, and the half second on top keeps clear of both
    // neighbours. The 3 seconds after the goal would pass the mark at 8.
    runFor(6.5F);
    EXPECT_EQ(status().getAccmulatePerformance(), 3U);
    player()->isGoal = true;
    runFor(3);
    EXPECT_EQ(status().getAccmulatePerformance(), 3U);
}

TEST_F(PlayerTest, WaterEarnsAPointOnEntryAndBothPuddlesOneEveryQuarterSecond)
{
    for (const bool isWater : {true, false}) {
        start({road().surface(isWater ? "water" : "coaltar", 600, 2000)}).input = fullThrottle;
        ASSERT_TRUE(runUntil([&] { return player()->isWater || player()->isCoaltar; }));
        runFor(0.9F);
        // In 0.9 seconds the quarters at 0.25, 0.5 and 0.75 give 3 points, and water adds the one
        // for entry.
        EXPECT_EQ(status().getAccmulateOffroad(), isWater ? 4U : 3U);
    }
}

TEST_F(PlayerTest, OnlyAHardBlowOfANewObjectAtSpeedEarnsAWeightPoint)
{
    const Ref<Node> barrel = Node::create();
    const Ref<Node> palm = Node::create();
    start({road(300)});
    const auto pointsAfterBlow = [&](float strength, Node* source, float wait = 0.2F) {
        player()->bounce({strength, 0}, 0, source, 0.1F);
        runFor(wait);
        return status().getAccmulateWeight();
    };

    EXPECT_EQ(pointsAfterBlow(1000, nullptr), 0U) << "standing";
    ASSERT_TRUE(driveTo(1500));
    EXPECT_EQ(pointsAfterBlow(190, barrel), 0U) << "soft";
    // The soft blow came from this same barrel 0.2 seconds earlier, so a soft blow does not start
    // the wait for its source.
    EXPECT_EQ(pointsAfterBlow(1000, barrel, 2), 1U);
    EXPECT_EQ(pointsAfterBlow(1000, barrel, 2), 1U) << "the same again";
    // This blow comes 4 seconds after the one that earned the point, but only 2 after the last.
    // The next comes 3.1 seconds after this one and counts.
    EXPECT_EQ(pointsAfterBlow(1000, barrel, 3.1F), 1U) << "each blow starts the wait anew";
    EXPECT_EQ(pointsAfterBlow(1000, barrel, frameTime), 2U);
    EXPECT_EQ(pointsAfterBlow(1000, palm), 2U) << "too soon after the last point";
}

TEST_F(PlayerTest, WeavingAtSpeedEarnsHandlingPoints)
{
    start({road(300)});
    ASSERT_TRUE(driveTo(1500));
    EXPECT_EQ(status().getAccmulateHandle(), 0U);
    for (const float steering : {1.0F, -1.0F, 1.0F, -1.0F}) {
        race().input = {1, steering};
        runFor(0.7F);
    }
    EXPECT_EQ(status().getAccmulateHandle(), 3U) << "the first turn only marks the lane";
}

} // namespace
} // namespace kart

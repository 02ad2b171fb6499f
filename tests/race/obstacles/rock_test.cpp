/*
 * Drives a kart at standing and hanging rocks and checks when they wobble, break, fall and leave
 * the race. The fixture makes itself the crash delegate of the rocks it sets up, so their breaks
 * are counted in `crashes`, and a rock that vanishes without breaking leaves the count at 0.
 */
#include "race/karts/placement.h"
#include "race/obstacles/obstacle_fixture.h"
#include "race/obstacles/rock2.h"
#include "race/support/equip.h"

namespace kart {
namespace {

using namespace engine;

class RockTest : public support::ObstacleFixture, public RockCrashDelegate {
protected:
    // The picture is 220 wide, so `x` is its middle: 700 makes it reach from 590 to 810.
    Ref<Rock> startWithBoulder(float x, float y = startPoint.y)
    {
        // Its footprint lies in the lower part of its picture.
        const Point corner{x - 110, y - 55};
        return startWith<Rock>(road().thing("obstacle", corner, "boulder.png", {220, 200}),
                               [this](Rock& rock) { rock.crashDelegate = this; });
    }

    void RockCrashDelegate_onCrash(Rock* /*rock*/) override { ++crashes; }

    int crashes = 0;
};

TEST_F(RockTest, ARockStandsFirmAndBreaksOnceAtTheTwentiethBlow)
{
    const Ref<Rock> rock = startWithBoulder(700);
    const Point place = placeOf(rock);
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return rock->carSprite->getScaleY() != 1; }));
    race().input = {-1, 0};
    EXPECT_EQ(placeOf(rock), place);

    // The kart's hit was the first blow, so these are the 18 from the second to the nineteenth,
    // and the call after the loop deals the twentieth.
    for (int blow = 2; blow < 20; ++blow)
        ASSERT_FALSE(rock->damage(1)) << blow;
    EXPECT_TRUE(rock->damage(1));
    // After the breaking blow this must still leave one crash in total, not two.
    rock->destroy();
    EXPECT_EQ(crashes, 1);
    step();
    EXPECT_TRUE(areAllGone());
}

TEST_F(RockTest, TheShieldBumperBreaksARockWithItsFirstBlow)
{
    support::equip(ItemCategory::Bumper, "bumper2");
    const Ref<Rock> rock = startWithBoulder(700);
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return crashes == 1; }, 5));
    EXPECT_EQ(rock->carSprite->getScaleY(), 1) << "it never wobbled";
}

TEST_F(RockTest, ARockLeftFarBehindIsRemovedWithoutBreaking)
{
    startWithBoulder(700, 100);
    ASSERT_TRUE(driveTo(700 + 2200));
    EXPECT_FALSE(areAllGone());
    ASSERT_TRUE(driveTo(700 + 2300));
    EXPECT_TRUE(areAllGone());
    EXPECT_EQ(crashes, 0);
}

TEST_F(RockTest, AHangingRockFallsWhenTheKartIsNearHomesInAndShatters)
{
    const Ref<Rock2> rock = startWith<Rock2>(roadWithThingAt(2000, 100), [this](Rock2& hanging) {
        hanging.crashDelegate = this;
        hanging.playerNode = RaceWorld::getInstance()->getPlayer();
        hanging.isAir = hanging.isAutoDrive = true;
    });
    // Raises the sprite alone; the distance must then show up as `jumpHeight`, still whole at 950
    // and shrinking by 1100.
    moveBy(rock->carSprite, {0, 2800});

    ASSERT_TRUE(driveTo(950));
    EXPECT_EQ(rock->jumpHeight, 2800);
    ASSERT_TRUE(driveTo(1100));
    race().input = {};
    EXPECT_LT(rock->jumpHeight, 2800);

    ASSERT_TRUE(runUntil([&] { return rock->isFrameinReal; }));
    EXPECT_TRUE(rock->carShadowForDisp->isVisible());
    ASSERT_TRUE(runUntil([&] { return areAllGone(); }, 3));
    EXPECT_EQ(crashes, 1);
    EXPECT_GT(placeOf(rock).y, 140) << "it has veered toward the kart's lane";
    EXPECT_EQ(audio.timesPlayed("Sounds/fall.ogg"), 1);
}

} // namespace
} // namespace kart

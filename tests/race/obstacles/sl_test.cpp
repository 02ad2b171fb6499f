#include "engine/tilemap/object_group.h"
#include "race/obstacles/obstacle_fixture.h"
#include "race/obstacles/sl_normal.h"
#include "race/obstacles/sl_tender.h"
#include "race/world/tile_object.h"

namespace kart {
namespace {

using namespace engine;

class SLTest : public support::ObstacleFixture {
protected:
    /// A locomotive with its picture's corner at `x`, and two tenders behind it, in the far lane.
    template <class Locomotive>
    void startWithTrain(float x, float tenderSpacing)
    {
        auto* course = make<support::TestRace>();
        course->makeObstacle = [](const TileObject& object) -> Obstacle* {
            if (object.group->name == "obstacle_tender")
                return make<SLTender>();
            auto* made = make<Locomotive>();
            made->isAutoDrive = true;
            return made;
        };
        start({road(400)
                   .thing("obstacle_sl", {x, 300}, "sl_outbound_0.png", {393, 314})
                   .thing("obstacle_tender", {x + 2 * tenderSpacing, 300}, "sl_tender_0.png", {212, 218})
                   .thing("obstacle_tender", {x + tenderSpacing, 300}, "sl_tender_0.png", {212, 218})},
              course);
        player()->reset({200, 60});

        const auto& cars = race().getObstacleCarAry();
        locomotive = static_cast<SL*>(cars[0]);
        lastTender = static_cast<SLTender*>(cars[1]);
        firstTender = static_cast<SLTender*>(cars[2]);
        locomotive->addTender(lastTender);
        locomotive->addTender(firstTender);
    }

    float thrownAt(float angle)
    {
        locomotive->forceUpdateBounceParameters(player(), angle);
        return angle;
    }

    Ref<SL> locomotive;
    Ref<SLTender> firstTender;
    Ref<SLTender> lastTender;
};

TEST_F(SLTest, TheOncomingTrainSetsOffThreeScreensAwayAndIsSpentBehindThePlayer)
{
    startWithTrain<SLNormal>(5000, 400);
    const Point home = placeOf(locomotive);
    const Point coupling = placeOf(lastTender) - home;
    EXPECT_EQ(firstTender->index, 1U);
    EXPECT_EQ(lastTender->index, 2U);

    ASSERT_TRUE(driveTo(home.x - 3 * 1136 - 20));
    EXPECT_EQ(placeOf(locomotive), home);
    ASSERT_TRUE(runUntil([&] { return lastTender->isFrameinReal; }));
    EXPECT_LT(placeOf(locomotive).x, home.x - 100);
    EXPECT_LT(distance(placeOf(lastTender) - placeOf(locomotive), coupling), 0.1F);
    EXPECT_FLOAT_EQ(lastTender->carSprite->getVertexZ(), locomotive->carSprite->getVertexZ() - 0.08F);

    const Ref<Node> batch = locomotive->carSprite->getParent();
    ASSERT_TRUE(runUntil([&] { return areAllGone(); }));
    EXPECT_LT(placeOf(locomotive).x, placeOf(player()).x - 1800);
    EXPECT_TRUE(batch->getChildren().empty());
}

TEST_F(SLTest, TheMirroredTrainSetsOffWhenSeenAndIsSpentFarAhead)
{
    startWithTrain<SLFlip>(2500, -250);
    const Point home = placeOf(locomotive);
    EXPECT_EQ(firstTender->index, 1U);
    EXPECT_EQ(lastTender->index, 2U);

    ASSERT_TRUE(driveTo(1400));
    EXPECT_EQ(placeOf(locomotive), home);
    ASSERT_TRUE(runUntil([&] { return locomotive->isFrameinOnce; }));
    race().input = {};
    ASSERT_TRUE(runUntil([&] { return areAllGone(); }));
    EXPECT_GT(placeOf(locomotive).x, placeOf(player()).x + 2 * 1136);
}

TEST_F(SLTest, ATrainAtTheEndOfItsRouteIsSpentWithItsTenders)
{
    startWithTrain<SL>(900, 250);
    locomotive->setNaviPoints({});
    ASSERT_TRUE(runUntil([&] { return locomotive->isFrameinOnce; }));
    ASSERT_TRUE(driveTo(4000));
    EXPECT_TRUE(areAllGone());
}

TEST_F(SLTest, TheCrankTurnsOnceInEightFramesOfTheWheels)
{
    startWithTrain<SLNormal>(5000, 400);
    const Node* rod = locomotive->carSprite->getParent()->getChildren().back();
    const auto afterFrames = [&](int frames) {
        for (; frames > 0; --frames) {
            const Rect shown = locomotive->carSprite->getTextureRect();
            EXPECT_TRUE(runUntil([&] { return locomotive->carSprite->getTextureRect() != shown; }));
        }
        return rod->getPosition();
    };
    const Point start = afterFrames(0);
    EXPECT_NEAR(distance(afterFrames(4), start), 2 * 15, 0.01);
    EXPECT_NEAR(distance(afterFrames(4), start), 0, 0.01);
}

TEST_F(SLTest, AFallenLocomotiveWaitsAgainTwoWindowsAhead)
{
    startWithTrain<SLFlip>(700, -250);
    step();
    ASSERT_TRUE(locomotive->fallFromMap());
    ASSERT_TRUE(runUntil([&] { return !locomotive->isDead; }, 1.6F));
    EXPECT_NEAR(placeOf(locomotive).x, placeOf(player()).x + 2 * 1136, 5);
}

TEST_F(SLTest, KartsAreThrownOffTheRailsAndKeepTheirSideForHalfASecond)
{
    startWithTrain<SLNormal>(5000, 400);
    for (const float across : {60.0F, 135.0F, -46.0F, -135.0F, 0.0F})
        EXPECT_EQ(thrownAt(across), across);

    EXPECT_EQ(thrownAt(30), 90);
    runFor(0.4F);
    EXPECT_EQ(thrownAt(-30), 90);
    runFor(0.15F);
    EXPECT_EQ(thrownAt(-170), -90);
    EXPECT_EQ(thrownAt(180), -90);
}

} // namespace
} // namespace kart

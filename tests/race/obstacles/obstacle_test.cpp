#include "race/obstacles/ghost.h"
#include "race/obstacles/obstacle_fixture.h"
#include "race/obstacles/road_vehicles.h"
#include "race/world/navi_point.h"
#include "save/player_status.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;

using ObstacleTest = support::ObstacleFixture;

TEST_F(ObstacleTest, AWeightlessObstacleIsPushedAlongAndStaysOnTheCourse)
{
    const Ref<Obstacle> coffin = startWith<Obstacle>(roadWithThingAt(700));
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return placeOf(coffin).x != 700; }));
    runFor(0.6F);
    EXPECT_GT(placeOf(coffin).x, 750);
    EXPECT_LT(placeOf(coffin).x, 1500);
    EXPECT_TRUE(std::isfinite(placeOf(coffin).y));
}

TEST_F(ObstacleTest, ItsSolidBoxKeepsRoundMarginsOfTheBody)
{
    const Ref<Obstacle> coffin = startWith<Obstacle>(roadWithThingAt(700));
    Sprite* body = coffin->carSprite;
    Node* batch = body->getParent();
    batch->setPosition(batch->getPosition() - batch->convertToWorldSpace({}));
    body->setScale(1);
    body->setAnchorPoint({0, 0});
    body->setPosition({0, 0});
    body->setTextureRect({0, 0, 100, 40});
    ASSERT_EQ(batch->convertToWorldSpace({}), (Point{0, 0}));
    EXPECT_EQ(coffin->boundingBox(), (Rect{10, 7.5F, 80, 30}));
}

TEST_F(ObstacleTest, ABusWaitsForTheRaceAndToBeSeenThenDrivesItsRouteAndIsSpentByAPit)
{
    const Ref<Bus> bus = startWith<Bus>(roadWithThingAt(2000, 100).pit({3000, 0, 800, 240}), selfDriving);
    bus->setNaviPoints({createNaviPoint({4500, 84}, bus->currentMapAry.front(), nullptr)});
    EXPECT_FALSE(bus->jump() || bus->highJump() || bus->crash());

    ASSERT_TRUE(driveTo(900));
    EXPECT_EQ(placeOf(bus).x, 2000);
    PlayerStatus::getInstance()->isRacing = false;
    ASSERT_TRUE(driveTo(1400));
    EXPECT_EQ(placeOf(bus).x, 2000);

    PlayerStatus::getInstance()->isRacing = true;
    ASSERT_TRUE(runUntil([&] { return bus->isFallFromMap; }));
    EXPECT_GT(placeOf(bus).x, 3000);
    EXPECT_TRUE(runUntil([&] { return areAllGone(); }, 1.6F));
    EXPECT_EQ(bus->carSprite->getParent(), nullptr);
}

TEST_F(ObstacleTest, ATruckWithAnEmptyRouteIsSpentOnceItIsLeftBehind)
{
    const Ref<Truck> truck = startWith<Truck>(roadWithThingAt(1600, 100), selfDriving);
    truck->setNaviPoints({});
    const Node* batch = truck->carSprite->getParent();
    step(2);
    EXPECT_FALSE(batch->isVisible());
    ASSERT_TRUE(driveTo(1600));
    EXPECT_TRUE(batch->isVisible() && truck->carSprite->isVisible());
    EXPECT_FALSE(areAllGone());
    ASSERT_TRUE(driveTo(2100));
    EXPECT_TRUE(areAllGone());
}

class GhostTest : public support::ObstacleFixture {
protected:
    Ref<Ghost> startWithGhost(support::TestMap map, Point corner)
    {
        return startWith<Ghost>(map.thing("obstacle", corner, "obake_ghost.png", {78, 62}), [](Ghost& ghost) {
            ghost.isAutoDrive = true;
            ghost.playerNode = RaceWorld::getInstance()->getPlayer();
        });
    }
};

TEST_F(GhostTest, ItChasesClingsSlowsAndLeavesWithTheThirdJump)
{
    const Ref<Ghost> ghost = startWithGhost(road(), {500, 420});
    ASSERT_TRUE(runUntil([&] { return ghost->getIsSticky(); }));
    race().input = fullThrottle;
    runFor(4);
    EXPECT_NEAR(player()->speedLowPassed * 60, 800 * 0.2, 0.1);
    EXPECT_TRUE(player()->carSprite->getBoundingBox().contains(placeOf(ghost)));

    for (int jump = 0; jump < 3; ++jump) {
        EXPECT_TRUE(ghost->carSprite->isVisible());
        ASSERT_TRUE(runUntil([&] { return player()->jump(); }));
        step();
    }
    EXPECT_FALSE(ghost->carSprite->isVisible());
    EXPECT_NEAR(player()->speedLowPassed * 60, 800, 0.1);
    EXPECT_FALSE(runUntil([&] { return areAllGone(); }, 0.9F));
    EXPECT_TRUE(runUntil([&] { return areAllGone(); }, 0.2F));
}

TEST_F(GhostTest, AJumpSavesAKartAndRivalsJumpByThemselves)
{
    const Ref<Ghost> ghost = startWithGhost(road().racer("enemy1", {400, 100}), {700, 500});
    CarNode* rival = race().racer("turtle");
    step();
    player()->jump();
    ghost->onCollideWithOtherCar(player(), {});
    ghost->onCollideWithOtherCar(rival, {});
    EXPECT_TRUE(rival->isJump);
    EXPECT_FALSE(ghost->getIsSticky());

    // Just after landing it cannot jump again, and has to shake the ghost off.
    ASSERT_TRUE(runUntil([&] { return !rival->isAir; }));
    ghost->onCollideWithOtherCar(rival, {});
    EXPECT_TRUE(ghost->getIsSticky());
    EXPECT_TRUE(runUntil([&] { return areAllGone(); }, 4));
}

TEST_F(GhostTest, AGhostThatIsRemovedLetsGo)
{
    Ghost* ghost = startWithGhost(road(), {300, 300});
    ASSERT_TRUE(runUntil([&] { return ghost->getIsSticky(); }));
    ghost->dust();
    ASSERT_TRUE(driveTo(2000));
    EXPECT_NEAR(player()->speedLowPassed * 60, 800, 0.1);
}

} // namespace
} // namespace kart

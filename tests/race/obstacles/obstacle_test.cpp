#include "engine/actions/composite_actions.h"
#include "engine/core/random.h"
#include "race/obstacles/ghost.h"
#include "race/obstacles/iron_ball2.h"
#include "race/obstacles/obstacle_fixture.h"
#include "race/obstacles/road_vehicles.h"
#include "race/obstacles/rock2.h"
#include "race/world/navi_point.h"
#include "save/player_status.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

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

/// Three maps, with an obstacle on the last only: at the start it is two maps away from the screen.
class FarObstacleTest : public support::ObstacleFixture {
protected:
    static constexpr int columns = 60;
    static constexpr float thirdMapX = 2 * columns * TestMap::tileSize;

    /// The obstacle goes on the last of the maps, which `dress` may each add to.
    template <class T>
    T* startWithFar(TestMap first, Point place, TestMap (*dress)(TestMap) = nullptr, int mapsBetween = 1)
    {
        auto* course = make<support::TestRace>();
        course->makeObstacle = [](const TileObject&) {
            T* obstacle = make<T>();
            obstacle->isAutoDrive = true;
            return obstacle;
        };
        std::vector maps{std::move(first)};
        maps.insert(maps.end(), mapsBetween, TestMap(columns));
        maps.push_back(TestMap(columns).thing("obstacle", place - TestMap::thingSize.center()));
        if (dress)
            std::ranges::transform(maps, maps.begin(), dress);
        start(maps, course);
        return static_cast<T*>(race().getObstacleCarAry().front());
    }

    static constexpr std::size_t framesSeen = 90;

    /// Where a bus far ahead drives, its ground body and its body frame by frame, from when it is first
    /// near the screen.
    template <class T>
    std::vector<Point> pathOfFarBus(bool& wasLeftOut)
    {
        T* bus = startWithFar<T>(road(columns), {800, 100});
        bus->setNaviPoints({createNaviPoint({1800, 84}, bus->currentMapAry.front(), nullptr)});
        race().input = fullThrottle;
        std::vector<Point> path;
        wasLeftOut = false;
        runUntil([&] {
            wasLeftOut = wasLeftOut || bus->isLeftOut;
            if (bus->isFramein || !path.empty()) {
                path.push_back(placeOf(bus));
                path.push_back(bus->carSprite->getPosition());
            }
            return path.size() == 2 * framesSeen;
        });
        return path;
    }

    /// A rock that hangs on the last map, and what befalls the race while it does.
    struct HangingRock {
        TestMap first = road(columns);
        int mapsBetween = 1;
        /// Farther than a map, so that only this distance brings the rock back in before it falls.
        float fallStartDistance = 3300;
        /// Told of each frame before it is stepped.
        std::function<void(int)> meanwhile;
    };

    /// Where a rock that hangs far ahead is, how high and whether its shadow shows, frame by frame until
    /// it has shattered; nothing in the frames that it is left out of.
    template <class T>
    std::vector<std::vector<Point>> pathOfHangingRock(bool& wasLeftOut, const HangingRock& setting)
    {
        const Ref<T> rock{startWithFar<T>(setting.first, {800, 100}, nullptr, setting.mapsBetween)};
        rock->playerNode = race().getPlayer();
        rock->isAir = true;
        rock->fallStartDistance = setting.fallStartDistance;
        moveBy(rock->carSprite, {0, 2800});
        race().input = fullThrottle;
        std::vector<std::vector<Point>> path;
        wasLeftOut = false;
        int frame = 0;
        runUntil([&] {
            if (setting.meanwhile)
                setting.meanwhile(frame++);
            wasLeftOut = wasLeftOut || rock->isLeftOut;
            path.emplace_back();
            if (!rock->isLeftOut) {
                const float isShadowShown = rock->carShadowForDisp->isVisible() ? 1 : 0;
                path.back() = {
                    placeOf(rock), rock->carSprite->getPosition(), {rock->jumpHeight, isShadowShown}};
            }
            return areAllGone();
        });
        return path;
    }
};

/// A bus that the race steps in every frame, near the screen or not.
class SteppedBus : public Bus {
public:
    bool isIdleUnseen() const override { return false; }
};

TEST_F(FarObstacleTest, OneLeftOutWhileFarDrivesAsOneSteppedAllAlongOnceItIsSeen)
{
    bool wasLeftOut = true;
    const std::vector<Point> stepped = pathOfFarBus<SteppedBus>(wasLeftOut);
    EXPECT_FALSE(wasLeftOut);
    const std::vector<Point> leftOut = pathOfFarBus<Bus>(wasLeftOut);
    EXPECT_TRUE(wasLeftOut);

    ASSERT_EQ(stepped.size(), 2 * framesSeen);
    EXPECT_NE(stepped.front(), stepped.back());
    EXPECT_EQ(leftOut, stepped);
}

TEST_F(FarObstacleTest, ARivalStillMeetsOneFarOffScreen)
{
    const auto alongTheRoad = [](TestMap map) { return map.route("navi0", {{1800, 150}}); };
    Obstacle* coffin =
        startWithFar<Obstacle>(road(columns).racer("enemy1", {400, 150}), {600, 150}, alongTheRoad);
    coffin->isAutoDrive = false;
    step();
    EXPECT_TRUE(coffin->isLeftOut);

    const float waiting = placeOf(coffin).x;
    ASSERT_TRUE(runUntil([&] { return placeOf(coffin).x != waiting; }));
    EXPECT_FALSE(coffin->isFramein);
    EXPECT_GT(placeOf(race().racer("turtle")).x, thirdMapX);
}

TEST_F(FarObstacleTest, TheFrameHasTheCarsOfTheRaceLessThoseLeftOutInTheirOrder)
{
    auto* course = make<support::TestRace>();
    course->makeObstacle = [](const TileObject&) { return make<Obstacle>(); };
    const auto withTwo = [](TestMap map) {
        return map.thing("obstacle", {300, 40}).thing("obstacle", {1200, 160});
    };
    start({withTwo(road(columns)), withTwo(TestMap(columns)), withTwo(TestMap(columns)),
           withTwo(TestMap(columns))},
          course);
    ASSERT_EQ(race().getObstacleCarAry().size(), 8);
    race().input = fullThrottle;
    std::size_t mostLeftOut = 0;
    std::size_t comebacks = 0;
    std::vector<CarNode*> inFrame;
    ASSERT_TRUE(runUntil([&] {
        const std::size_t before = inFrame.size();
        inFrame.clear();
        for (CarNode* car : race().getCarAry()) {
            if (!car->isLeftOut)
                inFrame.push_back(car);
        }
        EXPECT_EQ(race().getCarsInFrame(), inFrame);
        mostLeftOut = std::max(mostLeftOut, race().getCarAry().size() - inFrame.size());
        comebacks += inFrame.size() > before && before != 0 ? 1 : 0;
        return placeOf(player()).x > thirdMapX + 1000;
    }));
    EXPECT_GE(mostLeftOut, 4);
    EXPECT_GE(comebacks, 2) << "the obstacles of each map come back as it nears";
}

TEST_F(FarObstacleTest, TheChainOfABallWaitsWithItAndFollowsItAgainOnceItIsNear)
{
    IronBall2* ball = startWithFar<IronBall2>(road(columns), {800, 100});
    ball->createChains();
    step();
    ASSERT_TRUE(ball->isLeftOut);
    const Node* link = ball->carSprite->getParent()->getChildren().back();
    const auto linkLead = [&] { return link->getPositionX() - ball->carSprite->getPositionX(); };
    const float lead = linkLead();

    ball->carSprite->setPositionX(ball->carSprite->getPositionX() + 40);
    step();
    EXPECT_EQ(linkLead(), lead - 40);
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return !ball->isLeftOut; }));
    step();
    EXPECT_EQ(linkLead(), lead);
}

/// A ghost that the race steps in every frame, however far off it is.
class SteppedGhost : public Ghost {
public:
    bool isIdleUnseen() const override { return false; }
};

/// The state of a ghost's walk in a frame: where its round stands, the picture that it shows, and whether
/// the ghost was left out.
struct WalkFrame {
    float elapsed;
    Rect picture;
    bool isLeftOut;
    bool operator==(const WalkFrame&) const = default;
};

class FarGhostTest : public FarObstacleTest {
protected:
    static constexpr int framesWaited = 1500;
    static constexpr int framesPaused = 30;

    /// Frame times that change from frame to frame, so that no two sums of them agree by chance.
    static float frameTimeOf(int frame) { return static_cast<float>(1 + frame % 7) / 240; }

    /// The walk of a ghost far ahead, frame by frame, while the player stands for a long while, pauses the
    /// race once, and then drives up to the ghost.
    template <class T>
    std::vector<WalkFrame> walkOfFarGhost()
    {
        random::seed(1);
        const Ref<T> ghost{startWithFar<T>(road(columns), {800, 100})};
        ghost->playerNode = player();
        const auto& walk = dynamic_cast<const HeldLoop&>(*ghost->carSprite->getActionByTag(Ghost::walkTag));
        const IntervalAction& round = dynamic_cast<const RepeatForever&>(walk.getLoop()).getInnerAction();

        std::vector<WalkFrame> frames;
        for (int frame = 0; placeOf(player()).x < thirdMapX + 400 && frame < 10 * framesWaited; ++frame) {
            if (frame == framesWaited / 2)
                race().pauseAll();
            if (frame == framesWaited / 2 + framesPaused)
                race().resumeAll();
            if (frame == framesWaited)
                race().input = fullThrottle;
            step(1, frameTimeOf(frame));
            frames.push_back({round.getElapsed(), ghost->carSprite->getTextureRect(), ghost->isLeftOut});
        }
        return frames;
    }
};

TEST_F(FarGhostTest, AGhostLeftOutForLongWalksOnAsOneSteppedAllAlongOnceItIsBack)
{
    const std::vector<WalkFrame> stepped = walkOfFarGhost<SteppedGhost>();
    const std::vector<WalkFrame> leftOut = walkOfFarGhost<Ghost>();
    ASSERT_EQ(leftOut.size(), stepped.size());
    EXPECT_TRUE(std::ranges::none_of(stepped, &WalkFrame::isLeftOut));

    const auto wait = std::ranges::find_if(leftOut, &WalkFrame::isLeftOut);
    const auto back = std::ranges::find_if_not(wait, leftOut.end(), &WalkFrame::isLeftOut);
    ASSERT_NE(back, leftOut.end());
    EXPECT_GT(back - wait, framesWaited);
    EXPECT_GT(leftOut.end() - back, 30) << "it was watched for a while";
    EXPECT_TRUE(std::ranges::all_of(wait, back, [&](const WalkFrame& frame) { return frame == *wait; }))
        << "its walk waited";
    EXPECT_NE(stepped[wait - leftOut.begin()], stepped[back - leftOut.begin() - 1]);
    for (std::size_t frame = 0; frame < leftOut.size(); ++frame) {
        if (!leftOut[frame].isLeftOut) {
            EXPECT_EQ(leftOut[frame], stepped[frame]) << frame;
        }
    }
}

/// A hanging rock that the race steps in every frame, however far off its kart is.
class SteppedRock2 : public Rock2 {
public:
    bool isIdleUnseen() const override { return false; }
};

class FarRockTest : public FarObstacleTest {
protected:
    void expectToFallAsOneSteppedAllAlong(const HangingRock& setting)
    {
        bool wasLeftOut = true;
        const auto stepped = pathOfHangingRock<SteppedRock2>(wasLeftOut, setting);
        EXPECT_FALSE(wasLeftOut);
        const auto leftOut = pathOfHangingRock<Rock2>(wasLeftOut, setting);
        EXPECT_TRUE(wasLeftOut);

        ASSERT_TRUE(areAllGone());
        ASSERT_EQ(leftOut.size(), stepped.size());
        const auto isBack = [](const std::vector<Point>& frame) { return !frame.empty(); };
        const auto firstBack = std::ranges::find_if(leftOut.begin() + 1, leftOut.end(), isBack);
        ASSERT_NE(firstBack, leftOut.end());
        EXPECT_EQ(firstBack->back().x, 2800) << "it still hung when it came back in";
        EXPECT_LT(leftOut.back().back().x, 2800) << "it fell";
        for (std::size_t frame = 0; frame < leftOut.size(); ++frame) {
            if (isBack(leftOut[frame])) {
                EXPECT_EQ(leftOut[frame], stepped[frame]) << frame;
            }
        }
    }

    /// Far enough that the rock falls from farther than its wake line when the course is zoomed out, and
    /// before any map near it wakes.
    static constexpr float farFall = 6000;
    static constexpr int framesBeforeTheChange = 30;
};

TEST_F(FarRockTest, AHangingRockLeftOutWhileFarFallsAsOneSteppedAllAlong)
{
    expectToFallAsOneSteppedAllAlong({});
}

TEST_F(FarRockTest, AHangingRockThatWaitsIsJudgedAgainWhenTheZoomChanges)
{
    // Zoomed out, it falls from farther off, but not so far that it is back in less than a second of
    // flight before it falls: its fall speeds up through that first second in the air.
    expectToFallAsOneSteppedAllAlong(
        {.mapsBetween = 4, .fallStartDistance = farFall, .meanwhile = [this](int frame) {
             if (frame == framesBeforeTheChange)
                 race().getScalableNode()->setScale(0.5F);
         }});
}

TEST_F(FarRockTest, AHangingRockThatWaitsIsJudgedAgainWhenTheCameraFollowsAnotherCar)
{
    // The rock aims at the player, who drives up to it while the camera watches a rival that stays behind.
    expectToFallAsOneSteppedAllAlong({.first = road(columns).racer("enemy1", {100, 100}),
                                      .mapsBetween = 3,
                                      .fallStartDistance = farFall,
                                      .meanwhile = [this](int frame) {
                                          if (frame == framesBeforeTheChange)
                                              race().setCameraTarget(race().racer("turtle"));
                                      }});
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

/*
 * Runs trains of a locomotive and two tenders through a race and checks when they set off, how the
 * cars hold together, how wheels and rod turn, and when the whole train is gone. The first fixture
 * places a train near the player and couples it by hand after the start. The second places one
 * many maps away and runs the same race twice, once with cars that are stepped in every frame and
 * once with cars that may be left out while unseen. It records both runs frame by frame and
 * expects the same picture wherever the second run shows anything.
 */
#include "engine/tilemap/object_group.h"
#include "race/obstacles/obstacle_fixture.h"
#include "race/obstacles/sl_normal.h"
#include "race/obstacles/sl_tender.h"
#include "race/world/tile_object.h"

#include <array>

namespace kart {
namespace {

using namespace engine;

class SLTest : public support::ObstacleFixture {
protected:
    /// A locomotive with its picture's corner at `x`, and two tenders behind it, in the far lane.
    template <class Locomotive>
    void startWithTrain(float x, float tenderSpacing)
    {
        // The factory has to be in place before `start`, which is handed the course and fills the
        // race with its obstacles.
        auto* course = make<support::TestRace>();
        course->makeObstacle = [](const TileObject& object) -> Obstacle* {
            if (object.group->name == "obstacle_tender")
                return make<SLTender>();
            auto* made = make<Locomotive>();
            made->isAutoDrive = true;
            return made;
        };
        // The farther tender is listed first, and so is also coupled first. With a spacing of 400
        // from 5000 they stand at 5800 and 5400, yet the nearer one must get index 1: the
        // numbering goes by distance, not by the order of adding.
        start({road(400)
                   .thing("obstacle_sl", {x, 300}, "sl_outbound_0.png", {393, 314})
                   .thing("obstacle_tender", {x + 2 * tenderSpacing, 300}, "sl_tender_0.png", {212, 218})
                   .thing("obstacle_tender", {x + tenderSpacing, 300}, "sl_tender_0.png", {212, 218})},
              course);
        player()->reset({200, 60});

        const auto& cars = race().getObstacleCarAry();
        // The casts rely on the race keeping its cars in the order in which the map lists them.
        locomotive = static_cast<SL*>(cars[0]);
        lastTender = static_cast<SLTender*>(cars[1]);
        firstTender = static_cast<SLTender*>(cars[2]);
        locomotive->addTender(lastTender);
        locomotive->addTender(firstTender);
    }

    // The call changes its angle argument in place, so what comes back is the direction in which
    // the kart is thrown, or the same angle if it was left alone.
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

    // Three screens of 1136 are 3408; the player stops 20 short of that distance, so the train
    // must not have stirred yet.
    ASSERT_TRUE(driveTo(home.x - 3 * 1136 - 20));
    EXPECT_EQ(placeOf(locomotive), home);
    ASSERT_TRUE(runUntil([&] { return lastTender->isFrameinReal; }));
    EXPECT_LT(placeOf(locomotive).x, home.x - 100);
    EXPECT_LT(distance(placeOf(lastTender) - placeOf(locomotive), coupling), 0.1F);
    EXPECT_FLOAT_EQ(lastTender->carSprite->getVertexZ(), locomotive->carSprite->getVertexZ() - 0.08F);

    // Held here because the locomotive has no parent to ask once it is removed, and the emptied
    // batch is still to be looked at.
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
    // With the player halted, the train can draw ahead by the two screens, 2272, that the last
    // check asks for.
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
    // The rod is found as the last child of the batch, so nothing may be added behind it before
    // this.
    const Node* rod = locomotive->carSprite->getParent()->getChildren().back();
    // Counts changes of the wheels' picture, not steps of the race; 0 gives the present place
    // without any step.
    const auto afterFrames = [&](int frames) {
        for (; frames > 0; --frames) {
            const Rect shown = locomotive->carSprite->getTextureRect();
            EXPECT_TRUE(runUntil([&] { return locomotive->carSprite->getTextureRect() != shown; }));
        }
        return rod->getPosition();
    };
    const Point start = afterFrames(0);
    // Four of eight pictures are half a turn, which puts the rod across a circle of radius 15, 30
    // away; four more bring it back.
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

    // A kart hit at 30 degrees is thrown to 90. At 0.4 seconds that side still holds, so -30 gives
    // 90 too, but this does not renew the time: at 0.55 seconds -170 is free to give -90.
    EXPECT_EQ(thrownAt(30), 90);
    runFor(0.4F);
    EXPECT_EQ(thrownAt(-30), 90);
    runFor(0.15F);
    EXPECT_EQ(thrownAt(-170), -90);
    EXPECT_EQ(thrownAt(180), -90);
}

/// A car of a train that the race steps in every frame, however far off it is.
template <class Car>
class Stepped : public Car {
public:
    // Keeps the race from leaving the car out, which makes its run the yardstick for the ordinary
    // cars.
    bool isIdleUnseen() const override { return false; }
};

/// Twelve narrow maps, with a train on the seventh: the player comes within three screens of it before its
/// map is near the screen.
class FarTrainTest : public support::ObstacleFixture {
protected:
    using Frame = std::vector<std::vector<float>>;

    /// Frame by frame, from the start of the race until the train is gone: whether the batches of the
    /// locomotive and of its tenders show; and for each car of the train where it is and which picture of
    /// its wheels it shows, with the place of the rod for the locomotive, but nothing while it is left out.
    /// The player drives up until the train sets off, in the frame `startFrame`, and then waits.
    template <class Locomotive, class Tender>
    std::vector<Frame> lifeOfFarTrain(float tenderSpacing, bool& wasLeftOut, std::size_t& startFrame)
    {
        constexpr int columns = 40;
        auto* course = make<support::TestRace>();
        course->makeObstacle = [](const TileObject& object) -> Obstacle* {
            if (object.group->name == "obstacle_tender")
                return make<Tender>();
            auto* made = make<Locomotive>();
            made->isAutoDrive = true;
            return made;
        };
        std::vector maps(12, support::TestMap(columns));
        maps[0] = road(columns);
        maps[6]
            .thing("obstacle_sl", {900, 300}, "sl_outbound_0.png", {393, 314})
            .thing("obstacle_tender", {900 + tenderSpacing, 300}, "sl_tender_0.png", {212, 218})
            .thing("obstacle_tender", {900 + 2 * tenderSpacing, 300}, "sl_tender_0.png", {212, 218});
        start(maps, course);
        player()->reset({200, 60});

        // A copy that owns the cars, so that all three can still be asked, in the same order,
        // after the race has dropped them.
        const std::vector<Ref<Obstacle>> train(race().getObstacleCarAry().begin(),
                                               race().getObstacleCarAry().end());
        SL* locomotive = static_cast<SL*>(train[0].get());
        for (Obstacle* tender : {train[1].get(), train[2].get()})
            locomotive->addTender(static_cast<SLTender*>(tender));
        // Must be fetched before the strangers below are added, since it is known by being the
        // last child.
        const Ref<Node> rod = locomotive->carSprite->getParent()->getChildren().back();
        const std::array<Ref<Node>, 2> batches{locomotive->carShadow->getParent(),
                                               train[1]->carShadow->getParent()};
        if (isBatchShared) {
            for (Node* batch : batches) {
                Sprite* stranger =
                    Sprite::createFromTexture(locomotive->carSprite->getTexture(), {0, 0, 8, 8});
                stranger->setVisible(false);
                batch->addChild(stranger);
            }
        }
        const Point home = placeOf(locomotive);

        std::vector<Frame> life;
        wasLeftOut = false;
        bool hasStarted = false;
        // Frames of unlike lengths, so that waiting wheels must catch up with the very times that they
        // missed.
        constexpr std::array frameTimes{1.0F / 60, 1.0F / 45, 1.0F / 50};
        // The limit ends the loop if the train never goes away; the check after it then fails.
        for (std::size_t frame = 0; !areAllGone() && frame < 4000; ++frame) {
            race().input = hasStarted ? Point{} : fullThrottle;
            // The times repeat in threes by frame number, so both runs get the same sequence and
            // their frames can be compared one to one.
            step(1, frameTimes[frame % frameTimes.size()]);
            if (!hasStarted && placeOf(locomotive) != home) {
                hasStarted = true;
                startFrame = frame;
            }

            Frame& shown = life.emplace_back();
            // Part 0 holds the batches and parts 1 to 3 the cars in the order of `train`, so the
            // rod's place is later appended to part 1.
            shown.push_back({batches[0]->isVisible() ? 1.0F : 0, batches[1]->isVisible() ? 1.0F : 0});
            for (const Obstacle* car : train) {
                wasLeftOut = wasLeftOut || car->isLeftOut;
                std::vector<float>& looks = shown.emplace_back();
                // An empty entry stands for a car that is left out or already removed.
                if (!car->isLeftOut && car->getParent())
                    looks = {placeOf(car).x, placeOf(car).y, car->carSprite->getTextureRect().minX()};
            }
            if (!locomotive->isLeftOut && rod->getParent())
                shown[1].insert(shown[1].end(), {rod->getPositionX(), rod->getPositionY()});
        }
        EXPECT_TRUE(hasStarted && areAllGone());
        return life;
    }

    /// Whether a hidden sprite of something else comes after the train's in each of its batches.
    bool isBatchShared = false;

    template <class Locomotive>
    void expectLeftOutToRunAsStepped(float tenderSpacing)
    {
        // Starts with the value that the check must not find, so the check passes only if the run
        // has really cleared it.
        bool wasLeftOut = true;
        std::size_t start = 0;
        const auto stepped =
            lifeOfFarTrain<Stepped<Locomotive>, Stepped<SLTender>>(tenderSpacing, wasLeftOut, start);
        EXPECT_FALSE(wasLeftOut);
        const std::size_t steppedStart = start;
        const auto leftOut = lifeOfFarTrain<Locomotive, SLTender>(tenderSpacing, wasLeftOut, start);
        EXPECT_TRUE(wasLeftOut);

        EXPECT_GT(steppedStart, 60U) << "it waited a while";
        EXPECT_EQ(start, steppedStart);
        // Has to stop the test on a mismatch, as the loop below uses the same index for both
        // records.
        ASSERT_EQ(leftOut.size(), stepped.size());
        for (std::size_t frame = 0; frame < leftOut.size(); ++frame) {
            for (std::size_t part = 0; part < leftOut[frame].size(); ++part) {
                const std::vector<float>& looks = leftOut[frame][part];
                // From the frame in which it sets off, nothing of it may be left out.
                if (!looks.empty() || frame >= start) {
                    // Compared without tolerance: a train that waited unseen must land on the very
                    // same numbers. Part 0 is never empty, so the visibility of the batches is
                    // compared in all frames, also before the start.
                    EXPECT_EQ(looks, stepped[frame][part]) << "frame " << frame << ", part " << part;
                }
            }
        }
    }
};

TEST_F(FarTrainTest, AnOncomingTrainThatWaitedFarOffSetsOffAndShowsItsWheelsAsOneSteppedAllAlong)
{
    expectLeftOutToRunAsStepped<SLNormal>(1400);
}

TEST_F(FarTrainTest, AMirroredTrainThatWaitedFarOffSetsOffAndShowsItsWheelsAsOneSteppedAllAlong)
{
    // The negative spacing puts the tenders at -500 and -1900 from their map's corner, on the maps
    // before it.
    expectLeftOutToRunAsStepped<SLFlip>(-1400);
}

TEST_F(FarTrainTest, ATrainThatWaitsJudgesItsBatchAlsoWhenTheBatchEndsWithANodeOfAnotherKind)
{
    // Set before the call because both runs read it while building their train.
    isBatchShared = true;
    expectLeftOutToRunAsStepped<SLNormal>(1400);
}

} // namespace
} // namespace kart

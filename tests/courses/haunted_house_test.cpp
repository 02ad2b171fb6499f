/*
 * Tests the fading blocks, stairs, ghosts and fog of the haunted house. Slabs form a bridge over a
 * pit that a kart must jump onto, and a gate stands across the road; both fade by times read from
 * the map. Stairs are tested by driving over lines and also by calling their methods directly,
 * where the order of collision and forgetting matters. Several tests restart the course to show
 * that blocks, ghosts and fog begin afresh.
 */
#include "courses/haunted_house/course4_1.h"

#include "courses/course_fixture.h"
#include "courses/course_sprites.h"
#include "courses/haunted_house/transpalent.h"
#include "race/obstacles/ghost.h"
#include "race/world/map_chain.h"
#include "race/world/segment_builder.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class HauntedHouseTest : public support::CourseFixture<Course4_1> {
protected:
    static constexpr float bridgeStart = 1600;
    // The pit is 640 long and ends at 2240.
    static constexpr float bridgeEnd = bridgeStart + 10 * 64;

    /// A row of slabs over a pit, straight ahead of the start.
    static TestMap withBridge(TestMap map, const TestMap::Properties& properties = {})
    {
        map.pit({bridgeStart, 0, bridgeEnd - bridgeStart, 640});
        // Places 11 slabs from 1536 to 2176, each 128 wide and half covered by the next, so that
        // the row overhangs the pit by 64 at both ends.
        for (float x = bridgeStart - 64; x < bridgeEnd; x += 64)
            map.thing("object_transpalent1", {x, 284}, "transpalent1.png", {128, 96}, 0, properties);
        return map;
    }

    static TestMap withGate(const TestMap::Properties& properties)
    {
        return road().thing("object_transpalent2", {600, 284}, "transpalent2.png", {96, 128}, 0, properties);
    }

    std::vector<Transpalent*> blocks() { return support::spritesOf<Transpalent>(course()); }

    bool isAnyBlockStarted() { return std::ranges::any_of(blocks(), &Transpalent::getIsActionStarted); }

    // Takes off at 1410, before the first slab at 1536, and has landed by 1850. It returns nothing
    // because the ASSERT macros can only be used in such functions.
    void jumpOntoBridge()
    {
        ASSERT_TRUE(driveTo(bridgeStart - 190));
        ASSERT_TRUE(player()->jump());
        ASSERT_TRUE(driveTo(bridgeStart + 250));
        ASSERT_EQ(player()->blockHeight, 1U);
    }
};

TEST_F(HauntedHouseTest, SlabsCarryAKartOverAPitAndFadeBehindItInEveryRace)
{
    startCourse({withBridge(road(), {{"fadein", "1"}})});
    for (int race = 0; race < 2; ++race) {
        // In the second race this shows that the restart has reset the slabs that faded in the
        // first.
        ASSERT_FALSE(isAnyBlockStarted());
        jumpOntoBridge();
        ASSERT_TRUE(driveTo(bridgeEnd + 500));
        EXPECT_FALSE(player()->isDead);
        EXPECT_EQ(player()->blockHeight, 0U);
        EXPECT_NEAR(placeOf(player()).y, startPoint.y, 1);
        // At least one slab must have faded so far that it no longer carries a kart.
        EXPECT_FALSE(std::ranges::all_of(blocks(), &Transpalent::isCollidable));
        course().restart();
    }
}

TEST_F(HauntedHouseTest, AKartThatStopsFallsThroughAFadingSlabButNotAFirmOne)
{
    for (const bool isFirm : {false, true}) {
        startCourse({withBridge(road(), {{"noAction", isFirm ? "true" : "false"}})});
        jumpOntoBridge();
        player()->speedMultValPlus = 0;
        course().input = {};
        // The run returns true if the kart died and false if time ran out, so a firm slab must
        // last the whole wait.
        EXPECT_EQ(runUntil([this] { return player()->isDead; }, 3), !isFirm);
    }
}

TEST_F(HauntedHouseTest, ARivalCrossesTheSlabsWithoutStartingThem)
{
    // The player is placed out of the way and the rival on the starting point. A line at 1470
    // makes it jump, as it would otherwise meet the slabs from the side.
    startCourse({withBridge(TestMap()
                                .racer("player", {200, 100})
                                .racer("enemy1", startPoint)
                                .route("navi0", {{1500, 304}, {1800, 336}, {4000, 336}})
                                .lineAcross("action", bridgeStart - 130, {{"name", "jump"}}))});
    const CarNode* turtle = course().racer("turtle");
    // Also stops on death, which the next check then tells apart from a crossing.
    ASSERT_TRUE(runUntil([&] { return turtle->isDead || placeOf(turtle).x > bridgeEnd + 300; }));
    EXPECT_FALSE(turtle->isDead);
    EXPECT_FALSE(isAnyBlockStarted());
}

TEST_F(HauntedHouseTest, AGateThrowsAKartAsideUnlessItHasFadedAndIsSolidAgainAfterARetry)
{
    startCourse({withGate({{"ttype", "framein"}, {"fadein", "3"}, {"fadeout", "9"}})});
    // Gives the gate time to fade before the kart arrives. After the restart there is no wait, so
    // it is still solid.
    runFor(2.5F);
    ASSERT_TRUE(driveTo(900));
    EXPECT_EQ(placeOf(player()).y, startPoint.y);

    course().restart();
    ASSERT_TRUE(driveTo(900));
    EXPECT_LT(placeOf(player()).y, startPoint.y - 40);
}

TEST_F(HauntedHouseTest, ABlockTakesItsTimesFromItsObjectThenItsGroup)
{
    // The object's fadein of 1 wins over the group's 3, while its fadeout of -1 gives way to the
    // group's 0.5.
    startCourse({withGate({{"ttype", "framein"}, {"fadein", "1"}, {"fadeout", "-1"}})
                     .groupProperty("object_transpalent2", "fadein", "3")
                     .groupProperty("object_transpalent2", "fadeout", "0.5")});
    const Transpalent* gate = blocks().front();
    // The seconds add up, so the checks fall at 0.5, 1.25, 1.75 and 2.5. Half opacity at 0.5 fits
    // a fade of 1 second; one of 3 would still be near 212.
    const struct {
        float seconds;
        int opacity;
    } moments[] = {{0.5F, 128}, {0.75F, 0}, {0.5F, 128}, {0.75F, 128}};
    step(2);
    for (const auto& moment : moments) {
        runFor(moment.seconds);
        EXPECT_NEAR(gate->getOpacity(), moment.opacity, 20);
    }
}

TEST_F(HauntedHouseTest, EachStepLiftsOrLowersAKartByHalfATile)
{
    const struct {
        std::vector<int> numbers;
        float rise;
    } flights[] = {{{0, 1, 2, 3}, 48}, {{2, 1}, -16}, {{2, 1, 2}, 0}, {{4, 4}, 0}, {{7}, 0}};
    // A line moves the kart by 16 for each step of difference from the line before it, so 0, 1, 2,
    // 3 gives 48 and 2, 1 gives -16. A first line has nothing to compare with and moves nothing,
    // as the lone 7 shows.
    for (const auto& flight : flights) {
        TestMap map = road();
        float x = 600;
        for (const int number : flight.numbers)
            map.lineAcross("step", x += 48, {{"step", std::to_string(number)}});
        startCourse({map});
        ASSERT_TRUE(driveTo(1200));
        EXPECT_FLOAT_EQ(placeOf(player()).y, startPoint.y + flight.rise);
    }
}

TEST_F(HauntedHouseTest, AStepThatAKartHasLeftNoLongerCountsNorDoesALineOfNoStep)
{
    startCourse({road()});
    Stairs stairs;
    const auto addLine = [&](float x, int number) {
        auto* object = make<MapObject>();
        object->properties.set("step", number);
        SegmentInfo* line = createSegmentInfo(course(), {x, 0}, {x, 640}, nullptr, object,
                                              course().getMapChain().getFirstMap());
        // Only a line handed to the stairs here counts as a step.
        stairs.addLine(line);
        return line;
    };

    stairs.collideWithStepLine(player(), addLine(startPoint.x - 150, 1));
    // The line lies 150 behind the kart, so it is dropped. Step 2 then has no step before it and
    // causes no rise.
    stairs.forgetStepsLeftBehind(player());
    stairs.collideWithStepLine(player(), addLine(startPoint.x, 2));
    EXPECT_EQ(placeOf(player()).y, startPoint.y);

    // The line of step 2 is at the kart itself and is kept, so step 3 lifts the kart by 16.
    stairs.forgetStepsLeftBehind(player());
    stairs.collideWithStepLine(player(), addLine(startPoint.x + 30, 3));
    EXPECT_EQ(placeOf(player()).y, startPoint.y + 16);

    // This line has a step number but was never added to the stairs. If it counted, the kart would
    // rise by another 16.
    auto* loose = make<MapObject>();
    loose->properties.set("step", 4);
    stairs.collideWithStepLine(player(),
                               createSegmentInfo(course(), {startPoint.x, 0}, {startPoint.x, 640}, nullptr,
                                                 loose, course().getMapChain().getFirstMap()));
    EXPECT_EQ(placeOf(player()).y, startPoint.y + 16);
}

TEST_F(HauntedHouseTest, OnlyTheGroupNamedGhostMakesGhostsAndOneClingsToThePlayerInEveryRace)
{
    startCourse({road()
                     .thing("ghost", {900, 290}, "obake_ghost.png", {78, 62})
                     .thing("ghost_train", {900, 500}, "obake_ghost.png", {78, 62})});
    for (int race = 0; race < 2; ++race) {
        // Checked before the cast below, which relies on the one obstacle being the ghost.
        ASSERT_EQ(course().getObstacleCarAry().size(), 1U);
        const auto* ghost = static_cast<const Ghost*>(course().getObstacleCarAry().front());
        course().input = fullThrottle;
        EXPECT_TRUE(runUntil([&] { return ghost->getIsSticky(); }, 4));
        course().restart();
    }
}

TEST_F(HauntedHouseTest, TheFogLiesOverEverythingAndBreathesAnewAfterARetry)
{
    startCourse({road()});
    const Node* fog = course().getScalableNode()->getChildren().back();
    runFor(10);
    EXPECT_NEAR(fog->getScale(), 1.1F, 0.005F);

    course().restart();
    runFor(5);
    // The restart keeps the same fog node and starts its scale again from 1, so 5 seconds give
    // half the growth seen after 10.
    EXPECT_EQ(course().getScalableNode()->getChildren().back().get(), fog);
    EXPECT_NEAR(fog->getScale(), 1.05F, 0.005F);
    // A second action would mean that the restart had added a new one without stopping the old.
    EXPECT_EQ(fog->getNumberOfRunningActions(), 1U);
}

} // namespace
} // namespace kart

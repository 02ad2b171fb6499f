/*
 * Tests the moving walls, platforms, coffins and torches of the dungeon course. A wall's animation
 * changes its picture, and its edges follow that picture, so the tests read edge heights over time
 * or drive a kart at the wall at a chosen moment. Starts are covered too: after a delay, when
 * ridden, or when the wall's map comes into view. Restarting must put all of this back, including
 * a start that is still pending.
 */
#include "courses/dungeon/course6_1.h"

#include "courses/course_fixture.h"
#include "courses/course_sprites.h"
#include "courses/dungeon/dungeon_wall.h"
#include "race/karts/placement.h"
#include "race/obstacles/obstacle.h"
#include "race/world/map_chain.h"
#include "race/world/screen_area.h"

#include <cmath>
#include <set>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class DungeonTest : public support::CourseFixture<Course6_1> {
protected:
    /// Puts a wall in the player's way.
    static constexpr Point corner{600, 284};

    static TestMap withWall(TestMap map, const std::string& group, const TestMap::Properties& properties = {},
                            Point at = corner)
    {
        return map.thing(group, at, "dungeon_wall.png", {128, 128}, 0, properties);
    }

    // Takes the first wall, so a test that reads it needs at least one on the course.
    DungeonWall* wall() { return support::spritesOf<DungeonWall>(course()).front(); }

    /// The height above the wall's corner of the near edge of that kind; -1 while the edges are off.
    int nearEdgeHeight(SegmentType kind)
    {
        // Of the edges of that kind, the near one is level and flipped. Rounding gives whole
        // numbers that compare exactly.
        const SegmentList& edges = wall()->getSegmentInfoArray();
        const SegmentInfo* edge = *std::ranges::find_if(edges, [kind](const SegmentInfo* each) {
            return each->segmentType == kind && each->angle == 0 && each->isFlip;
        });
        return edge->isEnable ? static_cast<int>(std::lround(edge->startPoint.y - corner.y)) : -1;
    }

    /// Each value that `read` takes on, in order.
    std::vector<int> watch(const std::function<int()>& read, float seconds)
    {
        // Starts with the present value and adds one only when it differs from the last. A value
        // held for many frames appears once, but one that returns later appears again.
        std::vector<int> values{read()};
        for (float time = 0; time < seconds; time += frameTime) {
            step();
            if (read() != values.back())
                values.push_back(read());
        }
        return values;
    }
};

TEST_F(DungeonTest, EdgesFollowThePictureThroughACycle)
{
    // In the first row the edge is at 64 while the wall rests, drops to 16, climbs by 16 to 64,
    // sinks the same way and is then switched off. In the second row the collision edge stays at 0
    // until it goes.
    const struct {
        const char* group;
        SegmentType kind;
        std::vector<int> heights;
    } cases[] = {
        {"object_wall1", SegmentType::Fall, {64, 16, 32, 48, 64, 48, 32, 16, -1}},
        {"object_wall1", SegmentType::Collision, {0, -1}},
        {"object_wall2", SegmentType::Collision, {0, 48, 32, 16, 0, 16, 32, 48, -1}},
        {"object_wall2_2", SegmentType::Collision, {0, 48, 32, 53, -1}},
        {"object_wall3", SegmentType::Fall, {32, 80, 64, 48, 32, 48, 64, 80, -1}},
    };
    for (const auto& each : cases) {
        startCourse({withWall(road(), each.group)});
        EXPECT_EQ(watch([&] { return nearEdgeHeight(each.kind); }, 4.5F), each.heights) << each.group;
    }
}

TEST_F(DungeonTest, ASunkenWallLetsAKartByAndAfterARetryAStandingOneThrowsItAside)
{
    startCourse({withWall(road(), "object_wall1", {{"delay1", "1.2"}})});
    // Waits until the wall has sunk before driving past. After the restart the kart sets off at
    // once and meets the wall still standing.
    runFor(2.2F);
    ASSERT_TRUE(driveTo(720));
    EXPECT_EQ(placeOf(player()).y, startPoint.y);

    course().restart();
    ASSERT_TRUE(driveTo(720));
    EXPECT_LT(placeOf(player()).y, startPoint.y - 40);
}

TEST_F(DungeonTest, ARetryCancelsAStartThatIsStillPending)
{
    startCourse({withWall(road(), "object_wall1", {{"initialDelay", "3"}})});
    runFor(2);
    course().restart();
    // By now 4.8 seconds have passed since the first start but 2.8 since the restart. A start left
    // over from before would have fired at 3, and the new one is not yet due.
    runFor(2.8F);
    EXPECT_EQ(wall()->getNumberOfRunningActions(), 0U);
    runFor(4);
    // Exactly one action shows that the wall has started once, not twice.
    EXPECT_EQ(wall()->getNumberOfRunningActions(), 1U);
}

TEST_F(DungeonTest, APictureThatIsNoFrameOfTheAnimationLeavesTheEdgesAlone)
{
    startCourse({withWall(road(), "object_wall2", {{"delay1", "0"}, {"grow", "8"}})});
    runFor(2.5F);
    ASSERT_EQ(nearEdgeHeight(SegmentType::Collision), 32);
    // This rectangle belongs to no frame of the animation, so there are no edge heights to take
    // from it and the last ones stay.
    wall()->setTextureRect({896, 128, 128, 128});
    step();
    EXPECT_EQ(nearEdgeHeight(SegmentType::Collision), 32);
}

TEST_F(DungeonTest, NoWallTakesAwayTheBackWallAndTheRestingPicture)
{
    for (const bool isNoWall : {false, true}) {
        startCourse({withWall(road(), "object_wall2", {{"noWall", isNoWall ? "true" : "false"}})});
        runFor(1);
        EXPECT_EQ(wall()->getSegmentInfoArray().size(), isNoWall ? 8U : 9U);
        // Expects an empty rectangle with noWall set and a real picture without it.
        EXPECT_EQ(wall()->getTextureRect() == Rect{}, isNoWall);
    }
}

TEST_F(DungeonTest, PlatformsCarryAKartOverAPitAndRidingStartsThoseThatWaitForIt)
{
    TestMap map = road().pit({1600, 0, 640, 640});
    // Places 11 platforms from 1536 to 2176. At 128 wide and 64 apart they overlap by half and
    // reach to 2304, which covers the pit from 1600 to 2240 and leaves a margin of 64 at both
    // ends.
    for (float x = 1536; x < 2240; x += 64)
        map = withWall(map, "object_wall3", {{"ttype", "rideon"}, {"noWall", "true"}}, {x, corner.y});
    startCourse({map});

    ASSERT_TRUE(driveTo(1410));
    // The kart is still short of the first platform, so nothing has been ridden yet.
    EXPECT_FALSE(wall()->getIsActionStarted());
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(driveTo(2000));
    // A block height of 1 means the kart is riding on top of the platforms, and 0 later that it is
    // back on the road.
    EXPECT_EQ(player()->blockHeight, 1U);
    ASSERT_TRUE(driveTo(2700));
    EXPECT_FALSE(player()->isDead);
    EXPECT_EQ(player()->blockHeight, 0U);
    EXPECT_TRUE(wall()->getIsActionStarted());
}

TEST_F(DungeonTest, ACoffinLiesStillUntilItIsPushedAndIsBackAfterARetry)
{
    startCourse({road().thing("movable_coffin_row", {900, 300}, "coffin.png", {112, 64})});
    const auto coffinPlace = [this] { return placeOf(course().getObstacleCarAry().at(0)); };
    const Point start = coffinPlace();
    runFor(1);
    EXPECT_EQ(coffinPlace(), start);

    course().input = fullThrottle;
    ASSERT_TRUE(runUntil([this] { return player()->isBounce; }, 4));
    runFor(0.3F);
    // The coffin must have moved well away from its start, or the check after the restart would
    // show nothing.
    EXPECT_GT(coffinPlace().x, start.x + 30);

    course().restart();
    EXPECT_EQ(coffinPlace(), start);
}

TEST_F(DungeonTest, OnlyTheTorchesOfTheDungeonTilesFlicker)
{
    // Pairs a tile's index with the left edges its picture may show. Tile 1 stays at 64, while
    // tiles 2 and 3 both alternate between 128 and 192.
    const std::pair<int, std::set<int>> tiles[] = {{1, {64}}, {2, {128, 192}}, {3, {128, 192}}};
    for (const auto& [index, lefts] : tiles) {
        startCourse({road().thing("object_scenery", {500, 500}, "dungeon_object.png", {64, 64}, index)});
        const std::vector<Sprite*> sprites = support::spritesOf<Sprite>(course());
        const Sprite* tile = *std::ranges::find(sprites, Size{64, 64}, &Sprite::getContentSize);
        const std::vector<int> seen =
            watch([&] { return static_cast<int>(tile->getTextureRect().minX()); }, 0.5F);
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), lefts);
    }
}

TEST_F(DungeonTest, ATorchThatComesIntoViewFlickersInStepWithOneThatWasInViewAllAlong)
{
    const auto withTorch = [](TestMap map, float x) {
        return map.thing("object_scenery", {x, 500}, "dungeon_object.png", {64, 64}, 2);
    };
    // Narrow enough that both torches show at once, and wide enough that at the start it is out of view, and
    // the far torch's map not next to one in view.
    const TestMap between(12);
    // The maps are 1600 and 384 long, so the torches stand at 1500 and 2084. Together they span
    // 648 points.
    startCourse({withTorch(road(50), 1500), between, withTorch(TestMap(50), 100)});
    std::vector<Sprite*> torches = support::spritesOf<Sprite>(course());
    std::erase_if(torches, [](const Sprite* sprite) { return sprite->getContentSize() != Size{64, 64}; });
    ASSERT_EQ(torches.size(), 2U);
    // Sorted by place on screen, the near torch comes first whatever order the batches hold them
    // in.
    std::ranges::sort(torches, {}, [](const Sprite* torch) { return worldBoxOf(torch).minX(); });
    const auto isInView = [](const Sprite* torch) { return worldBoxOf(torch).intersects(windowRect()); };
    ASSERT_FALSE(course().getMapChain().getTiledMapAry()[1]->isVisible());

    course().input = fullThrottle;
    int framesInViewTogether = 0;
    ASSERT_TRUE(runUntil([&] {
        if (!isInView(torches[0]) || !isInView(torches[1]))
            return false;
        EXPECT_EQ(torches[1]->getTextureRect(), torches[0]->getTextureRect()) << framesInViewTogether;
        // Ends the run after 30 frames with both torches in view, each of which has compared their
        // pictures.
        return ++framesInViewTogether == 30;
    }));
}

TEST_F(DungeonTest, AWallFarAlongStartsItsCycleWhenItsMapComesIntoView)
{
    // The wall stands at y = 500, out of the kart's way, on the third map.
    startCourse({road(50), TestMap(50), withWall(TestMap(50), "object_wall1", {}, {600, 500})});
    const CourseMap* far = course().getMapChain().getTiledMapAry()[2];
    runFor(1);
    EXPECT_FALSE(wall()->getIsActionStarted());

    course().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return far->isOnScreen(); }));
    // Leaves the wall two frames to notice that its map has come into view.
    runFor(2 * frameTime);
    EXPECT_TRUE(wall()->getIsActionStarted());
}

} // namespace
} // namespace kart

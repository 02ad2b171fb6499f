/*
 * Runs two-kart races to check how karts bounce, pass through one another, report contacts to the
 * course and get pushed apart. A new race begins with every start(), so racers are looked up again
 * after it. The last test skips the driving and calls pushOut with plain rectangles. Its result
 * lands in the player's two collisionIntercection fields, which must be set before a call because
 * their old values count too.
 */
#include "race/passes/car_bounce.h"
#include "race/support/race_fixture.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;
using support::TestRace;

class CarPassTest : public support::RaceFixture {
protected:
    /// Without a route, the rival stands where it starts.
    static TestMap roadWithParked(const char* rival) { return road().racer(rival, {1200, 325}); }
};

TEST_F(CarPassTest, KartsBounceOffEachOtherAndTheHeavierMovesLess)
{
    // Both rivals stand at the same spot and meet the same full-throttle approach, so the returned
    // speeds differ only through the rival. The value is read in the frame in which the player
    // first bounces.
    const auto knockOn = [&](const char* place, const char* name) {
        start({roadWithParked(place)}).input = fullThrottle;
        const CarNode* rival = race().racer(name);
        EXPECT_TRUE(runUntil([&] { return player()->isBounce; }));
        EXPECT_GT(rival->bounceVelocityX, 0);
        EXPECT_LT(placeOf(player()).x, placeOf(rival).x - 60);
        return rival->bounceVelocityX;
    };
    const float turtlePush = knockOn("enemy1", "turtle");
    const float gorillaPush = knockOn("enemy2", "gorilla");
    EXPECT_GT(turtlePush, 3 * gorillaPush);
    // The player here belongs to the second race, the one against the gorilla.
    EXPECT_LT(player()->bounceVelocityX, 0);
    EXPECT_GT(audio.timesPlayed("Sounds/pow.ogg"), 0);
}

TEST_F(CarPassTest, SomePairsPassThroughEachOther)
{
    const struct {
        const char* why;
        void (*prepare)(CarNode* rival);
    } cases[] = {
        {"finished", [](CarNode* rival) { rival->isGoal = true; }},
        {"not collidable", [](CarNode* rival) { rival->isCollidable = false; }},
        {"hidden", [](CarNode* rival) { rival->isInVisibleOverAll = true; }},
        {"out of the pass", [](CarNode* rival) { rival->collisionCheckFlags &= ~CollisionPass::Cars; }},
    };
    for (const auto& pair : cases) {
        start({roadWithParked("enemy1")});
        pair.prepare(race().racer("turtle"));
        // The rival stands at 1200, so reaching 1500 means driving through it. A contact that
        // still counted would also shift the rival from its place.
        ASSERT_TRUE(driveTo(1500));
        EXPECT_EQ(placeOf(race().racer("turtle")), (Point{1200, 325})) << pair.why;
    }
}

TEST_F(CarPassTest, TheCourseHearsOfAContactOnceAFrameAndMayTakeItOver)
{
    struct Counting : TestRace {
        // The count is raised before it is compared, so the answer is true from the first contact
        // on, which leaves the player without a bounce.
        bool onCollideCarAndCar(CarNode*, CarNode*) override { return ++contacts > 0; }
        int contacts = 0;
    };
    auto* course = make<Counting>();
    start({road().racer("enemy1", {240, 325}).route("navi0", {{4000, 325}})}, course).input = fullThrottle;
    step(10);
    // The first ten frames let the karts meet. Only the next ten are counted, and they must add
    // exactly ten contacts.
    const int before = course->contacts;
    step(10);
    EXPECT_EQ(course->contacts - before, 10);
    EXPECT_FALSE(player()->isBounce);
}

TEST_F(CarPassTest, TheLighterCarIsPushedOutTheShorterWayUnlessItIsPushedFurtherAlready)
{
    const Rect heavy{100, 100, 100, 50};
    const struct {
        Point corner, before, after;
    } cases[] = {
        {{56, 84}, {}, {0, -4}},  {{54, 84}, {}, {-4, 0}},        {{197, 120}, {}, {3, 0}},
        {{120, 145}, {}, {0, 5}}, {{197, 120}, {-9, 0}, {-9, 0}}, {{201, 120}, {}, {}},
    };
    start({road()});
    for (const auto& row : cases) {
        player()->collisionIntercectionX = row.before.x;
        player()->collisionIntercectionY = row.before.y;
        // The corner {56, 84} gives a car reaching to 106 and 104, so it overlaps by 6 along x and
        // 4 along y and is moved by -4 along y. With {54, 84} both overlaps are 4, and the tie
        // goes to x. A push of -9 already present outweighs the new 3 and stays.
        pushOut(player(), {row.corner, {50, 20}}, heavy);
        EXPECT_EQ((Point{player()->collisionIntercectionX, player()->collisionIntercectionY}), row.after)
            << &row - cases;
    }

    // A heavier car inside the lighter one pushes it by its own width, not by a difference of its edges.
    player()->collisionIntercectionX = player()->collisionIntercectionY = 0;
    // Near 1000 a float cannot hold 0.3 exactly as a difference of two edges, so the exact
    // comparison below holds only if the width itself is used.
    pushOut(player(), {990, 0, 40, 40}, {1000.1F, 10, 0.3F, 20});
    EXPECT_EQ(player()->collisionIntercectionX, -0.3F);
    EXPECT_EQ(player()->collisionIntercectionY, 0);
}

} // namespace
} // namespace kart

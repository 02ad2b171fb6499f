/*
 * Races the real course maps from start to finish, with a driver that steers the player frame by
 * frame. A session goes straight to a course and stops at the countdown; the tests note the state
 * there, drive on, often retry, and compare. Obstacles, backgrounds and lifted tile layers must
 * return as they were, and a race must still be winnable to its end afterwards. The helpers read
 * the live race, so what they return holds for that moment only.
 */
#include "courses/common/background_sprite.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/tilemap/tile_layer.h"
#include "race/karts/player.h"
#include "race/obstacles/iron_ball2.h"
#include "race/world/course_map.h"
#include "race/world/map_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace kart {
namespace {

const drive::SessionOptions freshSave{.stage = {.assetDir = KARTWHEEL_ASSETS_DIR, .saveDir = ""}};

TEST(RealMaps, TheRailwaysBackgroundHidesInTheMineAndIsBackAfterARetry)
{
    drive::Session session{freshSave, drive::straightToRace(5)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    const auto* background = session.find<BackgroundSprite>();
    ASSERT_TRUE(background);

    drive::RaceDriver driver(session, race);
    while (background->isVisible() && !driver.isOver())
        driver.step();
    EXPECT_EQ(race.getPlayer()->currentMapAry.back()->getFileName(), "5_1_9.tmx");

    race.retry();
    EXPECT_TRUE(background->isVisible());
}

/// Where each obstacle stands, in the order of the race's list.
std::vector<engine::Point> placesOfObstacles(const GameScene& race)
{
    // Obstacles are placed by their shadows, so the height of a hanging rock is not part of the
    // comparison.
    std::vector<engine::Point> places;
    for (const Obstacle* obstacle : race.getObstacleCarAry())
        places.push_back(obstacle->carShadow->getPosition());
    return places;
}

TEST(RealMaps, ARetryAmongTrafficTrainsAndFallingRocksBringsThemAllBack)
{
    for (const int course : {3, 5, 7}) {
        SCOPED_TRACE(course);
        drive::Session session{freshSave, drive::straightToRace(course)};
        GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
        const auto atTheStart = placesOfObstacles(race);
        // This driver lives only as long as the loop, so the race after the retry gets a new one
        // that carries over nothing from the first run.
        for (drive::RaceDriver driver(session, race); driver.getElapsed() < 40;)
            driver.step();
        // Without this, a retry that restored nothing would pass too, provided nothing had moved
        // in the first 40 seconds.
        ASSERT_NE(placesOfObstacles(race), atTheStart) << "some have moved, stopped or been spent";

        race.retry();
        drive::RaceDriver again(session, race);
        // Compared before the new driver takes a step. The lists must match in length, order and
        // exact position.
        EXPECT_EQ(placesOfObstacles(race), atTheStart);
        EXPECT_TRUE(again.finish().haveAllFinished());
    }
}

TEST(RealMaps, AHauntedDungeonStationOrRoadOfLightCanBeRacedToTheEndAfterARetryInTheMiddle)
{
    for (const int course : {4, 6, 8, 9}) {
        SCOPED_TRACE(course);
        drive::Session session{freshSave, drive::straightToRace(course)};
        GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
        const std::size_t obstacles = race.getObstacleCarAry().size();
        for (drive::RaceDriver driver(session, race); driver.getElapsed() < 45;)
            driver.step();

        race.retry();
        drive::RaceDriver again(session, race);
        // Only the number of obstacles is compared here, not where they stand; the full race that
        // follows shows that the course still works.
        EXPECT_EQ(race.getObstacleCarAry().size(), obstacles);
        EXPECT_TRUE(again.finish().haveAllFinished());
    }
}

TEST(RealMaps, AKartKnockedOffTheMountainsHighRoadJumpsBackOnRatherThanScrapeAlongIt)
{
    // From where on the raised road it is knocked towards the viewer. Driving on to the next map takes
    // about two seconds; a kart that steers back into the side of the road is pushed back along it.
    for (const float secondsOnTop : {0.5F, 1.0F, 1.5F}) {
        SCOPED_TRACE(secondsOnTop);
        drive::Session session{freshSave, drive::straightToRace(7)};
        GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
        drive::RaceDriver driver(session, race);
        Player* player = race.getPlayer();
        // A kart can stand on more than one map at once, as at a join, so the whole list is
        // searched.
        const auto isOn = [player](std::string_view map) {
            return std::ranges::any_of(player->currentMapAry,
                                       [map](const CourseMap* on) { return on->getFileName() == map; });
        };

        float onTop = 0;
        while (onTop < secondsOnTop && !driver.isOver()) {
            driver.step();
            // The count falls back to zero whenever the kart leaves the map or the raised level,
            // so the stay must be unbroken. With 60 frames a second, 0.5 takes about 30 of them in
            // a row.
            onTop = isOn("7_1_9.tmx") && player->blockHeight == 1 ? onTop + session.frameTime() : 0;
        }
        ASSERT_FALSE(driver.isOver());
        const float knock = 800 * player->powerStatic.weight;
        player->bounce({knock, knock}, -90, nullptr, 0.5F);

        const float knockedAt = driver.getElapsed();
        while (!isOn("7_1_10.tmx") && !driver.isOver())
            driver.step();
        // Five seconds leaves room for the knock and the jump back on top of the usual two, but
        // not for a long scrape along the side.
        EXPECT_LT(driver.getElapsed() - knockedAt, 5);
    }
}

TEST(RealMaps, TheRoadOfLightCallsOffTheBallsThatHuntThePlayer)
{
    drive::Session session{freshSave, drive::straightToRace(9)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    // Reads the list afresh at each call. The unchecked cast requires that course 9 has no
    // obstacles other than balls.
    const auto isAnyCalledOff = [&] {
        return std::ranges::any_of(race.getObstacleCarAry(), [](const Obstacle* ball) {
            return static_cast<const IronBall2*>(ball)->isStopIron;
        });
    };

    for (drive::RaceDriver driver(session, race); !isAnyCalledOff() && !driver.isOver();)
        driver.step();
    // The loop ends either on a called-off ball or at the end of the race; this tells the two
    // apart.
    EXPECT_TRUE(isAnyCalledOff());
}

/// The tile layers that the race has lifted out of their maps, to be drawn after the karts.
std::vector<const engine::TileLayer*> liftedLayersOf(const GameScene& race)
{
    std::vector<const engine::TileLayer*> found;
    // The layers come out in child order, which lets the last test compare two such lists for
    // order as well as content.
    for (const engine::Node* child : race.getScalableNode()->getChildren()) {
        if (const auto* layer = dynamic_cast<const engine::TileLayer*>(child))
            found.push_back(layer);
    }
    return found;
}

/// The map that stands where the layer does, which is the one it was lifted from; or null.
const CourseMap* mapUnder(const GameScene& race, const engine::TileLayer& layer)
{
    const auto& maps = race.getMapChain().getTiledMapAry();
    // The match is by exact position, so it works only while a lifted layer keeps precisely the
    // coordinates of its map.
    const auto map = std::ranges::find(maps, layer.getPosition(), &CourseMap::getPosition);
    return map != maps.end() ? *map : nullptr;
}

/// A wreck is drawn over everything, as it falls past the near edge.
testing::AssertionResult standsBeforeTheLiveRacers(const engine::TileLayer& layer, const GameScene& race)
{
    // The layer's depth comes from its map property and must be strictly greater than that of each
    // living racer; an equal depth counts as a failure.
    const float depth = layer.getProperties().get("cc_vertexz").asFloat();
    for (const CarNode* racer : race.getRacers()) {
        if (!racer->isDead && !(depth > racer->carSprite->getVertexZ()))
            return testing::AssertionFailure() << racer->getName() << " is drawn over it";
    }
    return testing::AssertionSuccess();
}

TEST(RealMaps, TheRoadOfLightsNearPartitionsStandBeforeTheKartsAndComeAndGoWithTheirMaps)
{
    drive::Session session{freshSave, drive::straightToRace(9)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    const std::vector<const engine::TileLayer*> lifted = liftedLayersOf(race);
    ASSERT_FALSE(lifted.empty());
    std::map<const engine::TileLayer*, const CourseMap*> mapOf;
    for (const engine::TileLayer* layer : lifted) {
        EXPECT_EQ(layer->getName(), "partition_near");
        // The pairs are made once, before the race moves, and used for every later frame, so a
        // layer must stay with the same map throughout.
        mapOf[layer] = mapUnder(race, *layer);
        ASSERT_TRUE(mapOf[layer]);
    }

    int framesShown = 0;
    for (drive::RaceDriver driver(session, race); !driver.isOver(); driver.step()) {
        for (const engine::TileLayer* layer : lifted) {
            // An ASSERT rather than an EXPECT, so that a mismatch ends the test instead of being
            // reported again for each frame left in the race.
            ASSERT_EQ(layer->isVisible(), mapOf[layer]->isVisible());
            if (!layer->isVisible())
                continue;
            ++framesShown;
            ASSERT_TRUE(standsBeforeTheLiveRacers(*layer, race));
        }
    }
    // The depth check runs only for visible layers, so a race in which none was ever shown would
    // otherwise pass unchecked.
    EXPECT_GT(framesShown, 0);

    race.retry();
    // Compares pointers, so the retry must keep the very same layers in the same order and must
    // not lift a second set.
    EXPECT_EQ(liftedLayersOf(race), lifted);
}

} // namespace
} // namespace kart

#include "engine/render/sprite_batch.h"
#include "engine/tilemap/object_group.h"
#include "race/obstacles/obstacle.h"
#include "race/support/race_fixture.h"
#include "race/world/tile_object.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

struct Decorated : support::TestRace {
    void postCreateAnObjectByObjectGroup(const TileObject&, Sprite* sprite) override
    {
        sprites.push_back(sprite);
    }
    std::vector<Sprite*> sprites;
};

using CourseObjectsTest = support::RaceFixture;

TEST_F(CourseObjectsTest, ObjectsAreMadeFromTheRightAndSortedByTheirDepthAnchor)
{
    auto* course = make<Decorated>();
    start({road(20),
           TestMap()
               .thing("object", {100, 64})
               .thing("object", {400, 64}, {{"vertex_anchorPointY", "0"}})
               .thing("object", {300, 64}, {{"cc_vertexz", "7"}})
               .thing("object", {200, 64}, {{"cc_vertexz", "automatic"}, {"vertex_anchorPointY", "1"}})
               .thing("scenery", {0, 0})},
          course);

    std::vector<float> depths;
    for (const Sprite* sprite : course->sprites)
        depths.push_back(sprite->getVertexZ());
    ASSERT_EQ(depths, (std::vector<float>{-3, 7, -5, -4}));
    EXPECT_EQ(course->sprites[3]->getPosition(), (Point{639 + 100 + 64, 64 + 32}));
    EXPECT_EQ(static_cast<SpriteBatch*>(course->sprites[0]->getParent())->getCapacity(), 15U);
}

TEST_F(CourseObjectsTest, ARetryRestoresTheSameSprites)
{
    auto* course = make<Decorated>();
    start({road().thing("object", {100, 64})}, course);
    Sprite* sprite = course->sprites.at(0);
    sprite->setVisible(false);
    sprite->setOpacity(0);
    sprite->setScale(2);

    race().restart();
    EXPECT_EQ(course->sprites.at(1), sprite);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getScale(), 1);
}

TEST_F(CourseObjectsTest, ADeclinedObstacleTakesOnlyAnEmptyBatchAway)
{
    const auto startDeclining = [&](const TestMap& map) {
        auto* course = make<support::TestRace>();
        course->makeObstacle = [](const TileObject& object) {
            return object.group->name == "obstacle_declined" ? nullptr : make<Obstacle>();
        };
        return start({map}, course).getScalableNode()->getChildren().size();
    };
    const std::size_t bare = startDeclining(road());
    EXPECT_EQ(startDeclining(road().thing("obstacle_declined", {900, 64})), bare);

    startDeclining(road().thing("obstacle", {600, 64}).thing("obstacle_declined", {900, 64}));
    EXPECT_TRUE(race().getObstacleCarAry().at(0)->carSprite->isRunning());
}

} // namespace
} // namespace kart

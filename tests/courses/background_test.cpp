/*
 * Builds courses on a small map of the test's own and checks where their backgrounds stand and
 * which texture rectangle they show. The helper place shows one course, copies the numbers out of
 * it and removes it again, so a test can build several courses in a row and compare plain values
 * afterwards. The expected sizes are multiples of the picture's own size or of the chain's, which
 * keeps them independent of the artwork.
 */
#include "courses/beach/course2_1.h"
#include "courses/city/course3_1.h"
#include "courses/common/background_sprite.h"
#include "courses/haunted_house/course4_1.h"
#include "courses/light_road/course9_1.h"
#include "courses/meadow/course1_1.h"
#include "courses/mountain/course7_1.h"
#include "courses/railway/course5_1.h"
#include "race/support/bare_race.h"
#include "race/support/race_fixture.h"
#include "race/world/course_map.h"
#include "race/world/map_chain.h"
#include "toolkit/p_scale_util.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class CourseBackgroundTest : public support::RaceFixture {
protected:
    // Holds copies, not pointers, because the course has left the scene by the time a test reads
    // them.
    struct Placed {
        Point position;
        Rect textureRect;
        Size picture;
        float chainRight;
        Size chainSize;
    };

    /// Builds the course on one map with a "bg_position" marker at y = 150, which only some courses read.
    template <class Course>
    Placed place(int columns = 150, float depth = BackgroundSprite::defaultDepth)
    {
        auto* course = make<support::BareRace<Course>>();
        course->mapNames = save({road(columns).box("bg_position", {0, 150, 32, 32})});
        show(course);
        // The last map of the chain ends furthest right, so its right edge gives the chain's
        // length.
        const CourseMap* map = course->getMapChain().getTiledMapAry().back();
        const Rect bounds = course->getMapChain().getMapBoundsRect();
        const BackgroundSprite* background = backgroundOf(*course, depth);
        EXPECT_NE(background, nullptr);
        Placed placed{background->getPosition(), background->getTextureRect(), background->getPictureSize(),
                      map->getBoundingBox().maxX(), bounds.size};
        course->removeFromParent();
        return placed;
    }

    // Finds the first background whose depth equals the given one exactly, or null. The depth
    // tells backgrounds apart where the default one is not meant.
    static const BackgroundSprite* backgroundOf(const GameScene& course, float depth)
    {
        for (const Node* child : course.getScalableNode()->getChildren()) {
            const auto* background = dynamic_cast<const BackgroundSprite*>(child);
            if (background && background->getVertexZ() == depth)
                return background;
        }
        return nullptr;
    }
};

/// The marker's height first, then the chain's length and the course's own stretch below and above it.
TEST_F(CourseBackgroundTest, AStretchedBackgroundStandsByItsMarkerAndSpansTheChain)
{
    struct Stretch {
        const char* course;
        Placed placed;
        float top;    // in heights of the picture, and in points
        float height; // likewise
        float points[2];
    };
    // Railway, for example, with a picture of height h: the rectangle starts at -2h - ys(100), is
    // 4h + ys(1300) high, and the sprite stands at 150 - ys(1300).
    const Stretch stretches[] = {
        {"open field", place<Course1_1>(), -2, 4, {-ys(100), ys(300)}},
        {"haunted house", place<Course4_1>(), -2, 3, {0, 0}},
        {"railway", place<Course5_1>(), -2, 4, {-ys(100), ys(1300)}},
        {"mountain", place<Course7_1>(), -2, 9, {0, ys(6000)}},
    };
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.course);
        const Placed& placed = stretch.placed;
        const float h = placed.picture.height;
        // With a height of zero the multiples below would all vanish and prove nothing.
        ASSERT_GT(h, 0);
        // The same amount lowers the sprite and is added to its height, so the picture grows
        // downwards from its marker.
        const float lowered = stretch.points[1];
        EXPECT_EQ(placed.position, (Point{0, 150 - lowered}));
        EXPECT_EQ(placed.textureRect, Rect(0, stretch.top * h + stretch.points[0], placed.chainRight,
                                           stretch.height * h + lowered));
    }
}

TEST_F(CourseBackgroundTest, SandAndLawnRepeatTheirPictureFarBeyondAnyChain)
{
    const Placed sand = place<Course2_1>();
    ASSERT_GT(sand.picture.width, 0);
    EXPECT_EQ(sand.position, (Point{0, 0}));
    EXPECT_EQ(sand.textureRect, Rect(0, 0, 1000 * sand.picture.width, 100 * sand.picture.height));
    // The lawn lies at its own depth, so the default depth would not find it.
    const Placed lawn = place<Course3_1>(150, -1020);
    ASSERT_GT(lawn.picture.width, 0);
    EXPECT_EQ(lawn.position, (Point{0, -ys(1000)}));
    EXPECT_EQ(lawn.textureRect, Rect(0, 0, 2000 * lawn.picture.width, 100 * lawn.picture.height));
}

TEST_F(CourseBackgroundTest, TheSkyOfTheRoadOfLightCoversTheChainAndAsMuchAgainBelowIt)
{
    const Placed placed = place<Course9_1>(60);
    const Size chain = placed.chainSize;
    EXPECT_EQ(placed.position, (Point{0, -chain.height}));
    EXPECT_EQ(placed.textureRect, Rect(0, 0, chain.width, 2 * chain.height));
}

} // namespace
} // namespace kart

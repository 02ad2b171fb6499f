/*
 * Checks the toolkit's rectangle list and its object pool. The list must keep copies independent
 * and refuse edits outside its range. The pool hands freed objects out again, and the tests use
 * reference counts and the log to see who still owns them.
 */
#include "engine/core/log.h"
#include "support/stage_fixture.h"
#include "toolkit/one_class_pool.h"
#include "toolkit/rect_array.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace kart {
namespace {

using Containers = support::StageFixture;

constexpr Rect a{1, 0, 1, 1};
constexpr Rect b{2, 0, 1, 1};
constexpr Rect c{3, 0, 1, 1};

class NodePool : public OneClassPool<Node> {
    Node* allocate() override { return Node::create(); }
};

TEST_F(Containers, ARectArrayIsEditedApartFromItsCopies)
{
    RectArray* rects = RectArray::create(1);
    rects->addControlRect(b);
    rects->insertControlRect(a, 0);
    // Index 2 equals the size, so this appends and gives a, b, c. The later edits make that a, c,
    // c and then a, c.
    rects->insertControlRect(c, 2);
    const RectArray* copy = rects->clone();
    const RectArray* reversed = rects->reverse();
    rects->replaceControlRect(c, 1);
    rects->removeControlRectAtIndex(2);

    EXPECT_THAT(rects->getControlRects(), ElementsAre(a, c));
    EXPECT_THAT(copy->getControlRects(), ElementsAre(a, b, c));
    EXPECT_THAT(reversed->getControlRects(), ElementsAre(c, b, a));
}

TEST_F(Containers, AnIndexOutsideARectArrayTouchesNothing)
{
    RectArray* rects = RectArray::create();
    EXPECT_EQ(rects->getControlRectAtIndex(0), Rect());
    rects->setControlRects({a, b});

    // Reading past the end answers the last rectangle, whereas an empty array answers an empty
    // one.
    EXPECT_EQ(rects->getControlRectAtIndex(2), b);
    // With two rectangles an insertion may go up to index 2, but replacing and removing stop at 1.
    EXPECT_FALSE(rects->insertControlRect(c, 3));
    EXPECT_FALSE(rects->replaceControlRect(c, 2));
    EXPECT_FALSE(rects->removeControlRectAtIndex(2));
    EXPECT_THAT(rects->getControlRects(), ElementsAre(a, b));
}

TEST_F(Containers, APoolGivesBackTheLastFreedFirst)
{
    const LogCapture log;
    const Ref<NodePool> pool = make<NodePool>();
    Ref<Node> first = pool->get();
    Ref<Node> second = pool->get();
    const unsigned secondId = second->getId();
    // Lets the frame's temporary references go, so that the moved ones are the last and the pool
    // has nothing to log.
    step();
    pool->free(std::move(first));
    pool->free(std::move(second));

    EXPECT_EQ(pool->get()->getId(), secondId);
    EXPECT_EQ(pool->size(), 1U);
    EXPECT_EQ(log.text(), "");
}

TEST_F(Containers, APoolLogsASharedObjectAndAtItsEndLeavesItToTheOtherOwners)
{
    const LogCapture log;
    Ref<NodePool> pool = make<NodePool>();
    const Ref<Node> node = show(pool->get().get());
    step();
    pool->free(node);
    // The three owners are the test, the scene and the reference given to the pool. The first two
    // remain when the pool is gone.
    EXPECT_THAT(log.text(), testing::HasSubstr("OneClassPool::free retainCount = 3 / name = "));
    EXPECT_EQ(pool->size(), 1U);

    pool = nullptr;
    EXPECT_EQ(node->getReferenceCount(), 2U);
}

} // namespace
} // namespace kart

/*
 * Checks the scene tree without looking at pixels: transforms, the order of children, ids, and
 * above all the calls a node gets as it enters, arrives and leaves. Diarist records those calls in
 * a journal the test owns, so one list shows their order across several nodes and reveals any call
 * made twice.
 */
#include "engine/scene/node.h"

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Nodes = support::StageFixture;

/// Writes its life into a shared journal.
struct Diarist : Node {
    Diarist(std::string ownName, std::vector<std::string>& sharedJournal)
        : name(std::move(ownName)), journal(sharedJournal)
    {
    }

    void onEnter() override
    {
        journal.push_back(name + " enters");
        // Early joins before the base class has entered this node and its children, late joins
        // afterwards. The exchange empties the member, so a second entry would not add the same
        // child again.
        addChild(std::exchange(early, nullptr));
        Node::onEnter();
        addChild(std::exchange(late, nullptr));
    }

    void onEnterTransitionDidFinish() override
    {
        journal.push_back(name + " arrived");
        Node::onEnterTransitionDidFinish();
    }

    void onExit() override
    {
        journal.push_back(name + " leaves");
        Node::onExit();
    }

    std::string name;
    // Only a reference, so the journal has to outlive the node, its leaving included.
    std::vector<std::string>& journal;
    Ref<Node> early;
    Ref<Node> late;
};

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor)
{
    Node* node = show(Node::create());
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5F, 0.5F});
    node->setPosition({100, 100});
    node->setScale(2);
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 90, 40, 20));

    // The point lies 10 right of the anchor, 20 after scaling. A clockwise quarter turn points
    // that down, to 100, 80.
    node->setRotation(90);
    EXPECT_NEAR(distance(node->convertToWorldSpace({20, 5}), {100, 80}), 0, 1e-4);
    EXPECT_NEAR(distance(node->convertToNodeSpace({100, 80}), {20, 5}), 0, 1e-4);
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerButScalesAboutItsCentre)
{
    Layer* layer = show(Layer::create());
    layer->setPosition({10, 0});
    // The centre stays at 10 + 568, and half of the halved width is 284, so the left edge lands on
    // 294.
    layer->setScale(0.5F);
    EXPECT_EQ(layer->getBoundingBox(), Rect(294, 160, 568, 320));
}

TEST_F(Nodes, ChildrenAreKeptByOrderThenByArrival)
{
    for (const int tag : {0, 1, 2, 3})
        scene().addChild(Node::create(), tag == 2 ? -1 : 0, tag);
    // Setting the order it already has still counts as a new arrival, which moves tag 0 behind 1
    // and 3.
    scene().getChildByTag(0)->setZOrder(0);

    std::vector<int> tags;
    for (const Node* child : scene().getChildren())
        tags.push_back(child->getTag());
    EXPECT_THAT(tags, ElementsAre(2, 1, 3, 0));
}

TEST_F(Nodes, OpacityPassesDownOnlyWhereSwitchedOn)
{
    Node* child = show(Node::create());
    scene().setOpacity(51);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    scene().setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
}

// The course's tables are keyed by the ids of its maps, and outlive a map that goes.
TEST_F(Nodes, AnIdIsNeverGivenAgainAfterItsObjectHasGone)
{
    const unsigned first = Node::create()->getId();
    step();
    restart();
    EXPECT_GT(Node::create()->getId(), first);
}

TEST_F(Nodes, AChildAddedWhileItsParentEntersEntersExactlyOnce)
{
    std::vector<std::string> journal;
    auto* parent = make<Diarist>("parent", journal);
    parent->early = make<Diarist>("early", journal);
    parent->late = make<Diarist>("late", journal);
    show(parent);
    EXPECT_THAT(journal, ElementsAre("parent enters", "early enters", "late enters", "parent arrived",
                                     "early arrived", "late arrived"));
    // Leaving writes to the journal, so the nodes have to go while that local still exists.
    scene().removeAllChildren();
}

TEST_F(Nodes, ACallbackMayRemoveItsOwnParentAndNothingLeaks)
{
    const std::size_t before = Object::liveCount();
    Node* parent = show(Node::create());
    int laterCalls = 0;
    for (int i = 0; i < 2; ++i) {
        Node* child = Node::create();
        parent->addChild(child);
        // The first child's action takes the parent away in the middle of the update. Everything
        // still due on either child must then be dropped, and the live count must fall back to
        // where it began.
        child->runAction(CallFunc::create([parent] { parent->removeFromParent(); }));
        child->runAction(CallFunc::create([&] { ++laterCalls; }));
        child->schedule("tick", [&](float) { ++laterCalls; });
    }
    step(3);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Nodes, ANodeThatRemovesItselfAsItLeavesLeavesOnce)
{
    struct Deserter : Diarist {
        using Diarist::Diarist;

        void onExit() override
        {
            // The parent's removal is already taking this child out when it asks to be removed
            // itself. That nested request must not start a second exit, nor upset the walk over
            // the parent's children.
            removeFromParent();
            Diarist::onExit();
        }
    };

    std::vector<std::string> journal;
    Node* parent = show(Node::create());
    parent->addChild(make<Deserter>("child", journal));
    parent->removeFromParent();
    EXPECT_THAT(journal, ElementsAre("child enters", "child arrived", "child leaves"));
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(Nodes, AFadeTellsTheNewSceneLastAndEndingTheStageTakesItOff)
{
    std::vector<std::string> journal;
    show(make<Diarist>("old", journal));
    journal.clear();

    stage().replaceScene(Scene::createWith(make<Diarist>("new", journal)), 0.25F);
    // At 0.2 the fade of 0.25 is still running: the new scene has entered, the old one has not
    // left, and input is off. The next 0.2 carries it past the end.
    runFor(0.2F);
    EXPECT_THAT(journal, ElementsAre("new enters"));
    EXPECT_FALSE(input().isEnabled());
    runFor(0.2F);
    EXPECT_TRUE(input().isEnabled());
    restart();
    EXPECT_THAT(journal, ElementsAre("new enters", "old leaves", "new arrived", "new leaves"));
}

TEST_F(Nodes, TheDesignAreaIsLetterboxed)
{
    // The scale is 568 / 1136 = 0.5, so the area is 320 high and (500 - 320) / 2 = 90 remains
    // above and below. Surface y counts down, so 90 is the top, 640.
    stage().setFrameSize({568, 500});
    EXPECT_EQ(stage().getViewport(), Rect(0, 90, 568, 320));
    EXPECT_EQ(stage().convertFromSurface({568, 90}), (Point{1136, 640}));
}

} // namespace
} // namespace engine

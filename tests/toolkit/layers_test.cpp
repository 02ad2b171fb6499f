/*
 * Covers pausing a subtree, switching menus, a button whose pictures live in a sprite batch, and a
 * help overlay. The first three build small node trees under the scene and inspect them after each
 * call. The overlay tests record delegate calls as a string, so that repeated or missing
 * notifications show up along with the visible state.
 */
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/menu.h"
#include "toolkit/widget_fixture.h"
#include "toolkit/widgets/enable_controller_menu.h"
#include "toolkit/widgets/help_layer.h"
#include "toolkit/widgets/menu_item_sprite_renderer_batch_node.h"
#include "toolkit/widgets/pausable_layer.h"

using namespace engine;
using namespace kart;

namespace {

class Layers : public WidgetFixture {
protected:
    template <class T>
    static T* addTo(Node* parent, T* child)
    {
        parent->addChild(child);
        return child;
    }
};

TEST_F(Layers, PausingFreezesTheWholeSubtreeButTheExceptedNodesThemselves)
{
    auto* layer = show(make<PausableLayer>());
    Node* child = addTo(layer, Node::create());
    Node* grandchild = addTo(child, Node::create());
    std::map<Node*, int> ticks;
    for (Node* node : std::vector<Node*>{layer, child, grandchild}) {
        node->runAction(MoveBy::create(1, {10, 0}));
        // The map gains a key on a node's first tick, so its size is the number of nodes whose
        // timers have run.
        node->schedule("tick", [&ticks, node](float) { ++ticks[node]; });
    }

    // The exception covers `child` but not what hangs below it: the grandchild freezes although
    // its parent keeps moving.
    PausableLayer::pauseAllChildren(layer, {child});
    runFor(0.5F);
    EXPECT_GT(child->getPositionX(), 0);
    // Both moves go to the right, so a sum of zero means that neither node has moved.
    EXPECT_EQ(layer->getPositionX() + grandchild->getPositionX(), 0);
    EXPECT_EQ(ticks.size(), 1U);

    layer->resumeAll();
    // The extra 0.1 s leaves room for a first step that uses no time, so the one-second move is
    // sure to finish.
    runFor(1.1F);
    EXPECT_FLOAT_EQ(grandchild->getPositionX(), 10);
    EXPECT_EQ(ticks.size(), 3U);
}

TEST_F(Layers, MenusAreSwitchedAtAnyDepth)
{
    Menu* menu = addTo(addTo(show(Layer::create()), Layer::create()), Menu::create());
    EnableControllerMenu::setEnableAllMenu(&scene(), false);
    EXPECT_FALSE(menu->isEnabled());
    // A null root is accepted. The next call passes the menu itself, so the root counts as well as
    // its descendants.
    EnableControllerMenu::setEnableAllMenu(nullptr, true);
    EnableControllerMenu::setEnableAllMenu(menu, true);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(Layers, ABatchedButtonKeepsItsPicturesInTheBatch)
{
    addPicture("button.png", 40, 40);
    SpriteBatch* batch = show(SpriteBatch::createFromFile("button.png"));
    Sprite* normal = Sprite::createFromFile("button.png");
    Sprite* pressed = Sprite::createFromFile("button.png");
    int presses = 0;
    auto* item = MenuItemSpriteRendererBatchNode::create(
        normal, pressed, [&](MenuItem*) { ++presses; }, batch);
    const Menu* menu = show(Menu::create({item}));
    // Creating the item has put both pictures into the batch, with the pressed one hidden until a
    // finger comes down.
    EXPECT_EQ(pressed->getParent(), batch);
    EXPECT_FALSE(pressed->isVisible());

    // The picture reaches 20 from its middle in each direction, so (19, 19) is just inside its
    // corner.
    input().fingerDown(1, menu->getPosition() + Point{19, 19});
    EXPECT_TRUE(pressed->isVisible() && !normal->isVisible());
    input().fingerUp(1);
    EXPECT_EQ(presses, 1);

    // A sprite that already serves as the normal picture is refused, and the old pressed picture
    // stays.
    item->setSelectedImage(normal);
    EXPECT_EQ(item->getSelectedImage(), pressed);
    item->setSelectedImage(Sprite::createFromFile("button.png"));
    // The replaced sprite must leave the batch, or there would be three children. The pressed
    // picture is found under tag 2.
    EXPECT_EQ(batch->getChildren().size(), 2U);
    EXPECT_EQ(batch->getChildByTag(2), item->getSelectedImage());
}

class HelpOverlay : public WidgetFixture, public HelpLayerDelegate {
protected:
    void onHelpLayerMenuShow(HelpLayer*) override { heard += "show "; }
    void onHelpLayerMenuDismiss(HelpLayer*) override { heard += "dismiss "; }

    std::string heard;
};

TEST_F(HelpOverlay, GoesAwayOnceOnATouchOrTheBackKeyAndCanComeAgain)
{
    HelpLayer* help = show(HelpLayer::create(Node::create(), true));
    help->setDelegate(this);
    const std::function<void()> ways[] = {[&] { tap({5, 5}); }, [&] { input().pressBackKey(); }};
    for (const auto& dismiss : ways) {
        heard.clear();
        help->show();
        // The layer is still coming in, so this dismissal is ignored and must not be remembered
        // for later.
        dismiss();
        step(3);
        EXPECT_TRUE(help->isVisible());

        // The second call falls within the exit that the first has started. It must not notify the
        // delegate again, and `isShowing` stays true until that exit is over.
        dismiss();
        dismiss();
        EXPECT_TRUE(help->isShowing());
        step(3);
        EXPECT_FALSE(help->isShowing() || help->isVisible());
        EXPECT_EQ(heard, "show dismiss ");
    }
}

TEST_F(HelpOverlay, IgnoresADismissalBeforeItHasShownAndNeedsNoDelegate)
{
    HelpLayer* help = show(HelpLayer::create(Node::create(), false));
    EXPECT_EQ(help->getChildren().size(), 1U);
    help->show();
    // Coming right after `show`, this is dropped, and no delegate is set that either call could
    // notify.
    help->dismiss();
    step(3);
    EXPECT_TRUE(help->isShowing());

    help->dismiss();
    step(3);
    EXPECT_FALSE(help->isShowing());
}

} // namespace

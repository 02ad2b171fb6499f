/*
 * Feeds raw finger and back key events to the input system and checks who hears them, and in which
 * order. A Listener writes what reaches it into a string, while menus made by addMenu() append
 * their name to `clicks`, so one comparison covers both the receivers and the sequence. The
 * fixture shows its listener before a test adds any menu, and a touch that a menu takes never
 * appears in the listener's string.
 */
#include "engine/input/input.h"

#include "engine/ui/menu.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

struct Listener : Layer {
    Listener()
    {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    // Writes one letter for the event and then the id of each touch in the set, so "m01" is a
    // single move event that carries touches 0 and 1.
    void note(char what, Touches touches)
    {
        heard += what;
        for (const Touch& touch : touches)
            heard += std::to_string(touch.id);
    }

    void onTouchesBegan(Touches touches) override { note('b', touches); }
    void onTouchesMoved(Touches touches) override { note('m', touches); }
    void onTouchesEnded(Touches touches) override { note('e', touches); }
    void onTouchesCancelled(Touches touches) override { note('c', touches); }

    void onBackKey() override
    {
        heard += 'k';
        afterBackKey();
    }

    std::string heard;
    std::function<void()> afterBackKey = [] {};
};

struct Fingers : support::StageFixture {
    static constexpr Point button{100, 100};

    // The item is 50 points square and lies about `button`, so a tap there hits it. Menus from
    // this helper overlap completely, and zOrder decides which is asked first.
    Menu* addMenu(char name, int zOrder = 0)
    {
        Node* picture = Node::create();
        picture->setContentSize({50, 50});
        Menu* menu = Menu::create(
            {MenuItemSprite::create(picture, nullptr, [this, name](MenuItem*) { clicks += name; })});
        menu->setPosition(button);
        scene().addChild(menu, zOrder);
        return menu;
    }

    Listener* listener = show(make<Listener>());
    std::string clicks;
};

TEST_F(Fingers, AMovedSetHoldsEveryFingerThatIsDown)
{
    // Raw ids 40 and 50 reach the layer as 0 and 1. Moving only the second still reports both, and
    // switching input off cancels the finger that is left, hence "c1".
    input().fingerDown(40, {1, 1});
    input().fingerDown(50, {2, 2});
    input().fingerMoved(50, {3, 3});
    input().fingerUp(40);
    input().setEnabled(false);
    EXPECT_EQ(listener->heard, "b0b1m01e0c1");
}

TEST_F(Fingers, AMenuLinesItsItemsUpAboutItsOwnPosition)
{
    const auto itemOf = [this](char name, Size size) {
        Node* picture = Node::create();
        picture->setContentSize(size);
        return MenuItemSprite::create(picture, nullptr, [this, name](MenuItem*) { clicks += name; });
    };
    Menu* menu = show(Menu::create({itemOf('a', {20, 10}), itemOf('b', {40, 30})}));
    menu->setPosition(button);

    // 20 + 10 + 40 wide, so from 65 to 85 and from 95 to 135.
    menu->alignItemsHorizontally(10);
    // The tap at 90 falls into the gap between the items, as the one at 110 does in the vertical
    // case, and neither adds a letter.
    for (const float x : {66.0F, 84.0F, 90.0F, 96.0F, 134.0F})
        tap({x, button.y});
    EXPECT_EQ(clicks, "aabb");

    // 10 + 4 + 30 high, the first on top: from 122 down to 112 and from 108 down to 78.
    clicks.clear();
    menu->alignItemsVertically(4);
    for (const float y : {121.0F, 110.0F, 107.0F, 79.0F})
        tap({button.x, y});
    EXPECT_EQ(clicks, "abb");
}

TEST_F(Fingers, TheTopmostMenuThatReactsKeepsTheFinger)
{
    Menu* top = addMenu('t', 2);
    Menu* middle = addMenu('m', 1);
    addMenu('b');
    tap(button);
    top->setEnabled(false);
    tap(button);
    middle->setVisible(false);
    tap(button);
    EXPECT_EQ(clicks, "tmb");
    EXPECT_EQ(listener->heard, "");

    // Hiding the scene hides the last working menu with it, so the tap falls through to the
    // listener, which still hears touches.
    scene().setVisible(false);
    tap(button);
    EXPECT_EQ(clicks, "tmb");
    EXPECT_EQ(listener->heard, "b0e0");
}

TEST_F(Fingers, AnInterruptedPressIsNoClickAndLeavesTheMenuWorking)
{
    Menu* menu = addMenu('x');
    Node* item = menu->getChildren().front();
    // Each entry breaks a press between finger down and finger up in its own way; (300, 300) is
    // far outside the item.
    const std::function<void()> interruptions[] = {
        [&] {
            input().fingerMoved(1, {300, 300});
        },
        [&] { input().cancelFinger(1); },
        [&] { menu->setEnabled(false); },
        [&] { menu->setTouchEnabled(false); },
        [&] { item->setVisible(false); },
        [&] { item->removeFromParent(); },
    };
    for (const auto& interrupt : interruptions) {
        clicks.clear();
        input().fingerDown(1, button);
        interrupt();
        input().fingerUp(1);
        EXPECT_EQ(clicks, "");

        // Undoes whatever the interruption did without asking which it was. So addChild() also
        // runs for an item that never left the menu, and a removed item must stay alive until
        // here.
        menu->setEnabled(true);
        menu->setTouchEnabled(true);
        menu->addChild(item);
        item->setVisible(true);
        tap(button);
        EXPECT_EQ(clicks, "x");
    }
}

TEST_F(Fingers, TheBackKeyReachesOnlyThoseWhoWereListening)
{
    Listener* dropped = show(make<Listener>());
    Listener* woken = show(make<Listener>());
    woken->setBackKeyEnabled(false);
    // Changes the set of receivers in the middle of the dispatch: one layer leaves before its turn
    // and another starts to listen too late for this key press. A single "k" means that neither
    // heard it.
    listener->afterBackKey = [&] {
        dropped->removeFromParent();
        woken->setBackKeyEnabled(true);
    };
    input().pressBackKey();
    EXPECT_EQ(listener->heard + dropped->heard + woken->heard, "k");
}

} // namespace
} // namespace engine

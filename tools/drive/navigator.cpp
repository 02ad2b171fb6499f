/*
 * Operates the menus by searching the scene for what a player would see and sending touches to
 * where it is. The longer routes are built from `press` and `tap`: the first runs the session
 * until the button can be used, the second touches and then waits for any fade to end. Nodes are
 * mostly looked up anew for each step, because the frames run in between can replace them. What
 * cannot be found ends in `Stuck`.
 */
#include "drive/navigator.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "scene/game_scene.h"
#include "scene/result/result_layer.h"
#include "screens/parts/part_row.h"
#include "screens/parts/parts_scene.h"
#include "screens/selection/course_looks.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr Input::Finger draggingFinger = 1;
constexpr int framesOfDrag = 10;

Point centerOf(const Node& node)
{
    return node.convertToWorldSpace(node.getContentSize().center());
}

Rect worldBoxOf(const Node& node)
{
    return node.nodeToWorldTransform().apply(Rect{{}, node.getContentSize()});
}

// A frame that the cache does not know matches no sprite, so a search for it finds nothing.
bool shows(const Node* node, std::string_view frameName)
{
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const SpriteFrame* frame = SpriteFrameCache::get().find(frameName);
    return sprite && frame && sprite->isShowingFrame(frame);
}

// Starts at the parent, so the node itself is not considered. Null once the root is passed.
template <class T>
T* ancestorOf(Node& node)
{
    Node* parent = node.getParent();
    auto* wanted = dynamic_cast<T*>(parent);
    return wanted || !parent ? wanted : ancestorOf<T>(*parent);
}

/// How far `box` has to move to lie inside `view`.
Point wayInto(const Rect& view, const Rect& box)
{
    // On each axis at most one term counts for a box that fits into the view: for a view from 0 to
    // 100 and a box from 120 to 160, they are 0 and 100 - 160 = -60.
    return {std::max(view.minX() - box.minX(), 0.0F) + std::min(view.maxX() - box.maxX(), 0.0F),
            std::max(view.minY() - box.minY(), 0.0F) + std::min(view.maxY() - box.maxY(), 0.0F)};
}

} // namespace

Sprite* Navigator::findPicture(std::string_view frameName)
{
    return session_.find<Sprite>(
        [&](Sprite& sprite) { return shows(&sprite, frameName) && sprite.isVisibleInTree(); });
}

std::vector<MenuItem*> Navigator::getLiveButtons()
{
    std::vector<MenuItem*> buttons;
    // While the input is off no button can be used, whatever the menus say.
    if (!session_.input().isEnabled())
        return buttons;
    forEachInSubtree(session_.stage().getRunningScene(), [&](Node& node) {
        auto* menu = dynamic_cast<Menu*>(node.getParent());
        // The menu itself is asked which item a touch at the node's centre would reach, so one
        // that it would pass over is left out. That the answer is this very node also makes the
        // cast below valid.
        if (menu && menu->isTouchEnabled() && menu->reacts() && menu->itemAt(centerOf(node)) == &node)
            buttons.push_back(static_cast<MenuItem*>(&node));
    });
    return buttons;
}

MenuItem* Navigator::findButton(std::string_view frameName)
{
    for (MenuItem* button : getLiveButtons()) {
        const auto* pictured = dynamic_cast<MenuItemSprite*>(button);
        if (pictured && shows(pictured->getNormalImage(), frameName))
            return button;
    }
    return nullptr;
}

Popup* Navigator::findPopup()
{
    Popup* topmost = nullptr;
    forEachInSubtree(session_.stage().getRunningScene(), [&](Node& node) {
        if (auto* popup = dynamic_cast<Popup*>(&node); popup && popup->isShowing())
            topmost = popup;
    });
    return topmost;
}

PartRow* Navigator::findRow(const Item& item)
{
    // Compares the text of the codes, not their addresses. A row on a hidden tab is found as well.
    return session_.find<PartRow>(
        [&](PartRow& row) { return std::string_view(row.getItem().itemCode) == item.itemCode; });
}

void Navigator::settle()
{
    session_.runUntil("the end of a fade", [&] { return !session_.stage().isChangingScene(); });
}

void Navigator::press(std::string_view frameName)
{
    session_.runUntil(fmt::format("the button {}", frameName),
                      [&] { return findButton(frameName) != nullptr; });
    // No frame runs between the wait and this second search, so it finds the button again.
    tap(centerOf(*findButton(frameName)));
}

void Navigator::tap(Point location)
{
    session_.tap(location);
    settle();
}

void Navigator::pressBackKey()
{
    session_.pressBackKey();
    settle();
}

void Navigator::drag(Point start, Point distance)
{
    session_.input().fingerDown(draggingFinger, start);
    // Ten steps cover the distance and an eleventh repeats the last position: a drag of 200 moves
    // 20 a frame, then 0. Thus the finger is at rest when it lifts.
    for (int frame = 1; frame <= framesOfDrag + 1; ++frame) {
        const float share = std::min(static_cast<float>(frame) / framesOfDrag, 1.0F);
        session_.input().fingerMoved(draggingFinger, start + distance * share);
        session_.step();
    }
    session_.input().fingerUp(draggingFinger);
    session_.step();
}

void Navigator::openBoard(int course)
{
    // Courses count from 1 and the table from 0; a course outside it makes `at` throw.
    press(courseLooks.at(static_cast<std::size_t>(course - 1)).panelFrame);
}

void Navigator::startCourse(int course)
{
    openBoard(course);
    press("btn_start2.png");
    waitFor<GameScene>("the race");
}

void Navigator::openTab(ItemCategory category)
{
    TableView& tabs = waitFor<PartsScene>("the garage or the shop").getTabs();
    // The tabs have to stand in the order of the enum, whose value serves as the index.
    const Node& tab = *tabs.cellAtIndex(static_cast<std::size_t>(category));
    // Further than needed, for the first stretch of a drag moves nothing.
    if (const Point way = wayInto(worldBoxOf(tabs), worldBoxOf(tab)); length(way) > 1)
        drag(centerOf(tabs), way * 2);
    // Worked out after the drag, which has moved the tab.
    tap(centerOf(tab));
}

PartRow& Navigator::openRow(const Item& item)
{
    openTab(item.category);
    PartRow* row = findRow(item);
    // The tab is open by now, so a row that is still hidden is as much a fault as none at all.
    if (!row || !row->isVisibleInTree())
        throw Stuck(fmt::format("no row shows the part {}", item.itemCode));
    return *row;
}

void Navigator::touchRow(const Item& item)
{
    // Towards the left, clear of a buy button.
    const Rect row = worldBoxOf(openRow(item));
    tap({row.minX() + row.size.width / 4, row.midY()});
}

void Navigator::pressBuy(const Item& item)
{
    const PartRow* row = &openRow(item);
    for (MenuItem* button : getLiveButtons()) {
        // A button is the part's own if the part's row is among its ancestors; its picture is not
        // looked at.
        if (ancestorOf<PartRow>(*button) == row)
            return tap(centerOf(*button));
    }
    throw Stuck(fmt::format("the part {} has no buy button", item.itemCode));
}

void Navigator::buy(const Item& item)
{
    pressBuy(item);
    acceptPopups();
}

void Navigator::acceptPopups()
{
    // Looks again after each press, since one answer may bring up the next popup. The two kinds
    // have different pictures for yes.
    while (const Popup* popup = findPopup())
        press(dynamic_cast<const PopupYesButtonOnly*>(popup) ? "btn_yes.png" : "btn_yes_s.png");
}

void Navigator::watchResult()
{
    const auto& result = waitFor<ResultLayer>("the result");
    // Runs on while a level-up shows or an action of the result is unfinished. The tap goes to the
    // session directly, as the navigator's own would begin a second wait inside this one.
    session_.runUntil("the end of the count", [&] {
        if (result.isShowingLevelUp())
            session_.tap(Point{});
        return !result.isShowingLevelUp() && result.getNumberOfRunningActions() == 0;
    });
}

} // namespace drive

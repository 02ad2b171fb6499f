/*
 * Turns dice rolls into touches and presses of the back key. Before a frame, `fidget` rolls a run
 * of events, each of which presses the key or lands, slides or lifts a finger. The list of fingers
 * mirrors what the input has been told, so that slides and lifts name a finger that is down and
 * `letGo` can end them all. A landing aims at a button or row, at the race's controls, or anywhere
 * in and around the window.
 */
#include "drive/monkey/paws.h"

#include "engine/ui/menu_item.h"
#include "engine/ui/table_view.h"
#include "scene/controls/race_controls.h"
#include "scene/game_scene.h"
#include "toolkit/widgets/vokt_joystick.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr int mostFingers = 12;
const Rect shortSlide{-40, -40, 80, 80};

/// A window that is letterboxed reports touches beside the game's area too.
Rect windowAndBeyond()
{
    constexpr float margin = 50;
    return {-margin, -margin, winSize().width + 2 * margin, winSize().height + 2 * margin};
}

std::vector<Point> spotsOf(const RaceControls& controls)
{
    const VoktJoystick& stick = controls.getJoystick();
    // The second spot lies half a radius to the right of the centre, where a touch is off the
    // stick's middle.
    std::vector<Point> spots{stick.getCenter(), stick.getCenter() + Point{stick.getBgRadius() / 2, 0}};
    controls.getControllerLayer().forEachActionButton(
        [&](const ActionButtonNode& button) { spots.push_back(button.getTouchRect().center()); });
    return spots;
}

} // namespace

void Paws::fidget(const Temper& temper)
{
    // Each event rolls for another, so a restlessness of 75 gives 0.75 / 0.25 = 3 events a frame
    // on average. At 100 this would not end.
    while (percent(temper.restlessness))
        act(temper);
}

void Paws::letGo()
{
    while (!fingers_.empty())
        leave(0);
}

void Paws::act(const Temper& temper)
{
    if (percent(temper.backKeys))
        return session_.input().pressBackKey();

    // The more fingers are down, the likelier the event is about one of them.
    const int reach = dice_.oneIn(4) ? mostFingers : 2;
    // With one finger down and a reach of 2, a roll of 0 is about that finger and 1 lands another.
    // Once 12 are down no roll can land more.
    const auto finger = static_cast<std::size_t>(dice_.below(reach));
    if (finger >= fingers_.size())
        land(temper);
    else if (dice_.oneIn(2))
        slide(finger);
    else
        leave(finger);
}

void Paws::land(const Temper& temper)
{
    // Ids count up from 100 and are not used twice by the same paws. They also stay clear of
    // finger 1, with which the navigator drags.
    fingers_.push_back({nextId_++, chooseSpot(temper)});
    session_.input().fingerDown(fingers_.back().id, fingers_.back().location);
    // Half of all touches end at once, without a frame between down and up.
    if (dice_.oneIn(2))
        leave(fingers_.size() - 1);
}

void Paws::slide(std::size_t finger)
{
    auto& [id, location] = fingers_[finger];
    // Usually a move of up to 40 each way, one time in eight a jump. Nothing holds the finger
    // inside the window.
    location = dice_.oneIn(8) ? dice_.pointIn(windowAndBeyond()) : location + dice_.pointIn(shortSlide);
    session_.input().fingerMoved(id, location);
}

void Paws::leave(std::size_t finger)
{
    // Copied before the entry goes. Erasing moves the later fingers down by one, so an index does
    // not outlast this call.
    const Input::Finger id = fingers_[finger].id;
    fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(finger));
    if (dice_.oneIn(6))
        session_.input().cancelFinger(id);
    else
        session_.input().fingerUp(id);
}

Point Paws::chooseSpot(const Temper& temper)
{
    if (percent(temper.curiosity)) {
        if (const auto things = findThingsToPress(); !things.empty()) {
            const Node& thing = *dice_.pick(things);
            // Picked in the node's own space and then converted, so that it also fits a node that
            // is moved or scaled.
            return thing.convertToWorldSpace(dice_.pointIn({{}, thing.getContentSize()}));
        }
    }
    const GameScene* race = GameScene::getInstance();
    if (race && race->getControls() && !dice_.oneIn(4))
        return dice_.pick(spotsOf(*race->getControls()));
    return dice_.pointIn(windowAndBeyond());
}

// Also those that are switched off or covered: that they do nothing is for the game to see to.
std::vector<const Node*> Paws::findThingsToPress()
{
    std::vector<const Node*> things;
    forEachInSubtree(session_.stage().getRunningScene(), [&](const Node& node) {
        if ((dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const TableViewCell*>(&node)) &&
            node.isVisibleInTree())
            things.push_back(&node);
    });
    return things;
}

} // namespace drive

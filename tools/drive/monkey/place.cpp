/*
 * Works out from the live scene what the player is looking at, and remembers nothing between
 * calls. A change of scene comes before everything else; then the first child of the running scene
 * is taken as the screen, and its topmost dialog decides between the places on that screen. The
 * checks are ordered so that whatever covers the rest is asked about first, and changing their
 * order changes the answers.
 */
#include "drive/monkey/place.h"

#include "drive/session.h"
#include "race/karts/player.h"
#include "scene/game_scene.h"
#include "scene/result/result_layer.h"
#include "screens/help_scene.h"
#include "screens/parts/garage_scene.h"
#include "screens/parts/shop_scene.h"
#include "screens/selection/course_selection_scene.h"
#include "screens/splash_scene.h"
#include "screens/title_scene.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

template <class T>
bool is(const Node* node)
{
    // Also false for null, so callers may pass a dialog that was not found.
    return dynamic_cast<const T*>(node) != nullptr;
}

// The last child that shows wins. Only direct children are looked at, and the result is null if
// none shows.
const Dialog* findTopmostDialog(const Node& screen)
{
    const Dialog* topmost = nullptr;
    for (const Node* child : screen.getChildren()) {
        if (const auto* dialog = dynamic_cast<const Dialog*>(child); dialog && dialog->isShowing())
            topmost = dialog;
    }
    return topmost;
}

Place placeInRace(const GameScene& race, const Dialog* dialog)
{
    // Comes first, so a paused race is `Pause` whatever else is up.
    if (race.isPaused())
        return Place::Pause;
    // The result is a dialog too; behind the general check below it would pass for the choice of
    // controls.
    if (const auto* result = dynamic_cast<const ResultLayer*>(dialog))
        return result->isShowingLevelUp() ? Place::LevelUp : Place::Result;
    if (dialog)
        return is<HelpLayer>(dialog) ? Place::RaceHelp : Place::ControlChoice;
    if (!race.isPreviewFinished())
        return Place::Preview;
    // Waiting for a retry counts as the countdown even while the timer runs.
    if (!race.isTimerRunning() || race.getIsWaitingForRetry())
        return Place::Countdown;
    return race.getPlayer()->isGoal ? Place::Goal : Place::Race;
}

Place placeInShop(const Dialog* dialog)
{
    // Both kinds of popup are told apart in here; any other dialog in the shop is taken for its
    // help.
    if (is<Popup>(dialog))
        return is<PopupYesButtonOnly>(dialog) ? Place::ShopMessage : Place::ShopQuestion;
    return dialog ? Place::ShopHelp : Place::Shop;
}

Place placeInGarage(const Dialog* dialog)
{
    if (is<Popup>(dialog))
        return Place::GarageMessage;
    return dialog ? Place::GarageHelp : Place::Garage;
}

} // namespace

Place getCurrentPlace()
{
    if (Stage::get().isChangingScene())
        return Place::Fade;
    const Node* screen = Stage::get().getRunningScene()->getChildren().at(0);
    const Dialog* dialog = findTopmostDialog(*screen);
    if (const auto* race = dynamic_cast<const GameScene*>(screen))
        return placeInRace(*race, dialog);
    if (is<ShopScene>(screen))
        return placeInShop(dialog);
    if (is<GarageScene>(screen))
        return placeInGarage(dialog);
    if (is<CourseSelectionScene>(screen))
        return dialog ? Place::Board : Place::Courses;
    if (is<TitleScene>(screen))
        return Place::Title;
    if (is<HelpScene>(screen))
        return Place::Help;
    if (is<SplashScene>(screen))
        return Place::Splash;
    throw Stuck("an unknown screen has the stage");
}

} // namespace drive

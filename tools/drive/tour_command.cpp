/*
 * Plays the real game through its screens by touch and saves a numbered picture of each stop. The
 * command makes one album and runs two tours into it, one after the other: the first walks the
 * screens on the caller's save, the second stages a level-up and purchases on a fresh save. A tour
 * moves with its navigator, and `shoot` waits for a screen class, lets it settle and writes the
 * picture. The steps form one chain, since each press relies on the screen that the step before it
 * left open.
 */
#include "drive/catalogue.h"
#include "drive/command.h"
#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "save/course_table.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/result/levelup_parameter_board.h"
#include "scene/result/result_layer.h"
#include "screens/help_scene.h"
#include "screens/parts/garage_scene.h"
#include "screens/parts/shop_scene.h"
#include "screens/selection/course_selection_scene.h"
#include "screens/splash_scene.h"
#include "screens/title_scene.h"

#include <fmt/core.h>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

/// Long enough for a gauge to fill, and for a blinking mark to be on.
constexpr float poseSeconds = 0.6F;
/// The level at which the last parts go on sale.
constexpr int shoppingLevel = 30;

/// Writes numbered pictures into a folder.
struct Album {
    std::string folder;
    // Raised before each picture, so the first file is 01. It lives here and not in the tour so
    // that the second tour carries on the numbers and overwrites nothing.
    int pictures = 0;
};

/// One run of the game, from the splash on.
class Tour {
public:
    Tour(const SessionOptions& options, Album& album) : session_(options, SplashScene::scene), album_(album)
    {
    }

    /// Every screen, as the save makes it look.
    void visitScreens()
    {
        visitTitle();
        visitCourseSelection();
        go_.press("btn_shop.png");
        visitPartsScreen<ShopScene>("shop");
        go_.press("btn_garage.png");
        visitPartsScreen<GarageScene>("garage");
        go_.press("upgrade_btn_back.png");
        visitRace();
        go_.press("btn_course_selection2.png");
        shoot<CourseSelectionScene>("courses_after_race");
    }

    /// What only some saves lead to. This one is set up for it: a race short of a level, and with the
    /// coins for one part.
    void visitDialogs()
    {
        const Item& drill = PlayerStatus::getInstance()->getCategoryDict().at(ItemCategory::Bumper).at(1);
        const Item& shield = PlayerStatus::getInstance()->getCategoryDict().at(ItemCategory::Bumper).at(2);
        // One point short of level 30, so that the next race crosses it. The sum is added to what
        // the save holds, so this relies on a save that starts with no experience.
        progress::addExp(getExpForLevel(shoppingLevel) - 1);
        progress::addCoins(drill.price);

        go_.press("btn_start.png");
        visitLevelUp();
        go_.press("btn_shop.png");
        visitPreviews();
        go_.pressBuy(shield);
        shoot<Popup>("shop_too_few_coins");
        go_.acceptPopups();
        visitPurchase(drill);
    }

private:
    /// Takes a picture once a `T` is in sight.
    template <class T>
    void shoot(std::string_view name, float pose = poseSeconds)
    {
        // The game keeps running during the pose, so the screen has to stay up that long after it
        // appears. With the default pose that is 0.6 seconds of game time, or 36 frames at 60 per
        // second.
        go_.waitFor<T>(name);
        session_.runFor(pose);
        const std::string path = fmt::format("{}/{:02}_{}.png", album_.folder, ++album_.pictures, name);
        session_.screenshot(path);
        fmt::print("{}\n", path);
    }

    void visitTitle()
    {
        shoot<SplashScene>("splash");
        shoot<TitleScene>("title");
        go_.press("btn_help.png");
        shoot<HelpScene>("help");
        go_.tap(winSize().center());
        go_.press("btn_start.png");
    }

    void visitCourseSelection()
    {
        shoot<CourseSelectionScene>("courses");
        for (int course = 1; course <= std::ssize(courseTable); ++course) {
            // Courses count from 1 but the table from 0, so course 1 reads entry 0. Courses closed
            // at the player's level get no picture.
            if (!courseTable.at(course - 1).isOpenAt(progress::getPlayerLevel()))
                continue;
            go_.openBoard(course);
            shoot<BoardLayer>(fmt::format("board_{}", course));
            go_.press("btn_cancel.png");
        }
    }

    template <class Screen>
    void visitPartsScreen(std::string_view name)
    {
        // The navigator picks the class to wait for at each stop and passes it as the type of an
        // empty tag, from which the lambda deduces `T` for `shoot`.
        go_.visitPartsScreen<Screen>(
            name, [&]<class T>(std::type_identity<T> /*screen*/, std::string_view view) { shoot<T>(view); });
    }

    void visitRace()
    {
        go_.openBoard(1);
        go_.press("btn_start2.png");
        shoot<BoardLayer>("loading");
        GameScene& race = go_.waitFor<GameScene>("the race");
        // This help comes up only on a save that has not raced yet, so waiting for it on any other
        // would never end well.
        if (progress::isFirstPlay()) {
            shoot<HelpLayer>("race_help");
            go_.tap(winSize().center());
        }
        shoot<GameScene>("race_preview");
        go_.tap(winSize().center());
        shoot<ControllerSelectionLayer>("race_controls");
        go_.press("btn_controller_a.png");
        shoot<GameScene>("race_countdown", 1);

        go_.press("btn_pause.png");
        shoot<PauseMenuLayer>("race_pause");
        go_.press("btn_cancel2.png");
        RaceDriver(session_, race).driveToGoal();
        go_.watchResult();
        shoot<ResultLayer>("race_result", 2);
    }

    void visitLevelUp()
    {
        go_.startCourse(1);
        RaceDriver(session_, goToCountdown(session_)).driveToGoal();
        const auto& result = go_.waitFor<ResultLayer>("the result");
        // The result layer is up before the level-up shows, so waiting for the layer is not
        // enough. Throws `Stuck` after 30 seconds without a level-up.
        session_.runUntil("a level-up", [&] { return result.isShowingLevelUp(); });
        shoot<ResultLayer>("level_up", 2);
        shoot<LevelupParameterBoard>("level_up_board");
        go_.watchResult();
        shoot<ResultLayer>("result_new_course");
        go_.press("btn_course_selection2.png");
        shoot<CourseSelectionScene>("courses_midway");
    }

    void visitPreviews()
    {
        for (const Item& item : everyPart()) {
            if (!go_.findRow(item))
                continue;
            go_.touchRow(item);
            // Taken before the popups are accepted, as that closes the description and uncovers
            // the preview.
            if (item.description)
                shoot<Popup>(fmt::format("shop_about_{}", item.itemCode));
            go_.acceptPopups();
            shoot<ShopScene>(fmt::format("shop_preview_{}", item.itemCode));
        }
    }

    // The part must have a description and be affordable: the description lies over the question,
    // and the first yes only uncovers it.
    void visitPurchase(const Item& describedItem)
    {
        go_.pressBuy(describedItem);
        shoot<Popup>("shop_about_over_question");
        go_.press("btn_yes.png");
        shoot<Popup>("shop_question");
        go_.press("btn_yes_s.png");
        shoot<Popup>("shop_first_purchase");
        go_.press("btn_yes.png");
        go_.waitFor<GarageScene>("the garage");
        go_.touchRow(describedItem);
        shoot<Popup>("garage_about");
        go_.acceptPopups();
        shoot<GarageScene>("garage_fitted");
    }

    // Declared before the navigator, which is built from it and so must also be destroyed first.
    Session session_;
    Navigator go_{session_};
    Album& album_;
};

class TourCommand : public Command {
public:
    void addOptions(desktop::CommandLine& commandLine) override
    {
        using namespace desktop;
        commandLine.add("--shots", "DIR", "where the pictures go", readText(shotDir_));
        commandLine.add("--save", "kept|rich", "rich gives the save every level, part and coin first",
                        readChoice(isRich_, {{"kept", false}, {"rich", true}}));
    }

    bool run(const SessionOptions& options) override
    {
        if (shotDir_.empty())
            throw std::runtime_error("the tour needs --shots DIR");
        Album album{shotDir_};
        {
            // The braces end this tour before the next begins, because only one session may exist
            // at a time.
            Tour tour(options, album);
            // Comes after the tour is built, since the session must have started the game on its
            // save folder, and before the first screen is visited.
            if (isRich_)
                saveEverything();
            tour.visitScreens();
        }
        SessionOptions withOwnSave = options;
        // With no folder named, the session makes its own and removes it at the end. The staged
        // experience and coins thus never reach the caller's save, and a rich save does not upset
        // the dialogs.
        withOwnSave.stage.saveDir.clear();
        Tour(withOwnSave, album).visitDialogs();
        return true;
    }

private:
    std::string shotDir_;
    bool isRich_ = false;
};

} // namespace

std::unique_ptr<Command> makeTourCommand()
{
    return std::make_unique<TourCommand>();
}

} // namespace drive

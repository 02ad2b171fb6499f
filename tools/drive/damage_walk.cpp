/*
 * Plays one session from the splash screen through help, shop, garage, boards and races, and
 * reports how far it came. Walk::run gives the order of screens, go_ finds and presses, and look
 * waits for each screen, draws it and counts it in record_. The steps depend on each other: each
 * press expects the screen that the step before has left.
 */
#include "drive/damage_walk.h"

#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "save/course_table.h"
#include "save/saved_progress.h"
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

class Walk {
public:
    Walk(const SessionOptions& options, std::string shotFolder)
        : session_(options, SplashScene::scene), shotFolder_(std::move(shotFolder))
    {
    }

    WalkRecord run(int course)
    {
        look<SplashScene>("splash");
        look<TitleScene>("title");
        go_.press("btn_help.png");
        look<HelpScene>("help");
        go_.tap(winSize().center());
        go_.press("btn_start.png");
        look<CourseSelectionScene>("courses");
        // Raced before saveEverything, while the progress is still that of the fresh save.
        race(1);

        saveEverything();
        go_.press("btn_shop.png");
        visitPartsScreen<ShopScene>("shop");
        go_.press("btn_garage.png");
        visitPartsScreen<GarageScene>("garage");
        go_.press("upgrade_btn_back.png");
        look<CourseSelectionScene>("courses_open");
        for (int board = 1; board <= std::ssize(courseTable); ++board) {
            go_.openBoard(board);
            look<BoardLayer>(fmt::format("board_{}", board));
            go_.press("btn_cancel.png");
        }
        // For course 1 the record of the first race stands. Otherwise the second race overwrites
        // hadCourse and finished, while screens keeps counting.
        if (course != 1)
            race(course);
        return record_;
    }

private:
    /// Draws the screen once a `T` is in sight.
    template <class T>
    void look(std::string_view name)
    {
        go_.waitFor<T>(name);
        session_.runFor(0.3F);
        // Counted before the picture is named, so the first is 01_splash.png.
        ++record_.screens;
        if (shotFolder_.empty())
            session_.draw();
        else
            session_.screenshot(fmt::format("{}/{:02}_{}.png", shotFolder_, record_.screens, name));
    }

    template <class Screen>
    void visitPartsScreen(std::string_view name)
    {
        // The type comes as an argument, because the navigator calls this for screens of more than
        // one type.
        go_.visitPartsScreen<Screen>(
            name, [&]<class T>(std::type_identity<T> /*screen*/, std::string_view view) { look<T>(view); });
    }

    /// From the course selection back to it, through the race's help, preview, controls, pause and result.
    void race(int course)
    {
        go_.openBoard(course);
        go_.press("btn_start2.png");
        GameScene& scene = go_.waitFor<GameScene>("the race");
        record_.hadCourse = scene.hasCourse();
        // Reset so that a refused second race does not keep the success of the first: if course 1
        // is finished and course 5 refused, the record says false for both.
        record_.finished = false;
        if (!record_.hadCourse) {
            look<GameScene>(fmt::format("course_{}_refused", course));
            look<CourseSelectionScene>("courses_after_refusal");
            return;
        }
        // The help shows only on a first play; waiting for it in a later race would end in
        // `Stuck`.
        if (progress::isFirstPlay()) {
            look<HelpLayer>("race_help");
            go_.tap(winSize().center());
        }
        look<GameScene>(fmt::format("course_{}_preview", course));
        go_.tap(winSize().center());
        look<ControllerSelectionLayer>("race_controls");
        go_.press("btn_controller_a.png");
        look<GameScene>(fmt::format("course_{}_countdown", course));
        go_.press("btn_pause.png");
        look<PauseMenuLayer>("race_pause");
        go_.press("btn_cancel2.png");

        record_.finished = RaceDriver(session_, scene).driveToGoal().finished;
        go_.watchResult();
        look<ResultLayer>(fmt::format("course_{}_result", course));
        go_.press("btn_course_selection2.png");
        look<CourseSelectionScene>("courses_after_race");
    }

    // Declared before go_, which is built from it.
    Session session_;
    Navigator go_{session_};
    std::string shotFolder_;
    WalkRecord record_;
};

} // namespace

WalkRecord walkEverywhere(const SessionOptions& options, int course, const std::string& shotFolder)
{
    return Walk(options, shotFolder).run(course);
}

} // namespace drive

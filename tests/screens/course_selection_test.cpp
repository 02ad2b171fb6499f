/*
 * Prepares a save, opens the course selection on it and compares locks, marks, plates and the
 * course board with what was saved. The preparation comes before open, and a test that changes the
 * state later opens the scene again. The last tests follow the input: who holds it while the board
 * is open, where the back key leads, and how the start hands over to the race.
 */
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/menu_item.h"
#include "race/developer_options.h"
#include "scene/game_scene.h"
#include "screens/screen_fixture.h"
#include "screens/selection/course_looks.h"
#include "screens/selection/course_panels.h"
#include "screens/selection/course_selection_scene.h"
#include "screens/selection/progress_plates.h"
#include "screens/title_scene.h"

using namespace engine;
using namespace kart;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CourseSelection : public support::ScreenFixture {
protected:
    // The flag is global and outlives the fixture. Resetting it here keeps the unlocked courses
    // out of later tests, even when a test ends early.
    ~CourseSelection() override { isUnLockMode = false; }

    /// The courses, 1 to 9, on whose panel a mark of that picture lies.
    std::vector<int> coursesMarked(std::string_view frameName)
    {
        const SpriteFrame* frame = SpriteFrameCache::get().find(frameName);
        Node& panels = *session->find<CoursePanels>();
        std::vector<int> courses;
        for (const CourseInfo& course : courseTable) {
            const Point center = panels.getChildByTag(course.number)->getPosition();
            // A mark counts for a course when its centre lies in the 160 by 160 square around the
            // middle of that course's panel.
            const Rect panel{center - Point{80, 80}, {160, 160}};
            if (session->find<Sprite>([&](Sprite& mark) {
                    return mark.isShowingFrame(frame) && panel.contains(mark.getBoundingBox().center());
                }))
                courses.push_back(course.number - 9);
        }
        return courses;
    }

    std::vector<std::string> boardNumbers() { return numbersIn(session->find<BoardLayer>()); }
};

TEST_F(CourseSelection, LocksOpenAtTheirLevels)
{
    reachLevel(30);
    open<CourseSelectionScene>();
    EXPECT_THAT(coursesMarked("btn_panel_0.png"), ElementsAre(8, 9));
    // At level 30 only the locked panels carry a number, the level that opens them.
    EXPECT_THAT(numbersIn(session->find<CoursePanels>()), ElementsAre("35", "40"));
    EXPECT_NE(go->findButton("btn_panel_7.png"), nullptr);

    go->tap(go->findPicture("btn_panel_0.png")->getPosition());
    EXPECT_FALSE(isInSight<BoardLayer>());

    // The level is still 30, so only the flag can have opened the last two courses.
    isUnLockMode = true;
    open<CourseSelectionScene>();
    EXPECT_THAT(coursesMarked("btn_panel_0.png"), IsEmpty());
}

TEST_F(CourseSelection, MarksFollowTheSavedRecords)
{
    reachLevel(20);
    progress::markEntered("course3_1");
    for (const auto& [key, placing] :
         {std::pair{"course1_1", 2}, {"course2_1", 4}, {"course3_1", 1}, {"course5_1", 3}, {"course9_1", 1}})
        progress::recordRank(key, placing);
    open<CourseSelectionScene>();

    // Only entering a course removes its mark: 2 and 5 keep theirs despite a recorded placing.
    // Course 1 has none although this test never enters it, and the courses after 5 are still
    // locked at level 20.
    EXPECT_THAT(coursesMarked("new.png"), ElementsAre(2, 4, 5));
    EXPECT_THAT(coursesMarked("select_trophy_gold.png"), ElementsAre(3)) << "and none on a locked course";
    EXPECT_THAT(coursesMarked("select_trophy_silver.png"), ElementsAre(1));
    EXPECT_THAT(coursesMarked("select_trophy_bronze.png"), ElementsAre(5));
}

TEST_F(CourseSelection, PlatesShowLevelMissingExperienceAndCoins)
{
    // The percentage counts from the threshold before the current level's own. At 1000 it is 1000
    // of 1600, or 62.5, and at 1600 it is 600 of 1400, or 42.86. The last level is full and shows
    // no missing experience, so its list is one number shorter.
    const struct {
        int exp;
        float percentage;
        std::vector<std::string> numbers;
    } cases[] = {
        {0, 0, {"1", "1000", "00042"}},
        {1000, 62.5F, {"2", "600", "00042"}},
        {1600, 42.86F, {"3", "800", "00042"}},
        {990'400, 100, {"99", "00042"}},
    };
    progress::addCoins(42);
    for (const auto& [exp, percentage, numbers] : cases) {
        // addExp takes a difference, such as 600 to get from 1000 to 1600. The cases rise, so it
        // is never negative.
        progress::addExp(exp - progress::getExp());
        open<CourseSelectionScene>();
        EXPECT_EQ(numbersIn(session->find<ProgressPlates>()), numbers);
        EXPECT_NEAR(ProgressPlates::expPercentage(exp, getLevelFromExp(exp)), percentage, 0.01F);
    }
}

TEST_F(CourseSelection, BoardShowsTheRecordsOfItsCourseOnly)
{
    reachLevel(10);
    progress::recordRank("course1_1", 1);
    // Times are saved in hundredths of a second: 8012 is 80.12 seconds, shown as 1:20.12.
    progress::recordTime("course1_1", 8012);
    progress::recordRank("course2_1", 4);
    progress::recordTime("course2_1", 5999);
    open<CourseSelectionScene>();

    const struct {
        int course;
        std::vector<std::string> numbers;
        bool hasTrophy;
    } cases[] = {
        {1, {"1", "1:20.12", "1:20.00"}, true},
        {2, {"4", "0:59.99", "1:15.00"}, false},
        {3, {"-", "--:--.--", "1:20.00"}, false},
    };
    for (const auto& [course, numbers, hasTrophy] : cases) {
        go->openBoard(course);
        EXPECT_EQ(boardNumbers(), numbers);
        EXPECT_EQ(go->findPicture("trophy_gold.png") != nullptr, hasTrophy) << course;
        go->press("btn_cancel.png");
    }
}

TEST_F(CourseSelection, BoardHasTheInputToItselfUntilItIsClosed)
{
    open<CourseSelectionScene>();
    go->openBoard(1);
    // The screen's own buttons, such as the shop's, must not be among the live ones while the
    // board is open.
    EXPECT_EQ(go->getLiveButtons().size(), 3U);

    go->press("btn_leader_board2.png");
    EXPECT_THAT(java->argumentsOf("showRankings"),
                ElementsAre(JavaValue(std::string(packageName) + "_course1_1")));
    EXPECT_TRUE(isInSight<BoardLayer>());

    go->pressBackKey();
    EXPECT_FALSE(isInSight<BoardLayer>());
    EXPECT_NE(go->findButton("btn_shop.png"), nullptr);
    go->pressBackKey();
    EXPECT_TRUE(isInSight<TitleScene>());
}

TEST_F(CourseSelection, StartTakesAllInputAwayAndFadesToTheRaceASecondLater)
{
    // Set beforehand, so that the false below proves that the start clears it.
    status().isGoalReached = true;
    open<CourseSelectionScene>();
    go->openBoard(1);
    go->press("btn_start2.png");
    go->pressBackKey();
    // 0.9 seconds is just before the change of scene and the further 0.2 just after it. The back
    // key pressed in between must not have cancelled the start.
    session->runFor(0.9F);

    EXPECT_THAT(go->getLiveButtons(), IsEmpty());
    EXPECT_NE(go->findPicture("loading.png"), nullptr);
    EXPECT_TRUE(progress::hasEntered("course1_1"));
    EXPECT_TRUE(status().isFirstPlay);
    EXPECT_FALSE(status().isGoalReached);

    session->runFor(0.2F);
    ASSERT_TRUE(isInSight<GameScene>());
    EXPECT_EQ(GameScene::getInstance()->getStageIDInt(), 10);
}

} // namespace

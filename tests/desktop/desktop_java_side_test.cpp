/*
 * Checks what the desktop build does with calls that the game would make to its Java side. The
 * game calls static functions, which reach the side object held by the fixture, and its two
 * callbacks note each box in a list instead of opening one. Real message boxes are tested
 * separately, by tapping their buttons on the stage.
 */
#include "desktop/desktop_java_side.h"

#include "app/java/native_code.h"
#include "desktop/message_box.h"
#include "engine/ui/menu.h"
#include "save/saved_progress.h"
#include "support/stage_fixture.h"
#include "toolkit/subtree.h"

#include <gmock/gmock.h>

using namespace kart;
using PeloBridge::NativeCodeLauncher;
using PeloExt::NativeCodeAD;
using testing::HasSubstr;

namespace {

class DesktopJavaSideTest : public support::StageFixture {
protected:
    // Declared before the side, whose callbacks write to it, so that it is built first and
    // destroyed last.
    std::vector<std::string> boxes;

    desktop::DesktopJavaSide side{{
        .showMessage = [this](const std::string&, const std::string& text) { boxes.push_back(text); },
        .askWhetherToQuit = [this] { boxes.emplace_back("quit?"); },
    }};
};

TEST_F(DesktopJavaSideTest, MenusOpenMessageBoxes)
{
    // Times are in hundredths of a second: 8012 is 80.12 seconds, shown as 1:20.12, and 6005 is
    // shown as 1:00.05.
    progress::recordTime("course2_1", 8012);
    progress::recordTime("course9_1", 6005);

    NativeCodeLauncher::showRankings();
    NativeCodeLauncher::showRankings("jp.pelo.android.kartwheel_course2_1");
    NativeCodeLauncher::showApps();
    NativeCodeAD::displayBead();

    ASSERT_EQ(boxes.size(), 4U);
    EXPECT_THAT(boxes[0], HasSubstr("Course 1:  no time yet\nCourse 2:  1:20.12\n"));
    EXPECT_THAT(boxes[0], HasSubstr("Course 9:  1:00.05"));
    EXPECT_EQ(boxes[1], "Course 2:  1:20.12");
    EXPECT_THAT(boxes[2], HasSubstr("no other apps"));
    EXPECT_EQ(boxes[3], "quit?");
}

TEST_F(DesktopJavaSideTest, AQuestionKeepsTouchesFromTheGameAndActsOnlyOnAYes)
{
    int yeses = 0;
    const auto ask = [&] {
        auto* box = engine::make<desktop::MessageBox>("Title", "Really?", [&] { ++yeses; });
        box->open();
        return box;
    };
    const auto pressButton = [&](engine::Node* box, std::size_t index) {
        // Walks the box's subtree to find its menu, whose children are the buttons: index 0 says
        // yes and index 1 says no.
        forEachInSubtree(box,
                         [&](engine::Node& node) { box = dynamic_cast<engine::Menu*>(&node) ? &node : box; });
        const engine::Node& button = *box->getChildren().at(index);
        tap(button.convertToWorldSpace(button.getContentSize().center()));
    };

    desktop::MessageBox* covered = ask();
    desktop::MessageBox* top = ask();
    // A tap beside the buttons must neither close a box nor count as an answer.
    tap({5, 5});
    pressButton(top, 1);
    EXPECT_FALSE(top->isOpen());
    EXPECT_TRUE(covered->isOpen());
    EXPECT_EQ(yeses, 0);
    // The lower box can be answered only now that the one above it has closed.
    pressButton(covered, 0);
    EXPECT_EQ(yeses, 1);
}

TEST_F(DesktopJavaSideTest, AdvertsAndPromptsShowNothingAndQueriesGoUnanswered)
{
    NativeCodeAD::displayAst();
    NativeCodeAD::displayAstForResult();
    NativeCodeLauncher::showReviewAlert();
    NativeCodeLauncher::showZurazAppsAlert();
    NativeCodeLauncher::reportScore(leaderBoardId("course1_1"), 8000);

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(getBuildVersionSdkIntJNI(), -1);
    EXPECT_EQ(getWindowSizeInchJNI(), -1.0F);
}

} // namespace

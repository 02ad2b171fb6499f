#include "desktop/desktop_java_side.h"

#include "app/java/native_code.h"
#include "save/saved_progress.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

using namespace kart;
using PeloBridge::NativeCodeLauncher;
using PeloExt::NativeCodeAD;
using testing::HasSubstr;

namespace {

class DesktopJavaSideTest : public support::StageFixture {
protected:
    std::vector<std::string> boxes;
    bool answer = false;
    bool hasQuit = false;

    desktop::DesktopJavaSide side{{
        .showMessage = [this](const std::string&, const std::string& text) { boxes.push_back(text); },
        .askYesOrNo =
            [this](const std::string&, const std::string& question) {
                boxes.push_back(question);
                return answer;
            },
        .quit = [this] { hasQuit = true; },
    }};
};

TEST_F(DesktopJavaSideTest, MenusOpenMessageBoxes)
{
    progress::recordTime("course2_1", 8012);
    progress::recordTime("course9_1", 6005);

    NativeCodeLauncher::showRankings();
    NativeCodeLauncher::showRankings("jp.pelo.android.kartwheel_course2_1");
    NativeCodeLauncher::showApps();

    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_THAT(boxes[0], HasSubstr("Course 1:  no time yet\nCourse 2:  1:20.12\n"));
    EXPECT_THAT(boxes[0], HasSubstr("Course 9:  1:00.05"));
    EXPECT_EQ(boxes[1], "Course 2:  1:20.12\n");
    EXPECT_THAT(boxes[2], HasSubstr("no other apps"));
}

TEST_F(DesktopJavaSideTest, TheBackKeyQuitsOnlyAfterAYes)
{
    NativeCodeAD::displayBead();
    EXPECT_FALSE(hasQuit);
    answer = true;
    NativeCodeAD::displayBead();
    EXPECT_TRUE(hasQuit);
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

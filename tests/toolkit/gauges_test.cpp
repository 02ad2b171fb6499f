/*
 * Drives the experience and parameter bars through immediate and animated changes, then compares
 * fill widths, visibility and delegate calls. The fixture registers the pictures before it creates
 * the experience bar, and acts as that bar's delegate by recording what it hears. A frame is 200
 * wide, so one unit on the scale of 0 to 100 is 2 pixels of fill.
 */
#include "engine/core/log.h"
#include "toolkit/widget_fixture.h"
#include "toolkit/widgets/exp_bar.h"
#include "toolkit/widgets/parameter_bar.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace kart;
using testing::ElementsAre;

namespace {

class Gauges : public WidgetFixture, public ExpBarDelegate {
protected:
    Gauges()
    {
        addPicture("select_parameter_frame.png", 200, 20);
        addPicture("garage_parameter_frame.png", 200, 20);
        for (const char* fill : {"select_parameter_bar_yellow.png", "select_parameter_bar_green.png",
                                 "garage_parameter_bar.png"})
            addPicture(fill, 3, 20);
        expBar = show(ExpBar::create());
        expBar->setDelegate(this);
    }

    // The fills are found by child order: index 1 lies beneath index 2, so a change in the order
    // of the bar's children breaks these helpers.
    static Node& lower(Node* gauge) { return *gauge->getChildren()[1]; }
    static Node& upper(Node* gauge) { return *gauge->getChildren()[2]; }
    static float width(const Node& fill) { return fill.getContentSize().width; }

    void onExpBarUpdated(ExpBarType type, float from, float to) override
    {
        updates.emplace_back(type, from, to);
    }
    void onExpBarAnimationFinished(ExpBarType type) override { finished.push_back(type); }

    ExpBar* expBar = nullptr;
    std::vector<std::tuple<ExpBarType, float, float>> updates;
    std::vector<ExpBarType> finished;
};

TEST_F(Gauges, ExperienceIsClampedAndReported)
{
    expBar->updateExpBefore(150);
    EXPECT_EQ(upper(expBar).getContentSize(), (Size{200, 20}));
    expBar->updateExpBefore(-3);
    EXPECT_FALSE(upper(expBar).isVisible());

    // The reports carry the clamped values, so 150 arrives as 100 and -3 as 0.
    EXPECT_THAT(updates,
                ElementsAre(std::tuple(ExpBarType::Before, 0, 100), std::tuple(ExpBarType::Before, 100, 0)));
}

TEST_F(Gauges, TheYellowFillGrowsFromTheEndOfTheGreen)
{
    expBar->updateExpBefore(40);
    // The 2 is the time for a whole bar, so going from 40 to 70 takes 0.3 * 2 = 0.6 s. The checks
    // at 0.57 and 0.63 s enclose that moment.
    expBar->updateExpAfter(70, true, 2);
    step();
    EXPECT_NEAR(width(lower(expBar)), 80, 0.001);

    runFor(0.57F);
    EXPECT_TRUE(finished.empty());
    runFor(0.06F);
    EXPECT_THAT(finished, ElementsAre(ExpBarType::After));
    EXPECT_FLOAT_EQ(width(lower(expBar)), 140);
}

TEST_F(Gauges, ANewAnimationSilencesOnlyThatOfItsOwnFill)
{
    expBar->updateExpAfter(50, true);
    expBar->updateExpBefore(100, true);
    runFor(0.2F);
    expBar->updateExpBefore(0, true);
    // A target of zero hides the green fill at once, even though its animation has yet to run.
    EXPECT_FALSE(upper(expBar).isVisible());

    runFor(2);
    // Three animations were started but two finish: the replaced one reports nothing, and the
    // other fill's carries on.
    EXPECT_THAT(finished, ElementsAre(ExpBarType::Before, ExpBarType::After));
    EXPECT_EQ(width(upper(expBar)), 0);
}

TEST_F(Gauges, AParameterMovesAWholeBarASecondAndShowsOnlyAboveZero)
{
    ParameterBar* bar = show(ParameterBar::create());
    bar->updateParameterExt(100, false);
    bar->updateParameterExt(0, true);
    bar->updateParameter(50, true);
    step();
    EXPECT_FALSE(lower(bar).isVisible());

    runFor(0.25F);
    // After 0.25 s both fills have moved 25 units: the lower from 0 to 25, which is 50 pixels, and
    // the upper from 100 to 75, which is 150.
    EXPECT_TRUE(lower(bar).isVisible());
    EXPECT_NEAR(width(lower(bar)), 50, 0.01);
    EXPECT_NEAR(width(upper(bar)), 150, 0.01);

    runFor(1);
    EXPECT_EQ(width(lower(bar)), 100);
    EXPECT_FALSE(upper(bar).isVisible());
}

TEST_F(Gauges, NeedTheirFrames)
{
    // After the restart, the pictures added by the constructor are gone. The second bar then gets
    // its frame but no fill, which is still not enough.
    restart();
    EXPECT_EQ(ExpBar::create(), nullptr);
    addPicture("garage_parameter_frame.png", 200, 20);
    EXPECT_EQ(ParameterBar::create(), nullptr);
}

TEST_F(Gauges, OnceASheetHasFailedTheyStandOnPlaceholders)
{
    restart();
    const engine::LogCapture quiet;
    assets.write("lost.plist", "not a sheet");
    // This call is part of the setup as well as a check: the failed load is what makes missing
    // frames come back as 64 by 64 placeholders instead of null.
    EXPECT_FALSE(engine::SpriteFrameCache::get().loadSheet("lost.plist"));
    const ExpBar* bar = show(ExpBar::create());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), (Size{64, 64}));
}

} // namespace

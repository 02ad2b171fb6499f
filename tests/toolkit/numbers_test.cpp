/*
 * Checks length scaling, boxed numbers, number formats and the score label that builds on them.
 * Many cases sit at the edge of a range or of the format syntax, where a plain `printf` would be
 * undefined or an addition would overflow.
 */
#include "engine/core/log.h"
#include "engine/render/texture_cache.h"
#include "toolkit/boxed_values.h"
#include "toolkit/number_format.h"
#include "toolkit/p_scale_util.h"
#include "toolkit/widget_fixture.h"
#include "toolkit/widgets/score_label.h"

#include <climits>

using namespace engine;
using namespace kart;

namespace {

using Numbers = WidgetFixture;

TEST_F(Numbers, LengthsAreHalvedOnlyOnTheTwoSmallWindows)
{
    const struct {
        Size window;
        float length;
    } cases[] = {{{480, 320}, 50}, {{320, 480}, 50}, {{480, 480}, 100}, {{640, 1136}, 100}};
    // Both sides have to match: 480 by 480 shares a side with each small window and still keeps
    // its full lengths.
    for (const auto& c : cases) {
        stage().setDesignResolution(c.window);
        EXPECT_EQ(xs(100), c.length);
        EXPECT_EQ(ys(100), c.length);
    }
}

TEST_F(Numbers, AnIntegerBoxHoldsEveryInteger)
{
    for (int number : {0, -7, INT_MAX, INT_MIN})
        EXPECT_EQ(ScoreInt::create(number)->getValue(), number);
}

TEST_F(Numbers, ABoxedClockKeepsStepWithAPlainOneForTenMinutes)
{
    ScoreFloat* boxed = ScoreFloat::create(0);
    for (float plain = 0; plain < 600; plain += frameTime) {
        // The comparison is exact on purpose. Both sums go through the same additions, so any
        // rounding or conversion inside the box would soon make them differ.
        ASSERT_EQ(boxed->getValue(), plain);
        boxed->setValue(boxed->getValue() + frameTime);
    }
}

TEST(NumberFormat, IsFilledSafelyWhateverItsConversion)
{
    // The first supported conversion takes the number and is adapted to its own type, so an int
    // may fill %f or %ld. Later conversions and unsupported ones stay as plain text, and %% gives
    // one percent sign.
    const struct {
        const char* format;
        int number;
        const char* text;
    } cases[] = {
        {"%05d", 42, "00042"},
        {"%3d", -7, " -7"},
        {"+%5.1f", 3, "+  3.0"},
        {"%4.1f", 0, " 0.0"},
        {"%ld%%", 9, "9%"},
        {"%%d%d", 9, "%d9"},
        {"--:--.---", 5, "--:--.---"},
        {"%d:%02d", 5, "5:%02d"},
        {"%s%n%p", 5, "%s%n%p"},
        {"%*d", 5, "%*d"},
        {"%1$d", 5, "%1$d"},
        {"%99999999999d", 5, "%99999999999d"},
        {"%.f", 5, "5"},
        {"100%", 5, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillFormat(c.format, c.number), c.text) << c.format;

    // The number's digit count becomes the width, which is left out for a single digit.
    EXPECT_EQ(formatForDigits(7), "%d");
    EXPECT_EQ(formatForDigits(1200), "%4d");
}

TEST_F(Numbers, ALabelRedrawsOnlyForANewNumberOrByForce)
{
    addPicture("digits.png", 125, 20);
    ScoreLabel* label = ScoreLabel::create("digits.png");
    EXPECT_EQ(label->getText(), "00000");
    EXPECT_EQ(label->getContentSize(), (Size{5 * 10, 20}));

    label->update(42);
    EXPECT_EQ(label->getText(), "00042");

    // The foreign text acts as a marker: if it survives the update with an unchanged 42, nothing
    // was redrawn.
    label->setText("...");
    label->update(42);
    EXPECT_EQ(label->getText(), "...");
    label->updateWithFormat(42, "%d", true);
    EXPECT_EQ(label->getText(), "42");

    // 42 - 50 stops at 0, and the label's own five-digit format returns, since the one passed
    // above served for that call alone. At the upper end the sum stays at INT_MAX.
    label->add(-50);
    EXPECT_EQ(label->getText(), "00000");
    label->add(INT_MAX);
    label->add(1);
    EXPECT_EQ(label->getValue(), INT_MAX);
}

TEST_F(Numbers, ALabelOwnsItsFormatAndNeedsGlyphs)
{
    addPicture("digits.png", 150, 20);
    std::string format = "+%5.1f";
    // In ASCII, 15 glyphs from '+' run to '9' and include the point.
    ScoreLabel* label = ScoreLabel::createWithFormat("digits.png", format, '+', 15);
    // Changing the caller's string must not affect the label, which uses its format again on the
    // next update.
    format = "gone";
    EXPECT_EQ(label->getText(), "+  0.0");
    label->update(12);
    EXPECT_EQ(label->getText(), "+ 12.0");

    const LogCapture quiet;
    EXPECT_TRUE(TextureCache::get().isPlaceholder(ScoreLabel::create("missing.png")->getTexture()));
    EXPECT_EQ(ScoreLabel::createWithFormat("digits.png", "%d", '0', 0), nullptr);
}

} // namespace

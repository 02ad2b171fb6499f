/*
 * Checks how text becomes lines and pixels, for labels cut from a picture and for labels drawn
 * with a font. The line breaking cases need no screen and compare strings. The others draw, then
 * look at exact pixels for the atlas and at painted boxes or patterns for fonts, whose glyph
 * shapes are not fixed.
 */
#include "engine/render/atlas_label.h"
#include "engine/render/line_breaking.h"
#include "engine/render/text_label.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using Labels = GlFixture;

TEST_F(Labels, AnAtlasLabelDrawsEachCharactersCellAndLeavesGapsForOthers)
{
    AtlasLabel* label = show(AtlasLabel::create("000", textureOf({"RRGGBBW"}), {2, 1}, '0'));
    // Cells are 2 pixels wide, so '0', '1' and '2' are red, green and blue. '/' comes before the
    // first cell, and the cell of '3' would run past the 7 pixel picture, so both leave gaps that
    // still count towards the width of 10.
    label->setText("2/031");
    EXPECT_EQ(label->getContentSize(), (Size{10, 1}));
    EXPECT_THAT(drawCorner(11, 1), ElementsAre("BB..RR..GG."));
    EXPECT_EQ(drawCalls(), 1);

    EXPECT_EQ(AtlasLabel::create("0", label->getTexture(), {0, 1}, '0'), nullptr);
}

TEST(LineBreaking, BreaksAtSpacesAndBetweenJapaneseCharacters)
{
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"ab cd ef", {"ab cd", "ef"}},
        {"abcde   fg", {"abcde", "fg"}},
        {"a bcdefgh", {"a", "bcdef", "gh"}},
        {"a\n\nb", {"a", "", "b"}},
        {"コインが足りません", {"コインが足", "りません"}},
        {"購入します。はい", {"購入しま", "す。はい"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"あいう1200枚", {"あいう", "1200枚"}},
        {"\x80\xE3\x81", {"\x80\xE3\x81"}},
    };
    // Counts characters instead of bytes, as each Japanese character here takes three bytes. A
    // full stop may not begin a line and an opening bracket may not end one, so those cases break
    // one character early. The number 1200 stays whole.
    const auto fitsFive = [](std::string_view line) { return decodeUtf8(line).size() <= 5; };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(breakIntoLines(text, fitsFive), lines);

    // Even when nothing fits, each line takes one character, or the breaking would never advance.
    EXPECT_THAT(breakIntoLines("あい", [](std::string_view) { return false; }), ElementsAre("あ", "い"));
}

TEST_F(Labels, JapaneseTextFindsRealGlyphsAndWrapsInsideItsWidth)
{
    TextLabel* label = showAt(TextLabel::create("コ", "no such font", 36));
    const auto firstGlyph = drawCorner(36, 36);
    label->setText("イ");
    EXPECT_NE(drawCorner(36, 36), firstGlyph) << "both are the box that stands for a missing glyph";

    const float lineHeight = label->getContentSize().height;
    label->setDimensions({200, 0});
    // At 36 points a width of 200 holds five of the twelve characters, so they take three lines of
    // 5, 5 and 2. The height of 0 leaves the label to grow with its lines.
    label->setText("コインが足りませんでした");
    EXPECT_EQ(label->getContentSize(), (Size{200, 3 * lineHeight}));
    EXPECT_GT(paintedBox(draw()).size.height, 2 * lineHeight);

    label->setText("");
    EXPECT_EQ(paintedBox(draw()), Rect());
}

TEST_F(Labels, TextIsAlignedAndColouredAndSurvivesALostContext)
{
    TextLabel* label = showAt(TextLabel::create("H", "sans", 60));
    label->setDimensions({400, 0});
    label->setColor(colors::green);
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, 20}, {TextAlignment::Center, 200}, {TextAlignment::Right, 380}};
    for (const auto& [alignment, middle] : cases) {
        label->setAlignment(alignment);
        EXPECT_NEAR(paintedBox(draw()).midX(), middle, 10);
    }

    const auto picture = drawCorner(400, 80);
    // Makes sure that there is green text to compare, as an empty picture would also survive the
    // lost context.
    EXPECT_THAT(picture, testing::Contains(testing::HasSubstr("GG")));
    screen().loseContext();
    EXPECT_EQ(drawCorner(400, 80), picture);
}

TEST_F(Labels, AStrokeRunsRoundTheLettersInItsOwnColour)
{
    TextLabel* label = showAt(TextLabel::create("H", "sans", 60));
    const Size plain = paintedBox(draw()).size;
    label->setInks(colors::red, colors::white, 2);
    // The stroke adds 2 points on each side, 4 in both directions. The pattern below allows one
    // blended pixel between stroke and letter.
    EXPECT_EQ(paintedBox(draw()).size, (Size{plain.width + 4, plain.height + 4}));
    EXPECT_THAT(drawCorner(80, 80), testing::Contains(testing::ContainsRegex("W[?]?R+[?]?W")));
}

} // namespace

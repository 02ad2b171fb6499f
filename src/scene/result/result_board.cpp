/*
 * Lays out a race's result as a picture and animates parts of it on request. The constructor
 * builds the rows from top to bottom, each hung under the icon of the one above, and then the
 * trophy. Some parts start out hidden, empty or at scale 0, and the public methods bring them in
 * later. The widgets that those methods need are kept as members, so the layout is built just
 * once.
 */
#include "scene/result/result_board.h"

#include "engine/actions/actions.h"
#include "engine/render/nine_slice_sprite.h"
#include "save/race_time.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/exp_bar.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

/// In design points: from a row's icon to its value, and between the value and its unit.
constexpr float valueGap = 10;
constexpr float unitGap = 5;
// A time wider than this is drawn at 0.9 of its size.
constexpr float widestTime = 276;

/// Continues a row, `gap` design points after its latest part.
ScoreLabel* addNumberAfter(const Node& previous, int number, float gap)
{
    return placeAfter(previous, createNumber(number, "count_number_clear.png", '-', 14), xs(gap),
                      anchor::bottomLeft);
}

void addUnitAfter(const Node& number, std::string_view frameName)
{
    placeFrameAfter(number, frameName, xs(unitGap), anchor::bottomLeft);
}

void markAsRecord(Node& label)
{
    Sprite* mark = placeFrame(label, "new.png", xys(-5, 50), anchor::topRight);
    mark->setScale(0.2F);
    mark->runAction(createNewMarkBlinkAction());
    // The mark is a child of the label, so this keeps the label's running tint from colouring it
    // too.
    label.setCascadeColorEnabled(false);
    label.runAction(createRainbowTintAction());
}

} // namespace

ResultBoard::ResultBoard(const RaceResult& result) : placing_(result.placing)
{
    initFromFrameName("board_clear.png");
    const Node* row = addPlacingRow(result);
    row = addTimeRow(result, *row);
    row = addCoinRow(result, *row);
    addLevelRow(result, *row);
    addTrophy();
}

// The first icon has a fixed place, and each later one is centred 15 points under the icon above
// it. Moving the first row thus moves them all.
Sprite* ResultBoard::addRow(std::string_view iconFrame, const Node* above)
{
    Sprite* icon =
        above ? placeFrame(*this, iconFrame, spotOf(*above, anchor::bottom) - xys(0, 15), anchor::top)
              : placeFrame(*this, iconFrame, xys(400, 365));

    constexpr const char* lineFrame = "clear_underline.png";
    const float height = sizeOfFrame(lineFrame).height;
    // Only the 10 point wide strip from x 200 is stretched, so the ends of the line keep their
    // shape at a width of 550.
    Node* underline = createStretched(lineFrame, {xs(200), 0, xs(10), height}, {xs(550), height});
    place(*this, underline, spotOf(*icon, anchor::bottomLeft) - xys(30, 5), anchor::left);
    return icon;
}

// Prepares the amount at the right end of a row without showing it: the caption is hidden and the
// number is empty until showEarnedExp. The source's enum value is the index into earnedExp_, so
// the array needs a slot for every source.
void ResultBoard::addEarnedExp(ExpSource source, const Node& icon)
{
    const Point corner = spotOf(icon, anchor::bottomRight) + xys(400, 0);
    Sprite* caption = placeFrame(*this, "count_number_clear_exp.png", corner, anchor::bottomLeft);
    caption->setScale(0.8F);
    caption->setVisible(false);

    auto* amount = ScoreLabel::createWithFormat("count_number_parameter_plus2.png", "000000", '+', 15);
    amount->setText("");
    amount->setScaleX(0.8F);
    // Anchored at its right edge, so the number grows to the left as it gains digits and stays 2.5
    // points clear of the caption.
    place(*this, amount, corner - xys(2.5F, 0), anchor::bottomRight);
    earnedExp_[static_cast<std::size_t>(source)] = {caption, amount};
}

Node* ResultBoard::addPlacingRow(const RaceResult& result)
{
    Sprite* icon = addRow("clear_icon_ranking.png", nullptr);
    ScoreLabel* labelRank = addNumberAfter(*icon, result.placing, valueGap);
    addUnitAfter(*labelRank, "count_number_clear_ranking_unit.png");
    if (result.isNewRankRecord)
        markAsRecord(*labelRank);
    addEarnedExp(ExpSource::Placing, *icon);
    return icon;
}

Node* ResultBoard::addTimeRow(const RaceResult& result, const Node& above)
{
    Sprite* icon = addRow("clear_icon_time.png", &above);
    // The 0 only creates the label in the style and place of the row. The width is measured after
    // the real text has replaced it.
    ScoreLabel* labelTime = addNumberAfter(*icon, 0, valueGap);
    labelTime->setText(formatRaceTime(toHundredths(result.seconds)));
    if (labelTime->getBoundingBox().size.width > xs(widestTime))
        labelTime->setScale(0.9F);
    if (result.isNewTimeRecord)
        markAsRecord(*labelTime);
    addEarnedExp(ExpSource::TimeBonus, *icon);
    return icon;
}

Node* ResultBoard::addCoinRow(const RaceResult& result, const Node& above)
{
    Sprite* icon = addRow("clear_icon_coin.png", &above);
    addUnitAfter(*addNumberAfter(*icon, result.coins, valueGap), "count_number_clear_coin_unit.png");
    return icon;
}

void ResultBoard::addLevelRow(const RaceResult& result, const Node& above)
{
    const Sprite* icon = addRow("clear_icon_exp.png", &above);
    const Sprite* caption =
        placeFrameAfter(*icon, "count_number_clear_lv.png", xs(valueGap), anchor::bottomLeft);

    // Laid out for the level that the count ends on, so that a second digit does not run into the bar.
    const LevelProgress after = getLevelFromExp(result.expAfter());
    labelLevel_ = addNumberAfter(*caption, after.level, unitGap);
    // Hangs from the right edge of the level number, so the number has to be placed first.
    expBar_ = place(*this, ExpBar::create(), spotOf(*labelLevel_, anchor::bottomRight) + xys(10, 2.5F),
                    anchor::bottomLeft);
    // Already holds the final figure, which is what the next level needs after the whole reward.
    // It stays hidden until the count has caught up with it.
    nextExpNode_ = expBar_->addMissingExp(after.missingExp, xs(unitGap));
    nextExpNode_->setVisible(false);
}

// First place gets gold and second silver; every other placing starts from copper. Outside 1 to 3
// the copper is painted black, so a fourth place shows only a dark cup.
void ResultBoard::addTrophy()
{
    const Point position = xys(215, 250);
    trophyEffect_ = placeFrame(*this, "effect_trophy.png", position);
    trophyEffect_->setVisible(false);

    const char* frameName = "trophy_copper.png";
    if (placing_ == 1) {
        frameName = "trophy_gold.png";
        // Turns once every 2 seconds even while hidden, so presentTrophy only has to reveal it.
        trophyEffect_->runAction(RepeatForever::create(RotateBy::create(2.0F, 360.0F)));
    } else if (placing_ == 2) {
        frameName = "trophy_silver.png";
    }
    trophy_ = placeFrame(*this, frameName, position);
    trophy_->setScale(0);
    if (placing_ < 1 || placing_ > 3)
        trophy_->setColor(colors::black);
}

// The trophy grows from 0 to 0.7 in 2 seconds. For a first place the effect behind it appears
// after 1.5 seconds, while the growth is still settling.
void ResultBoard::presentTrophy()
{
    trophy_->runAction(easeElasticOut(ScaleTo::create(2.0F, 0.7F)));
    if (placing_ == 1)
        trophyEffect_->runAction(Sequence::create({DelayTime::create(1.5F), Show::create()}));
}

// Runs again at each step of the count. A source that earned nothing never gets here, so its row
// stays without a "+0".
void ResultBoard::showEarnedExp(ExpSource source, int amount)
{
    const EarnedExp& earned = earnedExp_[static_cast<std::size_t>(source)];
    earned.caption->setVisible(true);
    earned.amount->updateWithFormat(amount, "+%d");
}

void ResultBoard::showLevel(LevelProgress progress, float before, float after)
{
    labelLevel_->updateWithFormat(progress.level, "%d");
    expBar_->updateExpBefore(before);
    expBar_->updateExpAfter(after);
    // With nothing missing there is no further level to fill towards.
    expBar_->setVisible(progress.missingExp != 0);
}

void ResultBoard::celebrateLevel()
{
    // A race can gain several levels. Without this, the next one would start a second tint while
    // the earlier one may still be running.
    labelLevel_->stopAllActions();
    labelLevel_->runAction(createRainbowTintAction());
}

} // namespace kart

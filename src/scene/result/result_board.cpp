#include "scene/result/result_board.h"

#include "engine/actions/actions.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "save/race_time.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/layout.h"
#include "toolkit/number_format.h"
#include "toolkit/widgets/exp_bar.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

Point valueCorner(const Node& icon)
{
    return spotOf(icon, anchor::bottomRight) + xys(10, 0);
}

void markAsRecord(Node& label)
{
    Sprite* mark = placeFrame(label, "new.png", xys(-5, 50), anchor::topRight);
    mark->setScale(0.2F);
    mark->runAction(createNewMarkBlinkAction());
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

Sprite* ResultBoard::addRow(std::string_view iconFrame, const Node* above)
{
    Sprite* icon =
        above ? placeFrame(*this, iconFrame, spotOf(*above, anchor::bottom) - xys(0, 15), anchor::top)
              : placeFrame(*this, iconFrame, xys(400, 365));

    SpriteFrame* frame = SpriteFrameCache::get().find("clear_underline.png");
    const float height = frame->getOriginalSize().height;
    auto* underline = NineSliceSprite::createFromFrame(frame, {xs(200), 0, xs(10), height});
    underline->setContentSize({xs(550), height});
    place(*this, underline, spotOf(*icon, anchor::bottomLeft) - xys(30, 5), anchor::left);
    return icon;
}

ScoreLabel* ResultBoard::addNumber(int number, Point corner)
{
    auto* label = ScoreLabel::createWithFormat("count_number_clear.png", formatForDigits(number), '-', 14);
    label->update(number);
    return place(*this, label, corner, anchor::bottomLeft);
}

void ResultBoard::addUnit(std::string_view frameName, const Node& number)
{
    placeFrame(*this, frameName, spotOf(number, anchor::bottomRight) + xys(5, 0), anchor::bottomLeft);
}

void ResultBoard::addEarnedExp(ExpSource source, const Node& icon)
{
    const Point corner = spotOf(icon, anchor::bottomRight) + xys(400, 0);
    Sprite* caption = placeFrame(*this, "count_number_clear_exp.png", corner, anchor::bottomLeft);
    caption->setScale(0.8F);
    caption->setVisible(false);

    auto* amount = ScoreLabel::createWithFormat("count_number_parameter_plus2.png", "000000", '+', 15);
    amount->setText("");
    amount->setScaleX(0.8F);
    place(*this, amount, corner - xys(2.5F, 0), anchor::bottomRight);
    earnedExp_[static_cast<std::size_t>(source)] = {caption, amount};
}

Node* ResultBoard::addPlacingRow(const RaceResult& result)
{
    Sprite* icon = addRow("clear_icon_ranking.png", nullptr);
    ScoreLabel* labelRank = addNumber(result.placing, valueCorner(*icon));
    addUnit("count_number_clear_ranking_unit.png", *labelRank);
    if (result.isNewRankRecord)
        markAsRecord(*labelRank);
    addEarnedExp(ExpSource::Placing, *icon);
    return icon;
}

Node* ResultBoard::addTimeRow(const RaceResult& result, const Node& above)
{
    Sprite* icon = addRow("clear_icon_time.png", &above);
    ScoreLabel* labelTime = addNumber(0, valueCorner(*icon));
    labelTime->setText(formatRaceTime(toHundredths(result.seconds)));
    if (labelTime->getBoundingBox().size.width > xs(276))
        labelTime->setScale(0.9F);
    if (result.isNewTimeRecord)
        markAsRecord(*labelTime);
    addEarnedExp(ExpSource::TimeBonus, *icon);
    return icon;
}

Node* ResultBoard::addCoinRow(const RaceResult& result, const Node& above)
{
    Sprite* icon = addRow("clear_icon_coin.png", &above);
    addUnit("count_number_clear_coin_unit.png", *addNumber(result.coins, valueCorner(*icon)));
    return icon;
}

void ResultBoard::addLevelRow(const RaceResult& result, const Node& above)
{
    const Sprite* icon = addRow("clear_icon_exp.png", &above);
    const Sprite* caption =
        placeFrame(*this, "count_number_clear_lv.png", valueCorner(*icon), anchor::bottomLeft);

    // Laid out for the level that the count ends on, so that a second digit does not run into the bar.
    const LevelProgress after = getLevelFromExp(result.expAfter());
    labelLevel_ = addNumber(after.level, spotOf(*caption, anchor::bottomRight) + xys(5, 0));
    expBar_ = place(*this, ExpBar::create(), spotOf(*labelLevel_, anchor::bottomRight) + xys(10, 2.5F),
                    anchor::bottomLeft);
    addNextExp(after.missingExp);
}

void ResultBoard::addNextExp(int missingExp)
{
    nextExpNode_ = Node::create();
    nextExpNode_->setVisible(false);
    expBar_->addChild(nextExpNode_);

    const Point start{xs(20), expBar_->getContentSize().height / 2};
    const Sprite* unit = placeFrame(*nextExpNode_, "count_number_select_exp_unit.png", start, anchor::left);
    auto* labelNextExp =
        ScoreLabel::createWithFormat("count_number_select_exp.png", formatForDigits(missingExp), '0', 10);
    labelNextExp->update(missingExp);
    place(*nextExpNode_, labelNextExp, spotOf(*unit, anchor::right) + xys(3, 0), anchor::left);
    placeFrame(*nextExpNode_, "count_number_select_exp_in_lvup.png",
               spotOf(*labelNextExp, anchor::right) + xys(5, 0), anchor::left);
}

void ResultBoard::addTrophy()
{
    const Point position = xys(215, 250);
    trophyEffect_ = placeFrame(*this, "effect_trophy.png", position);
    trophyEffect_->setVisible(false);

    const char* frameName = "trophy_copper.png";
    if (placing_ == 1) {
        frameName = "trophy_gold.png";
        trophyEffect_->runAction(RepeatForever::create(RotateBy::create(2.0F, 360.0F)));
    } else if (placing_ == 2) {
        frameName = "trophy_silver.png";
    }
    trophy_ = placeFrame(*this, frameName, position);
    trophy_->setScale(0);
    if (placing_ < 1 || placing_ > 3)
        trophy_->setColor(colors::black);
}

void ResultBoard::presentTrophy()
{
    trophy_->runAction(easeElasticOut(ScaleTo::create(2.0F, 0.7F)));
    if (placing_ == 1)
        trophyEffect_->runAction(Sequence::create({DelayTime::create(1.5F), Show::create()}));
}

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
    expBar_->setVisible(progress.missingExp != 0);
}

void ResultBoard::celebrateLevel()
{
    labelLevel_->stopAllActions();
    labelLevel_->runAction(createRainbowTintAction());
}

} // namespace kart

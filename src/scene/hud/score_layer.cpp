/*
 * Shows coins, clock and placing, each held in a boxed value with a label that is redrawn when the
 * value is set. The two marks live in the batch passed in, while the labels are children of this
 * layer, so the marks need their visibility set separately. Positions are chained: the coin mark
 * is placed first, and the time mark and the three labels are laid out from it.
 */
#include "scene/hud/score_layer.h"

#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "save/race_time.h"
#include "save/saved_progress.h"
#include "scene/overlays.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

constexpr float labelScale = 0.75F;
constexpr float longestTime = 599.99F;

Sprite* addMark(Node& batch, std::string_view frameName, Point position, Point anchorPoint)
{
    Sprite* mark = placeFrame(batch, frameName, position, anchorPoint);
    mark->setOpacity(controlsOpacity);
    mark->setVertexZ(controlsDepth);
    return mark;
}

} // namespace

ScoreLayer* ScoreLayer::create(Node& batch, std::string_view coinMarkFrame, std::string_view timeMarkFrame)
{
    return make<ScoreLayer>(batch, coinMarkFrame, timeMarkFrame);
}

ScoreLayer::ScoreLayer(Node& batch, std::string_view coinMarkFrame, std::string_view timeMarkFrame)
{
    coinMark_ = addMark(batch, coinMarkFrame, {xs(40), winSize().height - ys(125)}, anchor::center);
    const Point markRight = spotOf(*coinMark_, anchor::bottomRight);
    labelCoin_ = addLabel("count_time_game.png", "%05d", markRight + xys(11.25F, 5), anchor::bottomLeft);

    timeMark_ = addMark(batch, timeMarkFrame, spotOf(*coinMark_, anchor::bottom) - xys(0, 5), anchor::top);
    labelTime_ = addLabel("count_time_game.png", "00:00.00", markRight + xys(11.25F, -5), anchor::topLeft);
    // Setting the clock to zero also replaces the placeholder text with a formatted time.
    setTime(0);

    const Point rankCorner = spotOf(*coinMark_, anchor::bottomLeft) - xys(0, 60);
    labelRank_ = addLabel("count_number_ranking.png", "%d", rankCorner, anchor::topLeft);
    // Overrides the opacity that addLabel() gave, so the placing shows at 102 instead of 204.
    labelRank_->setOpacity(controlsOpacity / 2);
    // Drawn directly, because updateRankLabel() would return early for the value that is already
    // stored.
    labelRank_->update(scoreRank_->getValue());
}

ScoreLabel* ScoreLayer::addLabel(std::string_view imageFile, std::string_view format, Point position,
                                 Point anchorPoint)
{
    ScoreLabel* label =
        place(*this, ScoreLabel::createWithFormat(imageFile, format, '-', 14), position, anchorPoint);
    label->setScale(labelScale);
    label->setOpacity(controlsOpacity);
    label->setVertexZ(controlsDepth);
    return label;
}

void ScoreLayer::setCoin(int count)
{
    scoreCoin_->setValue(std::clamp(count, 0, progress::maxCoins));
    labelCoin_->update(currentCoin());
}

void ScoreLayer::runCoinAction()
{
    labelCoin_->stopAllActions();
    // Both scales are absolute, so a pulse cut short by the next one still ends at 0.75, after a
    // peak of 0.825.
    labelCoin_->runAction(
        Sequence::create({ScaleTo::create(0.05F, labelScale * 1.1F), ScaleTo::create(0.05F, labelScale)}));
}

void ScoreLayer::setTime(float seconds)
{
    scoreTime_->setValue(std::clamp(seconds, 0.0F, longestTime));
    // The text is made from the stored, limited value in hundredths, so the clock shows the same
    // figure that getTimeScoreForSave() returns.
    labelTime_->setText(formatRaceTime(getTimeScoreForSave()));
}

int ScoreLayer::getTimeScoreForSave() const
{
    return toHundredths(scoreTime_->getValue());
}

void ScoreLayer::updateRankLabel(int rank, bool animate)
{
    // An unchanged placing must not restart the pulse or the shimmer, since this may be called
    // again with the same rank.
    if (rank == scoreRank_->getValue())
        return;
    scoreRank_->setValue(std::max(rank, 0));
    labelRank_->update(scoreRank_->getValue());
    labelRank_->setColor(colors::white);
    if (!animate)
        return;

    // The pulse comes first because it stops all actions on the label, which would include the
    // rainbow tint started below.
    pulseRankLabel();
    if (rank == 1)
        labelRank_->runAction(createRainbowTintAction());
}

void ScoreLayer::pulseRankLabel()
{
    labelRank_->stopAllActions();
    // A pulse that was stopped halfway may have left the label enlarged.
    labelRank_->setScale(labelScale);
    // Steps to 1.25 at once, holds for an eighth of a second and steps back to 0.75.
    labelRank_->runAction(Sequence::create({ScaleTo::create(0.0F, labelScale + 0.5F),
                                            DelayTime::create(0.125F), ScaleTo::create(0.0F, labelScale)}));
}

Point ScoreLayer::getLabelPos() const
{
    return coinMark_->getPosition();
}

void ScoreLayer::setVisible(bool visible)
{
    Node::setVisible(visible);
    coinMark_->setVisible(visible);
    timeMark_->setVisible(visible);
}

} // namespace kart

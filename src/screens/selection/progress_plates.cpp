/*
 * Draws the level plate and the coin plate from the saved progress, read once at construction. The
 * level, and what is missing to the next, are both worked out from the total experience.
 */
#include "screens/selection/progress_plates.h"

#include "save/progression.h"
#include "save/saved_progress.h"
#include "screens/screen_kit.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/exp_bar.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {

ProgressPlates::ProgressPlates()
{
    fillExpPlate(*addPlate(ys(10)));
    fillCoinPlate(*addPlate(ys(10) + ys(65)));
}

float ProgressPlates::expPercentage(int exp, const LevelProgress& progress)
{
    // If the previous level began at 100, a total of 250 with 150 missing gives 150 gained out of
    // 300, a fill of 50 percent.
    const int gained = exp - getExpForLevel(progress.level - 1);
    return static_cast<float>(gained) / static_cast<float>(gained + progress.missingExp) * 100;
}

Node* ProgressPlates::addPlate(float y)
{
    return placeFrame(*this, "bg_select_parameter.png", {0, y}, anchor::bottomLeft);
}

void ProgressPlates::fillExpPlate(Node& plate)
{
    const int exp = progress::getExp();
    const LevelProgress progress = getLevelFromExp(static_cast<unsigned>(exp));
    const ScoreLabel* level = addPlayerLevel(plate, progress.level);
    // With nothing missing there is no next level to fill towards, so the plate shows the level
    // alone.
    if (progress.missingExp == 0)
        return;

    ExpBar* expBar =
        place(plate, ExpBar::create(), spotOf(*level, anchor::bottomRight) + xys(10, 2), anchor::bottomLeft);
    expBar->updateExpBefore(expPercentage(exp, progress));
    expBar->addMissingExp(progress.missingExp, xs(3));
}

void ProgressPlates::fillCoinPlate(Node& plate)
{
    placeFrame(plate, "select_icon_coin.png", xys(10, 5), anchor::bottomLeft);
    // Pads to five digits: 120 coins read 00120, while a longer number is written in full.
    auto* coins = ScoreLabel::createWithFormat("count_number_select_coin.png", "%05d", '-', 14);
    coins->update(progress::getCoins());
    place(plate, coins, {plate.getContentSize().width - xs(265), ys(30)}, anchor::left);
}

} // namespace kart

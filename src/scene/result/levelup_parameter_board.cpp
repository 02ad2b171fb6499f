/*
 * Builds a panel with one row for each kart parameter and fills the rows from a single level-up
 * record. The constructor lays out the panel, keeps each row's widgets under its parameter and
 * then calls updateGauge, which reads the stored record. The rows must therefore be in place
 * before updateGauge runs.
 */
#include "scene/result/levelup_parameter_board.h"

#include "engine/render/nine_slice_sprite.h"
#include "engine/scene/stage.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/parameter_bar.h"
#include "toolkit/widgets/score_label.h"

#include <fmt/core.h>

using namespace engine;

namespace kart {
namespace {

// Keeps the value within the four characters of its label: 120 shows as 99.9, and 99.96 is not
// rounded up to 100.0.
constexpr float largestShownValue = 99.9F;

} // namespace

LevelupParameterBoard::LevelupParameterBoard(const LevelUpRecord& record) : record_(record)
{
    const Size size{xs(390), ys(390)};
    Node* panel = createStretched("btn_upgrade_lock.png", {xs(181), ys(41), xs(2), ys(2)}, size);
    place(*this, panel, winSize().center() - xys(0, 50));
    placeFrame(*panel, "level_up.png", {xs(-50), size.height + ys(30)}, anchor::topLeft)->setScale(0.5F);

    // The top left of the next caption. Each pass moves it 35 points below the caption just
    // placed, so the rows follow the captions' own heights.
    Point corner{xs(20), size.height - ys(80)};
    for (const KartParameter parameter : allKartParameters) {
        Sprite* name = placeFrame(*panel, parameterCaptionFrames[parameter], corner, anchor::topLeft);
        rows_[parameter] = addRow(*panel, *name);
        corner = spotOf(*name, anchor::bottomLeft) - xys(0, 35);
    }
    updateGauge(false);
}

LevelupParameterBoard::Row LevelupParameterBoard::addRow(Node& panel, Node& name)
{
    Row row;
    row.gauge = place(name, ParameterBar::create(), xys(180, -15));

    row.value = ScoreLabel::createWithFormat("count_number_select_exp_2.png", "%4.1f", '-', 14);
    row.value->setScaleX(0.8F);
    placeAfter(name, row.value, xs(5), anchor::bottomLeft);

    row.increment = ScoreLabel::createWithFormat("count_number_parameter_plus2.png", "%5.1f", '+', 15);
    row.increment->setScaleX(row.value->getScaleX() * 0.9F);
    row.increment->setScaleY(row.value->getScaleY() * 0.9F);
    // Takes the value's height but a fixed x, so that the gains form a column however wide the
    // captions are.
    place(panel, row.increment, {xs(275), row.value->getPositionY()}, anchor::bottomLeft);
    return row;
}

void LevelupParameterBoard::updateGauge(bool animate)
{
    for (const KartParameter parameter : allKartParameters) {
        const ParameterGrowth& growth = record_[parameter];
        const Row& row = rows_[parameter];
        row.gauge->updateParameterExt(growth.gaugePercentage, animate);
        row.value->setText(fmt::format("{:3.1f}", std::min(growth.numResultVal, largestShownValue)));
        row.increment->setText(fmt::format("+{:.1f}", growth.numIncrementalVal));
    }
}

} // namespace kart

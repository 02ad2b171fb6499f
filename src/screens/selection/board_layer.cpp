/*
 * Lays out the course board once, then refills the same sprites and labels for each course through
 * updateView. Button presses, the back key and the start shortcut all go through menu to the
 * delegate, and the report methods pass on showing and dismissal. The board does not close itself
 * on cancel; that is left to the delegate.
 */
#include "screens/selection/board_layer.h"

#include "engine/render/nine_slice_sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/menu.h"
#include "save/race_time.h"
#include "save/saved_progress.h"
#include "screens/selection/course_looks.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

// Indexed by placing less one, so the order must stay first, second, third.
constexpr const char* trophyFrames[] = {"trophy_gold.png", "trophy_silver.png", "trophy_copper.png"};
constexpr const char* noPlacing = "-";
constexpr const char* noTime = "--:--.--";

ScoreLabel* addLabelAfter(const Node& previous, float gap, std::string_view digitsFile, std::string_view text)
{
    return placeAfter(previous, ScoreLabel::createWithFormat(digitsFile, text, '-', 14), gap,
                      anchor::bottomLeft);
}

} // namespace

BoardLayer::BoardLayer()
{
    Sprite* board = placeFrame(*this, "board_course_selection.png", winSize().center() - xys(0, 40));
    titleSprite_ = place(*board, Sprite::create(), board->getContentSize().center() + xys(0, 125));
    trophySprite_ = place(*board, Sprite::create(), xys(75, 75));
    trophySprite_->setScale(0.9F);
    trophySprite_->setRotation(-15);
    // The record row is built first, as the goal panel hangs below the caption that it returns.
    // The row in turn reads titleSprite_'s position, so the title must exist by now.
    addGoalPanel(*board, *addRecordRow(*board));
    addMenu();
    setVisible(false);
}

Node* BoardLayer::addRecordRow(Node& board)
{
    Sprite* best = placeFrame(board, "select_txt_best.png", titleSprite_->getPosition() - xys(175, 80));
    rankLabel_ = addLabelAfter(*best, xs(20), "count_number_select_ranking.png", noPlacing);
    const Sprite* unit =
        placeFrameAfter(*rankLabel_, "count_number_select_ranking_unit.png", 0, anchor::bottomLeft);
    bestTimeLabel_ = addLabelAfter(*unit, xs(20), "count_number_select_best.png", noTime);
    return best;
}

void BoardLayer::addGoalPanel(Node& board, const Node& above)
{
    constexpr const char* frameName = "bg_mission.png";
    const Size frame = sizeOfFrame(frameName);
    const Size size{frame.width * 0.9F, frame.height};
    const Point top{board.getContentSize().width / 2, above.getBoundingBox().minY() - ys(15)};
    // The stretched zone starts a tenth of the way in and runs to the right end, so only the left
    // tenth keeps its shape. For a frame 500 wide, the first 50 stay and the other 450 are
    // squeezed into 400.
    Node* panel =
        place(board, createStretched(frameName, {{frame.width * 0.1F, 0}, size}, size), top, anchor::top);

    // Anchored by its right side at the panel's middle, so the caption ends there and the time
    // begins xs(20) further on.
    const Sprite* head =
        placeFrame(*panel, "count_number_select_goal_time_head.png", size.center(), anchor::right);
    goalTimeLabel_ = addLabelAfter(*head, xs(20), "count_number_select_goal_time.png", "00:00.00");
}

void BoardLayer::addMenu()
{
    // Button positions count from this point, not from the window's corner. The cancel button's
    // 360 thus puts it 180 above the window's middle.
    boardMenu_ = place(*this, Menu::create(), winSize().center() - xys(0, 180));
    const auto addButton = [this](std::string_view frameName, BoardLayerMenuTag tag, Point position) {
        place(*boardMenu_, createImageButton(frameName, [this, tag](MenuItem*) { menu(tag); }), position);
    };
    addButton("btn_start2.png", BoardLayerMenuTag::Start, xys(-45, 0));
    addButton("btn_leader_board2.png", BoardLayerMenuTag::Leaderboard, xys(175, 0));
    addButton("btn_cancel.png", BoardLayerMenuTag::Cancel, xys(400, 360));
}

void BoardLayer::updateView(const CourseInfo& course)
{
    titleSprite_->initFromFrameName(lookOf(course).titleFrame);
    goalTimeLabel_->setText(formatRaceTime(course.targetTime()));

    const std::optional<int> time = progress::getBestTime(course.stageKey);
    bestTimeLabel_->setText(time ? formatRaceTime(*time) : noTime);

    const std::optional<int> placing = progress::getBestRank(course.stageKey);
    rankLabel_->setText(placing ? std::to_string(*placing) : noPlacing);
    // Cleared first, because the sprite is shared by all courses and would otherwise keep the last
    // one's trophy. A placing of 2 takes the silver frame at index 1; a placing of 4, or none,
    // leaves it empty.
    trophySprite_->initEmpty();
    if (placing && *placing <= std::ssize(trophyFrames))
        trophySprite_->initFromFrameName(trophyFrames[*placing - 1]);
}

void BoardLayer::menu(BoardLayerMenuTag tag)
{
    // Without a delegate a press does nothing.
    if (delegate_)
        delegate_->onBoardLayerClickMenu(this, tag);
}

void BoardLayer::reportShow()
{
    if (delegate_)
        delegate_->onBoardLayerShow(this);
}

void BoardLayer::reportDismissal()
{
    if (delegate_)
        delegate_->onBoardLayerDismiss(this);
}

void BoardLayer::setInputEnabled(bool enabled)
{
    Dialog::setInputEnabled(enabled);
    boardMenu_->setEnabled(enabled);
}

} // namespace kart

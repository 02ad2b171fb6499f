#pragma once

#include "toolkit/widgets/dialog.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

namespace kart {

class BoardLayer;
class ScoreLabel;
struct CourseInfo;

enum class BoardLayerMenuTag { Start, Cancel, Leaderboard };

class BoardLayerDelegate {
public:
    virtual ~BoardLayerDelegate() = default;
    virtual void onBoardLayerClickMenu(BoardLayer* /*board*/, BoardLayerMenuTag /*tag*/) {}
    virtual void onBoardLayerShow(BoardLayer* /*board*/) {}
    virtual void onBoardLayerDismiss(BoardLayer* /*board*/) {}
};

/// The course board: a course's name, its records and its target time, over the button that starts the race.
/// It starts hidden and decides nothing: its buttons go to the delegate, and the back key counts as cancel.
class BoardLayer : public Dialog {
public:
    static BoardLayer* create() { return engine::make<BoardLayer>(); }
    BoardLayer();

    void setDelegate(BoardLayerDelegate* delegate) { delegate_ = delegate; }
    void updateView(const CourseInfo& course);

    void setInputEnabled(bool enabled) override;

    /// Acts as the start button.
    void executeMenuActionRetry() { menu(BoardLayerMenuTag::Start); }
    void onBackKey() override { menu(BoardLayerMenuTag::Cancel); }

private:
    /// Answers the caption that begins the row.
    Node* addRecordRow(Node& board);
    void addGoalPanel(Node& board, const Node& above);
    void addMenu();
    void menu(BoardLayerMenuTag tag);
    void reportShow() override;
    void reportDismissal() override;

    engine::Menu* boardMenu_ = nullptr;
    engine::Sprite* titleSprite_ = nullptr;
    engine::Sprite* trophySprite_ = nullptr;
    ScoreLabel* rankLabel_ = nullptr;
    ScoreLabel* bestTimeLabel_ = nullptr;
    ScoreLabel* goalTimeLabel_ = nullptr;
    BoardLayerDelegate* delegate_ = nullptr;
};

} // namespace kart

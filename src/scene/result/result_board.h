#pragma once

#include "engine/render/sprite.h"
#include "scene/result/race_result.h"

#include <array>

namespace kart {

class ExpBar;
class ScoreLabel;

/// The two amounts of experience that a race earns.
enum class ExpSource { Placing, TimeBonus };

/// The picture of a result: a trophy, and rows for the placing, the time, the coins and the level.
/// The experience starts out uncounted.
class ResultBoard : public engine::Sprite {
public:
    explicit ResultBoard(const RaceResult& result);

    void presentTrophy();
    /// Shows "+amount" at the end of the row that earned it.
    void showEarnedExp(ExpSource source, int amount);
    /// The bar's two fills are percentages. At the last level there is no bar.
    void showLevel(LevelProgress progress, float before, float after);
    void celebrateLevel();
    /// Shows how much experience the next level still needs.
    void showNextExp() { nextExpNode_->setVisible(true); }

private:
    struct EarnedExp {
        engine::Sprite* caption = nullptr;
        ScoreLabel* amount = nullptr;
    };

    /// Puts the row under `above`, or first without one. Answers the row's icon.
    engine::Sprite* addRow(std::string_view iconFrame, const Node* above);
    void addEarnedExp(ExpSource source, const Node& icon);
    Node* addPlacingRow(const RaceResult& result);
    Node* addTimeRow(const RaceResult& result, const Node& above);
    Node* addCoinRow(const RaceResult& result, const Node& above);
    void addLevelRow(const RaceResult& result, const Node& above);
    void addTrophy();

    int placing_;
    std::array<EarnedExp, 2> earnedExp_;
    ScoreLabel* labelLevel_ = nullptr;
    ExpBar* expBar_ = nullptr;
    Node* nextExpNode_ = nullptr;
    engine::Sprite* trophy_ = nullptr;
    engine::Sprite* trophyEffect_ = nullptr;
};

} // namespace kart

#pragma once

#include "engine/scene/node.h"
#include "toolkit/boxed_values.h"

#include <string_view>

namespace engine {
class Sprite;
}

namespace kart {

class ScoreLabel;

/// The HUD in the upper left corner: this race's coins, the clock and the placing.
class ScoreLayer : public engine::Node {
public:
    /// The two marks go into `batch`.
    static ScoreLayer* create(Node& batch, std::string_view coinMarkFrame, std::string_view timeMarkFrame);
    ScoreLayer(Node& batch, std::string_view coinMarkFrame, std::string_view timeMarkFrame);

    /// The count stays between 0 and 99999.
    void setCoin(int count);
    void addCoin(int delta) { setCoin(currentCoin() + delta); }
    int currentCoin() const { return scoreCoin_->getValue(); }
    /// Makes the coin counter pulse once.
    void runCoinAction();

    /// The clock stays between 0 and 599.99 seconds.
    void setTime(float seconds);
    void addTime(float seconds) { setTime(scoreTime_->getValue() + seconds); }
    /// The clock in hundredths of a second.
    int getTimeScoreForSave() const;

    /// A new placing pulses, and first place shimmers for as long as it lasts.
    void setRank(int rank) { updateRankLabel(rank, true); }
    /// Without `animate` only the digit changes.
    void updateRankLabel(int rank, bool animate);

    ScoreInt* getScoreCoin() const { return scoreCoin_; }
    ScoreFloat* getScoreTime() const { return scoreTime_; }
    ScoreInt* getScoreRank() const { return scoreRank_; }
    ScoreLabel* getLabelCoin() const { return labelCoin_; }
    ScoreLabel* getLabelTime() const { return labelTime_; }
    ScoreLabel* getLabelRank() const { return labelRank_; }
    engine::Point getLabelPos() const;

    void setVisible(bool visible) override;

private:
    ScoreLabel* addLabel(std::string_view imageFile, std::string_view format, engine::Point position,
                         engine::Point anchorPoint);
    void pulseRankLabel();

    const engine::Ref<ScoreInt> scoreCoin_ = ScoreInt::create(0);
    const engine::Ref<ScoreFloat> scoreTime_ = ScoreFloat::create(0);
    const engine::Ref<ScoreInt> scoreRank_ = ScoreInt::create(4);
    engine::Ref<engine::Sprite> coinMark_;
    engine::Ref<engine::Sprite> timeMark_;
    ScoreLabel* labelCoin_ = nullptr;
    ScoreLabel* labelTime_ = nullptr;
    ScoreLabel* labelRank_ = nullptr;
};

} // namespace kart

#pragma once

#include "engine/actions/composite_actions.h"
#include "engine/ui/menu.h"
#include "scene/result/result_board.h"
#include "scene/result/result_layer_delegate.h"
#include "toolkit/widgets/dialog.h"

namespace kart {

class LevelupParameterBoard;

/// Closes a finished race. It shows the result, counts the experience up, stops at each new level for a
/// banner and a board that the player taps away, and offers a menu. It stores nothing.
class ResultLayer : public Dialog {
public:
    /// The count begins this long after the layer enters the stage, which is when to `show` it.
    static constexpr float showDelay = 1;

    static ResultLayer* create(RaceResult result) { return engine::make<ResultLayer>(std::move(result)); }
    explicit ResultLayer(RaceResult result);

    const RaceResult& getResult() const { return result_; }
    void setDelegate(ResultLayerDelegate* delegate) { delegate_ = delegate; }

    void show() override;
    /// Whether a level-up stands in the result's place.
    bool isShowingLevelUp() const { return levelupBanner_ != nullptr; }

    void update(float dt) override;
    void onTouchesEnded(engine::Touches /*touches*/) override { advanceLevelUp(); }
    /// Retries the race, or acts as a touch on a level-up.
    void onBackKey() override;

private:
    void addMenu();
    void choose(ResultLayerMenuTag tag);
    void reportShow() override;
    void reportDismissal() override;
    void setInputEnabled(bool enabled) override;

    void runCountupExpAction();
    engine::FiniteAction* createCount(ExpSource source, int amount, unsigned expAtStart);
    void updateExpBar(unsigned exp);
    void beginLevelUp();
    void advanceLevelUp();

    RaceResult result_;
    ResultLayerDelegate* delegate_ = nullptr;
    ResultBoard* resultBoard_;
    engine::Menu* resultMenu_ = nullptr;
    /// Null unless this race opens a course.
    engine::Sprite* newCourseMark_ = nullptr;
    /// Both null, except during a level-up.
    engine::Sprite* levelupBanner_ = nullptr;
    LevelupParameterBoard* levelupBoard_ = nullptr;

    engine::Ref<engine::Speed> countUp_;
    /// Where the bar's first fill ends: the experience before the race, or at the latest level-up.
    unsigned shownExp_;
    std::size_t levelUpsShown_ = 0;
};

} // namespace kart

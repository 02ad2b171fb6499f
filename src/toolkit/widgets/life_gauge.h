#pragma once

#include "engine/render/progress_bar.h"

namespace kart {

/// The side that a gauge fills from.
enum class ProgressDirection {
    FromBottom = 0,
    FromTop = 1,
    FromLeft = 2,
    FromTopLeft = 3, ///< Looks the same as `FromLeft`.
};

/// A bar that shows a life between 0 and a maximum. With a maximum of 0 it is empty.
class LifeGauge : public engine::ProgressBar {
public:
    class LifeAddDelegate : public engine::Object {
    public:
        virtual void onLifeAdded(float previousLife, float newLife) = 0;
    };

    /// Null without a sprite.
    static LifeGauge* create(engine::Sprite* sprite, ProgressDirection direction, float maxLife, float life);
    bool init(engine::Sprite* sprite, ProgressDirection direction, float maxLife, float life);

    static float calcPercentage(float max, float value) { return max > 0 ? value / max * 100 : 0; }
    static float calcValue(float max, float percentage) { return max * percentage * 0.01F; }

    void setDirection(ProgressDirection direction);
    /// The seconds that an animated change by the whole maximum takes.
    void setDuration(float seconds) { duration_ = seconds; }
    float getMaxLife() const { return maxLife_; }
    void setMaxLife(float maxLife);

    /// While a change is animated, the life follows the bar.
    float currentLife() const { return life_; }
    /// Tells the delegates at once, and ends the animation of an earlier change.
    void addLife(float delta, bool animated);
    void setLife(float life, bool animated) { addLife(life - life_, animated); }
    /// The gauge keeps its delegates alive, and tells them in the order in which they were added.
    void addLifeAddDelegate(LifeAddDelegate* delegate) { delegates_.emplace_back(delegate); }

    /// Sets the life to match, and tells nobody.
    void setPercentage(float percentage) override;
    /// The colour is the sprite's.
    engine::Color getColor() const override;
    void setColor(engine::Color color) override;

private:
    float duration_ = 0.5F;
    float maxLife_ = 0;
    float life_ = 0;
    std::vector<engine::Ref<LifeAddDelegate>> delegates_;
    engine::Ref<engine::Action> animation_;
};

} // namespace kart

#pragma once

#include "engine/actions/look_actions.h"

namespace kart {

/// Blinks between two colours, the on colour first. It ends on whichever it showed last.
class BlinkColor : public engine::ActionOf<BlinkColor, engine::Blink> {
public:
    BlinkColor(float duration, engine::Color onColor, engine::Color offColor, int blinks)
        : ActionOf(duration, blinks), onColor_(onColor), offColor_(offColor)
    {
    }

    engine::Color getOnColor() const { return onColor_; }
    void setOnColor(engine::Color color) { onColor_ = color; }
    engine::Color getOffColor() const { return offColor_; }
    void setOffColor(engine::Color color) { offColor_ = color; }

    void update(float progress) override;
    /// It has not touched the visibility, and so has none to restore.
    void finish() override {}

private:
    engine::Color onColor_;
    engine::Color offColor_;
};

/// Blinks between two opacities, in the same way.
class BlinkOpacity : public engine::ActionOf<BlinkOpacity, engine::Blink> {
public:
    BlinkOpacity(float duration, std::uint8_t onOpacity, std::uint8_t offOpacity, int blinks)
        : ActionOf(duration, blinks), onOpacity_(onOpacity), offOpacity_(offOpacity)
    {
    }

    std::uint8_t getOnOpacity() const { return onOpacity_; }
    void setOnOpacity(std::uint8_t opacity) { onOpacity_ = opacity; }
    std::uint8_t getOffOpacity() const { return offOpacity_; }
    void setOffOpacity(std::uint8_t opacity) { offOpacity_ = opacity; }

    void update(float progress) override;
    void finish() override {}

private:
    std::uint8_t onOpacity_;
    std::uint8_t offOpacity_;
};

} // namespace kart

#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace kart {

/// A fade between transparent and an opacity of its own, from 0 to 255.
class PartialFade : public engine::IntervalAction {
public:
    float getStartOpacity() const { return startOpacity_; }
    void setStartOpacity(float opacity) { startOpacity_ = opacity; }

protected:
    PartialFade(float duration, float startOpacity) : IntervalAction(duration), startOpacity_(startOpacity) {}

    void showPart(float part)
    {
        getTarget()->setOpacity(static_cast<std::uint8_t>(static_cast<int>(part * startOpacity_)));
    }

private:
    float startOpacity_;
};

/// From transparent up to the start opacity.
class FadeInControlStartOpocity : public engine::ActionOf<FadeInControlStartOpocity, PartialFade> {
public:
    FadeInControlStartOpocity(float duration, float startOpacity) : ActionOf(duration, startOpacity) {}
    void update(float progress) override { showPart(progress); }
};

/// From the start opacity down to transparent.
class FadeOutControlStartOpocity : public engine::ActionOf<FadeOutControlStartOpocity, PartialFade> {
public:
    FadeOutControlStartOpocity(float duration, float startOpacity) : ActionOf(duration, startOpacity) {}
    void update(float progress) override { showPart(1 - progress); }
};

} // namespace kart

#pragma once

#include "engine/actions/action.h"

#include <functional>

namespace engine {

/// Reports a value on its way from one number to another. The last step gives exactly `to`.
class Tween : public ActionOf<Tween, IntervalAction> {
public:
    using Callback = std::function<void(float value)>;

    Tween(float duration, float from, float to, Callback callback)
        : ActionOf(duration), from_(from), to_(to), callback_(std::move(callback))
    {
    }

    void update(float progress) override { callback_(to_ - (to_ - from_) * (1 - progress)); }

private:
    float from_;
    float to_;
    Callback callback_;
};

} // namespace engine

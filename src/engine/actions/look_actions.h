#pragma once

#include "engine/actions/action.h"
#include "engine/core/color.h"

namespace engine {

/// From transparent to opaque, whatever the opacity was.
class FadeIn : public ActionOf<FadeIn, IntervalAction> {
public:
    explicit FadeIn(float duration) : ActionOf(duration) {}
    void update(float progress) override;
};

/// From opaque to transparent, whatever the opacity was.
class FadeOut : public ActionOf<FadeOut, IntervalAction> {
public:
    explicit FadeOut(float duration) : ActionOf(duration) {}
    void update(float progress) override;
};

class FadeTo : public ActionOf<FadeTo, IntervalAction> {
public:
    FadeTo(float duration, int opacity) : ActionOf(duration), end_(opacity) {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    int start_ = 0;
    int end_;
};

class TintTo : public ActionOf<TintTo, IntervalAction> {
public:
    TintTo(float duration, Color color) : ActionOf(duration), end_(color) {}
    static TintTo* create(float duration, Color color) { return make<TintTo>(duration, color); }

    void start(Node* target) override;
    void update(float progress) override;

private:
    Color start_;
    Color end_;
};

/// Hides the node for the first half of each blink. Run to its end, it restores the visibility.
class Blink : public ActionOf<Blink, IntervalAction> {
public:
    Blink(float duration, int blinks) : ActionOf(duration), blinks_(blinks) {}

    void start(Node* target) override;
    void update(float progress) override;
    void finish() override;

protected:
    bool isInSecondHalfOfBlink(float progress) const;

private:
    int blinks_;
    bool wasVisible_ = true;
};

} // namespace engine

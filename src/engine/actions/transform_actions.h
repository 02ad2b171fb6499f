#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace engine {

/// Moves by a distance. Whatever else moves the node meanwhile adds to it.
class MoveBy : public ActionOf<MoveBy, IntervalAction> {
public:
    MoveBy(float duration, Point delta) : ActionOf(duration), delta_(delta) {}
    static MoveBy* create(float duration, Point delta) { return make<MoveBy>(duration, delta); }
    MoveBy* reverse() const { return create(getDuration(), -delta_); }

    void start(Node* target) override;
    void update(float progress) override { placeAt(delta_ * progress); }

protected:
    Point getDelta() const { return delta_; }
    void setDelta(Point delta) { delta_ = delta; }
    void placeAt(Point offsetFromStart);

private:
    Point delta_;
    Point start_;
    Point previous_;
};

class MoveTo : public ActionOf<MoveTo, MoveBy> {
public:
    MoveTo(float duration, Point end) : ActionOf(duration, Point{}), end_(end) {}
    static MoveTo* create(float duration, Point end) { return make<MoveTo>(duration, end); }

    void start(Node* target) override;

private:
    Point end_;
};

/// Moves by a distance in a number of parabolic hops.
class JumpBy : public ActionOf<JumpBy, MoveBy> {
public:
    JumpBy(float duration, Point delta, float height, int jumps)
        : ActionOf(duration, delta), height_(height), jumps_(jumps)
    {
    }
    static JumpBy* create(float duration, Point delta, float height, int jumps)
    {
        return make<JumpBy>(duration, delta, height, jumps);
    }

    void update(float progress) override;

private:
    float height_;
    int jumps_;
};

class JumpTo : public ActionOf<JumpTo, JumpBy> {
public:
    JumpTo(float duration, Point end, float height, int jumps)
        : ActionOf(duration, Point{}, height, jumps), end_(end)
    {
    }
    static JumpTo* create(float duration, Point end, float height, int jumps)
    {
        return make<JumpTo>(duration, end, height, jumps);
    }

    void start(Node* target) override;

private:
    Point end_;
};

class ScaleTo : public ActionOf<ScaleTo, IntervalAction> {
public:
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(float duration, float scaleX, float scaleY) : ActionOf(duration), end_{scaleX, scaleY} {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    Point start_;
    Point end_;
};

/// Multiplies the scale that the node has at the start.
class ScaleBy : public ActionOf<ScaleBy, IntervalAction> {
public:
    ScaleBy(float duration, float factor) : ScaleBy(duration, factor, factor) {}
    ScaleBy(float duration, float factorX, float factorY) : ActionOf(duration), factor_{factorX, factorY} {}
    ScaleBy* reverse() const { return create(getDuration(), 1 / factor_.x, 1 / factor_.y); }

    void start(Node* target) override;
    void update(float progress) override;

private:
    Point start_;
    Point factor_;
};

/// Turns clockwise by an angle in degrees.
class RotateBy : public ActionOf<RotateBy, IntervalAction> {
public:
    RotateBy(float duration, float degrees) : ActionOf(duration), turn_(degrees) {}
    RotateBy* reverse() const { return create(getDuration(), -turn_); }

    void start(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    float turn_;
};

/// Turns to an angle in degrees, the shorter way round.
class RotateTo : public ActionOf<RotateTo, IntervalAction> {
public:
    RotateTo(float duration, float degrees) : ActionOf(duration), end_(degrees) {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    float turn_ = 0;
    float end_;
};

} // namespace engine

/*
 * Declares actions that change a node's position, scale or rotation over time. The moves share one
 * path: a subclass sets the distance or shapes the offset, and `placeAt` alone writes the
 * position. Each action reads its origin in `start`, which must therefore run before any update.
 */
#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace engine {

/// Moves by a distance. Whatever else moves the node meanwhile adds to it.
class MoveBy : public ActionOf<MoveBy, IntervalAction> {
public:
    MoveBy(float duration, Point delta) : ActionOf(duration), delta_(delta) {}
    static MoveBy* create(float duration, Point delta) { return make<MoveBy>(duration, delta); }
    // Gives a plain move even when called on a subclass, so a jump's hops are not part of it.
    MoveBy* reverse() const { return create(getDuration(), -delta_); }

    void start(Node* target) override;
    void update(float progress) override { placeAt(delta_ * progress); }

protected:
    Point getDelta() const { return delta_; }
    void setDelta(Point delta) { delta_ = delta; }
    // Takes the whole offset from the origin, not the step since the last call.
    void placeAt(Point offsetFromStart);

private:
    Point delta_;
    // Shifts along with moves made by others, so it need not stay where the node began.
    Point start_;
    // Where this action last put the node; a difference from its present position is someone
    // else's move.
    Point previous_;
};

class MoveTo : public ActionOf<MoveTo, MoveBy> {
public:
    // The distance stays zero until `start` knows where the node is.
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
    // The peak of each hop above the straight path.
    float height_;
    int jumps_;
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

/// Turns clockwise by an angle in degrees.
class RotateBy : public ActionOf<RotateBy, IntervalAction> {
public:
    RotateBy(float duration, float degrees) : ActionOf(duration), turn_(degrees) {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    float turn_;
};

} // namespace engine

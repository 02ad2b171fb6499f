/*
 * Moves, scales and turns a node from the state that `start` reads.
 */
#include "engine/actions/transform_actions.h"

#include "engine/scene/node.h"

#include <cmath>

namespace engine {

void MoveBy::start(Node* target)
{
    IntervalAction::start(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::placeAt(Point offsetFromStart)
{
    // A node left at x = 10 and found at 13 was moved by something else, so the origin shifts by 3
    // and that move is kept.
    start_ += getTarget()->getPosition() - previous_;
    previous_ = start_ + offsetFromStart;
    getTarget()->setPosition(previous_);
}

void MoveTo::start(Node* target)
{
    MoveBy::start(target);
    setDelta(end_ - target->getPosition());
}

void JumpBy::update(float progress)
{
    const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0F);
    // The parabola is 0 at both ends of a hop and reaches the full height at its middle, where 4 *
    // 0.5 * 0.5 is 1.
    placeAt(getDelta() * progress + Point{0, height_ * 4 * hop * (1 - hop)});
}

void ScaleTo::start(Node* target)
{
    IntervalAction::start(target);
    start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float progress)
{
    const Point scale = progress == 1 ? end_ : start_ + (end_ - start_) * progress;
    getTarget()->setScaleX(scale.x);
    getTarget()->setScaleY(scale.y);
}

void RotateBy::start(Node* target)
{
    IntervalAction::start(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress)
{
    getTarget()->setRotation(start_ + turn_ * progress);
}

} // namespace engine

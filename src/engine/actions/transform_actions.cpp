#include "engine/actions/transform_actions.h"

#include "engine/scene/node.h"

#include <cmath>

namespace engine {
namespace {

Point scaleOf(const Node& node)
{
    return {node.getScaleX(), node.getScaleY()};
}

void setScaleBetween(Node& node, Point from, Point to, float progress)
{
    const Point scale = progress == 1 ? to : from + (to - from) * progress;
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

} // namespace

void MoveBy::start(Node* target)
{
    IntervalAction::start(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::placeAt(Point offsetFromStart)
{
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
    placeAt(getDelta() * progress + Point{0, height_ * 4 * hop * (1 - hop)});
}

void JumpTo::start(Node* target)
{
    JumpBy::start(target);
    setDelta(end_ - target->getPosition());
}

void ScaleTo::start(Node* target)
{
    IntervalAction::start(target);
    start_ = scaleOf(*target);
}

void ScaleTo::update(float progress)
{
    setScaleBetween(*getTarget(), start_, end_, progress);
}

void ScaleBy::start(Node* target)
{
    IntervalAction::start(target);
    start_ = scaleOf(*target);
}

void ScaleBy::update(float progress)
{
    setScaleBetween(*getTarget(), start_, {start_.x * factor_.x, start_.y * factor_.y}, progress);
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

void RotateTo::start(Node* target)
{
    IntervalAction::start(target);
    start_ = std::fmod(target->getRotation(), 360.0F);
    turn_ = end_ - start_;
    if (turn_ > 180)
        turn_ -= 360;
    if (turn_ < -180)
        turn_ += 360;
}

void RotateTo::update(float progress)
{
    getTarget()->setRotation(start_ + turn_ * progress);
}

} // namespace engine

/*
 * Actions that run other actions: in a row, together, repeated, or on another node. The sequence,
 * the spawn and the counted repeat turn their own progress into time or rounds and hand each inner
 * action a progress of its own, ending it through `runToEnd`. Endless repetition and the speed
 * change pass on time steps instead. Starting puts the bookkeeping back, so one object can run
 * many times, as it must inside a repeat.
 */
#include "engine/actions/composite_actions.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

float totalDuration(const ActionList& actions)
{
    float total = 0;
    for (const FiniteAction* action : actions)
        total += action->getDuration();
    return total;
}

float longestDuration(const ActionList& actions)
{
    float longest = 0;
    for (const FiniteAction* action : actions)
        longest = std::max(longest, action->getDuration());
    return longest;
}

void runToEnd(FiniteAction& action)
{
    action.update(1);
    action.finish();
}

} // namespace

Sequence::Sequence(const ActionList& actions)
    : ActionOf(totalDuration(actions)), actions_(actions.begin(), actions.end())
{
}

// Starts no inner action yet: `update` does that when its turn comes, so that each reads the node
// as the one before left it.
void Sequence::start(Node* target)
{
    IntervalAction::start(target);
    current_ = 0;
    currentBegins_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float progress)
{
    const float time = progress * getDuration();
    while (current_ < actions_.size()) {
        FiniteAction& action = *actions_[current_];
        if (!currentStarted_)
            action.start(getTarget());
        currentStarted_ = true;

        const float duration = action.getDuration();
        // With parts of 1 s and 2 s, a progress of 0.5 is 1.5 s: the first is ended and the second
        // gets (1.5 - 1) / 2 = 0.25. At full progress nothing waits, even if rounding puts the
        // time just short of the sum. An action without duration is ended at once, before the
        // division.
        if (progress < 1 && duration > 0 && time < currentBegins_ + duration) {
            action.update((time - currentBegins_) / duration);
            return;
        }
        // The position moves on before the action ends, so code that the action calls finds the
        // sequence already past it.
        ++current_;
        currentBegins_ += duration;
        currentStarted_ = false;
        runToEnd(action);
    }
}

Spawn::Spawn(const ActionList& actions) : ActionOf(longestDuration(actions))
{
    for (FiniteAction* action : actions)
        parts_.push_back({action});
}

void Spawn::start(Node* target)
{
    IntervalAction::start(target);
    for (Part& part : parts_) {
        part.finished = false;
        part.action->start(target);
    }
}

void Spawn::update(float progress)
{
    const float time = progress * getDuration();
    for (Part& part : parts_) {
        // Skipping these keeps a part from being ended twice.
        if (part.finished)
            continue;
        const float duration = part.action->getDuration();
        // The longest parts follow an ease that overshoots, and so end only with the whole.
        const bool isLongest = duration == getDuration();
        part.finished = isLongest ? progress == 1 : time >= duration;
        if (part.finished)
            runToEnd(*part.action);
        else
            part.action->update(isLongest ? progress : time / duration);
    }
}

Repeat::Repeat(FiniteAction* action, int times)
    : ActionOf(action->getDuration() * static_cast<float>(times)), action_(action), times_(times)
{
}

void Repeat::start(Node* target)
{
    IntervalAction::start(target);
    completed_ = 0;
    action_->start(target);
}

void Repeat::update(float progress)
{
    // Three rounds at progress 0.5 give 1.5: one round is ended, the next is started and gets 0.5.
    const float rounds = progress * static_cast<float>(times_);
    while (completed_ < times_ && rounds >= static_cast<float>(completed_ + 1)) {
        runToEnd(*action_);
        // The last round is not started again, so the node keeps its final state.
        if (++completed_ < times_)
            action_->start(getTarget());
    }
    if (completed_ < times_ && action_->getDuration() > 0)
        action_->update(rounds - static_cast<float>(completed_));
}

void RepeatForever::start(Node* target)
{
    Action::start(target);
    action_->start(target);
}

void RepeatForever::step(float dt)
{
    action_->step(dt);
    if (!action_->isDone())
        return;

    // The next round gets the time that this one left over, so that a loop does not drift.
    const float leftOver = action_->getElapsed() - action_->getDuration();
    action_->finish();
    action_->start(getTarget());
    action_->step(0);
    action_->step(leftOver);
}

void Speed::start(Node* target)
{
    Action::start(target);
    action_->start(target);
}

TargetedAction::TargetedAction(Node* node, FiniteAction* action)
    : ActionOf(action->getDuration()), node_(node), action_(action)
{
}

void TargetedAction::start(Node* target)
{
    IntervalAction::start(target);
    action_->start(node_);
}

} // namespace engine

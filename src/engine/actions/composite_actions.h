#pragma once

#include "engine/actions/action.h"

#include <vector>

namespace engine {

using ActionList = std::vector<FiniteAction*>;

class DelayTime : public ActionOf<DelayTime, IntervalAction> {
public:
    explicit DelayTime(float duration) : ActionOf(duration) {}
    void update(float /*progress*/) override {}
};

/// One action after another. A long frame skips none: each is run to its end, in order.
class Sequence : public ActionOf<Sequence, IntervalAction> {
public:
    explicit Sequence(const ActionList& actions);
    static Sequence* create(const ActionList& actions) { return make<Sequence>(actions); }

    void start(Node* target) override;
    void update(float progress) override;

private:
    std::vector<Inner<FiniteAction>> actions_;
    std::size_t current_ = 0;
    float currentBegins_ = 0;
    bool currentStarted_ = false;
};

/// Several actions at once, for as long as the longest takes.
class Spawn : public ActionOf<Spawn, IntervalAction> {
public:
    explicit Spawn(const ActionList& actions);
    static Spawn* create(const ActionList& actions) { return make<Spawn>(actions); }

    void start(Node* target) override;
    void update(float progress) override;

private:
    struct Part {
        Inner<FiniteAction> action;
        bool finished = false;
    };

    std::vector<Part> parts_;
};

class Repeat : public ActionOf<Repeat, IntervalAction> {
public:
    Repeat(FiniteAction* action, int times);

    void start(Node* target) override;
    void update(float progress) override;

private:
    Inner<FiniteAction> action_;
    int times_;
    int completed_ = 0;
};

class RepeatForever : public ActionOf<RepeatForever, Action> {
public:
    explicit RepeatForever(IntervalAction* action) : action_(action) {}
    /// The round that it repeats, where it now is.
    const IntervalAction& getInnerAction() const { return *action_; }

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Inner<IntervalAction> action_;
};

/// Runs an action faster or slower, by a factor that can change while it runs.
class Speed : public ActionOf<Speed, Action> {
public:
    Speed(Action* action, float speed) : action_(action), speed_(speed) {}
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void start(Node* target) override;
    void step(float dt) override { action_->step(dt * speed_); }
    bool isDone() const override { return action_->isDone(); }
    void finish() override { action_->finish(); }

private:
    Inner<Action> action_;
    float speed_;
};

/// Runs an action on another node than the one that runs this, and keeps that node alive.
class TargetedAction : public ActionOf<TargetedAction, IntervalAction> {
public:
    TargetedAction(Node* node, FiniteAction* action);

    void start(Node* target) override;
    void update(float progress) override { action_->update(progress); }
    void finish() override { action_->finish(); }

private:
    Ref<Node> node_;
    Inner<FiniteAction> action_;
};

} // namespace engine

#pragma once

#include "engine/core/object.h"

namespace engine {

class Node;

/// Something that a node does over time.
///
/// `Node::runAction` gives it to the action manager. It can also be bound with `start` and stepped
/// by hand. It does not own its target.
class Action : public Object {
public:
    /// A new, pooled action with the same parameters and tag.
    virtual Action* clone() const = 0;

    /// Binds the action and rewinds it. An override calls its base first.
    virtual void start(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Called when the action has run to its end, not when it is stopped early.
    virtual void finish() {}

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    friend class ActionManager;

    Node* target_ = nullptr;
    int tag_ = -1;
    unsigned long lastRound_ = 0;
};

/// An action of known length, which can be a part of a sequence.
class FiniteAction : public Action {
public:
    FiniteAction* clone() const override = 0;
    /// Shows the state at `progress`, from 0 to 1.
    virtual void update(float progress) = 0;
    float getDuration() const { return duration_; }

protected:
    explicit FiniteAction(float duration) : duration_(duration) {}

private:
    float duration_;
};

/// An action that takes time. Its first step reports progress 0 and uses no time; its last reports 1.
class IntervalAction : public FiniteAction {
public:
    IntervalAction* clone() const override = 0;
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= getDuration(); }
    float getElapsed() const { return elapsed_; }

protected:
    /// A duration of 0 becomes the shortest possible one.
    explicit IntervalAction(float duration);

private:
    float elapsed_ = 0;
    bool firstStep_ = true;
};

/// An action that happens once and takes no time.
class InstantAction : public FiniteAction {
public:
    void step(float /*dt*/) final { fire(); }
    void update(float /*progress*/) final { fire(); }
    bool isDone() const final { return true; }

protected:
    InstantAction() : FiniteAction(0) {}
    virtual void fire() = 0;
};

/// Gives an action its `clone` and a `create` that takes its constructor's arguments:
///
///     class Wobble : public ActionOf<Wobble, IntervalAction> {
///     public:
///         Wobble(float duration, float reach) : ActionOf(duration), reach_(reach) {}
template <class Self, class Base>
class ActionOf : public Base {
public:
    template <class... Args>
    static Self* create(Args&&... args)
    {
        return make<Self>(std::forward<Args>(args)...);
    }

    Base* clone() const override { return make<Self>(static_cast<const Self&>(*this)); }

protected:
    template <class... Args>
    explicit ActionOf(Args... args) : Base(args...)
    {
    }
};

/// An action owned by another one. Copying the owner clones it.
template <class T>
class Inner : public Ref<T> {
public:
    Inner(T* action) : Ref<T>(action) {}
    Inner(const Inner& other) : Ref<T>(static_cast<T*>(other->clone())) {}
    Inner(Inner&&) noexcept = default;
};

/// Sets an action's tag, within an expression.
template <class T>
T* tagged(int tag, T* action)
{
    action->setTag(tag);
    return action;
}

} // namespace engine

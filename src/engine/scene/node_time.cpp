/*
 * Runs a node's actions and schedules. The node holds its actions, oldest first, and tells the
 * action manager when it gains one, has none left or is paused; schedules go straight to the
 * scheduler. Both begin paused on a node that is not running.
 */
#include "engine/scene/node.h"

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/scene/stage.h"

namespace engine {

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    if (!actionManager_)
        actionManager_ = &Stage::get().getActionManager();
    // Only the first action sets the pause state afresh. A later one joins the state the node is
    // in, so that adding it to a paused node does not wake the others.
    if (actions_.empty())
        setActionsPaused(!running_);
    actions_.emplace_back(action);
    actionManager_->enlist(*this, *action);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action)
{
    std::erase(actions_, action);
    if (actions_.empty() && actionManager_)
        actionManager_->noteIdle(*this);
}

void Node::stopActionByTag(int tag)
{
    // Without a match this passes null, which equals no entry, as `runAction` turns null away.
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions()
{
    actions_.clear();
    if (actionManager_)
        actionManager_->noteIdle(*this);
}

Action* Node::getActionByTag(int tag) const
{
    for (Action* action : actions_) {
        if (action->getTag() == tag)
            return action;
    }
    return nullptr;
}

void Node::setActionManager(ActionManager* manager)
{
    if (manager == actionManager_)
        return;
    stopAllActions();
    // The old manager must let go of the node before the pointer changes, as the node's index
    // refers to a place in that manager's list.
    if (listedForActions_)
        actionManager_->forget(*this);
    actionManager_ = manager;
}

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler == getScheduler())
        return;
    unscheduleAll();
    scheduler_ = scheduler;
}

Scheduler* Node::getScheduler() const
{
    // The stage's scheduler is looked up each time and not stored, unlike the action manager,
    // which `runAction` keeps.
    return scheduler_ ? scheduler_.get() : &Stage::get().getScheduler();
}

void Node::scheduleUpdate(int priority)
{
    getScheduler()->scheduleUpdate(*this, priority, !running_);
}

void Node::schedule(std::string_view name, Timer::Callback callback, Timing timing)
{
    getScheduler()->schedule(*this, name, std::move(callback), timing, !running_);
}

void Node::scheduleOnce(std::string_view name, Timer::Callback callback, float delay)
{
    schedule(name, std::move(callback), Timing::once(delay));
}

void Node::setActionsPaused(bool paused)
{
    actionsPaused_ = paused;
    if (listedForActions_)
        actionManager_->notePaused(*this);
}

void Node::pause()
{
    setActionsPaused(true);
    setSchedulesPaused(true);
}

void Node::resume()
{
    setActionsPaused(false);
    setSchedulesPaused(false);
}

} // namespace engine

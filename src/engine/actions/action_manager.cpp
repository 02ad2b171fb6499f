#include "engine/actions/action_manager.h"

#include "engine/actions/action.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void ActionManager::update(float dt)
{
    ++round_;
    // By index, because actions enlist further nodes.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i];
        if (!node || node->actionsPaused_)
            continue;
        const Ref<Node> keepAlive = node;
        stepActionsOf(*node, dt);
    }
    // Walking every node each frame would cost as much as the waiting ones, of which a long course has many.
    if (!mayHaveLeft_)
        return;
    mayHaveLeft_ = false;
    std::erase_if(nodes_, [](Node* node) {
        if (node && node->actions_.empty())
            node->listedForActions_ = false;
        return !node || !node->listedForActions_;
    });
}

void ActionManager::noteIdle(const Node& node)
{
    mayHaveLeft_ = mayHaveLeft_ || node.listedForActions_;
}

// Any step may change the list, so each looks anew for the oldest action that has not had its turn.
void ActionManager::stepActionsOf(Node& node, float dt)
{
    const auto& actions = node.actions_;
    const auto isWaiting = [this](const auto& action) { return action->lastRound_ != round_; };
    for (;;) {
        const auto next = std::find_if(actions.begin(), actions.end(), isWaiting);
        if (next == actions.end())
            return;
        const Ref<Action> action = *next;
        action->lastRound_ = round_;
        action->step(dt);
        if (action->isDone() && std::find(actions.begin(), actions.end(), action) != actions.end()) {
            action->finish();
            node.stopAction(action);
        }
    }
}

void ActionManager::enlist(Node& node, Action& newAction)
{
    newAction.lastRound_ = 0;
    if (!node.listedForActions_)
        nodes_.push_back(&node);
    node.listedForActions_ = true;
}

void ActionManager::forget(Node& node)
{
    std::replace(nodes_.begin(), nodes_.end(), &node, static_cast<Node*>(nullptr));
    node.listedForActions_ = false;
    mayHaveLeft_ = true;
}

} // namespace engine

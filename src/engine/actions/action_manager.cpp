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
        const auto [node, isPaused] = nodes_[i];
        if (!node || isPaused)
            continue;
        const Ref<Node> keepAlive = node;
        stepActionsOf(*node, dt);
    }
    // Walking every node each frame would cost as much as the waiting ones, of which a long course has many.
    if (!mayHaveLeft_)
        return;
    mayHaveLeft_ = false;
    std::erase_if(nodes_, [](const Listed& listed) {
        Node* node = listed.node;
        if (node && node->actions_.empty())
            node->listedForActions_ = false;
        return !node || !node->listedForActions_;
    });
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        nodes_[i].node->actionsIndex_ = i;
}

void ActionManager::noteIdle(const Node& node)
{
    mayHaveLeft_ = mayHaveLeft_ || node.listedForActions_;
}

void ActionManager::notePaused(const Node& node)
{
    nodes_[node.actionsIndex_].isPaused = node.actionsPaused_;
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
    if (!node.listedForActions_) {
        node.actionsIndex_ = nodes_.size();
        nodes_.push_back({&node, node.actionsPaused_});
    }
    node.listedForActions_ = true;
}

void ActionManager::forget(Node& node)
{
    if (node.listedForActions_)
        nodes_[node.actionsIndex_].node = nullptr;
    node.listedForActions_ = false;
    mayHaveLeft_ = true;
}

} // namespace engine

#pragma once

#include "engine/core/scheduler.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the actions of its nodes: the nodes in the order in which they began to act, and each
/// node's actions oldest first. An action started during a round takes its first step in that round,
/// unless its node has had its turn.
class ActionManager : public Schedulable {
public:
    static ActionManager* create() { return make<ActionManager>(); }

    void update(float dt) override;

private:
    friend class Node;

    void enlist(Node& node, Action& newAction);
    void forget(Node& node);
    /// The node has no action left.
    void noteIdle(const Node& node);
    /// The node's actions have been paused or resumed.
    void notePaused(const Node& node);
    void stepActionsOf(Node& node, float dt);

    struct Listed {
        Node* node; ///< A node that has gone leaves a null until the round is over.
        /// A copy of the node's own, so that the round need not touch the nodes that wait.
        bool isPaused;
    };
    std::vector<Listed> nodes_;
    /// Whether a node has gone or run out of actions since the list was last cleared of those.
    bool mayHaveLeft_ = false;
    unsigned long round_ = 0;
};

} // namespace engine

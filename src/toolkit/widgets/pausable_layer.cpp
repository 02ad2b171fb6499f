/*
 * Pauses or resumes a subtree node by node, with one shared walk that receives the Node method to
 * call.
 */
#include "toolkit/widgets/pausable_layer.h"

#include "toolkit/subtree.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

void applyToSubtree(Node* root, PausableLayer::Exceptions exceptions, void (Node::*change)())
{
    forEachInSubtree(root, [&](Node& node) {
        // Nodes are matched by address. Skipping one only omits the call on it, and the walk goes
        // on.
        if (std::find(exceptions.begin(), exceptions.end(), &node) == exceptions.end())
            (node.*change)();
    });
}

} // namespace

void PausableLayer::pauseAllChildren(Node* node, Exceptions exceptions)
{
    applyToSubtree(node, exceptions, &Node::pause);
}

void PausableLayer::resumeAllChildren(Node* node, Exceptions exceptions)
{
    applyToSubtree(node, exceptions, &Node::resume);
}

} // namespace kart

/*
 * Passes start and progress on to an inner action of the same duration, then removes the node.
 */
#include "toolkit/actions/remove_self_at_last.h"

#include "engine/scene/node.h"

using namespace engine;

namespace kart {

RemoveSelfAtLast::RemoveSelfAtLast(FiniteAction* inner, bool withCleanup)
    : ActionOf(inner->getDuration()), inner_(inner), withCleanup_(withCleanup)
{
}

RemoveSelfAtLast* RemoveSelfAtLast::action(FiniteAction* inner, bool withCleanup)
{
    return create(inner, withCleanup);
}

void RemoveSelfAtLast::start(Node* target)
{
    IntervalAction::start(target);
    inner_->start(target);
}

void RemoveSelfAtLast::update(float progress)
{
    // The inner action goes first, so its final state is applied while the node still has its
    // parent.
    inner_->update(progress);
    if (progress >= 1)
        getTarget()->removeFromParent(withCleanup_);
}

} // namespace kart

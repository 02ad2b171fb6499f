#include "toolkit/widgets/dialog.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"

using namespace engine;

namespace kart {
namespace {

Sequence* sequenceOfThoseGiven(ActionList actions)
{
    std::erase(actions, nullptr);
    return Sequence::create(actions);
}

} // namespace

void Dialog::beginShow(FiniteAction* entry)
{
    showing_ = true;
    // First, so that a delegate which pauses everything that is running does not pause the entry too.
    reportShow();
    setInputEnabled(false);
    runAction(sequenceOfThoseGiven({Show::create(), entry, CallFunc::create([this] { showFinished(); })}));
}

void Dialog::showFinished()
{
    isShowFinished_ = true;
    setInputEnabled(true);
}

void Dialog::dismiss()
{
    if (canDismiss())
        beginDismiss();
}

void Dialog::beginDismiss(FiniteAction* exit)
{
    setInputEnabled(false);
    runAction(sequenceOfThoseGiven({exit, Hide::create(), CallFunc::create([this] { dismissFinished(); })}));
}

void Dialog::dismissFinished()
{
    showing_ = false;
    reportDismissal();
}

} // namespace kart

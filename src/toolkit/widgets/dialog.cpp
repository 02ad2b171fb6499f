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
    setInputEnabled(false);
    runAction(sequenceOfThoseGiven({Show::create(), entry, CallFunc::create([this] { showFinished(); })}));
}

void Dialog::showFinished()
{
    isShowFinished_ = true;
    setInputEnabled(true);
}

void Dialog::beginDismiss(FiniteAction* exit)
{
    setInputEnabled(false);
    runAction(sequenceOfThoseGiven({exit, Hide::create(), CallFunc::create([this] { dismissFinished(); })}));
}

} // namespace kart

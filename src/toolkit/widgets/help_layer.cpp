#include "toolkit/widgets/help_layer.h"

#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"

using namespace engine;

namespace kart {

HelpLayer* HelpLayer::create(Node* content, bool addDimmer)
{
    return makeWithInit<HelpLayer>(content, addDimmer);
}

bool HelpLayer::init(Node* content, bool addDimmer)
{
    if (addDimmer)
        addChild(ColorLayer::create({0, 0, 0, 127}));
    addChild(content);
    setVisible(false);
    return true;
}

void HelpLayer::show()
{
    isShowing_ = true;
    if (delegate_)
        delegate_->onHelpLayerMenuShow(this);
    runAction(Sequence::create({Show::create(), CallFunc::create([this] { finishShow(); })}));
    setInputEnabled(false);
}

void HelpLayer::finishShow()
{
    isShowFinished_ = true;
    setInputEnabled(true);
}

void HelpLayer::dismiss()
{
    if (!isShowing_ || !isShowFinished_)
        return;
    setInputEnabled(false);
    runAction(Sequence::create({Hide::create(), CallFunc::create([this] { finishDismiss(); })}));
}

void HelpLayer::finishDismiss()
{
    isShowing_ = false;
    if (delegate_)
        delegate_->onHelpLayerMenuDismiss(this);
}

void HelpLayer::setInputEnabled(bool enabled)
{
    setBackKeyEnabled(enabled);
    setTouchEnabled(enabled);
}

} // namespace kart

#include "toolkit/widgets/help_layer.h"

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
    beginShow();
    if (delegate_)
        delegate_->onHelpLayerMenuShow(this);
}

void HelpLayer::dismiss()
{
    if (canDismiss())
        beginDismiss();
}

void HelpLayer::dismissFinished()
{
    Dialog::dismissFinished();
    if (delegate_)
        delegate_->onHelpLayerMenuDismiss(this);
}

void HelpLayer::setInputEnabled(bool enabled)
{
    Dialog::setInputEnabled(enabled);
    setTouchEnabled(enabled);
}

} // namespace kart

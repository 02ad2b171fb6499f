/*
 * Stacks the help content on an optional half-transparent black layer, and passes the dialog's
 * show and dismissal reports on to a delegate, if one is set.
 */
#include "toolkit/widgets/help_layer.h"

#include "engine/render/color_layer.h"
#include "engine/scene/stage.h"
#include "toolkit/layout.h"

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
    // Added after the dimmer, so that it is drawn on top of it.
    addChild(content);
    setVisible(false);
    return true;
}

void HelpLayer::reportShow()
{
    if (delegate_)
        delegate_->onHelpLayerMenuShow(this);
}

void HelpLayer::reportDismissal()
{
    if (delegate_)
        delegate_->onHelpLayerMenuDismiss(this);
}

void HelpLayer::setInputEnabled(bool enabled)
{
    Dialog::setInputEnabled(enabled);
    // Touches must follow the dialog's input switch, because the end of a touch is what dismisses
    // the layer.
    setTouchEnabled(enabled);
}

Sprite* createHelpPage(std::string_view file)
{
    Sprite* page = Sprite::createFromFile(file);
    page->setPosition(winSize().center() - xys(0, 60));
    return page;
}

} // namespace kart

/*
 * Builds a one-item menu from a normal and a pressed picture that share scale, depth and position.
 * setOffered() switches the menu and its normal picture together, because hiding the menu alone
 * does not cover a picture drawn in the batch.
 */
#include "scene/menus/corner_button.h"

#include "engine/render/sprite.h"
#include "scene/overlays.h"
#include "toolkit/widgets/image_button.h"
#include "toolkit/widgets/menu_item_sprite_renderer_batch_node.h"

using namespace engine;

namespace kart {

CornerButton::CornerButton(std::string_view frameName, Point position, SpriteBatch* batch,
                           std::function<void()> onPress)
{
    Sprite* normal = Sprite::createFromFrameName(frameName);
    // Copied before the opacity is set, so only the normal picture is made translucent here.
    Sprite* pressed = createPressedCopy(*normal);
    normal->setOpacity(controlsOpacity);
    for (Sprite* picture : {normal, pressed}) {
        picture->setScale(0.8F);
        picture->setVertexZ(controlsDepth);
        picture->setPosition(position);
    }

    // The action is called without a check, so onPress must not be empty.
    const auto callback = [action = std::move(onPress)](MenuItem*) { action(); };
    item_ = MenuItemSpriteRendererBatchNode::create(normal, pressed, callback, batch);
    addChild(item_);
    Node::setPosition(position);
}

void CornerButton::setOffered(bool offered)
{
    // A finger that rests on the button would bring its picture back when it is lifted.
    setTouchEnabled(offered);
    setVisible(offered);
    setEnabled(offered);
    item_->getNormalImage()->setVisible(offered);
}

} // namespace kart

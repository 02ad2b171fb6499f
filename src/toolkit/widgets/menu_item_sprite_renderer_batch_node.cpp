/*
 * Creates a menu item that hands its pictures to a sprite batch by overriding attachImage.
 */
#include "toolkit/widgets/menu_item_sprite_renderer_batch_node.h"

#include "engine/render/sprite_batch.h"

using namespace engine;

namespace kart {

MenuItemSpriteRendererBatchNode* MenuItemSpriteRendererBatchNode::create(Node* normal, Node* selected,
                                                                         Node* disabled, Callback callback,
                                                                         SpriteBatch* batch)
{
    // The batch goes in through the constructor, so that attachImage can already use it when init
    // receives the pictures.
    auto* item = make<MenuItemSpriteRendererBatchNode>(batch);
    return item->init(normal, selected, disabled, std::move(callback)) ? item : nullptr;
}

MenuItemSpriteRendererBatchNode*
MenuItemSpriteRendererBatchNode::create(Node* normal, Node* selected, Callback callback, SpriteBatch* batch)
{
    return create(normal, selected, nullptr, std::move(callback), batch);
}

void MenuItemSpriteRendererBatchNode::attachImage(Node& image, int tag)
{
    batch_->addChild(&image, 0, tag);
    // Centres the anchor, so the position that the caller gives a picture is that of its middle.
    image.setAnchorPoint({0.5F, 0.5F});
}

} // namespace kart

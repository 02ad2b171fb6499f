#pragma once

#include "engine/ui/menu_item.h"

namespace engine {
class SpriteBatch;
}

namespace kart {

/// A button whose pictures live in a sprite batch instead of under the item, so that they are drawn
/// together with the batch's other sprites. The caller places the pictures, and keeps the batch alive.
class MenuItemSpriteRendererBatchNode : public engine::MenuItemSprite {
public:
    /// Null without a normal picture.
    static MenuItemSpriteRendererBatchNode* create(Node* normal, Node* selected, Node* disabled,
                                                   Callback callback, engine::SpriteBatch* batch);
    static MenuItemSpriteRendererBatchNode* create(Node* normal, Node* selected, Callback callback,
                                                   engine::SpriteBatch* batch);

    explicit MenuItemSpriteRendererBatchNode(engine::SpriteBatch* batch) : batch_(batch) {}

private:
    void attachImage(Node& image, int tag) override;

    engine::SpriteBatch* batch_;
};

} // namespace kart

/*
 * Previews a part by painting the whole kart black in its normal parts and then dressing the
 * matching sprites with the given item in their true colours.
 */
#include "screens/parts/shop_item_view.h"

#include "save/player_status.h"

using namespace engine;

namespace kart {

ShopItemView::ShopItemView() : driverSprite_(Sprite::createFromFrameName(driverFrameName))
{
    driverSprite_->setColor(colors::black);
    addChild(driverSprite_);
    parts_.createBeside(driverSprite_);
    showSilhouette();
}

void ShopItemView::updateView(const Item& item)
{
    // Puts back the normal part that the previous item replaced, so that just one item is in
    // colour.
    showSilhouette();
    for (const KartPart part : allKartParts) {
        // Goes on after a match, so kart parts that share a category are all dressed.
        if (categoryOf(part) == item.category)
            dress(part, item, colors::white);
    }
}

void ShopItemView::showSilhouette()
{
    const ItemDictionary& catalogue = PlayerStatus::getInstance()->getCategoryDict();
    for (const KartPart part : allKartParts) {
        // The entry at index 0 of a category serves as its normal part; at() throws if there is
        // none.
        const Item& normalItem = catalogue.at(categoryOf(part)).at(0);
        dress(part, normalItem, colors::black);
    }
}

void ShopItemView::dress(KartPart part, const Item& item, Color color)
{
    Sprite* sprite = parts_[part];
    sprite->stopAllActions();
    sprite->setColor(color);
    sprite->setZOrder(zOrderOf(part));
    applyPartSprites(part, sprite, driverSprite_->getBoundingBox(), item.itemCode, KartSize::Full);
}

} // namespace kart

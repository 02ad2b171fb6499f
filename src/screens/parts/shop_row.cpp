/*
 * Adds to a part's row a plate at the right that tells whether the part can be bought, is locked
 * or is already owned. The show methods each build their plate and pass it through setPlate(),
 * which keeps one plate at a time, so a row can be switched to another state by calling another of
 * them. The grey states also dim the caption.
 */
#include "screens/parts/shop_row.h"

#include "engine/render/nine_slice_sprite.h"
#include "save/item_catalogue.h"
#include "screens/screen_kit.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

constexpr const char* buyFrame = "upgrade_btn_buy.png";
constexpr int lowestFiveDigitPrice = 10000;

Node* createPlate(std::string_view frameName, Color tint)
{
    const float height = sizeOfFrame(frameName).height;
    Node* plate = createStretched(frameName, {xs(100), 0, xs(120), height}, {xs(240), height});
    plate->setColor(tint);
    return plate;
}

/// A spot at half a node's height, `share` of the way across it.
Point across(const Node& node, float share)
{
    return {node.getContentSize().width * share, node.getContentSize().height / 2};
}

} // namespace

ShopRow::ShopRow(const Item& item, Size size) : PartRow(item, size, 0.95F) {}

void ShopRow::setPlate(Node* plate)
{
    // Takes the old plate away along with the button, price or lock on it; there is none on the
    // first call.
    if (plate_)
        plate_->removeFromParent();
    plate_ = place(panel(), plate, across(panel(), 0.755F));
}

void ShopRow::showBuyButton(std::function<void(ShopRow&)> onPressed)
{
    MenuItem* button =
        MenuItemSprite::create(createPlate(buyFrame, colors::white), createPlate(buyFrame, pressedTint),
                               [this, onPressed = std::move(onPressed)](MenuItem*) { onPressed(*this); });
    setPlate(Menu::create({button}));

    const int price = getItem().price;
    ScoreLabel* label =
        place(*button, createNumber(price, "number.png", '.', 12), across(*button, 0.9F), anchor::right);
    // Longer prices are squeezed in width alone: 9999 is drawn at 0.45 and 10000 at 0.375, both at
    // the same height.
    label->setScaleX(price < lowestFiveDigitPrice ? 0.45F : 0.375F);
    label->setScaleY(0.45F);
}

Node& ShopRow::showGreyPlate(std::string_view frameName)
{
    // showBuyButton() does not set this tint back, so the caption stays dimmed once a row has been
    // grey.
    tintCaption(pressedTint);
    setPlate(createPlate(frameName, pressedTint));
    // The reference is good until the next setPlate(), which removes this plate.
    return *plate_;
}

void ShopRow::showLock()
{
    Node& plate = showGreyPlate("btn_upgrade_lock.png");
    // The lock, the unit and the level form a chain, each placed after the one before, so moving
    // the lock moves all three.
    const Sprite* lock = placeFrame(plate, "shop_lock.png", across(plate, 0) + xys(25, 0), anchor::left);
    const Sprite* unit = placeFrameAfter(*lock, "count_number_shop_lock_unit.png", 0, anchor::left);
    addRequiredLevel(*unit, getItem().level, anchor::left)->setScaleX(0.75F);
}

void ShopRow::showOwned()
{
    // Uses the buy button's frame, but as a plain picture without a menu, so it cannot be pressed;
    // a bar stands on it instead of a price.
    Node& plate = showGreyPlate(buyFrame);
    placeFrame(plate, "bar.png", across(plate, 0.65F))->setScaleX(0.65F);
}

} // namespace kart

/*
 * Fills the shared parts screen with the shop's boards and previews, and takes a purchase from the
 * press to the spent coins. createItemCell picks each row's plate; a buy button reaches buyMenu,
 * which selects the row and either reports too few coins or keeps the row in pendingCell_ and
 * asks. The answer returns through onPopupMenuClickMenu, which tells the popups apart by pointer
 * and hands the kept row to purchaseItem.
 */
#include "screens/parts/shop_scene.h"

#include "app/sound.h"
#include "engine/render/color_layer.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "race/developer_options.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "screens/parts/garage_scene.h"
#include "screens/parts/shop_item_view.h"
#include "screens/parts/shop_parameter_view.h"
#include "screens/parts/shop_row.h"
#include "screens/screen_kit.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

constexpr const char* tooFewCoinsText = "所持コインが足りません。";
constexpr const char* firstPurchaseText =
    "パーツを購入しました。さっそくガレージに行って装着してみましょう！";

std::string questionFor(const Item& item)
{
    return "「" + std::string(item.name) + "」を購入しますか？";
}

} // namespace

Scene* ShopScene::scene()
{
    return Scene::createWith(make<ShopScene>());
}

ShopScene::ShopScene()
    : PartsScene({.backgroundFile = "shop_backimage.png",
                  .helpFile = "help_game_shop.png",
                  .titleFrame = "shop_title.png",
                  .tabFrame = "shop_tab.png",
                  .accent = colors::red,
                  .otherScreenButton = "btn_garage.png",
                  .makeOtherScreen = GarageScene::scene})
{
}

// Leaves out a part whose code has "normal" anywhere in it, not just at its start.
bool ShopScene::isListed(const Item& item) const
{
    return std::string_view(item.itemCode).find("normal") == std::string_view::npos;
}

void ShopScene::addContent(Point titleCorner)
{
    confirmPopup_ = addPopup<Popup>({xs(400), ys(325)});
    messagePopup_ = addPopup<PopupYesButtonOnly>({xs(400), ys(400)});
    garageNotePopup_ = addPopup<PopupYesButtonOnly>({xs(450), ys(400)});

    Sprite* levelBoard =
        placeFrame(*this, "bg_shop_parameter.png", titleCorner - xys(330, 0), anchor::bottomLeft);
    addPlayerLevel(*levelBoard, progress::getPlayerLevel());

    const Point tabsCorner = titleCorner - xys(320, 75);
    const Size tabs = addTabs(tabsCorner, ScrollDirection::Horizontal, 4.5F);
    addItemTables({tabsCorner - xys(0, 355), {tabs.width - xs(60.5F), ys(355)}}, 0);

    // The coin board comes first because the preview panel takes its width and position from the
    // board's box.
    addPreviews(addCoinBoard(titleCorner + xys(230, -15)));
}

Rect ShopScene::addCoinBoard(Point topLeft)
{
    constexpr const char* frameName = "up_bg2.png";
    const Size frame = sizeOfFrame(frameName);
    const Size size{xs(390), frame.height};
    Node* board = createStretched(frameName, {frame.width / 2, 0, xs(10), frame.height}, size);
    place(*this, board, topLeft, anchor::topLeft);

    const Sprite* caption =
        placeFrame(*board, "up_txt_possession_coin.png", {xs(25), size.height / 2}, anchor::left);
    placeFrameAfter(*caption, "up_symbol_possession_coin.png", xs(10), anchor::left);
    coinLabel_ =
        place(*board, ScoreLabel::create("number.png"), {size.width - xs(20), ys(30)}, anchor::right);
    coinLabel_->setScale(0.45F);
    coinLabel_->update(progress::getCoins());
    return board->getBoundingBox();
}

void ShopScene::addPreviews(const Rect& coinBoard)
{
    const Size size{coinBoard.size.width, ys(340)};
    Node* panel =
        place(*this, ColorLayer::create(shade, size), coinBoard.origin - Point{0, size.height + ys(10)});

    constexpr const char* frameName = "up_bg1.png";
    const Size windowSize{xs(350), ys(200)};
    Node* window =
        createStretched(frameName, {sizeOfFrame(frameName).center(), {xs(10), ys(10)}}, windowSize);
    window->setOpacity(89);
    // Keeps the window's opacity of 89 out of 255, about 35 percent, from passing on to the item
    // view placed in it.
    window->setCascadeOpacityEnabled(false);
    place(*panel, window, {size.width * 0.5F, size.height * 0.95F}, anchor::top);

    shopItemView_ = place(*window, make<ShopItemView>(), {windowSize.width * 0.5F, windowSize.height * 0.6F});
    // The window hangs from its top, so its y is the upper edge; 250 below that is 50 below the
    // lower edge of a window 200 high.
    shopParameterView_ =
        place(*panel, make<ShopParameterView>(), {xs(12.5F), window->getPositionY() - ys(250)});
}

PartRow* ShopScene::createItemCell(const Item& item, Size size)
{
    auto* row = make<ShopRow>(item, size);
    // Ownership is asked before level, so an owned part above the player's level shows as owned,
    // not locked. A part of level 20 is locked at 19 and on sale at 20, unless isUnLockMode lifts
    // the limit.
    if (PlayerStatus::getInstance()->owns(item))
        row->showOwned();
    else if (progress::getPlayerLevel() < item.level && !isUnLockMode)
        row->showLock();
    else
        row->showBuyButton([this](ShopRow& pressed) { buyMenu(pressed); });
    return row;
}

void ShopScene::itemTouched(PartRow& row)
{
    for (PartRow* other : getRows())
        other->setSelected(other == &row);

    const Item& item = row.getItem();
    if (!PlayerStatus::getInstance()->owns(item))
        showDescription(*messagePopup_, item);
    shopItemView_->updateView(item);
    shopParameterView_->updateView(item);
}

void ShopScene::buyMenu(ShopRow& row)
{
    playButtonSound();
    itemTouched(row);
    // Coins equal to the price are enough: 500 pay for a part of 500.
    if (progress::getCoins() < row.getItem().price) {
        showText(*messagePopup_, tooFewCoinsText, {xs(485), ys(275)});
        return;
    }

    pendingCell_ = &row;
    const std::string question = questionFor(row.getItem());
    // size() counts bytes, not characters. In UTF-8 a Japanese character takes three, so it widens
    // the popup by three times xs(8), and a plain Latin letter by one.
    const float width = static_cast<float>(question.size()) * xs(8);
    showText(*confirmPopup_, question, {width, confirmPopup_->getPopupSize().height});
}

void ShopScene::onPopupMenuClickMenu(Popup* popup, PopupMenuTag tag)
{
    playButtonSound();
    // Closed before the answer is acted on, so the note that purchaseItem may open comes after. A
    // yes on messagePopup_ matches neither branch below and just closes it.
    popup->dismiss();
    if (tag == PopupMenuTag::No)
        return;
    if (popup == confirmPopup_)
        purchaseItem(*pendingCell_);
    else if (popup == garageNotePopup_)
        fadeTo(GarageScene::scene());
}

void ShopScene::purchaseItem(ShopRow& row)
{
    // A refused purchase leaves the label and the plate as they were, and does not get as far as
    // asking for the first-purchase note.
    if (!PlayerStatus::getInstance()->purchase(row.getItem()))
        return;
    Sound::getInstance()->effect(EffectName::Buy);
    coinLabel_->update(progress::getCoins());
    row.showOwned();

    if (progress::takeFirstBuy())
        showText(*garageNotePopup_, firstPurchaseText, garageNotePopup_->getPopupSize());
}

} // namespace kart

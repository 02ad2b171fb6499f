/*
 * Builds the common screen after the fade and decides which layer may take input.
 * onEnterTransitionDidFinish() reads the status, lists the parts and then has the subclass add its
 * content. From then on, showing or dismissing the help page or a popup reports back here as their
 * delegate, and giveInputToTopmost() works out again who is covered. The dialogs' own state is the
 * source for that; no separate flag is kept.
 */
#include "screens/parts/parts_scene.h"

#include "app/sound.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "save/player_status.h"
#include "screens/screen_kit.h"
#include "screens/selection/course_selection_scene.h"
#include "toolkit/layout.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr int popupZOrder = 9999;
constexpr int helpZOrder = 9999999;

} // namespace

void PartsScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    PlayerStatus::getInstance()->readKartStatus();
    // The steps depend on each other. The pages must be filled before addContent() loads the
    // tables from them, and selectTab() needs the tab image and the table of each page, which
    // addContent() creates.
    listItems();

    addHelp();
    addBackground();
    const Sprite* title = placeFrame(*this, style_.titleFrame, winSize().center() + xys(0, 220), anchor::top);
    addTopButtons();
    addContent(spotOf(*title, anchor::bottomLeft));
    selectTab(0);
    setBackKeyEnabled(true);
}

void PartsScene::addBackground()
{
    Texture* texture = TextureCache::get().load(style_.backgroundFile);
    texture->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    // The sprite's rectangle is as large as the window, so the repeating wrap tiles a smaller
    // picture across it.
    place(*this, Sprite::createFromTexture(texture, {{}, winSize()}), winSize().center());
}

void PartsScene::addTopButtons()
{
    addTopMenu(*this,
               {createClickingButton("btn_help_2.png", [this] { helpLayer_->show(); }),
                createClickingButton(style_.otherScreenButton, [this] { fadeTo(style_.makeOtherScreen()); }),
                createClickingButton("upgrade_btn_back.png", [this] { onBackKey(); })});
}

void PartsScene::addHelp()
{
    helpLayer_ = HelpLayer::create(createHelpPage(style_.helpFile), true);
    helpLayer_->setDelegate(this);
    addChild(helpLayer_, helpZOrder);
}

void PartsScene::adoptPopup(Popup& popup, Size size)
{
    popup.init(size, winSize().center());
    popup.setDelegate(this);
    addChild(&popup, popupZOrder);
    // Put in front, so that the list runs from the topmost popup down, as giveInputToTopmost()
    // expects.
    popups_.insert(popups_.begin(), &popup);
}

void PartsScene::onBackKey()
{
    fadeTo(CourseSelectionScene::scene());
}

void PartsScene::showText(Popup& popup, std::string_view text, Size size)
{
    popup.show();
    popup.setPopupSize(size);
    popup.setDescription(text);
}

void PartsScene::showDescription(Popup& popup, const Item& item)
{
    // A part without a description leaves the popup as it is.
    if (item.description)
        showText(popup, item.description, {xs(500), ys(400)});
}

bool PartsScene::isDialogShowing() const
{
    return helpLayer_->isShowing() || std::ranges::any_of(popups_, &Popup::isShowing);
}

void PartsScene::giveInputToTopmost()
{
    setBackKeyEnabled(!isDialogShowing());
    setEnableAllMenu(this, !isDialogShowing());

    // Last, because the popups' own menus have just been switched along with the rest.
    bool isCovered = helpLayer_->isShowing();
    // Walks from the top down, and whatever lies below a shown dialog counts as covered. With the
    // help page hidden and two popups shown, the first stays open to input and the second is
    // covered; with the help page shown, both are.
    for (Popup* popup : popups_) {
        popup->setCovered(isCovered);
        isCovered = isCovered || popup->isShowing();
    }
}

void PartsScene::onHelpLayerMenuDismiss(HelpLayer* /*layer*/)
{
    playButtonSound();
    giveInputToTopmost();
}

} // namespace kart

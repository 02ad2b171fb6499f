/*
 * Builds a dialog from a dimmer, a shaded fill clipped to the board's shape, and the board with
 * its text and buttons. init() creates the parts and then sizes and places them, so the setters
 * may be used only after it. The fill is not a child of the board, which is why each change of
 * size or position has to be applied to both. Showing, dismissing and button presses are passed to
 * the delegate, if there is one. Input depends on two separate flags, what the dialog wants and
 * whether it is covered.
 */
#include "screens/parts/popup.h"

#include "engine/render/clipping_node.h"
#include "engine/render/gradient_layer.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/text_label.h"
#include "engine/scene/stage.h"
#include "screens/screen_kit.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"

using namespace engine;

namespace kart {
namespace {

constexpr Rgba fillTop{255, 255, 255, 255};
constexpr Rgba fillBottom{186, 186, 186, 255};
/// How much narrower and lower than the board its inside is.
constexpr float rim = 15;

Node* createBoardPicture()
{
    return NineSliceSprite::createFromFrameName("board_popup.png", {xs(40), ys(40), xs(10), ys(10)});
}

Size innerSizeOf(Size popupSize)
{
    return {popupSize.width - xs(rim), popupSize.height - ys(rim)};
}

} // namespace

bool Popup::init(Size size, Point position)
{
    addChild(ColorLayer::create(dimmerColor, winSize() * 1.5F));
    // The fill is added before the board, so that the board's frame, text and buttons are drawn
    // over it. Both must exist before setPopupSize(), which resizes them.
    addFill();
    addBoard();
    setPopupSize(size);
    setPopupPosition(position);
    setVisible(false);
    setInputEnabled(false);
    return true;
}

void Popup::addFill()
{
    Node* stencil = createBoardPicture();
    stencil->setAnchorPoint(anchor::bottomLeft);
    stencil->setPosition(xys(rim, rim) / 2);
    Node* shading = GradientLayer::create(fillTop, fillBottom);
    innerNodes_ = {stencil, shading};

    ClippingNode* clipping = ClippingNode::create(stencil);
    // Lets the shading through only where the stencil picture is not transparent, so the fill
    // follows the outline of the board rather than its rectangle.
    clipping->setAlphaThreshold(0.01F);
    clipping->addChild(shading);
    addChild(clipping);
    clippingNode_ = clipping;
}

void Popup::addBoard()
{
    boardSprite_ = place(*this, createBoardPicture(), {});

    descriptionLabel_ = place(*boardSprite_, TextLabel::create("", "hoge", xs(36)), {}, anchor::top);
    descriptionLabel_->setColor(colors::black);
    descriptionLabel_->setAlignment(TextAlignment::Left);

    // A virtual call that reaches the subclass's buttons because init() runs after construction;
    // from the constructor it would pick the version of this class.
    mainMenu_ = place(*boardSprite_, createMainMenu(), {});
    mainMenu_->alignItemsHorizontally(xs(10));
}

Menu* Popup::createMainMenu()
{
    return Menu::create(
        {createButton("btn_yes_s.png", PopupMenuTag::Yes), createButton("btn_no_s.png", PopupMenuTag::No)});
}

Menu* PopupYesButtonOnly::createMainMenu()
{
    return Menu::create({createButton("btn_yes.png", PopupMenuTag::Yes)});
}

MenuItem* Popup::createButton(std::string_view frameName, PopupMenuTag tag)
{
    return createImageButton(frameName, [this, tag](MenuItem*) {
        // The delegate is looked up at the press, so it may be set after init(), as PartsScene
        // does.
        if (delegate_)
            delegate_->onPopupMenuClickMenu(this, tag);
    });
}

void Popup::setDescription(std::string_view text)
{
    descriptionLabel_->setText(text);
}

void Popup::setPopupSize(Size size)
{
    boardSprite_->setContentSize(size);
    for (Node* node : innerNodes_)
        node->setContentSize(innerSizeOf(size));

    // Takes the height of the first button, so a menu from createMainMenu() must hold at least
    // one.
    const float buttonHeight = mainMenu_->getChildren().front()->getContentSize().height;
    mainMenu_->setPosition({size.width / 2, buttonHeight + ys(5)});
    descriptionLabel_->setDimensions({size.width - xs(50), 0});
    descriptionLabel_->setPosition({size.width / 2 + xs(7.5F), size.height - ys(50)});
    // The position is the board's centre, but the fill is placed from its corner, which moves with
    // the size. A board that grows by 100 in width needs its fill 50 further left.
    setPopupPosition(boardSprite_->getPosition());
}

void Popup::setPopupPosition(Point position)
{
    boardSprite_->setPosition(position);
    clippingNode_->setPosition(position - innerSizeOf(getPopupSize()).center());
}

void Popup::reportShow()
{
    if (delegate_)
        delegate_->onPopupMenuShow(this);
}

void Popup::reportDismissal()
{
    if (delegate_)
        delegate_->onPopupMenuDismiss(this);
}

void Popup::setCovered(bool isCovered)
{
    isCovered_ = isCovered;
    // Applies the last wish again under the new cover. A shown popup gets its input back when
    // uncovered, while a hidden one stays off.
    setInputEnabled(wantsInput_);
}

void Popup::setInputEnabled(bool enabled)
{
    // Keeps the wish itself, not the result, so that a request made while covered takes effect
    // once the cover is gone.
    wantsInput_ = enabled;
    Dialog::setInputEnabled(enabled && !isCovered_);
    mainMenu_->setEnabled(enabled && !isCovered_);
}

} // namespace kart

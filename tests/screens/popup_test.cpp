/*
 * Puts single popups into an empty scene and checks when they open, report and close, and how they
 * lay themselves out. The test is the popup's delegate and appends a word to heard for each
 * callback, so one string shows both which calls came and in what order.
 */
#include "engine/scene/stage.h"
#include "engine/ui/menu_item.h"
#include "screens/parts/popup.h"
#include "screens/screen_fixture.h"
#include "toolkit/layout.h"

using namespace engine;
using namespace kart;

namespace {

class PopupTest : public support::ScreenFixture, public PopupMenuDelegate {
protected:
    template <class T>
    T& addPopup()
    {
        T* popup = make<T>();
        popup->init({xs(400), ys(325)}, winSize().center());
        popup->setDelegate(this);
        session->stage().getRunningScene()->addChild(popup);
        return *popup;
    }

    void onPopupMenuClickMenu(Popup* /*popup*/, PopupMenuTag tag) override
    {
        heard += tag == PopupMenuTag::Yes ? "yes " : "no ";
    }
    void onPopupMenuShow(Popup* /*popup*/) override { heard += "show "; }
    void onPopupMenuDismiss(Popup* /*popup*/) override { heard += "dismiss "; }

    std::string heard;
};

TEST_F(PopupTest, OnlyTheBackKeyOrTheOwnerClosesItAndNotBeforeItHasShown)
{
    Popup& popup = addPopup<Popup>();
    popup.dismiss();
    session->pressBackKey();
    EXPECT_EQ(heard, "");

    popup.show();
    // The popup has only begun to show, so both attempts to close it are ignored. The single
    // dismiss in heard at the end proves that they were not kept for later either.
    popup.dismiss();
    session->pressBackKey();
    EXPECT_TRUE(popup.isShowing());

    go->press("btn_yes_s.png");
    go->press("btn_no_s.png");
    // The buttons only report to the delegate; closing is left to the owner or the back key.
    EXPECT_TRUE(popup.isShowing() && popup.isVisible());
    go->pressBackKey();
    EXPECT_FALSE(popup.isShowing() || popup.isVisible());
    EXPECT_EQ(heard, "show yes no dismiss ");
}

TEST_F(PopupTest, KeepsItsCentreAndItsButtonsInTheMiddleWhenItIsResized)
{
    Popup& popup = addPopup<PopupYesButtonOnly>();
    popup.show();
    // The size changes after the popup is shown, so board, button and text must all be laid out
    // again.
    popup.setPopupSize({xs(500), ys(400)});
    popup.setDescription("パーツを購入しました。さっそくガレージに行って装着してみましょう！");
    session->step();

    const Rect board = popup.getDescriptionLabel()->getParent()->getBoundingBox();
    EXPECT_EQ(board.center(), winSize().center());
    EXPECT_FLOAT_EQ(board.size.width, xs(500));
    EXPECT_EQ(go->getLiveButtons().size(), 1U);
    const MenuItem& button = *go->findButton("btn_yes.png");
    // The button's position is relative to its parent, so its centre is converted before it is
    // compared with the board's.
    EXPECT_FLOAT_EQ(button.convertToWorldSpace(button.getContentSize().center()).x, board.midX());

    const Rect text = popup.getDescriptionLabel()->getBoundingBox();
    EXPECT_LE(text.size.width, xs(450));
    EXPECT_FLOAT_EQ(text.maxY(), ys(400) - ys(50)) << "it hangs from its place below the board's top";
    EXPECT_GT(text.size.height, ys(72)) << "it wraps onto further lines";
}

} // namespace

/*
 * Buys and previews parts in the shop and checks popups, coins, ownership, sounds and what reaches
 * the save. enter sets the level and coins before it opens the scene; a part that should already
 * be owned is purchased before that. A purchase runs from the row's buy button, for some parts
 * through a description, to a question and, the first time, a note that leads to the garage.
 * Several tests break off at one of these stages and check that the shop has its input back.
 */
#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/user_defaults.h"
#include "engine/ui/menu_item.h"
#include "screens/parts/garage_scene.h"
#include "screens/parts/part_row.h"
#include "screens/parts/shop_item_view.h"
#include "screens/parts/shop_parameter_view.h"
#include "screens/parts/shop_scene.h"
#include "screens/screen_fixture.h"
#include "screens/selection/course_selection_scene.h"

using namespace engine;
using namespace kart;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Shop : public support::ScreenFixture {
protected:
    void enter(int level, int coins)
    {
        reachLevel(level);
        // Coins are added, not set, so the amount is exact only on a save that has none yet.
        progress::addCoins(coins);
        open<ShopScene>();
    }

    /// The price or the level that a part's row shows; nothing once it is owned.
    std::vector<std::string> numbersOf(std::string_view code)
    {
        // numbersIn skips hidden labels. With its tab closed, a row would give an empty list and
        // look like an owned part.
        go->openTab(item(code).category);
        return numbersIn(go->findRow(item(code)));
    }
};

TEST_F(Shop, RowsShowAPriceALockOrThatThePartIsOwned)
{
    status().purchase(item("tire1"));
    enter(20, 0);
    EXPECT_EQ(go->findRow(item("normal_tire")), nullptr);
    EXPECT_THAT(numbersOf("tire1"), IsEmpty());
    EXPECT_THAT(numbersOf("tire2"), ElementsAre("3000"));
    // A locked row shows the level it needs, here 30, in place of its price.
    EXPECT_THAT(numbersOf("tire3"), ElementsAre("30"));
    // Neither an owned nor a locked part can be bought, so the navigator finds nothing to press
    // and throws.
    EXPECT_THROW(go->pressBuy(item("tire1")), drive::Stuck);
    EXPECT_THROW(go->pressBuy(item("tire3")), drive::Stuck);
}

TEST_F(Shop, ExactlyThePriceBuysAPartAndOnlyTheFirstPurchaseLeadsToTheGarage)
{
    // Both parts cost 1000, so the coins reach exactly 0 with the second purchase.
    enter(1, 2000);
    go->pressBuy(item("tire1"));
    EXPECT_EQ(popupText(), "「トゲトゲタイヤ」を購入しますか？");
    go->press("btn_no_s.png");
    EXPECT_EQ(progress::getCoins(), 2000);

    go->buy(item("tire1"));
    EXPECT_TRUE(isInSight<GarageScene>());
    EXPECT_THAT(saves.read(UserDefaults::fileName), Not(HasSubstr("isFirstBuy")))
        << "the note's mark waits for the next flush";
    go->press("btn_shop.png");
    go->buy(item("body1"));
    ASSERT_TRUE(isInSight<ShopScene>());
    EXPECT_THAT(numbersOf("body1"), IsEmpty());
    EXPECT_THAT(numbersIn(session->find<ShopScene>()), Contains("00000"));
    // One sound for each completed purchase; the question that was answered with no made none.
    EXPECT_EQ(audio->timesPlayed("Sounds/buy.ogg"), 2);

    restart();
    EXPECT_TRUE(status().owns(item("tire1")) && status().owns(item("body1")));
    EXPECT_EQ(progress::getCoins(), 0);
}

TEST_F(Shop, OneCoinShortOnlyBringsAMessageInPlaceOfTheDescription)
{
    // The part costs 3000.
    enter(20, 2999);
    go->pressBuy(item("bumper1"));
    EXPECT_EQ(popupText(), "所持コインが足りません。");
    go->press("btn_yes.png");
    EXPECT_EQ(popupText(), "");
    EXPECT_FALSE(status().owns(item("bumper1")));
}

TEST_F(Shop, BackKeyOnTheFirstPurchaseNoteGivesTheShopItsInputBack)
{
    enter(1, 1000);
    go->pressBuy(item("tire1"));
    go->press("btn_yes_s.png");
    EXPECT_THAT(popupText(), HasSubstr("ガレージ"));
    EXPECT_EQ(go->getLiveButtons().size(), 1U);

    go->pressBackKey();
    ASSERT_TRUE(isInSight<ShopScene>());
    EXPECT_EQ(popupText(), "");
    // The first part took all 1000 coins, so this brings the message about missing coins. It is
    // confirmed with btn_yes.png and must only close.
    go->pressBuy(item("body1"));
    go->press("btn_yes.png");
    EXPECT_TRUE(isInSight<ShopScene>()) << "a later message does not lead to the garage";
    go->pressBackKey();
    EXPECT_TRUE(isInSight<CourseSelectionScene>());
}

TEST_F(Shop, BackKeyClosesOneDialogAtATimeFromTheTop)
{
    enter(20, 3000);
    // The description opens on top of the question, so the back key uncovers the question before
    // it closes that too.
    go->pressBuy(item("bumper1"));
    EXPECT_EQ(popupText(), item("bumper1").description);
    go->pressBackKey();
    EXPECT_THAT(popupText(), HasSubstr("購入しますか"));
    go->pressBackKey();
    EXPECT_EQ(popupText(), "");
    EXPECT_TRUE(isInSight<ShopScene>());
    EXPECT_EQ(progress::getCoins(), 3000);
}

TEST_F(Shop, QuestionUnderADescriptionTakesNoTaps)
{
    enter(20, 3000);
    go->pressBuy(item("bumper1"));
    // The covered button is not live, but its picture can still be found, so the tap is aimed at
    // the picture. The same tap buys the part once the description is gone, which shows that the
    // aim was right.
    session->tap(*go->findPicture("btn_yes_s.png"));
    ASSERT_FALSE(status().owns(item("bumper1")));
    EXPECT_EQ(popupText(), item("bumper1").description);

    go->press("btn_yes.png");
    EXPECT_EQ(go->getLiveButtons().size(), 2U);
    session->tap(*go->findPicture("btn_yes_s.png"));
    EXPECT_TRUE(status().owns(item("bumper1")));
}

TEST_F(Shop, PurchaseThatCannotBeSavedCostsNothingAndCanBeTriedAgain)
{
    enter(1, 1000);
    {
        // Both objects last only for this block, so the second attempt below writes normally. The
        // hook turns down only paths that contain purchase_data; every other file operation goes
        // ahead.
        const LogCapture log;
        const FileOperationHook fullDisk([](FileOperation, const std::string& path) {
            return path.find("purchase_data") == std::string::npos;
        });
        go->buy(item("tire1"));
    }
    EXPECT_EQ(progress::getCoins(), 1000);
    EXPECT_FALSE(status().owns(item("tire1")));
    EXPECT_EQ(audio->timesPlayed("Sounds/buy.ogg"), 0);

    go->buy(item("tire1"));
    EXPECT_EQ(progress::getCoins(), 0);
    EXPECT_TRUE(isInSight<GarageScene>()) << "this is still the first purchase";
}

TEST_F(Shop, PreviewsShowOnlyThePartThatWasTouchedLast)
{
    // Without any coins, since a preview needs no purchase.
    enter(1, 0);
    const auto& kart = *session->find<ShopItemView>();
    const auto changes = [this] { return numbersIn(session->find<ShopParameterView>()); };
    EXPECT_THAT(changes(), IsEmpty());

    go->touchRow(item("tire1"));
    EXPECT_THAT(changes(), ElementsAre("-20.0", "+20.0", "+100.0"));
    EXPECT_EQ(kart.getPart(KartPart::TireNear)->getColor(), colors::white);
    EXPECT_EQ(kart.getPart(KartPart::Body)->getColor(), colors::black);

    go->touchRow(item("option3"));
    EXPECT_EQ(popupText(), item("option3").description);
    // Only the change of option3 is left; the three values of tire1 must not be added to it.
    EXPECT_THAT(changes(), ElementsAre("-80.0"));
    EXPECT_FALSE(go->findRow(item("tire1"))->isSelected());
    // The running action marks the part being previewed. The tire has lost its own, is black again
    // and shows its normal picture.
    EXPECT_EQ(kart.getPart(KartPart::OptionFar)->getNumberOfRunningActions(), 1U);
    EXPECT_EQ(kart.getPart(KartPart::TireNear)->getNumberOfRunningActions(), 0U);
    EXPECT_EQ(kart.getPart(KartPart::TireNear)->getColor(), colors::black);
    EXPECT_NE(go->findPicture("racingkart_tire_front_normal.png"), nullptr);
}

TEST_F(Shop, EveryTextIsDrawnAndEndsAboveThePopupsButtons)
{
    const auto expectTextToFit = [this] {
        const Rect text = go->findPopup()->getDescriptionLabel()->getBoundingBox();
        const Node& button = *go->getLiveButtons().at(0);
        EXPECT_GT(text.size.height, 30) << popupText();
        // The button's box is relative to its parent, so the parent's height is added before the
        // comparison with the text.
        EXPECT_GT(text.minY(), button.getParent()->getPositionY() + button.getBoundingBox().maxY())
            << popupText();
    };
    // The loop expects to own every part in the end, so the level must open all of them and the
    // coins must pay for all.
    enter(30, 99999);
    for (const auto& [category, items] : status().getCategoryDict()) {
        for (const auto& [index, part] : items) {
            if (status().owns(part))
                continue;
            go->pressBuy(part);
            // Each pass checks one popup and then answers it. Questions get a yes. Descriptions
            // and notes are closed with the back key, because confirming the first purchase's note
            // would leave the shop and the next pressBuy needs it.
            while (go->findPopup()) {
                expectTextToFit();
                if (go->findButton("btn_yes_s.png"))
                    go->press("btn_yes_s.png");
                else
                    go->pressBackKey();
            }
            EXPECT_TRUE(status().owns(part)) << part.itemCode;
        }
    }
}

} // namespace

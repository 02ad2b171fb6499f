/*
 * Opens the garage with parts bought through the player status and checks its rows, the fitting of
 * parts, the gauges and who holds the input. Purchases come before open, because the garage lists
 * what is owned. Rows are found by item, whichever tab they are on, so visibility is checked
 * separately from selection.
 */
#include "screens/parts/garage_scene.h"
#include "screens/parts/part_row.h"
#include "screens/parts/shop_scene.h"
#include "screens/screen_fixture.h"
#include "screens/selection/course_selection_scene.h"

using namespace engine;
using namespace kart;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Garage : public support::ScreenFixture {
protected:
    /// And checks that the row's panel shows it.
    bool isSelected(std::string_view code)
    {
        const PartRow& row = *go->findRow(item(code));
        // The row's first child is its panel, which must be green exactly when the row is
        // selected. Every query checks this, whichever answer the caller expects.
        EXPECT_EQ(row.getChildren().front()->getColor() == colors::green, row.isSelected()) << code;
        return row.isSelected();
    }
};

TEST_F(Garage, ListsWhatIsOwnedAndEntersQuietlyWithTheFittedPartsSelected)
{
    status().purchase(item("engine3"));
    status().equip(item("engine3"));
    status().writeToFileEquipmentDict();
    open<GarageScene>();

    EXPECT_EQ(go->findRow(item("engine1")), nullptr);
    EXPECT_TRUE(isSelected("engine3"));
    EXPECT_FALSE(isSelected("normal_engine"));
    EXPECT_TRUE(isSelected("normal_tire"));
    EXPECT_TRUE(go->findRow(item("normal_tire"))->isVisibleInTree());
    // The row exists and is selected, but it lies on a tab that is not open.
    EXPECT_FALSE(go->findRow(item("engine3"))->isVisibleInTree());
    EXPECT_EQ(popupText(), "");
    EXPECT_THAT(audio->played, IsEmpty());
}

TEST_F(Garage, FitsATouchedPartAtOnceAndSavesItWhenTheWindowCloses)
{
    status().purchase(item("option2"));
    open<GarageScene>();
    go->touchRow(item("option2"));

    EXPECT_TRUE(isSelected("option2"));
    EXPECT_FALSE(isSelected("normal_option"));
    // A new part replaces only the one of its own category.
    EXPECT_TRUE(isSelected("normal_tire"));
    EXPECT_NE(go->findPicture("racingkart_wing_high_grade.png"), nullptr);
    EXPECT_THAT(saves.read("equipment.xml"), Not(HasSubstr("option2")));

    // The file did not hold the part a moment ago. Closing the session writes it, and the new game
    // reads it back.
    restart();
    EXPECT_EQ(status().getEquippedCode(ItemCategory::Option), "option2");
}

TEST_F(Garage, GaugesAddPartsToGrowthAndNeverGoBelowEmpty)
{
    // Growth of 100 fills 50, so 20 fills 10. bumper1 takes 10 away, which lowers the grown share
    // to 40 as well. bumper2 takes more than the 10 that 20 gives, and both stop at 0. tire3 adds
    // 15 to 10, and the grown share stays at 10.
    const struct {
        const char* part;
        const char* grown;
        float total, grownShare;
    } cases[] = {
        {"normal_bumper", "0", 0, 0}, {"normal_bumper", "100", 50, 50}, {"bumper1", "100", 40, 40},
        {"bumper2", "20", 0, 0},      {"tire3", "20", 25, 10},
    };
    for (const auto& [part, grown, total, grownShare] : cases) {
        // The cases use two categories, so without the reset bumper2 would still be fitted when
        // tire3 is measured.
        status().resetEquipmentDict();
        status().equip(item(part));
        status().getPowerDict().set(parameterKey(KartParameter::Handle), grown);
        const GarageScene::GaugeFill fill = GarageScene::getGaugeFill(KartParameter::Handle);
        EXPECT_FLOAT_EQ(fill.total, total) << part;
        EXPECT_FLOAT_EQ(fill.grown, grownShare) << part;
    }
}

TEST_F(Garage, DescriptionAndHelpKeepTheInputUntilTheyAreClosed)
{
    status().purchase(item("bumper1"));
    open<GarageScene>();
    go->touchRow(item("bumper1"));
    EXPECT_EQ(popupText(), item("bumper1").description);
    EXPECT_EQ(go->getLiveButtons().size(), 1U);
    // The description is still open, so this touch must not reach the row.
    go->touchRow(item("normal_bumper"));
    EXPECT_TRUE(isSelected("bumper1"));
    go->press("btn_yes.png");

    go->press("btn_help_2.png");
    EXPECT_THAT(go->getLiveButtons(), IsEmpty());
    session->tap(*go->findRow(item("normal_bumper")));
    EXPECT_FALSE(isInSight<HelpLayer>());
    EXPECT_TRUE(isSelected("bumper1")) << "the touch that closes the help fits nothing";

    go->press("btn_help_2.png");
    // The first back key closes only the help; the second leaves the garage.
    go->pressBackKey();
    EXPECT_TRUE(isInSight<GarageScene>());
    go->pressBackKey();
    EXPECT_TRUE(isInSight<CourseSelectionScene>());
}

TEST_F(Garage, FifthTabCanBeTappedWithoutDraggingHereAndInTheShop)
{
    const auto tapFifthTab = [this](const PartsScene& screen) {
        // The point lies 20 in from the right and lower edges of the tab view, so the fifth tab
        // must reach there without scrolling.
        const Rect view = screen.getTabs().getBoundingBox();
        go->tap({view.maxX() - 20, view.minY() + 20});
    };
    tapFifthTab(open<GarageScene>());
    EXPECT_TRUE(go->findRow(item("normal_option"))->isVisibleInTree());
    tapFifthTab(open<ShopScene>());
    EXPECT_TRUE(go->findRow(item("option1"))->isVisibleInTree());
}

} // namespace

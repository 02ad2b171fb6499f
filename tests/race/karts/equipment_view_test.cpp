/*
 * Dresses a kart in items from the catalogue and checks what the view then shows. The fixture
 * builds one view from the player's starting equipment, and dress() changes one category in a
 * fresh copy of that, so changes never add up from call to call. The tests look at which parts are
 * visible, at their pictures, places, drawing order and colour, and at the rectangle that
 * updateView() answers.
 */
#include "engine/render/sprite_frame_cache.h"
#include "race/karts/equipment_view.h"
#include "race/support/race_fixture.h"
#include "save/player_status.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;
using enum KartPart;

class EquipmentViewTest : public support::RaceFixture {
protected:
    /// The normal kart, but for one part.
    Rect dress(ItemCategory category, std::string_view itemCode)
    {
        Dictionary equipment = normal;
        equipment.set(categoryKey(category), itemCode);
        return view->updateView(equipment);
    }

    std::vector<KartPart> shownParts() const
    {
        std::vector<KartPart> shown;
        for (KartPart part : allKartParts) {
            if (view->getPart(part)->isVisible())
                shown.push_back(part);
        }
        return shown;
    }

    // Declared before the view, which is built from it.
    const Dictionary normal = PlayerStatus::getInstance()->getEquipmentDict();
    EquipmentView* view = show(EquipmentView::create(normal));
};

TEST_F(EquipmentViewTest, EveryItemOfTheCatalogueShowsItsOwnPicture)
{
    for (const auto& [category, items] : PlayerStatus::getInstance()->getCategoryDict()) {
        // Holds the looks met so far in this category. A look consists of the texture rectangles
        // of the visible parts that belong to the category, so a difference elsewhere on the kart
        // does not count. Only the item with index 0 may show nothing, and an item that looks like
        // an earlier one fails.
        std::vector<std::vector<Rect>> looks;
        for (const auto& [index, item] : items) {
            dress(category, item.itemCode);
            std::vector<Rect> look;
            for (KartPart part : shownParts()) {
                if (categoryOf(part) == category)
                    look.push_back(view->getPart(part)->getTextureRect());
            }
            EXPECT_TRUE(index == 0 || !look.empty()) << item.itemCode;
            EXPECT_THAT(looks, testing::Not(testing::Contains(look))) << item.itemCode;
            looks.push_back(look);
        }
    }
}

TEST_F(EquipmentViewTest, PartsSitAtTwiceTheirRaceOffsetsAndUnknownOnesAreHidden)
{
    EXPECT_THAT(shownParts(), testing::ElementsAre(OptionNear, TireFar, TireNear, Body));
    // Minus half the size of the driver's frame, which is its lower left corner as seen from its
    // middle: (-100, -50) for a frame of 200 by 100. Taking it away from a position gives the
    // offset from that corner.
    const Point corner = -SpriteFrameCache::get().find(driverFrameName)->getOriginalSize().center();
    EXPECT_EQ(view->getPart(TireNear)->getPosition() - corner, (Point{66.5F, 12.5F}));
    dress(ItemCategory::Bumper, "bumper1");
    EXPECT_EQ(view->getPart(Bumper)->getPosition() - corner, (Point{210, 25}));

    // An unknown code hides both tires and leaves the rest. The bumper is gone as well, because
    // dress() starts from the normal kart again.
    dress(ItemCategory::Tire, "no_such_tire");
    EXPECT_THAT(shownParts(), testing::ElementsAre(OptionNear, Body));
}

TEST_F(EquipmentViewTest, DressingAgainLeavesNothingOfTheEarlierParts)
{
    const Rect plain = view->updateView(normal);
    EXPECT_GT(dress(ItemCategory::Engine, "engine3").size.width, plain.size.width);
    EXPECT_EQ(view->getPart(EngineNear)->getZOrder(), 49);

    // Puts on the body without engine3, as dress() starts afresh. The order of EngineNear still
    // rises from 49 to 90, so it depends on the body and not just on the engine.
    dress(ItemCategory::Body, "body3");
    EXPECT_EQ(view->getPart(EngineNear)->getZOrder(), 90);
    runFor(0.15F);
    // With this body the colour changes over time and is off white after 0.15 seconds. The same
    // wait at the end must find white, so the change has to be stopped and its colour taken back.
    EXPECT_NE(view->getPart(Body)->getColor(), colors::white);

    EXPECT_EQ(view->updateView(normal), plain);
    runFor(0.15F);
    EXPECT_EQ(view->getPart(Body)->getColor(), colors::white);
}

} // namespace
} // namespace kart

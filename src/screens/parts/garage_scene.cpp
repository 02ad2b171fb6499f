/*
 * Turns a touch on an owned part into a new fitting and redraws what depends on it. PartsScene
 * drives the code: its build step calls addContent(), which makes the popup, tabs, lists, kart
 * view and gauges that later touches rely on. PlayerStatus holds the equipment, and the row marks,
 * the kart view and the gauges are refreshed from it after a change, so the scene keeps no copy of
 * its own. Leaving the scene writes the equipment to file.
 */
#include "screens/parts/garage_scene.h"

#include "app/sound.h"
#include "engine/scene/scene.h"
#include "race/karts/equipment_view.h"
#include "save/player_status.h"
#include "screens/parts/part_row.h"
#include "screens/parts/shop_scene.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/parameter_bar.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// How many grown points are worth one point of a part's change.
constexpr float grownPerPoint = 20;
// A total of this many points fills a gauge to 100 percent, so one point is worth 10 percent.
constexpr float pointsOfFullGauge = 10;

} // namespace

Scene* GarageScene::scene()
{
    return Scene::createWith(make<GarageScene>());
}

GarageScene::GarageScene()
    : PartsScene({.backgroundFile = "garage_backimage.png",
                  .helpFile = "help_game_garage.png",
                  .titleFrame = "garage_title.png",
                  .tabFrame = "garage_tab.png",
                  .accent = colors::blue,
                  .otherScreenButton = "btn_shop.png",
                  .makeOtherScreen = ShopScene::scene})
{
}

bool GarageScene::isListed(const Item& item) const
{
    // Asked while the screen is being built, so the lists hold what the player owned at that
    // moment.
    return PlayerStatus::getInstance()->owns(item);
}

void GarageScene::addContent(Point titleCorner)
{
    descriptionPopup_ = addPopup<PopupYesButtonOnly>({xs(500), ys(400)});

    const Point tabsCorner = titleCorner + xys(90, -410);
    const Size tabs = addTabs(tabsCorner, ScrollDirection::Vertical, 4.4F);
    // The lists begin one unit inside the right edge of the tab strip, so that the two overlap
    // slightly.
    addItemTables({tabsCorner.x + tabs.width - xs(1), tabsCorner.y, xs(400), ys(396)}, ys(10));

    equipmentView_ = place(*this, EquipmentView::create(PlayerStatus::getInstance()->getEquipmentDict()),
                           titleCorner - xys(100, 60));
    addGauges(equipmentView_->getPosition() - xys(160, 125));
    // The first fill is set without animation; later ones, after a touch, are animated. The gauges
    // must have been added by now, since updateGauge() uses the bar of each parameter.
    updateGauge(false);
    selectFittedRows();
}

void GarageScene::addGauges(Point corner)
{
    const Sprite* above = nullptr;
    for (const KartParameter parameter : allKartParameters) {
        const char* frameName = parameterCaptionFrames[parameter];
        // The first caption stands on the given corner, and each later one hangs 35 units below
        // the lower left corner of the one before. The order of allKartParameters is thus the
        // order on the screen.
        Sprite* name = above ? placeFrame(*this, frameName, spotOf(*above, anchor::bottomLeft) - xys(0, 35),
                                          anchor::topLeft)
                             : placeFrame(*this, frameName, corner, anchor::bottomLeft);
        gauges_[parameter] = place(*name, ParameterBar::create(), xys(165, -15));
        above = name;
    }
}

PartRow* GarageScene::createItemCell(const Item& item, Size size)
{
    return make<PartRow>(item, size, 0.9F);
}

void GarageScene::selectFittedRows()
{
    for (PartRow* row : getRows()) {
        // A row is compared with the code fitted in its own category, so rows of different
        // categories may be green at the same time. Going over all rows also clears the part that
        // was just replaced.
        const Item& item = row->getItem();
        row->setSelected(item.itemCode == PlayerStatus::getInstance()->getEquippedCode(item.category));
    }
}

void GarageScene::itemTouched(PartRow& row)
{
    PlayerStatus* status = PlayerStatus::getInstance();
    // Must come first: the rows, the kart view and the gauges below all read the fitting back from
    // the status.
    status->equip(row.getItem());
    selectFittedRows();
    equipmentView_->updateView(status->getEquipmentDict());
    updateGauge(true);
    showDescription(*descriptionPopup_, row.getItem());
}

// The total is the change that the fitted parts make, plus the growth in points. With parts worth
// +2 and 60 grown points, the growth is 60 / 20 = 3 and the total 5, which gives fills of 50 and
// 30 percent.
GarageScene::GaugeFill GarageScene::getGaugeFill(KartParameter parameter)
{
    PlayerStatus* status = PlayerStatus::getInstance();
    const float fitted = status->getCurrentKartSpec(status->getEquipmentDict())[parameter];
    const float base = status->getCurrentKartSpec({})[parameter];
    const float grown = status->getGrownParameters()[parameter] / grownPerPoint;

    // Parts can take away more than the levels have grown, so the total stops at 0. That also
    // keeps the clamp below valid, as its upper bound may not be less than its lower one. With
    // parts worth -1 and a growth of 3, the total is 2 and the grown share is cut to 2, so it
    // never exceeds the total.
    const float total = std::max(fitted - base + grown, 0.0F);
    return {total / pointsOfFullGauge * 100, std::clamp(grown, 0.0F, total) / pointsOfFullGauge * 100};
}

void GarageScene::updateGauge(bool animate)
{
    for (const KartParameter parameter : allKartParameters) {
        const GaugeFill fill = getGaugeFill(parameter);
        gauges_[parameter]->updateParameterExt(fill.grown, animate);
        gauges_[parameter]->updateParameter(fill.total, animate);
    }
}

void GarageScene::onPopupMenuClickMenu(Popup* popup, PopupMenuTag /*tag*/)
{
    playButtonSound();
    popup->dismiss();
}

void GarageScene::onExit()
{
    PartsScene::onExit();
    PlayerStatus::getInstance()->writeToFileEquipmentDict();
}

} // namespace kart

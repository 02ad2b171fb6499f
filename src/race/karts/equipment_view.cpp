/*
 * Builds a driver with the kart's parts round it and can dress them again when the equipment
 * changes.
 */
#include "race/karts/equipment_view.h"

using namespace engine;

namespace kart {

EquipmentView* EquipmentView::create(const Dictionary& equipment)
{
    return makeWithInit<EquipmentView>(equipment);
}

bool EquipmentView::init(const Dictionary& equipment)
{
    driver_ = Sprite::create();
    driver_->initFromFrameName(driverFrameName);
    addChild(driver_);
    // The driver must have its parent by now, because the parts are added to that.
    parts_.createBeside(driver_);
    updateView(equipment);
    return true;
}

Rect EquipmentView::updateView(const Dictionary& equipment)
{
    Rect picture = driver_->getBoundingBox();
    for (KartPart part : allKartParts) {
        Sprite* sprite = parts_[part];
        sprite->stopAllActions();
        sprite->setColor(colors::white);
        // The last item may have brought its own depth, which dressing does not undo.
        sprite->setZOrder(zOrderOf(part));
        parts_.dress(part, equipment, KartSize::Full);
        picture = picture.united(sprite->getBoundingBox());
    }
    return picture;
}

} // namespace kart

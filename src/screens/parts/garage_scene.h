#pragma once

#include "screens/parts/parts_scene.h"

namespace kart {

class EquipmentView;
class ParameterBar;

/// Where the player fits the parts they own, and sees what that does to the kart and its four parameters.
/// A touched part is fitted at once, but the equipment is saved only when the garage is left.
class GarageScene : public PartsScene {
public:
    /// The two fills of a gauge, in percent.
    struct GaugeFill {
        float total = 0;
        /// The share of the total that the player's levels have grown.
        float grown = 0;
    };

    static engine::Scene* scene();
    GarageScene();

    /// For the parts that are fitted now. A kart of normal parts at level 1 has empty gauges.
    static GaugeFill getGaugeFill(KartParameter parameter);

    void onExit() override;

private:
    bool isListed(const Item& item) const override;
    void addContent(engine::Point titleCorner) override;
    PartRow* createItemCell(const Item& item, engine::Size size) override;
    void itemTouched(PartRow& row) override;
    void onPopupMenuClickMenu(Popup* popup, PopupMenuTag tag) override;

    void addGauges(engine::Point corner);
    void updateGauge(bool animate);
    void selectFittedRows();

    EquipmentView* equipmentView_ = nullptr;
    KartParameters<ParameterBar*> gauges_;
    Popup* descriptionPopup_ = nullptr;
};

} // namespace kart

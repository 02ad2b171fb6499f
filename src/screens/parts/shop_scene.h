#pragma once

#include "screens/parts/parts_scene.h"

namespace kart {

class ScoreLabel;
class ShopItemView;
class ShopParameterView;
class ShopRow;

/// Where coins buy parts. A touched part is previewed; its buy button asks first, and a purchase is saved at
/// once. The first purchase ever ends with a note that leads to the garage.
class ShopScene : public PartsScene {
public:
    static engine::Scene* scene();
    ShopScene();

private:
    bool isListed(const Item& item) const override;
    void addContent(engine::Point titleCorner) override;
    PartRow* createItemCell(const Item& item, engine::Size size) override;
    void itemTouched(PartRow& row) override;
    void onPopupMenuClickMenu(Popup* popup, PopupMenuTag tag) override;

    /// Answers the board's box.
    engine::Rect addCoinBoard(engine::Point topLeft);
    void addPreviews(const engine::Rect& coinBoard);
    void buyMenu(ShopRow& row);
    void purchaseItem(ShopRow& row);

    ScoreLabel* coinLabel_ = nullptr;
    ShopItemView* shopItemView_ = nullptr;
    ShopParameterView* shopParameterView_ = nullptr;
    Popup* confirmPopup_ = nullptr;
    /// Lies over the confirmation.
    Popup* messagePopup_ = nullptr;
    /// The note of the first purchase, whose yes leads to the garage.
    Popup* garageNotePopup_ = nullptr;
    /// The row that the confirmation asks about.
    ShopRow* pendingCell_ = nullptr;
};

} // namespace kart

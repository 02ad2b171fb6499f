#pragma once

#include "screens/parts/part_row.h"

#include <functional>

namespace kart {

/// A part on sale. Beside its caption it shows one of three plates: the button that buys it, the level that
/// it needs, or that it is owned.
class ShopRow : public PartRow {
public:
    ShopRow(const Item& item, engine::Size size);

    void showBuyButton(std::function<void(ShopRow&)> onPressed);
    void showLock();
    void showOwned();

private:
    void setPlate(Node* plate);
    /// Greys the row, and answers its new plate. Whatever is put on that turns grey too.
    Node& showGreyPlate(std::string_view frameName);

    Node* plate_ = nullptr;
};

} // namespace kart

#pragma once

#include "race/karts/kart_parts.h"

namespace kart {

/// The shop's preview: the black silhouette of a normal kart, with one part on it in colour. The driver's
/// centre is at the node's origin.
class ShopItemView : public engine::Node {
public:
    /// With no part in colour.
    ShopItemView();

    void updateView(const Item& item);
    engine::Sprite* getPart(KartPart part) const { return parts_[part]; }

private:
    void showSilhouette();
    void dress(KartPart part, const Item& item, engine::Color color);

    engine::Sprite* driverSprite_;
    KartParts parts_;
};

} // namespace kart

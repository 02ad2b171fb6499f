#pragma once

#include "race/karts/kart_parts.h"

namespace kart {

/// The player's kart at full size, with the driver's centre at the node's origin.
class EquipmentView : public engine::Node {
public:
    /// The equipment holds an item code under each `categoryKey`.
    static EquipmentView* create(const engine::Dictionary& equipment);
    bool init(const engine::Dictionary& equipment);

    /// Dresses the kart anew. Answers the box round all its parts, in which a hidden one counts as a point.
    engine::Rect updateView(const engine::Dictionary& equipment);

    engine::Sprite* getPart(KartPart part) const { return parts_[part]; }

private:
    engine::Sprite* driver_ = nullptr;
    KartParts parts_;
};

} // namespace kart

#pragma once

#include "race/karts/car_node.h"

namespace kart {

/// Whether the car is of that class, or of one derived from it.
template <class Kind>
bool isA(const CarNode* car)
{
    return dynamic_cast<const Kind*>(car) != nullptr;
}

} // namespace kart

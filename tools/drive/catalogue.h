#pragma once

#include "save/item_catalogue.h"

#include <functional>
#include <vector>

namespace drive {

/// Every part in the running game's catalogue, category by category and in the order of their rows.
std::vector<std::reference_wrapper<const kart::Item>> everyPart();

} // namespace drive

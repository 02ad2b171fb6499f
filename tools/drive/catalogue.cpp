/*
 * Flattens the catalogue's categories into one list of references, so that callers reach the
 * game's own items and not copies.
 */
#include "drive/catalogue.h"

#include "save/player_status.h"

using namespace kart;

namespace drive {

std::vector<std::reference_wrapper<const Item>> everyPart()
{
    std::vector<std::reference_wrapper<const Item>> parts;
    for (const auto& [category, items] : PlayerStatus::getInstance()->getCategoryDict()) {
        for (const auto& [index, item] : items)
            parts.emplace_back(item);
    }
    return parts;
}

} // namespace drive

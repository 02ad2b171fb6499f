#pragma once

#include "save/player_status.h"

namespace support {

/// Fits a part for the next race that starts.
inline void equip(kart::ItemCategory category, std::string_view itemCode)
{
    kart::PlayerStatus* status = kart::PlayerStatus::getInstance();
    status->equip(*kart::findItem(status->getCategoryDict(), category, itemCode));
}

} // namespace support

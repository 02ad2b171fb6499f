#pragma once

#include "race/race_world.h"

#include <vector>

namespace support {

/// The sprites of one class, whichever batch holds them.
template <class Kind>
std::vector<Kind*> spritesOf(const kart::RaceWorld& course)
{
    std::vector<Kind*> sprites;
    for (const engine::Node* batch : course.getScalableNode()->getChildren()) {
        for (engine::Node* child : batch->getChildren()) {
            if (auto* sprite = dynamic_cast<Kind*>(child))
                sprites.push_back(sprite);
        }
    }
    return sprites;
}

} // namespace support

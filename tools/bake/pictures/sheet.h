#pragma once

#include "bake/pictures/image.h"

#include <map>
#include <optional>
#include <string>

namespace bake {

/// Many pictures in one texture, and the property list that says where each lies.
struct Sheet {
    Image texture;
    std::string propertyList;
};

/// Packs the frames, unturned and untrimmed, into the smallest texture with power-of-two sides that
/// holds them. Nothing if the largest does not.
std::optional<Sheet> packSheet(const std::map<std::string, Image>& frames, const std::string& textureName);

} // namespace bake

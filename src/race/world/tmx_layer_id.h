#pragma once

#include <cstddef>
#include <string_view>

namespace kart {

/// The tile layers that the race reads. A course numbers its own from 2100 up.
enum class TmxLayerId : unsigned {
    None = 0,
    VertexZ = 1,
    Height = 2,
    HeightOptional = 3, ///< heights that count only in the air and on slopes
    Navi = 4,
    Object1 = 5,
    Barrela = 6,
    Balloon = 7,
    Item = 8, ///< coins
    Water = 9,
    Aura = 10,
};

/// The ids below this are the race's own.
constexpr std::size_t standardTmxLayerCount = 11;

/// By exact name; `None` for a layer that the race does not know.
TmxLayerId standardTmxLayerId(std::string_view layerName);

} // namespace kart

/*
 * Looks a layer's name up in a small constant table, where two names may share an id.
 */
#include "race/world/tmx_layer_id.h"

namespace kart {

TmxLayerId standardTmxLayerId(std::string_view layerName)
{
    // Case counts: "vertexZ" and "vertexz" are both listed, while "VertexZ" matches nothing and
    // falls through to `None`.
    constexpr struct {
        std::string_view name;
        TmxLayerId id;
    } layers[] = {
        {"vertexZ", TmxLayerId::VertexZ}, {"vertexz", TmxLayerId::VertexZ},
        {"height", TmxLayerId::Height},   {"height_optional", TmxLayerId::HeightOptional},
        {"navi", TmxLayerId::Navi},       {"object1", TmxLayerId::Object1},
        {"barrela", TmxLayerId::Barrela}, {"balloon", TmxLayerId::Balloon},
        {"item", TmxLayerId::Item},       {"water", TmxLayerId::Water},
        {"aura", TmxLayerId::Aura},
    };
    for (const auto& layer : layers) {
        if (layer.name == layerName)
            return layer.id;
    }
    return TmxLayerId::None;
}

} // namespace kart

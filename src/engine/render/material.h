#pragma once

#include "engine/render/blend_func.h"

namespace engine {

class ShaderProgram;
class Texture;

/// How a shape is painted.
struct Material {
    /// Null paints with the vertex colours alone.
    Texture* texture = nullptr;
    /// Null takes the program of the enclosing sprite batch, or else the standard one.
    ShaderProgram* program = nullptr;
    BlendFunc blend = blend::premultiplied;
    /// Leaves red, green and blue as they are, for cutting holes into a render texture.
    bool writesAlphaOnly = false;

    constexpr bool operator==(const Material&) const = default;
};

} // namespace engine

/*
 * Builds the engine's fragment shaders from a few GLSL expressions, all behind the standard vertex
 * shader, and keeps one program for each. Mask programs are added on demand, and the rest are
 * created with the cache.
 */
#include "engine/render/shader_cache.h"

#include "engine/scene/stage.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Repeating textures need precise coordinates, and on a CPU lower precision only adds conversions.
constexpr std::string_view fragmentInputs = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

constexpr std::string_view texel = "texture2D(u_texture, v_texCoord)";
constexpr std::string_view tintedTexel = "texture2D(u_texture, v_texCoord) * v_color";

/// A program that paints the GLSL expression `color`, but only where its alpha is above the threshold.
ShaderProgram* paint(std::string_view color, std::optional<float> alphaThreshold = {})
{
    // GLSL ES does not turn integers into floats, so the number needs its decimal point: 0 is
    // written as 0.000000.
    const std::string test =
        alphaThreshold ? fmt::format("if (color.a <= {:f}) discard;", *alphaThreshold) : "";
    return ShaderProgram::create(ShaderProgram::standardVertexShader,
                                 fmt::format("{}void main() {{ vec4 color = {}; {} gl_FragColor = color; }}",
                                             fragmentInputs, color, test));
}

} // namespace

ShaderCache& ShaderCache::get()
{
    return Stage::get().service<ShaderCache>();
}

ShaderCache::ShaderCache()
    : tintedTexture_(paint(tintedTexel)), alphaTest_(paint(tintedTexel, 0)),
      untintedAlphaTest_(paint(texel, 0)), plainTexture_(paint(texel)), plainColor_(paint("v_color"))
{
}

// Thresholds are compared exactly, so each distinct value adds a program that stays as long as the
// cache. The mask reads the texture's own alpha, without the vertex colour.
ShaderProgram* ShaderCache::mask(float alphaThreshold)
{
    for (const Mask& known : masks_) {
        if (known.threshold == alphaThreshold)
            return known.program;
    }
    masks_.push_back({alphaThreshold, paint(texel, alphaThreshold)});
    return masks_.back().program;
}

bool ShaderCache::isStandard(const ShaderProgram* program) const
{
    return program == tintedTexture() || program == alphaTest() || program == plainTexture() ||
           program == plainColor();
}

ShaderProgram* ShaderCache::cheapestEqualOf(ShaderProgram* program, bool isSolid, bool isTinted) const
{
    // Discarding has to stay while some pixels may be transparent, or they would write depth. Once
    // all are opaque, the test can go, and without a tint so can the multiplication. Other
    // programs come back unchanged.
    if (program == alphaTest() && !isSolid)
        return isTinted ? alphaTest_ : untintedAlphaTest_;
    if (program == alphaTest() || program == tintedTexture())
        return isTinted ? tintedTexture_ : plainTexture_;
    return program;
}

} // namespace engine

#pragma once

#include "engine/render/shader_program.h"

namespace engine {

/// The programs that come with the engine.
class ShaderCache {
public:
    static ShaderCache& get();

    ShaderCache();

    /// The texture times the vertex colour: what a sprite draws with unless told otherwise.
    ShaderProgram* tintedTexture() const { return tintedTexture_; }
    /// As `tintedTexture`, but fully transparent pixels are discarded and so leave the depth buffer alone.
    ShaderProgram* alphaTest() const { return alphaTest_; }
    /// The texture alone; vertex colours are ignored.
    ShaderProgram* plainTexture() const { return plainTexture_; }
    /// The vertex colour alone.
    ShaderProgram* plainColor() const { return plainColor_; }
    /// Discards the pixels that are no more opaque than the threshold.
    ShaderProgram* mask(float alphaThreshold);
    /// One is made, and kept, for each threshold that is asked for.
    std::size_t getMaskCount() const { return masks_.size(); }

    /// Whether the program is one of the four above that keep every visible pixel.
    bool isStandard(const ShaderProgram* program) const;
    /// The program that paints the same pixels with the least work, given that all of them are opaque or
    /// that all vertices are white.
    ShaderProgram* cheapestEqualOf(ShaderProgram* program, bool isSolid, bool isTinted) const;

private:
    struct Mask {
        float threshold;
        Ref<ShaderProgram> program;
    };

    Ref<ShaderProgram> tintedTexture_;
    Ref<ShaderProgram> alphaTest_;
    Ref<ShaderProgram> untintedAlphaTest_;
    Ref<ShaderProgram> plainTexture_;
    Ref<ShaderProgram> plainColor_;
    std::vector<Mask> masks_;
};

} // namespace engine

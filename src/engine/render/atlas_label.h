#pragma once

#include "engine/scene/node.h"

#include <string>
#include <string_view>

namespace engine {

class ShaderProgram;
class Texture;

/// A line of text drawn from one picture, whose equal cells hold consecutive characters. It anchors at its
/// bottom left. A character without a cell leaves a gap.
class AtlasLabel : public Node {
public:
    /// Null, or false, without a texture or when it holds no whole cell.
    static AtlasLabel* create(std::string_view text, Texture* texture, Size cell, char firstCharacter);
    bool initFromTexture(std::string_view text, Texture* texture, Size cell, char firstCharacter);

    /// Allocates nothing for texts of up to 15 characters.
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

    Texture* getTexture() const;
    void setShaderProgram(ShaderProgram* program);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    std::string text_;
    Size cell_;
    char firstCharacter_ = 0;
};

} // namespace engine

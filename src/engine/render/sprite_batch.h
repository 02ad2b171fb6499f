#pragma once

#include "engine/scene/node.h"

#include <cstddef>
#include <string_view>

namespace engine {

class ShaderProgram;
class Texture;

/// A parent for sprites of one texture. They draw with its program, and those in view take one draw call.
class SpriteBatch : public Node {
public:
    static constexpr std::size_t defaultCapacity = 29;

    /// Null when the picture is missing. A batch grows past its capacity when it has to.
    static SpriteBatch* createFromFile(std::string_view file, std::size_t capacity = defaultCapacity);
    static SpriteBatch* createFromTexture(Texture* texture, std::size_t capacity = defaultCapacity);

    bool initFromTexture(Texture* texture, std::size_t capacity = defaultCapacity);

    Texture* getTexture() const;
    std::size_t getCapacity() const { return capacity_; }

    /// For every sprite below the batch that has no program of its own.
    void setShaderProgram(ShaderProgram* program);

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    std::size_t capacity_ = 0;
};

} // namespace engine

/*
 * Gathers the sprites below it under one shader program by lending that program to the renderer
 * for the length of its own visit.
 */
#include "engine/render/sprite_batch.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"

namespace engine {

SpriteBatch* SpriteBatch::createFromFile(std::string_view file, std::size_t capacity)
{
    return createFromTexture(TextureCache::get().load(file), capacity);
}

SpriteBatch* SpriteBatch::createFromTexture(Texture* texture, std::size_t capacity)
{
    auto* batch = make<SpriteBatch>();
    return batch->initFromTexture(texture, capacity) ? batch : nullptr;
}

bool SpriteBatch::initFromTexture(Texture* texture, std::size_t capacity)
{
    // The members are stored even when the texture is null; only the result tells the caller, and
    // `createFromTexture` turns it into null.
    texture_ = texture;
    capacity_ = capacity;
    return texture != nullptr;
}

Texture* SpriteBatch::getTexture() const
{
    return texture_;
}

void SpriteBatch::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

void SpriteBatch::visit(Renderer& renderer, const DrawState& parent)
{
    ShaderProgram* outer = renderer.exchangeInheritedProgram(program_);
    Node::visit(renderer, parent);
    // Siblings visited later must find the outer program again, also when batches are nested.
    renderer.exchangeInheritedProgram(outer);
}

} // namespace engine

/*
 * Draws a sprite through a blur shader whose sampling step is held in texture coordinates. The
 * step is worked out when the blur size is set and passed on at each draw, so it survives a
 * rebuild of the program.
 */
#include "toolkit/effects/sprite_blur.h"

#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

using namespace engine;

namespace kart {

SpriteBlur* SpriteBlur::create(std::string_view file)
{
    auto* sprite = make<SpriteBlur>();
    return sprite->initFromFile(file) ? sprite : nullptr;
}

bool SpriteBlur::initFromTexture(Texture* texture, const Rect& rect)
{
    if (!Sprite::initFromTexture(texture, rect))
        return false;
    // Needs the texture's size, so it must follow the base class's initialisation.
    setBlurSize(1);
    initProgram();
    return true;
}

void SpriteBlur::setBlurSize(float size)
{
    const Size pixels = getTexture()->getSize();
    // On a texture of 200 by 100, a size of 2 gives a step of (0.01, 0.02).
    blurStep_ = Point{1 / pixels.width, 1 / pixels.height} * size;
}

void SpriteBlur::initProgram()
{
    const std::optional<std::string> blur = readShader("Shaders/example_Blur.fsh");
    blurProgram_ = blur ? ShaderProgram::create(ShaderProgram::standardVertexShader, *blur) : nullptr;
    setShaderProgram(blurProgram_);
    if (!blurProgram_)
        return;
    blurProgram_->setUniform(blurProgram_->findUniform("substract"), {0, 0, 0, 0});
    // A slot belongs to one program, so each rebuild looks it up again.
    blurSizeSlot_ = blurProgram_->findUniform("blurSize");
}

void SpriteBlur::draw(Renderer& renderer, const DrawState& state)
{
    if (blurProgram_)
        blurProgram_->setUniform(blurSizeSlot_, {blurStep_.x, blurStep_.y});
    Sprite::draw(renderer, state);
}

} // namespace kart

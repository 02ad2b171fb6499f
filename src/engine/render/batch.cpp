/*
 * Gathers triangles and quads of one material and sends them to OpenGL in a single draw call.
 * Adding flushes first when the material differs or the vertices would exceed the limit, and a
 * flush draws and then empties everything. An empty vertex list means that no batch is open, so
 * the next shape starts one and takes references to its texture and program. The vertex colours
 * are combined along the way, which lets drawing choose a cheaper program and skip blending.
 */
#include "engine/render/batch.h"

#include "engine/render/shader_cache.h"
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// Must stay within what 16-bit indices can reach. It makes 4096 quads.
constexpr std::size_t maxVertices = 16384;
constexpr std::array<std::uint16_t, 6> quadIndices{0, 1, 2, 2, 1, 3};

// The position attribute reads x, y and the depth as one vector.
static_assert(offsetof(Vertex, depth) == sizeof(Point));

Rgba commonBits(Rgba a, Rgba b)
{
    a.r &= b.r;
    a.g &= b.g;
    a.b &= b.b;
    a.a &= b.a;
    return a;
}

} // namespace

Batch::Batch()
{
    vertices_.reserve(maxVertices);
    indices_.reserve(maxVertices / 4 * quadIndices.size());
}

void Batch::add(const Material& material, std::span<const Vertex> corners)
{
    if (material != material_ || vertices_.size() + corners.size() > maxVertices)
        flush();
    // Asks for emptiness, not for a new material: the same one may return after a flush, which has
    // dropped the references.
    if (vertices_.empty())
        start(material);

    // Three corners take 3 indices and four take 6. This runs before the corners are added, so the
    // size is the index of the first: after 8 vertices, a quad adds 8, 9, 10, 10, 9, 11.
    for (const std::uint16_t index : std::span(quadIndices).first(3 * (corners.size() - 2)))
        indices_.push_back(static_cast<std::uint16_t>(vertices_.size() + index));
    for (const Vertex& corner : corners) {
        vertices_.push_back(corner);
        commonColor_ = commonBits(commonColor_, corner.color);
    }
}

void Batch::flush()
{
    if (vertices_.empty())
        return;
    draw();
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    program_ = nullptr;
}

void Batch::start(const Material& material)
{
    material_ = material;
    texture_ = material.texture;
    program_ = material.program;
    // Corners can only clear bits, so each batch has to start afresh.
    commonColor_ = Rgba{};
}

void Batch::draw()
{
    // A software rasteriser pays for blending, discarding and tinting at every pixel, so each is left out
    // where it would change nothing.
    const ShaderCache& shaders = ShaderCache::get();
    // The combined alpha is 255 only if each corner's is: a single 254 makes it 254.
    const bool isSolid = commonColor_.a == 255 && (!texture_ || texture_->isOpaque());
    const bool isTinted = commonColor_ != Rgba{};
    if (!shaders.cheapestEqualOf(program_, isSolid, isTinted)->use(projection_))
        return;
    // A program that is not standard may put out an opacity of its own, so blending stays on for
    // it.
    applyBlending(isSolid && shaders.isStandard(program_));
    if (texture_)
        texture_->bind();
    pointAtVertices();

    if (material_.writesAlphaOnly)
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    // The mask is OpenGL state and would otherwise hold for later draws as well.
    if (material_.writesAlphaOnly)
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++drawCallCount_;
}

void Batch::applyBlending(bool isSolid) const
{
    const BlendFunc func = material_.blend;
    // At full opacity both functions come to source x 1 + destination x 0, the same as replacing.
    // Additive blending keeps the destination, so it is not among them.
    if (func == blend::replace || (isSolid && (func == blend::premultiplied || func == blend::straight))) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(func.source), static_cast<GLenum>(func.destination));
}

void Batch::pointAtVertices() const
{
    const auto point = [](GLuint attribute, GLint components, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
        // The pointers lead into the vector itself, which must not change before the draw call.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), first);
    };
    const Vertex& first = vertices_.front();
    point(ShaderProgram::positionIndex, 3, GL_FLOAT, &first.position);
    point(ShaderProgram::colorIndex, 4, GL_UNSIGNED_BYTE, &first.color);
    point(ShaderProgram::texCoordIndex, 2, GL_FLOAT, &first.texCoord);
}

} // namespace engine

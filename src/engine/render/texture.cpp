/*
 * Keeps pictures as OpenGL ES textures that can be made again. A texture holds on to the function
 * that yields its image, and `bind` runs it whenever the GL name is not live, so nothing else has
 * to upload by hand. Colours are premultiplied on the way to GL. Filter and wrap settings are only
 * noted when set, and reach GL at the next `bind`. A canvas has a painter instead of a source, and
 * its storage starts without defined contents.
 */
#include "engine/render/texture.h"

#include "engine/render/gl_window.h"
#include "engine/render/image.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {

namespace {

void sendPixels(int width, int height, GLenum type, const void* pixels)
{
    // GL expects rows padded to 4 bytes by default. Three 16-bit pixels take 6 bytes, which would
    // be read as 8 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, type, pixels);
}

std::uint16_t toRgba4444(Rgba pixel)
{
    // Rounds to the nearest of 16 steps instead of cutting off: 128 becomes 2047 / 255 = 8, and
    // 255 becomes 15.
    const auto nibble = [](unsigned channel) { return (channel * 15 + 127) / 255; };
    return static_cast<std::uint16_t>(nibble(pixel.r) << 12U | nibble(pixel.g) << 8U | nibble(pixel.b) << 4U |
                                      nibble(pixel.a));
}

// Takes the image by value because the pixels are changed in place.
void sendImage(Image image, PixelFormat format)
{
    const std::span<Rgba> pixels = image.getPixels();
    for (Rgba& pixel : pixels) {
        // Clear pixels lose their hidden colour, and opaque ones need no change. This happens
        // before packing, while the channels still have 8 bits.
        if (pixel.a == 0)
            pixel = {0, 0, 0, 0};
        else if (pixel.a != 255)
            pixel = premultiply(pixel.rgb(), pixel.a);
    }
    if (format == PixelFormat::Rgba8888) {
        sendPixels(image.getWidth(), image.getHeight(), GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    std::vector<std::uint16_t> packed(pixels.size());
    std::transform(pixels.begin(), pixels.end(), packed.begin(), toRgba4444);
    sendPixels(image.getWidth(), image.getHeight(), GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
}

Image placeholderImage(int width, int height)
{
    constexpr int square = 8;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Squares whose column and row numbers add up to an even number are magenta, the others
        // black: (0, 0) is magenta, (8, 0) black, (8, 8) magenta.
        for (int x = 0; x < width; ++x)
            image.at(x, y) = (x / square + y / square) % 2 == 0 ? Rgba{255, 0, 255, 255} : Rgba{0, 0, 0, 255};
    }
    return image;
}

GLint glWrapOf(TextureWrap wrap)
{
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

} // namespace

Texture* Texture::create(Source source, PixelFormat format)
{
    // The source runs here once, as its image tells the size and whether there is a picture at
    // all.
    Image image = source();
    return image.getPixels().empty() ? nullptr : make<Texture>(std::move(image), std::move(source), format);
}

Texture* Texture::create(const Image& image)
{
    // The copy in the function stays in memory as long as the texture does.
    return create([image] { return image; });
}

Texture* Texture::createCanvas(int width, int height, Painter painter)
{
    if (std::min(width, height) < 1 || std::max(width, height) > Image::maxSide)
        return nullptr;
    // No GL call is made yet; the first `bind` allocates the storage.
    auto* texture = make<Texture>(width, height);
    texture->painter_ = std::move(painter);
    return texture;
}

Texture* Texture::createPlaceholder(int width, int height)
{
    // With both sides at least 1 the image has pixels, so `create` does not give null here.
    const int clampedWidth = std::clamp(width, 1, Image::maxSide);
    const int clampedHeight = std::clamp(height, 1, Image::maxSide);
    return create([=] { return placeholderImage(clampedWidth, clampedHeight); });
}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::Texture(Image image, Source source, PixelFormat format)
    : width_(image.getWidth()), height_(image.getHeight()), format_(format),
      isOpaque_(image.isOpaqueIn(0, 0, width_, height_)), source_(std::move(source))
{
    // Without a context the pixels are dropped, and the first `bind` asks the source for them
    // again.
    if (GlWindow::hasContext())
        upload(std::move(image));
}

Texture::~Texture()
{
    const GLuint framebuffer = framebuffer_.get();
    const GLuint name = name_.get();
    // Only live names are deleted, as GL may give the number of a dead one to another object.
    if (framebuffer_.isLive())
        glDeleteFramebuffers(1, &framebuffer);
    if (name_.isLive())
        glDeleteTextures(1, &name);
}

void Texture::setFilter(TextureFilter filter)
{
    filter_ = filter;
    isSamplingStale_ = true;
}

void Texture::setWrap(TextureWrap horizontal, TextureWrap vertical)
{
    horizontalWrap_ = horizontal;
    verticalWrap_ = vertical;
    isSamplingStale_ = true;
}

TexCoords Texture::coordsOf(const Rect& rect, bool isRotated) const
{
    const Size size = getSize();
    // In a texture of 256 by 128, a frame of 32 by 16 at (64, 32) spans 0.25 to 0.375 both ways.
    // Rotated, it is stored as 16 by 32 and spans 0.25 to 0.3125 across and 0.25 to 0.5 down.
    const Size stored = isRotated ? Size{rect.size.height, rect.size.width} : rect.size;
    const float left = rect.origin.x / size.width;
    const float right = (rect.origin.x + stored.width) / size.width;
    const float top = rect.origin.y / size.height;
    const float bottom = (rect.origin.y + stored.height) / size.height;
    // The corners go bottom left, bottom right, top left, top right of the upright picture. After
    // a quarter turn clockwise its bottom left lies at the stored top left.
    if (isRotated)
        return {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    return {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
}

void Texture::upload(Image image)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    name_ = GlName(name);
    // A new GL texture has default sampling, so the settings must be sent again even if they did
    // not change.
    isSamplingStale_ = true;

    if (source_)
        sendImage(std::move(image), format_);
    else
        sendPixels(width_, height_, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::bind()
{
    // A canvas passes an empty image, which `upload` ignores in favour of the stored width and
    // height.
    if (!name_.isLive())
        upload(source_ ? source_() : Image());
    glBindTexture(GL_TEXTURE_2D, name_.get());
    // Clearing the flag while reading it sends the settings once per change, not at each bind.
    if (!std::exchange(isSamplingStale_, false))
        return;

    const GLint filter = filter_ == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrapOf(horizontalWrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrapOf(verticalWrap_));
}

void Texture::bindAsTarget()
{
    if (framebuffer_.isLive()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        return;
    }
    // Binding first makes sure that there is a live texture to attach below.
    bind();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    framebuffer_ = GlName(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_.get(), 0);
}

} // namespace engine

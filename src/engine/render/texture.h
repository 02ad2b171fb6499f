#pragma once

#include "engine/core/object.h"
#include "engine/render/gl_name.h"
#include "engine/render/vertex.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Renderer;

enum class PixelFormat { Rgba8888, Rgba4444 };
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { ClampToEdge, Repeat };

/// A picture for drawing with, its colours multiplied by their opacity.
///
/// It keeps no pixels of its own. They go to the GL context at once, so that no frame has to wait for
/// them; without a context, or after a lost one, it fetches them from its source when it is next drawn.
class Texture : public Object {
public:
    using Source = std::function<Image()>;
    using Painter = std::function<void(Renderer&)>;

    /// Null when the source gives an empty image. Files are loaded through the `TextureCache`.
    static Texture* create(Source source, PixelFormat format = PixelFormat::Rgba8888);
    static Texture* create(const Image& image);
    /// A texture to draw into. `painter` gives it its first picture, before its first use in each context.
    /// Null for a size that no texture can have.
    static Texture* createCanvas(int width, int height, Painter painter);
    /// What shows in place of a picture that cannot be loaded: magenta and black squares, which no art has.
    /// The size is clamped to what a texture can have.
    static Texture* createPlaceholder(int width, int height);

    Texture(int width, int height);
    /// `image` is what the source gives, and not empty.
    Texture(Image image, Source source, PixelFormat format);
    ~Texture() override;

    int getPixelWidth() const { return width_; }
    /// One point a pixel.
    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect getBounds() const { return {{}, getSize()}; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const { return isOpaque_; }

    /// Linear at first.
    void setFilter(TextureFilter filter);
    /// Clamped at first. On a phone, only an image whose sides are powers of two can repeat.
    void setWrap(TextureWrap horizontal, TextureWrap vertical);
    TextureWrap getHorizontalWrap() const { return horizontalWrap_; }
    TextureWrap getVerticalWrap() const { return verticalWrap_; }

    /// The coordinates that show `rect`, which is in pixels from the top left. A rotated rectangle keeps
    /// its upright size but lies in the texture turned a quarter clockwise.
    TexCoords coordsOf(const Rect& rect, bool isRotated = false) const;

private:
    friend class Renderer;
    friend class Batch;

    bool needsPainting() const { return painter_ && !name_.isLive(); }
    void upload(Image image);
    void bind();
    void bindAsTarget();

    int width_;
    int height_;
    PixelFormat format_ = PixelFormat::Rgba8888;
    bool isOpaque_ = false;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap horizontalWrap_ = TextureWrap::ClampToEdge;
    TextureWrap verticalWrap_ = TextureWrap::ClampToEdge;
    bool isSamplingStale_ = true;
    Source source_;
    Painter painter_;
    GlName name_;
    GlName framebuffer_;
};

} // namespace engine

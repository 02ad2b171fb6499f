/*
 * Redraws a render texture at each draw as a sheet of one colour with a soft hole in it. The
 * canvas is cleared to the colour, then a fan of triangles scales down the alpha round the
 * spotlight. The radius is read afresh each time, so the spreading timer only has to change that
 * number.
 */
#include "toolkit/effects/spot_light.h"

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view spreadTimerName = "spreadOutTimer";
constexpr float spreadPerFrame = 3;
constexpr float widestRadius = 300;

constexpr std::size_t rimSides = 18;
/// Multiplies the opacity that is there by that of the vertices.
constexpr Material holeCutter{.blend = {BlendFactor::Zero, BlendFactor::SourceAlpha},
                              .writesAlphaOnly = true};

/// A clear centre, then the opaque rim, whose last vertex closes it on its first.
std::array<Vertex, rimSides + 2> fanOf(float radius)
{
    // Eighteen sides make 20 degrees each: vertex 1 lies at 20 and vertex 19 at 380, which is the
    // same place.
    constexpr float sideAngle = 2 * pi / rimSides;
    std::array<Vertex, rimSides + 2> fan;
    // Alpha acts as a factor here: 0 clears the centre, 255 leaves the rim as it was, and halfway
    // out about half remains.
    fan[0].color = {0, 0, 0, 0};
    for (std::size_t k = 1; k < fan.size(); ++k) {
        fan[k].position = unitVector(static_cast<float>(k) * sideAngle) * radius;
        fan[k].color = {0, 0, 0, 255};
    }
    return fan;
}

RgbaF fractionsOf(Rgba color)
{
    // The level arrives as a float, so 51 gives 0.2 rather than an integer 0.
    const auto fraction = [](float level) { return level / 255; };
    return {fraction(color.r), fraction(color.g), fraction(color.b), fraction(color.a)};
}

} // namespace

SpotLight* SpotLight::create(RenderTexture* renderTexture, float radius, Rgba color)
{
    return makeWithInit<SpotLight>(renderTexture, radius, color);
}

bool SpotLight::init(RenderTexture* renderTexture, float radius, Rgba color)
{
    setPosition(winSize().center());
    setRenderTexture(renderTexture);
    spotLightRadius_ = originRadius_ = radius;
    spotLightColor_ = color;
    return renderTexture != nullptr;
}

RenderTexture* SpotLight::getRenderTexture() const
{
    return renderTexture_;
}

void SpotLight::setRenderTexture(RenderTexture* renderTexture)
{
    renderTexture_ = renderTexture;
    // The hole keeps its colour, which would glow if it were taken as premultiplied.
    if (renderTexture)
        renderTexture->setBlendFunc(blend::straight);
}

void SpotLight::spreadOutAndRemove()
{
    schedule(spreadTimerName, [this](float /*dt*/) { spreadOutTimer(); });
}

void SpotLight::spreadOutTimer()
{
    spotLightRadius_ += spreadPerFrame;
    // From a radius of 100, the 66th call reaches 298 and goes on; the 67th reaches 301 and ends
    // it.
    if (spotLightRadius_ <= widestRadius)
        return;
    unschedule(spreadTimerName);
    unscheduleUpdate();
    if (renderTexture_)
        renderTexture_->removeFromParent();
    removeFromParent();
}

void SpotLight::draw(Renderer& renderer, const DrawState& state)
{
    // The spotlight's own picture is drawn before begin(), so it does not land in the render
    // texture.
    Sprite::draw(renderer, state);
    if (!renderTexture_)
        return;
    renderTexture_->begin(renderer);
    renderer.clearCanvas(fractionsOf(spotLightColor_));
    renderer.drawFan(holeCutter, state, fanOf(spotLightRadius_));
    renderTexture_->end(renderer);
}

} // namespace kart

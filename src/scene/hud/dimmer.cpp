/*
 * Shows one coloured layer over the picture, and sets its depth, colour and blending anew for each
 * effect. dim(), fadeIn() and flash() all go through cover(), which leaves the layer visible but
 * at opacity 0. They then set the opacity or fade up from there, until lift() hides the layer.
 */
#include "scene/hud/dimmer.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"

using namespace engine;

namespace kart {
namespace {

constexpr int dimOpacity = 63;
constexpr int flashOpacity = 127;
constexpr float fadeSeconds = 0.5F;

} // namespace

Dimmer::Dimmer()
{
    Node::setVisible(false);
}

void Dimmer::dim(float depth)
{
    cover(depth, colors::black, blend::straight);
    setOpacity(dimOpacity);
}

void Dimmer::fadeIn(float depth, float delay)
{
    cover(depth, colors::black, blend::straight);
    runAction(Sequence::create({DelayTime::create(delay), FadeTo::create(fadeSeconds, dimOpacity)}));
}

void Dimmer::flash(float depth)
{
    cover(depth, colors::white, {BlendFactor::OneMinusDestinationColor, BlendFactor::Zero});
    runAction(FadeTo::create(fadeSeconds, flashOpacity));
}

void Dimmer::lift()
{
    setVisible(false);
    stopAllActions();
}

void Dimmer::cover(float depth, Color color, BlendFunc blendFunc)
{
    // A fade left running would go on changing the opacity that is reset below.
    stopAllActions();
    setVisible(true);
    setVertexZ(depth);
    setColor(color);
    setOpacity(0);
    setBlendFunc(blendFunc);
}

} // namespace kart

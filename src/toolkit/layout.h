#pragma once

#include "engine/render/sprite.h"
#include "toolkit/p_scale_util.h"

#include <string_view>

namespace engine {
class NineSliceSprite;
class Scene;
} // namespace engine

// The few words that screens are laid out with.

namespace kart {

namespace anchor {
constexpr engine::Point bottomLeft{0, 0};
constexpr engine::Point left{0, 0.5F};
constexpr engine::Point topLeft{0, 1};
constexpr engine::Point bottom{0.5F, 0};
constexpr engine::Point center{0.5F, 0.5F};
constexpr engine::Point top{0.5F, 1};
constexpr engine::Point bottomRight{1, 0};
constexpr engine::Point right{1, 0.5F};
constexpr engine::Point topRight{1, 1};
} // namespace anchor

/// Every change of screen fades through black in this time.
constexpr float screenFadeSeconds = 0.25F;

/// Changes screen through that fade.
void fadeTo(engine::Scene* screen);

/// A design offset, in points.
inline engine::Point xys(float x, float y)
{
    return {xs(x), ys(y)};
}

/// Adds `node` to `parent`, with its `anchorPoint` at `position`.
template <class T>
T* place(engine::Node& parent, T* node, engine::Point position, engine::Point anchorPoint = anchor::center)
{
    node->setAnchorPoint(anchorPoint);
    node->setPosition(position);
    parent.addChild(node);
    return node;
}

/// The same for a new sprite of a frame, whose sheet must be loaded.
inline engine::Sprite* placeFrame(engine::Node& parent, std::string_view frameName, engine::Point position,
                                  engine::Point anchorPoint = anchor::center)
{
    return place(parent, engine::Sprite::createFromFrameName(frameName), position, anchorPoint);
}

/// A spot of a node's bounding box, in its parent's space.
inline engine::Point spotOf(const engine::Node& node, engine::Point anchorPoint)
{
    const engine::Rect box = node.getBoundingBox();
    return box.origin + engine::Point{box.size.width * anchorPoint.x, box.size.height * anchorPoint.y};
}

/// Adds `node` to the right of `previous`, `gap` points away. With `anchor::bottomLeft` their bottom edges
/// line up, with `anchor::left` their middles.
template <class T>
T* placeAfter(const engine::Node& previous, T* node, float gap, engine::Point anchorPoint)
{
    const engine::Point position = spotOf(previous, {1, anchorPoint.y}) + engine::Point{gap, 0};
    return place(*previous.getParent(), node, position, anchorPoint);
}

inline engine::Sprite* placeFrameAfter(const engine::Node& previous, std::string_view frameName, float gap,
                                       engine::Point anchorPoint)
{
    return placeAfter(previous, engine::Sprite::createFromFrameName(frameName), gap, anchorPoint);
}

/// The frame's sheet must be loaded.
engine::Size sizeOfFrame(std::string_view frameName);
/// A frame brought to `size` by stretching its part `middle`.
engine::NineSliceSprite* createStretched(std::string_view frameName, const engine::Rect& middle,
                                         engine::Size size);

} // namespace kart

#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace engine {

class SpriteFrame;

/// A picture that fills any content size by stretching its middle and keeping its corners as they are.
/// Where the size is too small for the corners, they shrink. It anchors at its centre.
class NineSliceSprite : public Node {
public:
    /// `capInsets` is the part that stretches, in pixels from the picture's top left. Null without a frame.
    static NineSliceSprite* createFromFrame(SpriteFrame* frame, const Rect& capInsets);
    static NineSliceSprite* createFromFrameName(std::string_view name, const Rect& capInsets);

    NineSliceSprite(SpriteFrame* frame, const Rect& capInsets);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Rect capInsets_;
};

} // namespace engine

#pragma once

#include "support/pixels.h"
#include "support/screen.h"
#include "support/stage_fixture.h"

namespace support {

/// A stage whose frames can be looked at. Any other fixture can hold a `Screen` to the same end.
class GlFixture : public StageFixture {
public:
    using StageFixture::StageFixture;

    /// Opened on first use, at the stage's frame size.
    Screen& screen() { return screen_ ? *screen_ : screen_.emplace(); }
    engine::Image draw() { return screen().draw(); }
    /// Of the latest frame.
    int drawCalls() { return screen().renderer().getDrawCallCount(); }

    /// Draws, and spells the bottom left corner of the frame in ink letters.
    std::vector<std::string> drawCorner(int width, int height) { return spell(draw(), 0, 0, width, height); }

    /// Adds a node to the running scene with its bottom left corner at a place.
    template <class T>
    T* showAt(T* node, engine::Point corner = {})
    {
        node->setAnchorPoint({});
        node->setPosition(corner);
        return show(node);
    }

private:
    std::optional<Screen> screen_;
};

} // namespace support

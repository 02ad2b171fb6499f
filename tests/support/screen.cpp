/*
 * Opens an offscreen GL window for the current stage and reads its frames back as images. A stage
 * must exist first, since it supplies the size.
 */
#include "support/screen.h"

#include "engine/scene/stage.h"

#include <stdexcept>

using namespace engine;

namespace support {

Screen::Screen()
    : width_(static_cast<int>(Stage::get().getFrameSize().width)),
      height_(static_cast<int>(Stage::get().getFrameSize().height))
{
    auto window = GlWindow::open(GlWindow::Kind::Offscreen, "test", width_, height_);
    if (!window)
        throw std::runtime_error(window.failure().message());
    window_ = std::move(*window);
}

Image Screen::draw()
{
    Stage::get().draw(renderer_);
    return Image::readFrame(width_, height_);
}

void Screen::loseContext()
{
    if (!window_->rebuildContext())
        throw std::runtime_error("the GL context cannot be rebuilt");
    // Graphics objects die with their context, so they are restored before the next draw.
    engine::Stage::get().restoreGraphics(renderer_);
}

} // namespace support

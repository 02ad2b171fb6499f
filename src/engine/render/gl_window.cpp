#include "engine/render/gl_window.h"

#include "engine/render/gl_name.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {

namespace {

constexpr std::pair<SDL_GLattr, int> contextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

void chooseVideoDriver(GlWindow::Kind kind)
{
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return;
    }
    // Left to itself SDL would fall back on a driver that shows nothing, and Wayland complains aloud when
    // it is tried outside a session. The user's own choice in the environment still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    // As on a phone. Through GLX a missing driver ends the process from inside Xlib, with no word of ours;
    // EGL reports it, and works on an X server that has no GLX at all.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

} // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::open(Kind kind, const std::string& title, int width, int height)
{
    chooseVideoDriver(kind);
    // Signals are the host's to handle.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    auto result = std::make_unique<GlWindow>();
    result->hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!result->hasVideo_)
        return Failure{"display", std::string("cannot be opened (") + SDL_GetError() + ")"};

    for (const auto& [attribute, value] : contextAttributes)
        SDL_GL_SetAttribute(attribute, value);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    result->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!result->window_ || !result->rebuildContext())
        return Failure{"OpenGL ES 2.0", SDL_GetError()};
    return result;
}

GlWindow::~GlWindow()
{
    closeContext();
    if (window_)
        SDL_DestroyWindow(window_);
    if (hasVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::hasContext()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}

void GlWindow::present()
{
    SDL_GL_SwapWindow(window_);
}

void GlWindow::finish()
{
    glFinish();
}

bool GlWindow::rebuildContext()
{
    closeContext();
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void GlWindow::closeContext()
{
    if (!context_)
        return;
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    GlName::forgetAll();
}

} // namespace engine

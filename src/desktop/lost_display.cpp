#include "desktop/lost_display.h"

#include <SDL_syswm.h>

namespace desktop {
namespace {

bool lost = false;

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's own handler ends the process; when this one returns, Xlib calls the display's exit handler.
int noteLostDisplay(Display* /*display*/)
{
    lost = true;
    return 0;
}

// Xlib's own ends the process too. Returning leaves the display dead, and every call on it harmless.
void stayAfterLostDisplay(Display* /*display*/, void* /*data*/) {}
#endif

} // namespace

void watchForLostDisplay(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info))
        return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem != SDL_SYSWM_X11)
        return;
    XSetIOErrorHandler(noteLostDisplay);
    XSetIOErrorExitHandler(info.info.x11.display, stayAfterLostDisplay, nullptr);
#endif
}

bool isDisplayLost()
{
    return lost;
}

} // namespace desktop

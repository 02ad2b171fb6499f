#pragma once

struct SDL_Window;

namespace desktop {

/// From now on, losing the connection to the X server that shows `window`, as when that server ends,
/// only asks the game to end instead of ending the process from inside Xlib, so that the game can bank
/// the race and write its saves. Nothing is drawn or read from the display after that.
void watchForLostDisplay(SDL_Window* window);
bool isDisplayLost();

} // namespace desktop

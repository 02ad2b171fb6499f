#pragma once

#include "desktop/thumbs.h"

#include <SDL_scancode.h>

#include <bitset>

namespace desktop {

/// Turns the keys into a driver's intent: arrows or WASD drive and steer, Space jumps, Shift fires nitro.
/// Keys go by their place, so WASD is the same four keys on every layout.
class Keyboard {
public:
    void press(SDL_Scancode key);
    void release(SDL_Scancode key) { held_.reset(key); }
    void releaseAll();

    /// The intent for the next frame. A key that was pressed and released since the last one still counts.
    DriveIntent takeIntent();

private:
    std::bitset<SDL_NUM_SCANCODES> held_;
    std::bitset<SDL_NUM_SCANCODES> tapped_;
};

} // namespace desktop

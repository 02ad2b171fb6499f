/*
 * Merges the keys held now with those pressed since the last frame, and clears the presses once
 * read, so that a quick tap counts in just one frame.
 */
#include "desktop/keyboard.h"

namespace desktop {

void Keyboard::press(SDL_Scancode key)
{
    held_.set(key);
    tapped_.set(key);
}

void Keyboard::releaseAll()
{
    held_.reset();
    tapped_.reset();
}

DriveIntent Keyboard::takeIntent()
{
    const auto keys = held_ | tapped_;
    tapped_.reset();
    const auto either = [&keys](SDL_Scancode one, SDL_Scancode other) { return keys[one] || keys[other]; };
    const int forward = either(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D);
    const int backward = either(SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
    const int up = either(SDL_SCANCODE_UP, SDL_SCANCODE_W);
    const int down = either(SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
    // Opposite keys cancel out: right and left together give 1 - 1 = 0.
    return {.throttle = forward - backward,
            .steering = static_cast<float>(up - down),
            .jump = keys[SDL_SCANCODE_SPACE],
            .nitro = either(SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT)};
}

} // namespace desktop

#pragma once

// Switches of the developer menu. In play they keep these values.

namespace kart {

/// The invincible mode: the player's kart neither falls off the course nor crashes.
inline bool isVuderu = false;

/// Opens every course and puts every part on sale, whatever the player's level.
inline bool isUnLockMode = false;

/// The racer that the camera follows: 1 the player, 2 the turtle, 3 the gorilla, 4 the rabbit.
inline int cameraTarget = 1;

/// How many times a course lays out the maps between its first and its last, to show what length costs.
inline int chainRepeats = 1;

} // namespace kart

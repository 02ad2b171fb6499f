#pragma once

namespace kart {

enum class EffectName {
    Coin = 0,
    Damage = 1,   ///< A kart crashes.
    Obstacle = 2, ///< A traffic cone is knocked away.
    GameOver = 4, ///< Follows the player's fall or crash.
    Fall = 5,
    Rock = 7, ///< A rock lands or breaks.
    ExpTick = 9,
    LevelUp = 10,
    Jump = 12,
    Boing = 14, ///< A high jump, a balloon.
    Goal = 15,
    SpeedStrip = 16,
    Nitro = 17,
    Countdown = 18,
    Bump = 19, ///< A kart hits a wall, a palm or another kart.
    Buy = 20,
    Button = 21,
    Knock = 22, ///< A barrel, a surfboard.
    Water = 23, ///< Tar too.
    Aura = 24,
    Landing = 25,
    Ghost = 26,
    IronBall = 27, ///< An iron ball lands.
    Swing = 28,    ///< An iron ball drops.
};

enum class SoundName {
    Race = 1,
};

} // namespace kart

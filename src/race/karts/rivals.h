#pragma once

#include "race/karts/car_node.h"

namespace kart {

constexpr int normalGameLevel = 2;
/// How good the rivals are, from 1 to 3. Each reads it when it enters the stage.
inline int gameLevel = normalGameLevel;

/// Light and slow.
class Turtle : public CarNode {
public:
    void onEnter() override;
};

/// Heavy, and at home off the road.
class Gorilla : public CarNode {
public:
    void onEnter() override;
};

/// Quick to accelerate and to steer.
class Rabbit : public CarNode {
public:
    void onEnter() override;
};

} // namespace kart

#pragma once

namespace kart {

class CarNode;
class RaceWorld;

/// Collides a car that has moved with every other car that it has not been tested against in this frame.
void collideWithOtherCars(RaceWorld& world, CarNode* car, float dt);

/// Whether some map is under both cars.
bool isCurrentMapIsSame(const CarNode* a, const CarNode* b);

} // namespace kart

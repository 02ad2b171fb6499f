#pragma once

namespace kart {

class GameScene;

/// A new race on the course of that number, 10 to 18, which it is told. Null for any other number.
GameScene* createCourse(int number);

} // namespace kart

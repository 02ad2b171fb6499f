#pragma once

#include "engine/core/geometry.h"

#include <ostream>

// How a failing test shows the engine's geometry, in place of its bytes.

namespace engine {
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

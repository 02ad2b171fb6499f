/*
 * Prints geometry as text for googletest, which finds PrintTo through the argument's namespace; a
 * Rect reads 20x10 at (1, 2).
 */
#include "support/geometry_printing.h"

namespace engine {

void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << 'x' << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    PrintTo(rect.size, out);
    *out << " at ";
    PrintTo(rect.origin, out);
}

} // namespace engine

#pragma once

#include <vector>

namespace bake {

/// A value that changes over the life of a note. It holds still before its first point and after its last.
struct Curve {
    struct Point {
        double seconds;
        double value;
    };

    /// Moves between the points by equal amounts.
    double linearAt(double seconds) const;
    /// Moves between the points by equal ratios, which is how the ear hears frequencies.
    double geometricAt(double seconds) const;

    /// In order of time.
    std::vector<Point> points;
};

inline Curve constant(double value)
{
    return {{{0, value}}};
}

} // namespace bake

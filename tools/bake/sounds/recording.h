#pragma once

#include <cmath>
#include <vector>

namespace bake {

constexpr int sampleRate = 44'100;

/// Full scale is -1 to 1.
using Samples = std::vector<float>;

/// Two channels of the same length.
struct Recording {
    std::size_t size() const { return left.size(); }

    void resize(std::size_t size)
    {
        left.resize(size);
        right.resize(size);
    }

    Samples left;
    Samples right;
};

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

} // namespace bake

#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace kart {
class CarNode;
class RaceWorld;
} // namespace kart

namespace drive {

/// Where a car is, as a course designer would look it up: "on MAP (...), ..." or "on no map".
std::string describePlace(const kart::CarNode& car);

/// Watches a race for what no course may do to a racer, however it is driven: hold it up for long, make it
/// fall again and again at one place, or let it stray out of the scenery.
class Marshal {
public:
    explicit Marshal(const kart::RaceWorld& race) : race_(race) {}

    /// Call it once after each frame.
    void watch(float dt);

    /// The first trouble of each racer: who, what and where.
    const std::vector<std::string>& getTroubles() const { return troubles_; }
    /// The most seconds that any racer has gone without getting further.
    float getLongestStall() const { return longestStall_; }

private:
    struct Progress {
        float furthestX = std::numeric_limits<float>::lowest();
        float stallSeconds = 0;
        float firstFallX = 0;
        int fallsThere = 0;
        bool wasDead = false;
        bool isInTrouble = false;
    };

    static bool isStalled(Progress& progress, float x, float dt);
    static bool keepsFalling(Progress& progress, float x, bool isDead);
    void report(Progress& progress, const kart::CarNode& racer, std::string_view trouble);

    const kart::RaceWorld& race_;
    std::array<Progress, 4> progress_;
    std::vector<std::string> troubles_;
    float elapsed_ = 0;
    float longestStall_ = 0;
};

} // namespace drive

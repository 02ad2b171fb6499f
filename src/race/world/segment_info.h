#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class MapObject;
class ObjectGroup;
} // namespace engine

namespace kart {

class CourseMap;

/// What touching a segment does. A course numbers its own kinds from 2100 up.
enum class SegmentType : unsigned {
    None = 0,
    Collision = 1, ///< a wall
    Fall = 2,      ///< the edge of a block's top
    NoFall = 3,
    UpdateHeight = 4,
    Goal = 5,
    Water = 6,
    Aura = 7,
    Coaltar = 8,
    Speed = 9,
    Needle = 10,
    DeadFall = 11,
    Slope = 12,
    Jump = 14,
    NoJump = 15,
    Break = 16,
    Bridge = 17,
    Reverse = 18,
    Back = 19,
};

/// One line of a course's rules, in its map's space: a wall, a block's edge, or a line of a surface.
/// `createSegmentInfo` makes them.
class SegmentInfo : public engine::Schedulable {
public:
    /// Starts the cooldown that keeps one wall from counting as many hits, unless it is running.
    void collideWithPlayer();
    /// The seconds of cooldown left; 0 when there is none.
    float getDtAfterCollideWithPlayer() const { return dtAfterCollideWithPlayer_; }
    void update(float dt) override;
    /// For debugging: shows it as a line on its map, for good when `seconds` is not above 0.
    void drawOnMap(engine::RgbaF color, float seconds) const;

    // Where it comes from
    CourseMap* map = nullptr;
    engine::ObjectGroup* objectGroup = nullptr;
    engine::MapObject* properties = nullptr; ///< null for a segment that a course made up

    // Its line
    engine::Point startPoint;
    engine::Point endPoint;
    /// Half its length from the start along `angle`. That is its middle only when drawn left to right.
    engine::Point centerPoint;
    float angle = 0; ///< degrees, from its left end to its right end
    float radian = 0;
    float distance = 0;

    // Its rules
    SegmentType segmentType = SegmentType::None;
    bool isEnable = true;
    bool isFlip = false; ///< faces the other way
    bool isBouncable = true;
    bool isForce = false; ///< stops a kart at any height
    unsigned height = 1;  ///< of its block, in steps
    unsigned bottom = 0;
    float floatHeigth = 0;                    ///< the block's exact top in points, when above 0
    std::optional<std::string> targetCarName; ///< the only car that it applies to

    // Of single kinds
    float auraVelocity = 0;
    float auraHeight = 0;
    unsigned updateHeight = 0; ///< the steps that an `UpdateHeight` segment drops a kart by
    unsigned heightMark = 0;   ///< the block height at which a `Reverse` or `Back` mark applies
    float backDistance = 0;

    // Left by the last car that touched it
    engine::Point playerIntersectPoint;
    engine::Point playerCollisionValue; ///< the push-out of the last test that found an overlap

private:
    float dtAfterCollideWithPlayer_ = 0;
};

/// The segments of one map object, or of one outline that a course makes.
using SegmentList = std::vector<engine::Ref<SegmentInfo>>;
/// Segments found near a car, which their tables keep alive.
using FoundSegments = std::vector<SegmentInfo*>;

/// Room for the segments that one car touches, so that such a list never grows during a race.
constexpr std::size_t segmentsUnderACar = 64;

} // namespace kart

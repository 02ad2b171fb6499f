/*
 * Turns lines drawn on a map into segments with a direction, heights, a kind and the values of
 * that kind. `createSegmentInfo` runs these steps in a fixed order: heights come before the kind,
 * because a sloped collision group replaces the height, and the values come last, because the kind
 * selects them. Without a group, only the line, the object's own flags and its target are set, and
 * the kind stays `None`. A polyline goes through the same steps once for each stretch.
 */
#include "race/world/segment_builder.h"

#include "race/course_hooks.h"
#include "race/world/course_map.h"
#include "race/world/map_heights.h"
#include "race/world/map_objects.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

struct NamedKind {
    std::string_view name;
    SegmentType kind;
};

/// The first tag that a group's name contains decides, so "dead_fall" has to come before "fall".
constexpr NamedKind kindsByGroupTag[] = {
    {"collision", SegmentType::Collision},
    {"no_fall", SegmentType::NoFall},
    {"update_height", SegmentType::UpdateHeight},
    {"dead_fall", SegmentType::DeadFall},
    {"fall", SegmentType::Fall},
    {"goal", SegmentType::Goal},
    {"water", SegmentType::Water},
    {"aura", SegmentType::Aura},
    {"coaltar", SegmentType::Coaltar},
    {"speed", SegmentType::Speed},
    {"slope", SegmentType::Slope},
    {"needle", SegmentType::Needle},
    {"bridge", SegmentType::Bridge},
};

/// In an "action" group, each object names its own kind.
constexpr NamedKind kindsByActionName[] = {
    {"jump", SegmentType::Jump},       {"nojump", SegmentType::NoJump}, {"break", SegmentType::Break},
    {"reverse", SegmentType::Reverse}, {"back", SegmentType::Back},
};

/// The side of a slope is a wall that no jump clears.
constexpr unsigned slopeWallHeight = 20;

/// A number of -1 counts as not given.
std::optional<float> givenNumber(const Dictionary& properties, std::string_view key,
                                 std::string_view shortKey)
{
    constexpr float notGiven = -1;
    // The long key is tried first. If it holds -1, the short key still gets its turn: "angle" -1
    // with "a" 30 gives 30.
    for (const std::string_view name : {key, shortKey}) {
        if (const float number = floatOr(properties.get(name), notGiven); number != notGiven)
            return number;
    }
    return std::nullopt;
}

void setDirection(SegmentInfo& segment, std::optional<float> fixedAngle)
{
    const Point along = segment.endPoint - segment.startPoint;
    // A line drawn leftward is measured from its other end, so both drawing directions give one
    // angle: from (100, 0) to (0, 100) it is -45 degrees, not 135. An upright line keeps its drawn
    // direction, 90 or -90.
    const Point rightward = along.x < 0 ? segment.startPoint - segment.endPoint : along;
    segment.radian = fixedAngle ? toRadians(*fixedAngle) : angleOf(rightward);
    segment.angle = fixedAngle ? *fixedAngle : toDegrees(segment.radian);

    // A fixed angle that points leftward is left as it is.
    const float snapped = allowAngleRange(segment.angle);
    // Snapping turns 38 into 45 and 10 into 0, but leaves 20 alone. Only the angle changes; the
    // end points stay as drawn.
    if (std::abs(segment.angle) < 90 && snapped != segment.angle) {
        segment.angle = snapped;
        segment.radian = toRadians(snapped);
    }
    segment.distance = length(along);
    // This uses the angle after snapping, so the point may lie slightly off the drawn line.
    segment.centerPoint = segment.startPoint + unitVector(segment.radian) * (segment.distance * 0.5F);
}

/// A wall that states no height is one step higher than the ground at its start.
unsigned heightOfObject(const SegmentInfo& segment)
{
    if (!segment.properties)
        return 1;
    if (const Value& given = firstOf(segment.properties->properties, "blockHeight", "h"); !given.isNull())
        return asUnsigned(given);
    if (!nameContains(segment.objectGroup->name, "collision"))
        return 1;

    const TileCoord tile = tileCoordForPosition(segment.map, segment.startPoint);
    const Gid gid = tileGIDAtIfInside(segment.map->layerForId(TmxLayerId::Height), tile);
    // Height tiles count up from the map's first height GID: if that is 101, a tile of 103 gives
    // 3. An empty cell or a missing layer gives 1.
    return gid != 0 ? gid - firstHeightGid(segment.map) + 1 : 1;
}

void setHeights(SegmentInfo& segment, const Dictionary& object)
{
    // A height on the group overrides whatever its objects state, and the ground is then not
    // looked up.
    const std::optional<float> ofGroup = givenNumber(segment.objectGroup->properties, "height", "h");
    segment.height = ofGroup ? asUnsigned(*ofGroup) : heightOfObject(segment);
    segment.bottom = asUnsigned(firstOf(object, "blockBottom", "b"));
}

SegmentType standardKind(std::string_view groupName, const Dictionary& object)
{
    for (const NamedKind& entry : kindsByGroupTag) {
        if (nameContains(groupName, entry.name))
            return entry.kind;
    }
    // Reached only when no tag above matched, so a group named "action_fall" is a `Fall`. Object
    // names must match in full here, which keeps "nojump" from counting as "jump"; an unknown name
    // gives `None`.
    if (nameContains(groupName, "action")) {
        const std::string action = object.get("name").asString();
        for (const NamedKind& entry : kindsByActionName) {
            if (action == entry.name)
                return entry.kind;
        }
    }
    return SegmentType::None;
}

void setKind(CourseHooks& course, SegmentInfo& segment, const Dictionary& object)
{
    const std::string& groupName = segment.objectGroup->name;
    // When the course answers true, the segment stays as the course left it, and the wall height
    // for slopes below is skipped too.
    if (course.onSettingSegmentType(groupName, &segment))
        return;
    segment.segmentType = standardKind(groupName, object);
    // "collision" stands before "slope" in the table, so "collision_slope" is a `Collision`. Its
    // height from `setHeights` is replaced here.
    if (segment.segmentType == SegmentType::Collision && nameContains(groupName, "slope"))
        segment.height = slopeWallHeight;
}

void setValuesOfKind(SegmentInfo& segment, const Dictionary& object)
{
    const ObjectGroup& group = *segment.objectGroup;
    switch (segment.segmentType) {
    case SegmentType::Aura:
        // Aura values come from the group and are shared by its objects, while the marks below
        // read theirs from the single object.
        segment.auraVelocity = ys(floatOr(group.get("velocity"), 1000));
        segment.auraHeight = ys(floatOr(group.get("height"), 200));
        break;
    case SegmentType::Back:
        segment.backDistance = object.get("distance").asFloat();
        [[fallthrough]];
    case SegmentType::Reverse:
        segment.heightMark = asUnsigned(object.get("h"));
        break;
    case SegmentType::UpdateHeight:
        segment.updateHeight = asUnsigned(object.get("h"));
        break;
    case SegmentType::Collision:
        // This overrides a "bouncable" of true that was read from the object earlier.
        if (nameContains(group.name, "no_bounce"))
            segment.isBouncable = false;
        break;
    default:
        break;
    }
}

} // namespace

SegmentInfo* createSegmentInfo(CourseHooks& course, Point start, Point end, ObjectGroup* group,
                               MapObject* object, CourseMap* map)
{
    // Stands in for the properties of a null object, so the lookups below need no null test. It
    // must outlive the reference to it.
    const Dictionary none;
    const Dictionary& properties = object ? object->properties : none;

    SegmentInfo* segment = make<SegmentInfo>();
    segment->map = map;
    segment->objectGroup = group;
    segment->properties = object;
    segment->startPoint = start;
    segment->endPoint = end;
    // A fixed angle counts only for a segment with a group; otherwise the line alone gives the
    // direction.
    setDirection(*segment, group ? givenNumber(properties, "angle", "a") : std::nullopt);
    segment->isEnable = boolOr(properties.get("enable"), true);
    segment->isBouncable = boolOr(properties.get("bouncable"), true);
    segment->isForce = boolOr(properties.get("force"), false);

    if (group) {
        segment->isFlip = nameContains(group->name, "flip");
        setHeights(*segment, properties);
        setKind(course, *segment, properties);
        setValuesOfKind(*segment, properties);
    }
    if (const Value* target = properties.find("target"))
        segment->targetCarName = target->asString();
    return segment;
}

SegmentList createPolylineSegments(CourseHooks& course, ObjectGroup* group, MapObject* object, CourseMap* map)
{
    SegmentList segments;
    const Point origin = objectPosition(object);
    Point previous = origin;
    for (const Point offset : object->points) {
        // Offsets count y downward, the map upward. From an origin of (100, 200), the offset (50,
        // -30) gives (150, 230).
        const Point point{origin.x + offset.x, origin.y - offset.y};
        // A point equal to the one before, such as a first offset of (0, 0), makes no segment, so
        // none has zero length. The last point is not joined to the first.
        if (point != previous)
            segments.emplace_back(createSegmentInfo(course, previous, point, group, object, map));
        previous = point;
    }
    return segments;
}

float allowAngleRange(float angle)
{
    constexpr float tolerance = 15;
    const auto isNear = [&](float target) {
        // Both limits are exclusive: 31 is near 45, but 30 and 60 are not. An exact hit needs no
        // snapping and falls through unchanged.
        return std::abs(angle) != target && std::abs(angle) > target - tolerance &&
               std::abs(angle) < target + tolerance;
    };
    for (const float diagonal : {45.0F, 135.0F}) {
        // Diagonals keep their sign, so -40 becomes -45, whereas -170 becomes plain 180 below.
        if (isNear(diagonal))
            return std::copysign(diagonal, angle);
    }
    for (const float level : {180.0F, 0.0F}) {
        if (isNear(level))
            return level;
    }
    return angle;
}

} // namespace kart

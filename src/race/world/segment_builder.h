#pragma once

#include "race/world/segment_info.h"

namespace kart {

class CourseHooks;

/// A segment between two points of a map, with the rules that its group's name and its properties give.
/// The group and the object may be null. The course is asked first for its kind.
SegmentInfo* createSegmentInfo(CourseHooks& course, engine::Point start, engine::Point end,
                               engine::ObjectGroup* group, engine::MapObject* object, CourseMap* map);

/// One segment for each stretch of an object's polyline.
SegmentList createPolylineSegments(CourseHooks& course, engine::ObjectGroup* group, engine::MapObject* object,
                                   CourseMap* map);

/// Snaps a direction in degrees that is within 15 of level, or of a diagonal, onto it.
float allowAngleRange(float angle);

} // namespace kart

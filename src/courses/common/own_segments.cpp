/*
 * Ties one group tag to one segment kind and one table. tableFor and claim test the same tag, so a
 * segment's table and kind agree.
 */
#include "courses/common/own_segments.h"

#include "race/passes/segment_gathering.h"
#include "race/world/map_objects.h"

namespace kart {

SegmentTable* OwnSegments::tableFor(std::string_view groupName)
{
    return nameContains(groupName, groupTag_) ? &table_ : nullptr;
}

bool OwnSegments::claim(std::string_view groupName, SegmentInfo* segment) const
{
    if (!nameContains(groupName, groupTag_))
        return false;
    segment->segmentType = kind_;
    return true;
}

void OwnSegments::collect(const SegmentQuery& query, FoundSegments& found)
{
    collectCollideSegments(query, table_, found);
}

bool OwnSegments::take(SegmentInfo* segment, FoundSegments& handled) const
{
    if (segment->segmentType != kind_)
        return false;
    // Only a segment of this kind is added, so a course can try several tables in turn.
    handled.push_back(segment);
    return true;
}

} // namespace kart

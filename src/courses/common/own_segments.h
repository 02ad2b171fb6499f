#pragma once

#include "race/world/segment_table.h"

#include <string_view>

namespace kart {

struct SegmentQuery;

/// The segments of a kind that only one course knows, made from the object groups whose names hold a tag.
/// Each function is the answer to one of the course hooks.
class OwnSegments {
public:
    /// The tag must outlive it.
    OwnSegments(std::string_view groupTag, unsigned kind) : groupTag_(groupTag), kind_(SegmentType{kind}) {}

    /// Null for a group of another kind.
    SegmentTable* tableFor(std::string_view groupName);
    /// Gives a new segment this kind, if its group has the tag. Answers whether it did.
    bool claim(std::string_view groupName, SegmentInfo* segment) const;
    /// Adds those under the car to `found`.
    void collect(const SegmentQuery& query, FoundSegments& found);
    /// Whether the segment is of this kind. If so it is added to `handled`, lest it act as a wall.
    bool take(SegmentInfo* segment, FoundSegments& handled) const;
    void clear() { table_.clear(); }

private:
    std::string_view groupTag_;
    SegmentType kind_;
    SegmentTable table_;
};

} // namespace kart

#include "drive/road_book.h"

#include "race/race_world.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace kart;

namespace drive {

RoadBook::RoadBook(const RaceWorld& race)
{
    const CourseTables& tables = race.getCourseTables();
    for (const NaviPoint* point : tables.route(0))
        line_.push_back(point->map->getPosition() + point->position);

    const auto note = [this](const SegmentList& segments) {
        for (const SegmentInfo* mark : segments) {
            if (mark->segmentType != SegmentType::Jump || mark->targetCarName.value_or("turtle") != "turtle")
                continue;
            const Point start = mark->map->getPosition() + mark->startPoint;
            const Point end = mark->map->getPosition() + mark->endPoint;
            jumpMarks_.push_back(start.y < end.y ? Mark{start, end} : Mark{end, start});
        }
    };
    for (const CourseMap* map : race.getMapChain().getTiledMapAry()) {
        if (const SegmentGrid* grid = tables.segmentTable(SegmentTableId::Action).gridOf(map))
            grid->forEachList(note);
    }
}

float RoadBook::lineAt(float x) const
{
    if (line_.empty())
        return 0;
    const auto next =
        std::partition_point(line_.begin(), line_.end(), [x](Point point) { return point.x <= x; });
    if (next == line_.begin() || next == line_.end())
        return (next == line_.end() ? line_.back() : line_.front()).y;
    const Point last = *std::prev(next);
    return std::lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

bool RoadBook::isOnJumpMark(const Rect& footprint) const
{
    return std::any_of(jumpMarks_.begin(), jumpMarks_.end(), [&](const Mark& mark) {
        if (footprint.maxY() < mark.low.y || footprint.minY() > mark.high.y)
            return false;
        const float share = (footprint.minY() - mark.low.y) / std::max(mark.high.y - mark.low.y, 1.0F);
        const float x = std::lerp(mark.low.x, mark.high.x, std::clamp(share, 0.0F, 1.0F));
        return x >= footprint.minX() && x <= footprint.maxX();
    });
}

bool RoadBook::isClearBetween(float fromX, float toX) const
{
    constexpr float widestSwing = 48;
    const auto isBetween = [=](Point point) { return point.x >= fromX && point.x <= toX; };
    const auto swings = [&](Point point) {
        return isBetween(point) && std::abs(point.y - lineAt(fromX)) > widestSwing;
    };
    return std::none_of(line_.begin(), line_.end(), swings) &&
           std::none_of(jumpMarks_.begin(), jumpMarks_.end(),
                        [&](const Mark& mark) { return isBetween(mark.low); });
}

} // namespace drive

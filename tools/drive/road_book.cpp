/*
 * Copies two routes and the jump marks out of the course tables once, and afterwards answers from
 * these copies without asking the race again. A place inside a map is shifted by the position of
 * that map, so that all points share one space along the chain. The heights are interpolated
 * between neighbouring points, and the search for a clear stretch builds on them.
 */
#include "drive/road_book.h"

#include "race/race_world.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

std::vector<Point> pointsOf(const Route& route)
{
    std::vector<Point> points;
    for (const NaviPoint* point : route)
        points.push_back(point->map->getPosition() + point->position);
    return points;
}

float heightAt(const std::vector<Point>& line, float x)
{
    if (line.empty())
        return 0;
    // The binary search needs points in ascending x. It finds the first one strictly to the right,
    // so the two points used below never share an x and the division is sound.
    const auto next =
        std::partition_point(line.begin(), line.end(), [x](Point point) { return point.x <= x; });
    // Beyond its ends the line carries on level, at the height of its last or first point.
    if (next == line.begin() || next == line.end())
        return (next == line.end() ? line.back() : line.front()).y;
    const Point last = *std::prev(next);
    // Between (100, 40) and (200, 80), an x of 125 is a quarter of the way and gives 50.
    return std::lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

} // namespace

RoadBook::RoadBook(const RaceWorld& race)
{
    const CourseTables& tables = race.getCourseTables();
    line_ = pointsOf(tables.route(0));
    middle_ = pointsOf(tables.route(1));

    const auto note = [this](const SegmentList& segments) {
        for (const SegmentInfo* mark : segments) {
            // A jump segment that names no car is taken as if it named "turtle"; one for any other
            // name is left out.
            if (mark->segmentType != SegmentType::Jump || mark->targetCarName.value_or("turtle") != "turtle")
                continue;
            const Point start = mark->map->getPosition() + mark->startPoint;
            const Point end = mark->map->getPosition() + mark->endPoint;
            // Sorted by height, because isOnJumpMark() counts on low being the lower end.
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
    return heightAt(line_, x);
}

float RoadBook::middleAt(float x) const
{
    return heightAt(middle_, x);
}

bool RoadBook::isOnJumpMark(const Rect& footprint) const
{
    return std::any_of(jumpMarks_.begin(), jumpMarks_.end(), [&](const Mark& mark) {
        if (footprint.maxY() < mark.low.y || footprint.minY() > mark.high.y)
            return false;
        // Finds where the slanted mark runs at the height of the footprint's bottom edge. For a
        // mark from (100, 0) to (140, 80) and a bottom edge at 20, the share is 0.25 and x is 110.
        // The minimum of 1 prevents a division by zero on a level mark.
        const float share = (footprint.minY() - mark.low.y) / std::max(mark.high.y - mark.low.y, 1.0F);
        const float x = std::lerp(mark.low.x, mark.high.x, std::clamp(share, 0.0F, 1.0F));
        return x >= footprint.minX() && x <= footprint.maxX();
    });
}

bool RoadBook::isClearBetween(float fromX, float toX) const
{
    constexpr float widestSwing = 48;
    const auto isBetween = [=](Point point) { return point.x >= fromX && point.x <= toX; };
    // Compared with the height at fromX and not with the point before, so that a slow climb counts
    // too: three steps of 20 make 60, which is over the limit.
    const auto swings = [&](Point point) {
        return isBetween(point) && std::abs(point.y - lineAt(fromX)) > widestSwing;
    };
    return std::none_of(line_.begin(), line_.end(), swings) &&
           std::none_of(jumpMarks_.begin(), jumpMarks_.end(),
                        [&](const Mark& mark) { return isBetween(mark.low); });
}

} // namespace drive

#pragma once

namespace kart {

class CourseMap;

/// Brings back every tile of the map that a race has hidden, and stands its barrels and coins on the
/// blocks under them.
void restorePickups(CourseMap* map);

} // namespace kart

#pragma once

#include "race/obstacles/obstacle.h"
#include "race/support/race_fixture.h"

namespace support {

/// Races the player against obstacles.
class ObstacleFixture : public RaceFixture {
public:
    /// Starts a race in which every tile object of an "obstacle" group becomes a `T`, which `prepare` may
    /// set up before it enters the stage. Answers the first.
    template <class T>
    engine::Ref<T> startWith(const TestMap& map, const std::function<void(T&)>& prepare = {})
    {
        auto* course = engine::make<TestRace>();
        course->makeObstacle = [prepare](const kart::TileObject&) {
            T* obstacle = engine::make<T>();
            if (prepare)
                prepare(*obstacle);
            return obstacle;
        };
        return static_cast<T*>(start({map}, course).getObstacleCarAry().front());
    }

    /// A road with one obstacle in the player's lane, or beside it.
    static TestMap roadWithThingAt(float x, float y = startPoint.y, int columns = 150)
    {
        return road(columns).thing("obstacle", engine::Point{x, y} - TestMap::thingSize.center());
    }

    static void selfDriving(kart::Obstacle& obstacle) { obstacle.isAutoDrive = true; }
    bool areAllGone() { return race().getObstacleCarAry().empty(); }
};

} // namespace support

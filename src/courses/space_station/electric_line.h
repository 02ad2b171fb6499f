#pragma once

#include "courses/space_station/spark_walk.h"
#include "engine/scene/node.h"

namespace engine {
class MapObject;
class ParticleBatch;
class ParticleSystem;
} // namespace engine

namespace kart {

class CarNode;
class CourseMap;
class RaceWorld;

/// Holds a course's electric lines.
class ElectricLineEffect : public engine::Node {};

/// A red wire on the road, along which a spark runs to and fro. While it is on the screen, the spark
/// crashes every car that it touches and that does not jump.
class ElectricLine : public engine::Node {
public:
    struct Pace {
        float velocity = 0; ///< points a second
        float speed = 1;    ///< multiplies that, and shortens each burst of the spark
    };

    /// `polyline` must have a point. The spark starts at `startShare` of its length.
    ElectricLine(RaceWorld& world, const CourseMap& map, const engine::MapObject& polyline, Pace pace,
                 float startShare);

    /// In map space.
    engine::Point getSparkPosition() const { return walk_.getPosition(); }

    void onEnter() override;
    void update(float dt) override;

private:
    void drawWire();
    /// The spark is in world space.
    void strike(CarNode* car, engine::Point spark);
    engine::Rect hitBoxOf(const CarNode* car) const;
    void showBurst(engine::Point spark);
    engine::ParticleSystem* findOrAddIdleBurst();

    RaceWorld& world_;
    const CourseMap& map_;
    Pace pace_;
    SparkWalk walk_;
    /// Its bursts are used again and again, until the map leaves the screen.
    engine::ParticleBatch* bursts_;
};

} // namespace kart

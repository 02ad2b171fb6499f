/*
 * Moves a spark along its wire during a race, crashes the cars it touches and marks its place with
 * short bursts of particles. Each update takes the next point from the walk in map space, turns it
 * into world space, and passes it on to the strike and the burst only if it is on the screen. The
 * line copies its map's visibility and stands still while the map is hidden. Bursts live in one
 * batch, which serves as a pool.
 */
#include "courses/space_station/electric_line.h"

#include "courses/common/race_schedule.h"
#include "engine/particles/particle_batch.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_node.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/world/course_map.h"
#include "race/world/map_heights.h"
#include "race/world/map_objects.h"
#include "save/player_status.h"
#include "toolkit/common_emitter.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr float widestScreen = 1136;

constexpr float wireRadius = 2;
constexpr RgbaF wireColor{1, 0, 0, 1};
constexpr float wireDepth = -999;

constexpr float burstLift = 20;
constexpr float burstLife = 0.1F;
constexpr float burstSpin = 10;
constexpr float burstSize = 30;
constexpr RgbaF burstColor{1, 1, 0, 1};

// Gives the corners in map space. The offsets count y downward and the scene counts it upward,
// hence the minus: an offset of (30, 40) from (100, 200) gives (130, 160).
std::vector<Point> cornersOf(const MapObject& polyline)
{
    std::vector<Point> corners;
    for (const Point offset : polyline.points)
        corners.push_back(objectPosition(&polyline) + Point{offset.x, -offset.y});
    return corners;
}

ParticleSystem* createBurst(float speed)
{
    ParticleSystem* burst = ParticleSystem::create();
    CommonEmitter::getInstance()->initEmitter(burst, "Particles/aura.plist");
    ParticleSettings& sparks = burst->settings();
    // A faster spark gets shorter bursts: half a second at speed 1, about 0.067 seconds at 7.5. A
    // speed of 0 never gets here, because update() returns before it shows a burst.
    sparks.duration = (10 / speed) * 0.05F;
    sparks.mode = EmitterMode::Radius;
    sparks.positionVariance = sparks.gravity = {};
    sparks.angle = 0;
    sparks.startSpin = sparks.startSpinVariance = sparks.endSpin = sparks.endSpinVariance = burstSpin;
    sparks.startSize = sparks.endSize = xs(burstSize);
    sparks.startSizeVariance = ys(burstSize);
    sparks.startColor = sparks.endColor = burstColor;
    // The definition is a splash of water too, whose drops would hide the head of the spark.
    burst->setTexture(TextureCache::get().load("spark.png"));
    sparks.life = burstLife;
    // The trail must stay on the wire while the camera moves, or it would show danger where there is none.
    burst->setPositionType(ParticlePositionType::Grouped);
    return burst;
}

} // namespace

ElectricLine::ElectricLine(RaceWorld& world, const CourseMap& map, const MapObject& polyline, Pace pace,
                           float startShare)
    : world_(world), map_(map), pace_(pace), walk_(cornersOf(polyline), startShare),
      bursts_(ParticleBatch::create())
{
    // The wire takes its corners from walk_, which the initialiser list has filled by now.
    drawWire();
    bursts_->setShaderProgram(ShaderCache::get().alphaTest());
    addChild(bursts_);
}

void ElectricLine::drawWire()
{
    // The wire is a child of this line and not of the map, so the map's position must be added. It
    // is read once, so the map must be in its place before the line is made.
    const auto onCourse = [this](Point corner) { return map_.getPosition() + corner; };
    DrawNode* wire = DrawNode::create();
    const std::vector<Point>& corners = walk_.getLinePoints();
    for (std::size_t index = 1; index < corners.size(); ++index)
        wire->drawSegment(onCourse(corners[index - 1]), onCourse(corners[index]), xs(wireRadius), wireColor);
    wire->setVertexZ(wireDepth);
    addChild(wire);
}

void ElectricLine::onEnter()
{
    Node::onEnter();
    scheduleWithRace(*this);
}

void ElectricLine::update(float dt)
{
    // What the steps below would come to for one that is hidden with its map, and has no sparks left.
    if (!isVisible() && !map_.isVisible() && bursts_->getChildren().empty())
        return;
    if (!PlayerStatus::getInstance()->isRacing)
        return;
    setVisible(map_.isVisible());
    // Emptying the batch also lets the first test of update() end the following frames early, for
    // as long as the map stays hidden.
    if (!isVisible()) {
        if (!bursts_->getChildren().empty())
            bursts_->removeAllChildren();
        return;
    }

    // Where xs(100) is 100, the usual pace and a frame of 0.02 seconds give a way of 0.02 * 100 *
    // 7.5 = 15.
    const float way = dt * pace_.velocity * pace_.speed;
    // Without this, a frame in which the spark does not move would strike again and start one more
    // burst on the same spot.
    if (way == 0)
        return;
    // The walk comes before the test of the screen, so a spark beyond the edge keeps moving and
    // can come back into view.
    const Point spark = map_.convertToWorldSpace(walk_.getNextPoint(way));
    if (!Rect(0, 0, xs(widestScreen), winSize().height).contains(spark))
        return;
    for (CarNode* car : world_.getCarAry())
        strike(car, spark);
    showBurst(spark);
}

// The player's car clears the spark from a jump of half a tile, so 32 on a tile 64 high; another
// car clears it whenever it is in the air. The order of the last test matters: jump() is called
// only for a touched car that is not the player's, and that car crashes only if the answer is
// false.
void ElectricLine::strike(CarNode* car, Point spark)
{
    const bool isPlayer = world_.isPlayer(car);
    const bool isAbove = isPlayer ? car->jumpHeight >= map_.getTileSize().height / 2 : car->isAir;
    if (!isAbove && hitBoxOf(car).contains(spark) && (isPlayer || !car->jump()))
        world_.crash(car, spark);
}

Rect ElectricLine::hitBoxOf(const CarNode* car) const
{
    // The box is the middle half of the shadow's width, and a share of its height equal to the
    // zoom, centred: a zoom of 0.8 starts at 0.1 and is 0.8 high. The lower bound of 0 keeps the
    // height from turning negative.
    const float zoom = std::max(world_.getScalableNode()->getScaleY(), 0.0F);
    return partOf(worldBoxOf(car->carShadow), {0.25F, (1 - zoom) / 2, 0.5F, zoom});
}

void ElectricLine::showBurst(Point spark)
{
    ParticleSystem* burst = findOrAddIdleBurst();
    burst->restart();
    burst->setPosition(bursts_->convertToNodeSpace(spark) + Point{0, ys(burstLift)});
    // The depth comes from the spark's place on the wire, without the lift. It is set on the
    // batch, so older bursts that are still fading take it too.
    bursts_->setVertexZ(_getVertexZForPos(&map_, {walk_.getPosition(), {}}));
}

ParticleSystem* ElectricLine::findOrAddIdleBurst()
{
    // A burst is idle only once it has stopped emitting and its last particle is gone; restarting
    // it sooner would cut off its trail. The cast holds because this method alone adds children to
    // the batch.
    for (Node* child : bursts_->getChildren()) {
        auto* burst = static_cast<ParticleSystem*>(child);
        if (!burst->isEmitting() && burst->getParticleCount() == 0)
            return burst;
    }
    ParticleSystem* burst = createBurst(pace_.speed);
    bursts_->addChild(burst);
    return burst;
}

} // namespace kart

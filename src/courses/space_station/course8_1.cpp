/*
 * Builds the moving parts of the course from named object groups in its maps. Magnets and fans
 * come in two steps: the group's name picks the sprite, and a later call with the map object
 * starts its action. Electric lines take another path: they are read from the finished map chain
 * when the cars are set up, and hang together under one effect node.
 */
#include "courses/space_station/course8_1.h"

#include "courses/space_station/electric_line.h"
#include "courses/space_station/fan.h"
#include "courses/space_station/magnet.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"
#include "race/world/tile_object.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float usualSparkVelocity = 100;
constexpr float usualSparkSpeed = 7.5F;

} // namespace

MapNames Course8_1::getMapAry() const
{
    return {"8_1_start.tmx", "8_1_2.tmx",  "8_1_3.tmx",  "8_1_4.tmx",  "8_1_5.tmx",  "8_1_6.tmx",
            "8_1_7.tmx",     "8_1_8.tmx",  "8_1_9.tmx",  "8_1_10.tmx", "8_1_11.tmx", "8_1_12.tmx",
            "8_1_13.tmx",    "8_1_14.tmx", "8_1_15.tmx", "8_1_16.tmx", "8_1_17.tmx", "8_1_goal.tmx"};
}

Sprite* Course8_1::createObjectInstanceForObjectGroup(ObjectGroup* group)
{
    // The magnet is tested first, so a name that holds both words gives a magnet.
    if (nameContains(group->name, "magnet"))
        return make<Magnet>();
    return nameContains(group->name, "fan") ? make<Fan>() : nullptr;
}

void Course8_1::postCreateAnObjectByObjectGroup(const TileObject& object, Sprite* sprite)
{
    if (auto* magnet = dynamic_cast<Magnet*>(sprite))
        magnet->runMagnetAction(getRepeatingLooks(), object.map);
    else if (auto* fan = dynamic_cast<Fan*>(sprite))
        fan->runFanAction(getRepeatingLooks(), object);
}

void Course8_1::postSetupCars(const Cars& cars)
{
    // The node doubles as the mark that the lines exist, so a second call adds no second set of
    // sparks.
    if (!electricLineEffect_)
        createElectricLines();
    SpaceCourse::postSetupCars(cars);
}

void Course8_1::createElectricLines()
{
    electricLineEffect_ = make<ElectricLineEffect>();
    getScalableNode()->addChild(electricLineEffect_);
    for (CourseMap* map : getMapChain().getTiledMapAry()) {
        for (const ObjectGroup* group : map->getObjectGroups()) {
            if (!nameContains(group->name, "electric"))
                continue;
            for (const MapObject* object : group->objects)
                addElectricLine(*object, map);
        }
    }
}

void Course8_1::addElectricLine(const MapObject& object, CourseMap* map)
{
    // The walk of a line starts from its first corner, so an object without points cannot become
    // one.
    if (object.points.empty())
        return;
    // The two are multiplied later, so the usual pace is 7.5 times xs(100) a second. Only the
    // velocity is a length, and so only it is scaled to the screen.
    const ElectricLine::Pace pace{xs(floatOr(object.get("velocity"), usualSparkVelocity)),
                                  floatOr(object.get("speed"), usualSparkSpeed)};
    electricLineEffect_->addChild(
        make<ElectricLine>(*this, *map, object, pace, floatOr(object.get("startPoint"), 0)));
}

} // namespace kart

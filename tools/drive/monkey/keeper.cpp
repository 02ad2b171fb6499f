/*
 * Checks a running game for faults and steers it back to known places. leadOntoRoad and leadHome
 * both go through leadUntil, which looks up where the game is and takes that place's way out until
 * it has arrived. countObjects compares with its own first count, so that call sets the measure
 * for the later ones.
 */
#include "drive/monkey/keeper.h"

#include "desktop/thumbs.h"
#include "engine/render/animation_cache.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture_cache.h"
#include "scene/controls/race_controls.h"
#include "scene/game_scene.h"
#include "scene/hud/score_layer.h"
#include "toolkit/widgets/vokt_joystick.h"

#include <fmt/core.h>

#include <cmath>
#include <typeinfo>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

/// No screen keeps a player waiting nearly this long.
constexpr float patienceSeconds = 60;

bool isPlacedByNumbers(const Node& node)
{
    // A single NaN or infinity makes the whole sum not finite, so one test covers all six numbers.
    return std::isfinite(node.getPositionX() + node.getPositionY() + node.getVertexZ() + node.getRotation() +
                         node.getScaleX() + node.getScaleY());
}

} // namespace

void Keeper::inspect() const
{
    forEachInSubtree(session_.stage().getRunningScene(), [](const Node& node) {
        if (!isPlacedByNumbers(node))
            throw Stuck(fmt::format("the position of a {} is not a number", typeid(node).name()));
    });
    for (const LogLine& line : log_.lines()) {
        if (line.priority == LogPriority::Error)
            throw Stuck(fmt::format("an error was logged: {}: {}", line.tag, line.message));
    }
}

void Keeper::leadOntoRoad()
{
    const auto isUnderWay = [](Place place) {
        // Being in no race at all also counts as arrived. The comparison relies on the order of
        // Place, where the goal and what follows it come last.
        return !GameScene::getInstance() || place == Place::Race || place >= Place::Goal;
    };
    leadUntil(isUnderWay, "btn_cancel2.png");
}

void Keeper::leadHome()
{
    leadOntoRoad();
    if (getCurrentPlace() == Place::Race)
        tryControls();
    leadUntil([](Place place) { return place == Place::Title; }, infoOf(Place::Pause).wayOut);
}

void Keeper::leadUntil(const std::function<bool(Place)>& hasArrived, std::string_view wayOutOfPause)
{
    // Measured in the session's time, so a slow machine does not use up the patience.
    const double end = session_.now() + patienceSeconds;
    for (Place place = getCurrentPlace(); !hasArrived(place); place = getCurrentPlace()) {
        if (session_.now() > end)
            throw Stuck(fmt::format("the {} has stopped taking input", infoOf(place).name));
        take(place == Place::Pause ? wayOutOfPause : infoOf(place).wayOut);
    }
}

void Keeper::take(std::string_view way)
{
    // A button that is not there yet is treated like waiting: one step passes, and leadUntil looks
    // again.
    if (way == PlaceInfo::tap)
        session_.tap(winSize().center());
    else if (const MenuItem* button = way == PlaceInfo::wait ? nullptr : go_.findButton(way))
        session_.tap(*button);
    else
        session_.step();
}

void Keeper::tryControls()
{
    const GameScene& race = *GameScene::getInstance();
    const ScoreFloat& clock = *race.getScoreLayer()->getScoreTime();
    if (race.getControls()->getDriveInput() != Point{})
        throw Stuck("a control is held though no finger is down");

    // Copied now, since `clock` refers to the live counter that the steps below move on.
    const float timeBefore = clock.getValue();
    desktop::Thumbs thumbs(session_.input());
    thumbs.apply({.throttle = 1, .steering = 1});
    session_.step();
    session_.step();
    const bool isAnswering = race.getControls()->getDriveInput().y > 0 && clock.getValue() > timeBefore;
    // Lifted before the verdict, so that no finger stays down on either path.
    thumbs.liftAll();
    // If the race ended or was left during the two steps, a still clock is no fault.
    if (!isAnswering && getCurrentPlace() == Place::Race)
        throw Stuck("the race has stopped taking input");
}

void Keeper::countObjects()
{
    // Sound effects stay scheduled for a while. This wait is no part of the session's time.
    session_.stage().step(patienceSeconds);
    // What the caches keep for the next visit to a screen is no leak.
    const std::size_t masks = ShaderCache::get().getMaskCount();
    AnimationCache::get().clear();
    TextureCache::get().removeUnused();
    const std::size_t count = Object::liveCount() - masks;
    if (!firstCount_)
        firstCount_ = count;
    // With a first count of 1200, a later 1203 reports 3 leaked objects. A lower count passes and
    // does not lower the measure.
    if (count > *firstCount_)
        throw Stuck(fmt::format("{} objects have leaked", count - *firstCount_));
}

} // namespace drive

/*
 * Runs a segment's collision cooldown and draws segments for debugging. A hit sets the counter and
 * schedules `update`, which counts it down and unschedules itself once the counter drops below 0.
 */
#include "race/world/segment_info.h"

#include "engine/actions/actions.h"
#include "engine/render/draw_node.h"
#include "engine/scene/stage.h"
#include "race/world/course_map.h"

#include <limits>

using namespace engine;

namespace kart {
namespace {

constexpr float cooldownSeconds = 3;
constexpr float lineRadius = 2;
constexpr float lineDepth = 10;

} // namespace

void SegmentInfo::collideWithPlayer()
{
    if (dtAfterCollideWithPlayer_ != 0)
        return;
    dtAfterCollideWithPlayer_ = cooldownSeconds;
    Stage::get().getScheduler().scheduleUpdate(*this);
}

void SegmentInfo::update(float dt)
{
    dtAfterCollideWithPlayer_ -= dt;
    if (dtAfterCollideWithPlayer_ < 0) {
        // It must return to exactly 0, because `collideWithPlayer` takes any other value for a
        // running cooldown and would ignore the next hit.
        dtAfterCollideWithPlayer_ = 0;
        unscheduleUpdate();
    }
}

void SegmentInfo::drawOnMap(RgbaF color, float seconds) const
{
    DrawNode* line = DrawNode::create();
    line->drawSegment(startPoint, endPoint, lineRadius, color);
    line->setVertexZ(lineDepth);
    map->addChild(line, std::numeric_limits<int>::max());
    if (seconds > 0)
        line->runAction(Sequence::create({DelayTime::create(seconds), RemoveSelf::create()}));
}

} // namespace kart

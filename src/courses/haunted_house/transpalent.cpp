/*
 * Builds the outline that the group's name asks for, runs an endless fade, and switches the edges
 * as the opacity crosses faintestSolid.
 */
#include "courses/haunted_house/transpalent.h"

#include "engine/actions/actions.h"
#include "race/world/map_objects.h"

using namespace engine;

namespace kart {

std::vector<RidingBlock::Outline> Transpalent::createOutlines()
{
    if (nameContains(getGroupName(), "transpalent1"))
        return {createOutline(Shape::Platform)};
    if (nameContains(getGroupName(), "transpalent2"))
        return {createOutline(Shape::Pillar)};
    return {};
}

RidingBlock::Trigger Transpalent::readTrigger() const
{
    // A missing or unknown "ttype" counts as Rideon.
    return {lookUp("ttype").asString() == "framein" ? Type::Framein : Type::Rideon,
            lookUp("noAction").asBool()};
}

void Transpalent::runCycle()
{
    // The properties' names do not say what they time, but the maps are written to them.
    const float vanishing = lookUpSeconds("fadein").value_or(2.0F);
    const float away = lookUpSeconds("fadeout").value_or(2.0F);
    const float returning = lookUpSeconds("delay").value_or(0.5F);
    // With no properties set, one round lasts 2 + 2 + 0.5 = 4.5 seconds.
    runAction(RepeatForever::create(
        Sequence::create({FadeOut::create(vanishing), DelayTime::create(away), FadeIn::create(returning)})));
}

void Transpalent::updateSegmentInfo()
{
    // Acts just on a crossing: from 60 to 45 the edges go off, from 45 to 40 nothing happens.
    // lastOpacity_ must therefore be stored after the test.
    if ((lastOpacity_ >= faintestSolid) != isCollidable())
        setEdgesEnabled(isCollidable());
    lastOpacity_ = getOpacity();
}

} // namespace kart

/*
 * Moves a strip along one axis, adds the move to that axis's scroll delta, and makes a second move
 * when a jump is due. Both moves go through setPosition, which tests again whether the strip is in
 * the window.
 */
#include "toolkit/scrolling/auto_turnback_sprite.h"

#include "engine/scene/stage.h"

#include <cmath>

using namespace engine;

namespace kart {

void AutoTurnbackSprite::setPosition(Point position)
{
    Sprite::setPosition(position);
    if (!getParent())
        return;
    Rect box = getBoundingBox();
    box.origin = getParent()->convertToWorldSpace(box.origin);
    setVisible(box.intersects({{}, winSize()}));
}

void AutoTurnbackSprite::scroll(Axis axis, float move)
{
    moveAlong(axis, move);
    // Without a turnback distance the scroll delta is not counted either.
    if (turnbackPixels_.*axis <= 0)
        return;
    if (const float jump = jumpAfter(move, scrollDelta_.*axis, turnbackPixels_.*axis); jump != 0)
        moveAlong(axis, jump);
}

void AutoTurnbackSprite::moveAlong(Axis axis, float distance)
{
    Point position = getPosition();
    position.*axis += distance;
    setPosition(position);
}

float AutoTurnbackSprite::jumpAfter(float move, float& scrollDelta, float turnback) const
{
    // Turnback 100, delta 95 and move -10 give 105, so the strip jumps 100 forward and 5 stays in
    // the delta. Keeping that rest stops the jumps from drifting.
    scrollDelta += std::abs(move);
    const float jump = scrollDelta > turnback ? turnback : 0;
    scrollDelta -= jump;
    return jump;
}

float AutoTurnbackSpriteExt::jumpAfter(float move, float& scrollDelta, float turnback) const
{
    // The sign is kept here, so moves back and forth cancel out. At turnback 100, a delta of -105
    // jumps +100 and leaves -5.
    scrollDelta += move;
    const float jump = std::abs(scrollDelta) > turnback ? -std::copysign(turnback, scrollDelta) : 0;
    scrollDelta += jump;
    return jump;
}

} // namespace kart

/*
 * Gives the ball its tuning and a footprint that is a fixed part of its box, whatever height scale
 * the caller asks for.
 */
#include "race/obstacles/iron_ball.h"

#include "race/karts/placement.h"

using namespace engine;

namespace kart {

void IronBall::setup()
{
    collisionCheckFlags = CollisionPass::Cars;
    powerStatic = {.speed = 5, .performance = 7, .weight = 12, .handle = 7, .offroad = 5};
    solidPart_ = {{0.5F, 0.2F}, {0.5F, 0.2F}};
}

Quad IronBall::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    return CarNode::getCarQuadPoints(partOf(box, roundFootprint), flatFootprint);
}

} // namespace kart

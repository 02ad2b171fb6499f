#include "race/karts/rivals.h"

#include "save/kart_parameters.h"

namespace kart {
namespace {

using PowerStatic = CarNode::PowerStatic;

struct RivalTuning {
    PowerStatic easy, normal, hard;

    PowerStatic forGameLevel() const { return gameLevel == 1 ? easy : gameLevel == 3 ? hard : normal; }
};

/// At the normal level every rival is a little slower than the player.
float slowerBy(double margin)
{
    return static_cast<float>(powerParamDefaultSpeed - margin);
}

} // namespace

// clang-format off
void Turtle::onEnter()
{
    CarNode::onEnter();
    powerStatic = RivalTuning{
        // speed         performance  weight  handle  offroad
        {1.0F,           2.0F,        1.0F,   2.0F,   1.0F},
        {slowerBy(0.3),  2.0F,        1.0F,   2.0F,   1.5F},
        {2.0F,           2.0F,        1.5F,   4.0F,   3.0F},
    }.forGameLevel();
    solidPart_ = {{0.8F, 0.5F}, {0.5F, 0.5F}};
}

void Gorilla::onEnter()
{
    CarNode::onEnter();
    powerStatic = RivalTuning{
        // speed         performance  weight  handle  offroad
        {2.0F,           1.0F,        4.0F,   2.0F,   3.0F},
        {slowerBy(0.08), 2.75F,       4.0F,   2.0F,   5.0F},
        {2.2F,           3.0F,        5.0F,   3.0F,   5.0F},
    }.forGameLevel();
    solidPart_ = {{0.8F, 0.4F}, {0.5F, 0.2F}};
}

void Rabbit::onEnter()
{
    CarNode::onEnter();
    powerStatic = RivalTuning{
        // speed         performance  weight  handle  offroad
        {2.1F,           2.5F,        2.0F,   2.5F,   2.0F},
        {slowerBy(0.1),  3.0F,        3.0F,   3.0F,   3.0F},
        {2.2F,           4.0F,        3.5F,   4.0F,   4.0F},
    }.forGameLevel();
    solidPart_ = {{0.8F, 0.5F}, {0.5F, 0.5F}};
}
// clang-format on

} // namespace kart

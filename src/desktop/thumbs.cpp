/*
 * Turns a driver's intent into touches on the race's controls. Each frame, every finger gets a
 * wanted place or none, and put compares that with where the finger is and sends the input only
 * what has changed.
 */
#include "desktop/thumbs.h"

#include "scene/controls/race_controls.h"
#include "scene/game_scene.h"
#include "toolkit/widgets/vokt_joystick.h"

using namespace engine;
using namespace kart;

namespace desktop {
namespace {

// Any push forward is full throttle, so a small one leaves nearly all of the disc for steering.
constexpr float throttlePush = 0.15F;

const RaceControls* touchableControls()
{
    const GameScene* race = GameScene::getInstance();
    const RaceControls* controls = race ? race->getControls() : nullptr;
    return controls && controls->isEnabled() && !race->isPaused() ? controls : nullptr;
}

} // namespace

void Thumbs::apply(const DriveIntent& intent)
{
    const RaceControls* controls = touchableControls();
    if (!controls) {
        liftAll();
        return;
    }
    const auto onButton = [controls](ButtonKind kind, bool isHeld) -> std::optional<Point> {
        if (!isHeld)
            return std::nullopt;
        return controls->getControllerLayer().getActionButton(kind)->getTouchRect().center();
    };
    workStick(*controls, intent);
    put(accelerator_, onButton(ButtonKind::A, controls->hasPedals() && intent.throttle > 0));
    put(brake_, onButton(ButtonKind::B, controls->hasPedals() && intent.throttle < 0));
    put(jump_, onButton(controls->getScheme().jumpButton, intent.jump));
    put(nitro_, onButton(controls->getScheme().nitroButton, intent.nitro));
}

void Thumbs::workStick(const RaceControls& controls, const DriveIntent& intent)
{
    const VoktJoystick& joystick = controls.getJoystick();
    // With pedals, the throttle goes to buttons A and B, and the stick only steers.
    const float forward = controls.hasPedals() ? 0 : static_cast<float>(intent.throttle);
    // Without pedals, full throttle alone pushes (1, 0), but together with full steering (0.15,
    // 1), which stays close to the disc's radius.
    const Point push{intent.steering == 0 ? forward : forward * throttlePush, intent.steering};

    // A retry centres the stick and forgets its finger, which must then come down anew.
    if (push == Point{} || !joystick.getIsPressed())
        put(stick_, std::nullopt);
    if (push == Point{})
        return;
    // A new finger comes down in the centre and is moved outwards in the same frame, so the touch
    // begins on the stick.
    if (!input_.isDown(stick_.id))
        put(stick_, joystick.getCenter());
    put(stick_, joystick.getCenter() + push * joystick.getBgRadius());
}

void Thumbs::liftAll()
{
    for (Finger* finger : {&stick_, &accelerator_, &brake_, &jump_, &nitro_})
        put(*finger, std::nullopt);
}

void Thumbs::put(Finger& finger, std::optional<Point> location)
{
    if (!location) {
        // Also sent for a finger that is not down, as idle ones come here each frame.
        input_.fingerUp(finger.id);
        return;
    }
    if (!input_.isDown(finger.id))
        input_.fingerDown(finger.id, *location);
    else if (finger.location != *location)
        input_.fingerMoved(finger.id, *location);
    finger.location = *location;
}

} // namespace desktop

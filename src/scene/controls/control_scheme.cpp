/*
 * Describes two control layouts as constants and hands one out by reference, which stays valid for
 * the whole run. The layout tells ControllerLayer which buttons to build and callers which of them
 * jumps or fires nitro.
 */
#include "scene/controls/control_scheme.h"

#include "toolkit/p_scale_util.h"
#include "toolkit/widgets/vokt_joystick.h"

namespace kart {
namespace {

constexpr ButtonFrames nitroFrames{"nitro_button_off.png", "nitro_button_on.png"};

// Slots that are not named stay empty and get no button, so this scheme has just A and B. The jump
// and nitro buttons must name slots that have frames.
constexpr ControlScheme stickScheme{
    .joystickBase = "joystick_background_white.png",
    .buttons = {.a = {"jump_button_right_off.png", "jump_button_right_on.png"}, .b = nitroFrames},
    .jumpButton = ButtonKind::A,
    .nitroButton = ButtonKind::B,
};

constexpr ControlScheme pedalScheme{
    .joystickBase = "joystick_background_white_2.png",
    .buttons = {.a = {"accelerator_button_off.png", "accelerator_button_on.png"},
                .b = {"back_button_off.png", "back_button_on.png"},
                .x = nitroFrames,
                .y = {"jump_button_left_off.png", "jump_button_left_on.png"}},
    .jumpButton = ButtonKind::Y,
    .nitroButton = ButtonKind::X,
};

} // namespace

const ControlScheme& ControlScheme::of(ControllerType type)
{
    // Any type other than Stick gets the pedals.
    return type == ControllerType::Stick ? stickScheme : pedalScheme;
}

VoktJoystick* ControlScheme::createJoystick(engine::Point corner, float scale,
                                            engine::Node& pictureParent) const
{
    return VoktJoystick::create(corner, joystickBase, xs(102.2F) * scale, "joystick_thumb.png",
                                xs(50.4F) * scale, &pictureParent);
}

} // namespace kart

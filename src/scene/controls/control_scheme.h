#pragma once

#include "scene/controls/controller_layer.h"

namespace kart {

class VoktJoystick;

enum class ControllerType {
    Stick = 1,  ///< Scheme A: the stick drives and steers.
    Pedals = 7, ///< Scheme B: the stick only steers, and two buttons drive.
};

/// The scheme that was chosen last.
inline ControllerType controllerType = ControllerType::Stick;

/// What a scheme's controls look like, and which button does what.
struct ControlScheme {
    static const ControlScheme& of(ControllerType type);

    /// `scale` sizes the disc that takes touches, but not its pictures.
    VoktJoystick* createJoystick(engine::Point corner, float scale, engine::Node& pictureParent) const;

    std::string_view joystickBase;
    ControllerFrames buttons;
    ButtonKind jumpButton;
    ButtonKind nitroButton;
};

} // namespace kart

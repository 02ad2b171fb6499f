#pragma once

#include "scene/controls/control_scheme.h"

namespace kart {

/// The stick and the buttons of one control scheme, as they lie over the race.
class RaceControls : public engine::Node {
public:
    /// The pictures go into `pictureParent`.
    RaceControls(ControllerType type, Node& pictureParent, ControllerTouchDelegate* delegate);

    const ControlScheme& getScheme() const { return ControlScheme::of(type_); }
    bool hasPedals() const { return type_ == ControllerType::Pedals; }
    VoktJoystick& getJoystick() const { return *joystick_; }
    ControllerLayer& getControllerLayer() const { return *controllerLayer_; }

    /// The throttle in x and the steering in y, both from -1 to 1.
    engine::Point getDriveInput() const;

    bool isEnabled() const { return controllerLayer_->isTouchEnabled(); }
    /// Shows or hides the controls, and centres the stick.
    void setEnabled(bool enabled);

private:
    void addButtons(Node& pictureParent, ControllerTouchDelegate* delegate);
    void addJoystick(Node& pictureParent);
    void limitJoyStickThumpPosition();

    ControllerType type_;
    ControllerLayer* controllerLayer_ = nullptr;
    VoktJoystick* joystick_ = nullptr;
};

} // namespace kart

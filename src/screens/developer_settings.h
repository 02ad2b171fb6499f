#pragma once

namespace engine {
class TextLabel;
}

// The title's developer menu. The title makes no buttons for it, so in play nothing here changes.

namespace kart {

/// The values are the tags by which `TitleScene::menu` knows the settings.
enum class DeveloperSetting {
    Invincible = 5,
    UnlockAll,
    GameLevel,
    CameraTarget,
    ControlScheme,
    Speed,
    Performance,
    Handle,
    Weight,
    Offroad,
};

/// Steps a setting to its next value and shows that on `label`, if there is one. The control scheme
/// changes only with a label.
void changeDeveloperSetting(DeveloperSetting setting, engine::TextLabel* label);
/// The two modes, the difficulty and the control scheme. The camera and the kart's base values stay.
void resetDeveloperSettings();

// Display names. Null for a value that has none.
const char* getStringForGamelevel(int level);
const char* getStringForTargetId(int target);
const char* getStringForControllerType(int type);

} // namespace kart

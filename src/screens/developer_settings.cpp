/*
 * Steps the developer settings through their values and shows the new value on a label.
 * changeDeveloperSetting hands each setting to one of four helpers, which flip a mode, go round
 * named values, swap two control schemes or raise a base value. The name lookups serve the display
 * and also tell cycle where the values end. The settings themselves are shared variables defined
 * elsewhere, which the helpers change in place.
 */
#include "screens/developer_settings.h"

#include "engine/render/text_label.h"
#include "race/developer_options.h"
#include "race/karts/rivals.h"
#include "save/kart_parameters.h"
#include "scene/controls/control_scheme.h"

#include <fmt/core.h>

#include <span>

using namespace engine;

namespace kart {
namespace {

/// The names of the values from 1 up.
using Names = std::span<const char* const>;

// The value 1 has the first name. In this list and the next, adding a name also adds a value that
// cycle will reach.
constexpr const char* gameLevelNames[] = {"難易度：EASY", "難易度：NORMAL", "難易度：HARD"};
constexpr const char* targetNames[] = {"カメラ：男", "カメラ：亀", "カメラ：ゴリラ", "カメラ：うさ"};
constexpr const char* controllerNames[] = {"スティックメイン",          "アクセルボタン＋センサーA",
                                           "アクセルボタン＋センサーB", "ブレーキボタン＋センサーA",
                                           "ブレーキボタン＋センサーB", "スティック＋ボタン４つ",
                                           "アクセルボタン別"};

constexpr float baseValueStep = 0.5F;
constexpr float largestBaseValue = 5;

// Accepts any int: 0, negative values and those past the last name give null. The check comes
// before the cast, so a negative index never forms.
const char* nameOf(int value, Names names)
{
    return value >= 1 && value <= std::ssize(names) ? names[static_cast<std::size_t>(value - 1)] : nullptr;
}

void toggle(bool& mode, std::string_view name, TextLabel* label)
{
    mode = !mode;
    if (!label)
        return;
    label->setText(fmt::format("{}{}", name, mode ? "ON" : "OFF"));
    label->setInks(mode ? colors::red : colors::black, colors::white, 1);
}

/// Goes round the values that have a name.
void cycle(int& value, const char* (*getString)(int), TextLabel* label)
{
    // With three names, 2 goes to 3, and 3 goes back to 1 because 4 has no name. A value outside
    // the range also ends up at 1.
    value = getString(value + 1) ? value + 1 : 1;
    if (label)
        label->setText(getString(value));
}

void switchControlScheme(TextLabel* label)
{
    if (!label)
        return;
    // Switches between two schemes only; whatever is not Stick becomes Stick.
    controllerType = controllerType == ControllerType::Stick ? ControllerType::Pedals : ControllerType::Stick;
    label->setText(getStringForControllerType(static_cast<int>(controllerType)));
}

void stepUp(float& baseValue, std::string_view paddedName, TextLabel* label)
{
    // Climbs in halves and wraps: 4.5 gives 5, while 5 gives 5.5, which is over the limit and
    // becomes 0.5. Halves are exact in a float, so 5 itself is reached.
    baseValue += baseValueStep;
    if (baseValue > largestBaseValue)
        baseValue = baseValueStep;
    if (label)
        label->setText(fmt::format("{} {:.1f}", paddedName, baseValue));
}

} // namespace

void changeDeveloperSetting(DeveloperSetting setting, TextLabel* label)
{
    // Without a default, a value that is no setting changes nothing.
    switch (setting) {
    case DeveloperSetting::Invincible:
        return toggle(isVuderu, "不死身モード", label);
    case DeveloperSetting::UnlockAll:
        return toggle(isUnLockMode, "ロック全解除モード", label);
    case DeveloperSetting::GameLevel:
        return cycle(gameLevel, getStringForGamelevel, label);
    case DeveloperSetting::CameraTarget:
        return cycle(cameraTarget, getStringForTargetId, label);
    case DeveloperSetting::ControlScheme:
        return switchControlScheme(label);
    case DeveloperSetting::Speed:
        // These names are padded with wide spaces to about the same width, so that the numbers
        // line up.
        return stepUp(powerParamDefaultSpeed, "スピード　", label);
    case DeveloperSetting::Performance:
        return stepUp(powerParamDefaultPerformance, "加速　　　", label);
    case DeveloperSetting::Handle:
        return stepUp(powerParamDefaultHandle, "ハンドル　", label);
    case DeveloperSetting::Weight:
        return stepUp(powerParamDefaultWeight, "重さ　　　 ", label);
    case DeveloperSetting::Offroad:
        return stepUp(powerParamDefaultOffRoad, "オフロード", label);
    }
}

// Sets the variables only; a label that shows one of them keeps its old text.
void resetDeveloperSettings()
{
    isVuderu = false;
    isUnLockMode = false;
    gameLevel = normalGameLevel;
    controllerType = ControllerType::Stick;
}

const char* getStringForGamelevel(int level)
{
    return nameOf(level, gameLevelNames);
}

const char* getStringForTargetId(int target)
{
    return nameOf(target, targetNames);
}

const char* getStringForControllerType(int type)
{
    return nameOf(type, controllerNames);
}

} // namespace kart

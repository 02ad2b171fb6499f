#pragma once

#include <array>
#include <string_view>

namespace drive {

/// What a player can be looking at: every screen, every dialog and every stage of a race.
/// A screen's dialogs follow it, and a race's places are in the order in which they come.
enum class Place {
    Fade,
    Splash,
    Title,
    Help,
    Courses,
    Board,
    Shop,
    ShopHelp,
    ShopQuestion,
    ShopMessage,
    Garage,
    GarageHelp,
    GarageMessage,
    RaceHelp,
    Preview,
    ControlChoice,
    Countdown,
    Race,
    Pause,
    Goal,
    LevelUp,
    Result,
};

struct PlaceInfo {
    /// Ways out that are no button.
    static constexpr std::string_view wait = "wait";
    static constexpr std::string_view tap = "tap";

    std::string_view name;
    /// The frame of the button that leads a step towards the title.
    std::string_view wayOut;
};

/// By `Place`.
inline constexpr auto places = std::to_array<PlaceInfo>({
    {"fade", PlaceInfo::wait},
    {"splash", PlaceInfo::wait},
    {"title", PlaceInfo::wait},
    {"help", PlaceInfo::tap},
    {"courses", "upgrade_btn_back.png"},
    {"board", "btn_cancel.png"},
    {"shop", "upgrade_btn_back.png"},
    {"shop_help", PlaceInfo::tap},
    {"shop_question", "btn_yes_s.png"},
    {"shop_message", "btn_yes.png"},
    {"garage", "upgrade_btn_back.png"},
    {"garage_help", PlaceInfo::tap},
    {"garage_message", "btn_yes.png"},
    {"race_help", PlaceInfo::tap},
    {"preview", PlaceInfo::tap},
    {"control_choice", "btn_controller_a.png"},
    {"countdown", PlaceInfo::wait},
    {"race", "btn_pause.png"},
    {"pause", "btn_course_selection.png"},
    {"goal", PlaceInfo::wait},
    {"level_up", PlaceInfo::tap},
    {"result", "btn_course_selection2.png"},
});

constexpr const PlaceInfo& infoOf(Place place)
{
    return places[static_cast<std::size_t>(place)];
}

/// The topmost thing on the stage. Throws `Stuck` for a screen that is none of the game's.
Place getCurrentPlace();

} // namespace drive

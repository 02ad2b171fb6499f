#pragma once

#include "app/java/java_side.h"

#include <functional>
#include <string>

namespace desktop {

/// Stands in for the Java side, so that no button of the game is dead on a desktop.
///
/// The leaderboards show the player's own best times, the list of other apps says that there are
/// none, and the view behind the title's back key asks whether to quit. Adverts and prompts show
/// nothing, and the queries about the device go unanswered.
class DesktopJavaSide : public kart::JavaSide {
public:
    struct Host {
        std::function<void(const std::string& title, const std::string& text)> showMessage;
        std::function<void()> askWhetherToQuit;
    };

    explicit DesktopJavaSide(Host host) : host_(std::move(host)) {}

    std::optional<kart::JavaValue> callStatic(const kart::JavaCall& call) override;

private:
    Host host_;
};

} // namespace desktop

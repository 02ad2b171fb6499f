#pragma once

#include "engine/render/color_layer.h"

#include <functional>
#include <string_view>

namespace desktop {

/// A plain box over the running scene, which takes all touches until it is answered.
///
/// It is drawn in the window because the system's own boxes block the frame loop, and on some desktops
/// cannot be shown at all.
class MessageBox : public engine::ColorLayer {
public:
    /// With `onYes` it asks a question; without, it has only an OK button.
    MessageBox(std::string_view title, std::string_view text, std::function<void()> onYes = {});

    /// Puts it over the running scene.
    void open();
    bool isOpen() const { return isRunning(); }
    void answer(bool isYes);

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

private:
    void addButtons(Node& panel);

    std::function<void()> onYes_;
};

} // namespace desktop

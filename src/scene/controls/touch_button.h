#pragma once

#include "engine/scene/node.h"
#include "scene/controls/controller_events.h"

namespace engine {
class Sprite;
}

namespace kart {

/// A widget of the controller. It matches touches by place alone, and does not remember which finger
/// pressed it. Its pictures live in another node, so it keeps their visibility in step by hand.
///
/// It listens to nothing by itself: its `ControllerLayer` passes the touches on.
class TouchButton : public engine::Node {
public:
    virtual void onTouchesBegan(engine::Touches touches) = 0;
    virtual void onTouchesMoved(engine::Touches touches) = 0;
    virtual void onTouchesEnded(engine::Touches touches) = 0;
    /// Releases the widget; with `onlyIfOutside`, only when none of the touches is on it.
    virtual void forceInActiveIfNotContainsPoint(engine::Touches touches, bool onlyIfOutside) = 0;

protected:
    /// The two looks of one button.
    struct Pictures {
        /// Without `pressedPicture`, a darkened copy stands in.
        void set(engine::Sprite* normalPicture, engine::Sprite* pressedPicture, Node& parent);
        void show(bool isPressed) const;

        engine::Ref<engine::Sprite> normal;
        engine::Ref<engine::Sprite> pressed;
    };
};

} // namespace kart

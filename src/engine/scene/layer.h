#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

enum class TouchMode {
    Multi,            ///< Hears sets of fingers, through `onTouches...`.
    Single,           ///< Is offered each new finger first, through `onTouch...`.
    SingleSwallowing, ///< The same, and nobody else hears of a finger that it takes.
};

/// A window-sized node that can take input. It is placed by its corner, but scales about its centre.
/// It hears touches and the back key only while they are enabled and it is on the stage.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;
    static Layer* create() { return make<Layer>(); }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }

    void setBackKeyEnabled(bool enabled);

    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onTouchesCancelled(Touches /*touches*/) {}

    /// Answers whether the layer takes the finger, and so hears the rest of its story.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;

protected:
    /// The layer has stopped listening, and will hear no more of the fingers that are down.
    virtual void onTouchesLost() {}

private:
    void updateListening();

    TouchMode touchMode_ = TouchMode::Multi;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool onStage_ = false;
};

} // namespace engine

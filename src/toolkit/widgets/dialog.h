#pragma once

#include "engine/scene/layer.h"

namespace engine {
class FiniteAction;
}

namespace kart {

/// What every overlay shares: it is shown, the show finishes, it is dismissed, the dismissal finishes.
/// It takes input only between the second step and the third.
class Dialog : public engine::Layer {
public:
    /// True from the start of a show until the end of the dismissal.
    bool isShowing() const { return showing_; }
    void setIsShowing(bool showing) { showing_ = showing; }
    /// Whether a show has ever finished.
    bool isShowFinished() const { return isShowFinished_; }

protected:
    /// From the next frame on: makes the layer visible, runs `entry` if there is one, and finishes.
    void beginShow(engine::FiniteAction* entry = nullptr);
    bool canDismiss() const { return showing_ && isShowFinished_; }
    /// From the next frame on: runs `exit` if there is one, hides the layer, and finishes.
    void beginDismiss(engine::FiniteAction* exit = nullptr);

    /// An override calls its base first.
    virtual void showFinished();
    virtual void dismissFinished() { showing_ = false; }
    /// The back key. An override adds the dialog's own menus or touches.
    virtual void setInputEnabled(bool enabled) { setBackKeyEnabled(enabled); }

private:
    bool showing_ = false;
    bool isShowFinished_ = false;
};

} // namespace kart

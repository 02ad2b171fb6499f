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
    /// Tells the delegate at once. The picture and the input come with the next frame.
    virtual void show() { beginShow(); }
    /// Does nothing before the first show has finished. The delegate hears of it when the dialog has gone.
    virtual void dismiss();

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
    /// Each passes the news on to the dialog's own kind of delegate.
    virtual void reportShow() = 0;
    virtual void reportDismissal() = 0;
    /// The back key. An override adds the dialog's own menus or touches.
    virtual void setInputEnabled(bool enabled) { setBackKeyEnabled(enabled); }

private:
    void dismissFinished();

    bool showing_ = false;
    bool isShowFinished_ = false;
};

} // namespace kart

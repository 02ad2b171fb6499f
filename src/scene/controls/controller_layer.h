#pragma once

#include "engine/scene/layer.h"
#include "scene/controls/action_button_node.h"
#include "scene/controls/move_button_node.h"

#include <array>
#include <string_view>

namespace kart {

/// The frames of one button. Without `off` there is no button; without `on` it darkens when pressed.
struct ButtonFrames {
    std::string_view off{};
    std::string_view on{};
};

struct ControllerFrames {
    ButtonFrames left{}, right{}, a{}, b{}, x{}, y{};
};

/// The buttons of a control scheme. While its touches are on, it passes them to the buttons and reports
/// what those make of them to one delegate.
class ControllerLayer : public engine::Layer,
                        private ActionButtonNode::TouchDelegatePrivate,
                        private MoveButtonNode::TouchDelegatePrivate {
public:
    /// The buttons' pictures go into `pictureParent`.
    static ControllerLayer* create(Node& pictureParent, const ControllerFrames& frames);
    ControllerLayer(Node& pictureParent, const ControllerFrames& frames);

    // Each is null when the scheme has no such button.
    MoveButtonNode* getMoveButtonNode() const { return moveButtonNode_; }
    ActionButtonNode* getActionButton(ButtonKind kind) const;
    ActionButtonNode* getActionButtonA() const { return getActionButton(ButtonKind::A); }
    ActionButtonNode* getActionButtonB() const { return getActionButton(ButtonKind::B); }
    ActionButtonNode* getActionButtonX() const { return getActionButton(ButtonKind::X); }
    ActionButtonNode* getActionButtonY() const { return getActionButton(ButtonKind::Y); }

    template <class Visitor>
    void forEachActionButton(Visitor visit) const
    {
        for (ActionButtonNode* button : actionButtons_) {
            if (button)
                visit(*button);
        }
    }

    void setOnTouchDelegate(ControllerTouchDelegate* delegate) { onTouchDelegate_ = delegate; }
    void setIsTouchable(bool touchable) { setTouchEnabled(touchable); }
    /// Whether that button is held.
    bool isActive(ButtonKind kind) const;

    // The move button's settings and output. Without one they are 0, and setting does nothing.
    float moveButtonVelocity() const;
    void setMoveButtonVelocity(float crossTime);
    MoveButtonType getMoveButtonType() const;
    void setMoveButtonType(MoveButtonType type);
    void resetVelocity();

    /// Steps the buttons. It is not scheduled: the race calls it.
    void update(float dt) override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override { onTouchesEnded(touches); }

private:
    void addMoveButton(Node& pictureParent, ButtonFrames left, ButtonFrames right);
    void addActionButton(ButtonKind kind, Node& pictureParent, ButtonFrames frames, engine::Point position);
    float leftEdgeOf(ButtonKind kind) const;
    /// The move button first, then A, B, X and Y.
    template <class Visitor>
    void forEachButton(Visitor visit) const
    {
        if (moveButtonNode_)
            visit(*moveButtonNode_);
        forEachActionButton(visit);
    }

    void onTouchActionButton(TouchStatus status, ActionButtonNode* button) override;
    void onTouchMoveButton(TouchStatus status, MoveButtonNode* button, MoveButtonLeftOrRight side) override;
    void onTouchesLost() override;

    // The layer's children.
    MoveButtonNode* moveButtonNode_ = nullptr;
    /// A, B, X and Y.
    std::array<ActionButtonNode*, 4> actionButtons_{};

    ControllerTouchDelegate* onTouchDelegate_ = nullptr;
};

} // namespace kart

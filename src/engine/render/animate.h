#pragma once

#include "engine/actions/action.h"
#include "engine/render/animation.h"

namespace engine {

class Sprite;

/// Shows an animation's frames once on a sprite, which keeps the last. A null animation ends at once.
class Animate : public ActionOf<Animate, IntervalAction> {
public:
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return animation_; }

    void start(Node* target) override;
    void update(float progress) override;

private:
    Ref<Animation> animation_;
    /// The target, if it is a sprite.
    Sprite* sprite_ = nullptr;
    /// Null until the first update of a run.
    const SpriteFrame* shown_ = nullptr;
};

} // namespace engine

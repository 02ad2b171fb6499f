#pragma once

#include "engine/scene/node.h"

namespace engine {

class Sprite;

/// Shows a growing part of a sprite's picture, in that sprite's colour. It anchors at its centre.
class ProgressBar : public Node {
public:
    /// Null without a sprite.
    static ProgressBar* create(Sprite* sprite);

    bool initFromSprite(Sprite* sprite);

    Sprite* getSprite() const;

    /// Kept within 0 and 100; 0 at first.
    virtual void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// Where the shown part grows from: (0, 0) is the bottom left, (1, 1) the top right.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// For each axis, 1 when it grows with the percentage and 0 when it is always whole.
    void setChangeRate(Point rate) { changeRate_ = rate; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    Point midpoint_{0.5F, 0.5F};
    Point changeRate_{1, 1};
};

} // namespace engine

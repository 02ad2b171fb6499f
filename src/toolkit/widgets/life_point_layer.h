#pragma once

#include "engine/render/sprite_batch.h"

namespace engine {
class Sprite;
}

namespace kart {

/// A row of icons, of which as many are shown as there are lives. Its content size is the row's.
class LifePointLayer : public engine::SpriteBatch {
public:
    using Icons = std::vector<engine::Ref<engine::Sprite>>;

    /// The icons are cut from the texture of `batch` and become its children, the first centred on
    /// `origin`. All are shown at first. Null without a batch.
    static LifePointLayer* create(engine::SpriteBatch* batch, const engine::Rect& iconRect, int count,
                                  engine::Point origin, float spacing);
    bool init(engine::SpriteBatch* batch, const engine::Rect& iconRect, int count, engine::Point origin,
              float spacing);

    int currentLife() const { return life_; }
    /// More than the maximum raises the maximum, but adds no icons.
    void setLife(int life);
    /// One more, up to the maximum.
    void addLife();
    void decreaseLife() { setLife(life_ - 1); }
    void updateVisiblity();

    /// From left to right.
    const Icons& getSprites() const { return sprites_; }
    void setSprites(Icons sprites) { sprites_ = std::move(sprites); }
    /// Whether it is the left end of the row that stays lit. At first it is the right end.
    bool getIsLeftToRight() const { return isLeftToRight_; }
    void setIsLeftToRight(bool isLeftToRight) { isLeftToRight_ = isLeftToRight; }

private:
    Icons sprites_;
    bool isLeftToRight_ = false;
    int life_ = 0;
    int max_ = 0;
};

} // namespace kart

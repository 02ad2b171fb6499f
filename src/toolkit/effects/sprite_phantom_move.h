#pragma once

#include "engine/actions/ease.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "toolkit/one_class_pool.h"

namespace kart {

/// Leaves a fading after-image of a sprite each time that it has moved a certain way within its parent.
class SpritePhantomMove : public engine::Node {
public:
    class SpritePool : public OneClassPool<engine::Sprite> {
        engine::Sprite* allocate() override;
    };

    /// Of eased fade-outs that last one second. Stepped faster or slower, they fit any duration.
    class ActionPool : public OneClassPool<engine::Ease> {
        engine::Ease* allocate() override;
    };

    /// Null without a sprite that has a texture.
    static SpritePhantomMove* create(engine::Sprite* sprite);
    bool init(engine::Sprite* sprite);

    /// The seconds in which a phantom fades.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    /// The way between two phantoms. A frame leaves at most one.
    float getPhantomDistance() const { return phantomDistance_; }
    void setPhantomDistance(float distance) { phantomDistance_ = distance; }
    /// While it is off, the way is still counted and the phantoms that are there still fade.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }
    /// The parent of the phantoms.
    engine::SpriteBatch* getRender() const { return render_; }
    void setRender(engine::SpriteBatch* render) { render_ = render; }
    engine::Sprite* getMainSprite() const { return mainSprite_; }
    void setMainSprite(engine::Sprite* sprite) { mainSprite_ = sprite; }

    /// Whether the next phantom is due.
    bool isCreate() const { return travelled_ > phantomDistance_; }
    virtual float getMoveDistance(const engine::Sprite* sprite, engine::Point from) const;

    void update(float dt) override;

private:
    struct Phantom {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::Ease> fade;
        float seconds;
    };

    void leavePhantom();
    void fadePhantoms(float dt);
    void poolFinishedSprites();

    engine::Ref<SpritePool> spritePool_;
    engine::Ref<ActionPool> actionPool_;
    std::vector<Phantom> phantoms_;
    /// They wait here for a frame, because the release pool holds a removed node for that long.
    std::vector<engine::Ref<engine::Sprite>> finishedSprites_;
    engine::Ref<engine::SpriteBatch> render_;
    engine::Ref<engine::Sprite> mainSprite_;
    engine::Point lastPosition_;
    float travelled_ = 0;
    float duration_ = 0.5F;
    float phantomDistance_ = 0;
    bool enable_ = true;
};

/// The same for movement on the screen, which includes that of the sprite's ancestors.
class SpritePhantomWorldMove : public SpritePhantomMove {
public:
    static SpritePhantomWorldMove* create(engine::Sprite* sprite);

    float getMoveDistance(const engine::Sprite* sprite, engine::Point from) const override;
    void update(float dt) override;

private:
    /// (0, 0) stands for "not seen yet".
    engine::Point lastWorldPosition_;
};

} // namespace kart

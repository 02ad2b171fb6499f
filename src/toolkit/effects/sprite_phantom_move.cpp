/*
 * Leaves fading copies of a moving sprite in a batch that shares its texture. Each update adds up
 * the distance moved, leaves a copy when isCreate() answers true, and steps the fades. Finished
 * sprites and fades go back to pools for reuse. The world variant measures the same path in world
 * space, so a moving parent counts too.
 */
#include "toolkit/effects/sprite_phantom_move.h"

#include "engine/actions/look_actions.h"
#include "engine/scene/stage.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace kart {
namespace {

constexpr float fadeEaseRate = 2;

Point worldPositionOf(const Node& node)
{
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

void copyLooks(const Sprite& from, Sprite& to)
{
    to.setFrame(from.getFrame());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setSkewX(from.getSkewX());
    to.setSkewY(from.getSkewY());
    to.setColor(from.getColor());
    // A pooled sprite may still have the opacity at which its last fade ended.
    to.setOpacity(from.getOpacity());
    to.setRotation(from.getRotation());
    to.setFlipX(from.isFlipX());
    to.setFlipY(from.isFlipY());
    to.setVisible(from.isVisible());
}

} // namespace

Sprite* SpritePhantomMove::SpritePool::allocate()
{
    return Sprite::create();
}

Ease* SpritePhantomMove::ActionPool::allocate()
{
    // One second long for every phantom, so a pooled fade suits any duration; fadePhantoms()
    // scales the time instead.
    return easeOut(FadeOut::create(1.0F), fadeEaseRate);
}

SpritePhantomMove* SpritePhantomMove::create(Sprite* sprite)
{
    return makeWithInit<SpritePhantomMove>(sprite);
}

bool SpritePhantomMove::init(Sprite* sprite)
{
    if (!sprite || !sprite->getTexture())
        return false;
    mainSprite_ = sprite;
    render_ = SpriteBatch::createFromTexture(sprite->getTexture());
    addChild(render_);
    spritePool_ = make<SpritePool>();
    actionPool_ = make<ActionPool>();
    lastPosition_ = sprite->getPosition();

    // Comes to 0.0125 of the longer side, or 16 in a window 1280 wide.
    constexpr float partOfWindow = 0.05F * 0.5F * 0.5F;
    phantomDistance_ = std::max(winSize().width, winSize().height) * partOfWindow;
    scheduleUpdate();
    return true;
}

float SpritePhantomMove::getMoveDistance(const Sprite* sprite, Point from) const
{
    return distance(sprite->getPosition(), from);
}

void SpritePhantomMove::update(float dt)
{
    poolFinishedSprites();
    travelled_ += std::abs(getMoveDistance(mainSprite_, lastPosition_));
    lastPosition_ = mainSprite_->getPosition();
    if (isCreate()) {
        // Subtracted rather than reset, so the excess counts towards the next phantom: 20
        // travelled at a distance of 16 leaves 4. It is spent even while phantoms are disabled.
        travelled_ -= phantomDistance_;
        if (enable_ && mainSprite_->getParent())
            leavePhantom();
    }
    fadePhantoms(dt);
}

void SpritePhantomMove::leavePhantom()
{
    // The duration divides the time step later, so it must stay above zero.
    Phantom phantom{spritePool_->get(), actionPool_->get(),
                    std::max(duration_, std::numeric_limits<float>::epsilon())};
    copyLooks(*mainSprite_, *phantom.sprite);
    // The sprite and the batch may have different parents, so the place goes through world space.
    phantom.sprite->setPosition(render_->convertToNodeSpace(worldPositionOf(*mainSprite_)));
    render_->addChild(phantom.sprite);
    phantom.fade->start(phantom.sprite);
    phantoms_.push_back(std::move(phantom));
}

void SpritePhantomMove::fadePhantoms(float dt)
{
    for (Phantom& phantom : phantoms_) {
        // With a duration of 0.5, a frame of 0.1 seconds advances the fade by 0.2.
        phantom.fade->step(dt / phantom.seconds);
        if (!phantom.fade->isDone())
            continue;
        phantom.sprite->removeFromParent();
        actionPool_->free(std::move(phantom.fade));
        finishedSprites_.push_back(std::move(phantom.sprite));
    }
    // A moved-out sprite marks its phantom as finished. Erasing waits until here, because it would
    // upset the loop above.
    std::erase_if(phantoms_, [](const Phantom& phantom) { return !phantom.sprite; });
}

void SpritePhantomMove::poolFinishedSprites()
{
    for (Ref<Sprite>& sprite : finishedSprites_)
        spritePool_->free(std::move(sprite));
    finishedSprites_.clear();
}

SpritePhantomWorldMove* SpritePhantomWorldMove::create(Sprite* sprite)
{
    return makeWithInit<SpritePhantomWorldMove>(sprite);
}

float SpritePhantomWorldMove::getMoveDistance(const Sprite* sprite, Point /*from*/) const
{
    return distance(worldPositionOf(*sprite), lastWorldPosition_);
}

void SpritePhantomWorldMove::update(float dt)
{
    // No distance is measured from (0, 0): while that is the last position, the base update is
    // skipped, fades included.
    if (lastWorldPosition_ != Point())
        SpritePhantomMove::update(dt);
    // Stored after the base update, which still measures from the old value.
    lastWorldPosition_ = worldPositionOf(*getMainSprite());
}

} // namespace kart

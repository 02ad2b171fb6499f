/*
 * Turns the progress of an interval action into one of the animation's frames, and hands it to the
 * sprite only when it changes. Each start forgets the last frame, so a new run sets its first one
 * again.
 */
#include "engine/render/animate.h"

#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

Animate::Animate(Animation* animation)
    : ActionOf(animation ? animation->getDuration() : 0), animation_(animation)
{
}

void Animate::start(Node* target)
{
    IntervalAction::start(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = nullptr;
}

void Animate::update(float progress)
{
    if (!animation_)
        return;
    const std::vector<Ref<SpriteFrame>>& frames = animation_->getFrames();
    const auto reached =
        static_cast<std::size_t>(std::max(0.0F, progress) * static_cast<float>(frames.size()));
    // Of 4 frames, progress 0.5 picks index 2; progress 1 would give 4 and is held to 3.
    const SpriteFrame* frame = frames[std::min(reached, frames.size() - 1)];
    if (frame != std::exchange(shown_, frame) && sprite_)
        sprite_->setFrame(frame);
}

} // namespace engine

/*
 * Looks up and stores shared animations by name, in a cache that the stage provides as a service.
 */
#include "engine/render/animation_cache.h"

#include "engine/scene/stage.h"

namespace engine {

AnimationCache& AnimationCache::get()
{
    return Stage::get().service<AnimationCache>();
}

Animation* AnimationCache::find(std::string_view name) const
{
    const auto found = animations_.find(name);
    return found != animations_.end() ? found->second.get() : nullptr;
}

void AnimationCache::add(std::string_view name, Animation* animation)
{
    // A name already in use gets the new animation in place of the old.
    animations_[std::string(name)] = animation;
}

} // namespace engine

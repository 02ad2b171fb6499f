#pragma once

#include "engine/render/animation.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Animations that many sprites share, by name.
class AnimationCache {
public:
    static AnimationCache& get();

    /// Null when there is none of that name.
    Animation* find(std::string_view name) const;
    void add(std::string_view name, Animation* animation);
    void clear() { animations_.clear(); }

    /// The animation of that name. When it is missing, `build()` makes it.
    template <class Build>
    Animation* findOrAdd(std::string_view name, Build build)
    {
        if (!find(name))
            add(name, build());
        return find(name);
    }

private:
    std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

} // namespace engine

#pragma once

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace fuzz {

/// Stops the fuzzer, which then keeps the input, when a reader has broken a promise.
inline void require(bool isKept)
{
    if (!isKept)
        std::abort();
}

/// Hands one input to `read`, on a stage whose assets are the seeds and one picture, "picture.png".
inline int run(const std::uint8_t* data, std::size_t size, void (*read)(std::string_view text))
{
    using namespace engine;
    static Stage stage({.assetDir = KARTWHEEL_SEEDS_DIR, .saveDir = ""});
    if (!TextureCache::get().find("picture.png"))
        TextureCache::get().add("picture.png", Texture::create(Image(64, 64)));

    const LogCapture quiet;
    read({reinterpret_cast<const char*>(data), size});
    releasePool::drain();
    return 0;
}

} // namespace fuzz

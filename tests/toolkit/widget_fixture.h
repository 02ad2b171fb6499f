#pragma once

#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "support/stage_fixture.h"

/// A stage on which a test can make up the pictures that its widgets ask for.
class WidgetFixture : public support::StageFixture {
protected:
    /// A blank picture, found both as a file and as a frame.
    static void addPicture(std::string_view name, int width, int height)
    {
        engine::Texture* texture = engine::Texture::create(engine::Image(width, height));
        engine::TextureCache::get().add(name, texture);
        engine::SpriteFrameCache::get().add(name, engine::SpriteFrame::create(texture, texture->getBounds()));
    }
};

inline testing::AssertionResult isNear(engine::Point actual, engine::Point expected)
{
    if (distance(actual, expected) < 0.001F)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not near " << testing::PrintToString(expected);
}

#pragma once

#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_frame_cache.h"
#include "race/support/bare_race.h"
#include "race/support/race_fixture.h"

#include <string_view>

namespace support {

/// Races under the rules of a real course, on maps of the test's own.
template <class Course>
class CourseFixture : public RaceFixture {
public:
    /// In place of any earlier race.
    void startCourse(const std::vector<TestMap>& maps)
    {
        if (course_)
            course_->removeFromParent();
        course_ = engine::make<BareRace<Course>>();
        course_->mapNames = save(maps);
        show(course_);
        EXPECT_TRUE(course_->built) << course_->built.failure().message();
    }

    BareRace<Course>& course() { return *course_; }
    kart::Player* player() { return course_->getPlayer(); }

    /// At full throttle, until the player's centre has passed `x`.
    bool driveTo(float x, float dt = frameTime)
    {
        course_->input = fullThrottle;
        return runUntil([&] { return placeOf(player()).x >= x; }, 20, dt);
    }

    /// Whether the batch of obstacles and items holds one sprite alone, showing that frame: the pieces of
    /// something that has broken.
    bool showsPieces(std::string_view frame)
    {
        const auto& sprites = course_->getObstacleAndItemsBatch()->getChildren();
        return sprites.size() == 1 && static_cast<engine::Sprite*>(sprites[0].get())
                                          ->isShowingFrame(engine::SpriteFrameCache::get().find(frame));
    }

private:
    BareRace<Course>* course_ = nullptr;
};

} // namespace support

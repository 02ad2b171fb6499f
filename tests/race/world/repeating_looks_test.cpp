#include "race/world/repeating_looks.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/render/animate.h"
#include "engine/render/texture_cache.h"
#include "race/support/race_fixture.h"
#include "race/world/map_chain.h"
#include "support/geometry_printing.h"

#include <functional>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

/// What a sprite shows in a frame.
struct Look {
    Rect picture;
    bool isVisible;
    bool operator==(const Look&) const = default;
};

Look lookOf(const Sprite* sprite)
{
    return {sprite->getTextureRect(), sprite->isVisible()};
}

void PrintTo(const Look& look, std::ostream* out)
{
    PrintTo(look.picture, out);
    *out << (look.isVisible ? " shown" : " hidden");
}

class RepeatingLooksTest : public support::RaceFixture {
protected:
    static constexpr int columns = 60;
    static constexpr std::size_t farMap = 3;
    static constexpr int framesBeforePause = 100;
    static constexpr int framesPaused = 30;

    /// Frame times that change from frame to frame, so that no two sums of them agree by chance.
    static float frameTimeOf(int frame) { return static_cast<float>(1 + frame % 7) / 240; }

    /// A sprite of the race, which pauses with it, showing the left half of the test's picture.
    Sprite* addSprite()
    {
        Texture* texture = TextureCache::get().load("obstacleAndItems.png");
        Sprite* sprite = Sprite::createFromTexture(texture, {0, 0, 64, 64});
        race().addChild(sprite);
        return sprite;
    }

    bool isNearScreen(std::size_t index)
    {
        const std::vector<CourseMap*>& visible = race().getMapChain().getVisibleMapAry();
        return std::ranges::any_of(visible, [index](const CourseMap* map) {
            return index + 1 >= map->getIndex() && index <= map->getIndex() + 1;
        });
    }

    /// Loops the round on a sprite of the first map and on one of a far map, and runs it on a sprite of each
    /// as an endless action too. Through a pause and a drive to the far map, a loop must show in every frame
    /// in which its map is near the screen what its action shows, and while it is far, what it last showed.
    void expectLoopsToShowWhatTheActionShows(const std::function<IntervalAction*()>& makeRound)
    {
        start({road(columns), TestMap(columns), TestMap(columns), TestMap(columns), TestMap(columns)});
        const auto& maps = race().getMapChain().getTiledMapAry();
        ASSERT_FALSE(isNearScreen(farMap));
        struct Pair {
            std::size_t map;
            Sprite* looped;
            Sprite* acted;
        };
        std::vector<Pair> pairs;
        for (const std::size_t map : {std::size_t{0}, farMap}) {
            Pair& pair = pairs.emplace_back(Pair{map, addSprite(), addSprite()});
            race().getRepeatingLooks().loop(maps[map], pair.looped, makeRound());
            pair.acted->runAction(RepeatForever::create(makeRound()));
        }
        // As after a reset, before any round of actions.
        race().updateMapVisivlity();

        std::vector<Look> waiting;
        for (const Pair& pair : pairs)
            waiting.push_back(lookOf(pair.looped));
        int framesFarWatched = 0;
        for (int frame = 0; frame < 3000 && framesFarWatched < 120; ++frame) {
            for (std::size_t index = 0; index < pairs.size(); ++index) {
                const Pair& pair = pairs[index];
                if (isNearScreen(pair.map)) {
                    EXPECT_EQ(lookOf(pair.looped), lookOf(pair.acted))
                        << "frame " << frame << ", map " << pair.map;
                    waiting[index] = lookOf(pair.looped);
                } else {
                    EXPECT_EQ(lookOf(pair.looped), waiting[index])
                        << "frame " << frame << ", map " << pair.map;
                }
            }
            framesFarWatched += isNearScreen(farMap) ? 1 : 0;
            if (frame == framesBeforePause)
                race().pauseAll();
            if (frame == framesBeforePause + framesPaused) {
                race().resumeAll();
                race().input = fullThrottle;
            }
            step(1, frameTimeOf(frame));
        }
        EXPECT_EQ(framesFarWatched, 120) << "the far map came near the screen";
    }
};

Animation* twoFrames(float secondsPerFrame)
{
    Texture* texture = TextureCache::get().load("obstacleAndItems.png");
    return Animation::createFromRects(texture, {{0, 0, 64, 64}, {64, 0, 64, 64}}, secondsPerFrame);
}

TEST_F(RepeatingLooksTest, AnAnimationShowsTheFramesOfItsActionFrameForFrame)
{
    // A torch's and a magnet's.
    for (const float secondsPerFrame : {0.125F, 0.5F}) {
        expectLoopsToShowWhatTheActionShows([=] { return Animate::create(twoFrames(secondsPerFrame)); });
    }
}

TEST_F(RepeatingLooksTest, ABlinkShowsAndHidesAsItsActionFrameForFrame)
{
    // An arrow's and a fan's wind.
    for (const std::pair<float, int>& blinks : {std::pair{2.0F, 5}, {5.0F, 20}}) {
        expectLoopsToShowWhatTheActionShows([=] { return Blink::create(blinks.first, blinks.second); });
    }
}

} // namespace
} // namespace kart

/*
 * Checks what can be heard, and whether stage time stands still, when the application goes to the
 * background and returns. A hook on the mixer's output notes for each mixed buffer whether it held
 * sound, and the tests wait for that note on their own thread. The two threads share a buffer
 * count and a flag, both atomic.
 */
#include "app/game_application.h"
#include "app/globals.h"
#include "app/sound.h"
#include "engine/audio/audio.h"
#include "support/stage_fixture.h"

#include <SDL_mixer.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>

using namespace engine;
using namespace kart;

namespace {

/// Plays through the real mixer, and listens to what leaves it.
class Lifecycle : public support::StageFixture {
protected:
    Lifecycle()
    {
        writeTone("Sounds/bgm.ogg");
        writeTone("Sounds/aura.ogg");
        // Opens the device before the hook is set. Mix_QuerySpec gives 0 while none is open, which
        // SetUp turns into a failure.
        Audio::get();
        Mix_SetPostMix(listen, this);
    }

    // The hook holds a pointer to this fixture, so it must go before the members it writes to do.
    ~Lifecycle() override { Mix_SetPostMix(nullptr, nullptr); }

    void SetUp() override { ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no audio device"; }

    bool isAudible()
    {
        // The buffer that is being mixed now may be from before the last change.
        for (int fresh = 0; fresh < 2; ++fresh)
            buffersHeard_.wait(buffersHeard_.load());
        return wasAudible_;
    }

    GameApplication application{Scene::create};

private:
    void writeTone(std::string_view name)
    {
        SF_INFO format{};
        format.samplerate = 44100;
        format.channels = 1;
        format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        // One second of tone. At 0.06 radians a sample it lies near 421 Hz.
        std::vector<float> samples(static_cast<std::size_t>(format.samplerate));
        for (std::size_t index = 0; index < samples.size(); ++index)
            samples[index] = 0.5F * std::sin(static_cast<float>(index) * 0.06F);

        SNDFILE* file = sf_open(assets.write(name, "").c_str(), SFM_WRITE, &format);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    static void listen(void* fixture, Uint8* bytes, int length)
    {
        auto& self = *static_cast<Lifecycle*>(fixture);
        // Written before the count is raised, so whoever wakes on the new count reads the flag of
        // that buffer or a later one.
        self.wasAudible_ = std::any_of(bytes, bytes + length, [](Uint8 byte) { return byte != 0; });
        ++self.buffersHeard_;
        self.buffersHeard_.notify_all();
    }

    std::atomic<int> buffersHeard_ = 0;
    std::atomic<bool> wasAudible_ = false;
};

TEST_F(Lifecycle, TheBackgroundSilencesMusicAndEffectsAndStopsTime)
{
    void (*const noises[])() = {[] { Sound::getInstance()->bgm(SoundName::Race, true); },
                                [] { Sound::getInstance()->effect(EffectName::Aura, true); }};
    for (const auto makeNoise : noises) {
        makeNoise();
        EXPECT_TRUE(isAudible());

        application.enterBackground();
        EXPECT_FALSE(isAudible());
        EXPECT_TRUE(stage().isPaused());

        application.enterForeground();
        EXPECT_TRUE(isAudible());
        EXPECT_FALSE(stage().isPaused());
        // Music left running would hide a silent effect in the second round.
        Sound::getInstance()->stopAllSounds();
    }
}

TEST_F(Lifecycle, UnderAJavaViewTheEffectsPlayOnButOnlyThatOnce)
{
    Sound::getInstance()->bgm(SoundName::Race, true);
    Sound::getInstance()->effect(EffectName::Aura, true);
    isPauseSoundsOnBackground = false;

    application.enterBackground();
    EXPECT_TRUE(isAudible());
    EXPECT_FALSE(Audio::get().isMusicPlaying());

    application.enterForeground();
    // The flag is not cleared again, so this second trip must silence the effect too.
    application.enterBackground();
    EXPECT_FALSE(isAudible());
}

} // namespace

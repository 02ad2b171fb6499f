#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "support/stage_fixture.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

/// The real mixer on a device that discards the sound. Every play loops, so none ends by itself.
class AudioTest : public support::StageFixture {
protected:
    AudioTest()
    {
        // 4096 samples of 8-bit mono at 8 kHz.
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
            "data\0\x10\0\0"s;
        assets.write("hum.wav", header + std::string(4096, '\x90'));
    }
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static int effectsSounding() { return Mix_Playing(-1) - Mix_Paused(-1); }

    LogCapture capture;
};

TEST_F(AudioTest, AHandleStopsItsOwnPlayAndNeverALaterOne)
{
    Audio& audio = Audio::get();
    const EffectHandle first = audio.playEffect("hum.wav", true);
    audio.playEffect("hum.wav", true);
    audio.stopEffect(first);
    EXPECT_EQ(effectsSounding(), 1);

    audio.playEffect("hum.wav", true);
    audio.stopEffect(first);
    audio.stopEffect(noEffect);
    EXPECT_EQ(effectsSounding(), 2);

    audio.unloadEffect("hum.wav");
    EXPECT_EQ(effectsSounding(), 0);
}

TEST_F(AudioTest, PausingHoldsOnlyTheEffectsThatAreSounding)
{
    Audio& audio = Audio::get();
    audio.playEffect("hum.wav", true);
    audio.pauseAllEffects();
    EXPECT_EQ(effectsSounding(), 0);
    audio.playEffect("hum.wav", true);
    EXPECT_EQ(effectsSounding(), 1);
    audio.resumeAllEffects();
    EXPECT_EQ(effectsSounding(), 2);
    audio.stopAllEffects();
    EXPECT_EQ(effectsSounding(), 0);
}

TEST_F(AudioTest, MusicPausesResumesAndStartsAfreshAfterAPause)
{
    Audio& audio = Audio::get();
    audio.playMusic("hum.wav", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    audio.stopMusic();
    audio.playMusic("hum.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, AMissingOrMalformedSoundIsNamedOnceAndStaysSilent)
{
    assets.write("cut.ogg", "OggS\0\2"s);
    assets.write("empty.ogg", "");
    Audio& audio = Audio::get();
    for (const char* file : {"missing.ogg", "cut.ogg", "empty.ogg"}) {
        const LogCapture lines;
        audio.preloadEffect(file);
        EXPECT_EQ(audio.playEffect(file, false), noEffect);
        EXPECT_EQ(lines.lines().size(), 1U);
        EXPECT_THAT(lines.text(), testing::HasSubstr(assets.pathOf(file)));
        audio.playMusic(file, true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndHarmless)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio& audio = Audio::get();
    audio.setEffectsVolume(0.5F);
    EXPECT_EQ(audio.playEffect("hum.wav", true), noEffect);
    audio.playMusic("hum.wav", true);
    audio.pauseAllEffects();
    audio.resumeMusic();
    audio.stopAllEffects();

    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_EQ(capture.lines().size(), 1U);
    EXPECT_EQ(capture.lines()[0].priority, LogPriority::Info);
}

} // namespace
} // namespace engine

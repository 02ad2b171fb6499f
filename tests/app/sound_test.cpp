/*
 * Drives the game's sound front end against a recorder that takes the place of the real audio, and
 * checks which requests get through to it. Requests pass, are dropped or are ignored by the time
 * since the last one, the volume, muting and whether the id has a file. The tests move time on by
 * hand with step and runFor, so the intervals are exact.
 */
#include "app/sound.h"

#include "app/sound_actions.h"
#include "engine/actions/actions.h"
#include "support/audio_recorder.h"
#include "support/stage_fixture.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using namespace kart;
using support::AudioRecorder;
using testing::ElementsAre;

namespace {

class SoundTest : public support::StageFixture {
protected:
    // The recorder is declared first so that it is in place before the Sound instance is fetched.
    AudioRecorder& audio = AudioRecorder::install();
    Sound& sound = *Sound::getInstance();
};

TEST_F(SoundTest, TheBakedSoundsAreExactlyThoseThatTheGameLoads)
{
    sound.loadAllEffects();
    sound.loadAllSounds();
    std::set<std::string> baked;
    // Sets are compared, so a file that is baked but never loaded fails as surely as one that is
    // loaded but not baked.
    for (const auto& file : std::filesystem::directory_iterator(KARTWHEEL_ASSETS_DIR "/Sounds"))
        baked.insert("Sounds/" + file.path().filename().string());
    EXPECT_EQ(audio.loaded, baked);
}

TEST_F(SoundTest, ARequestWithinTheIntervalIsDropped)
{
    const struct {
        EffectName effect;
        const char* file;
        float tooSoon, lateEnough;
    } cases[] = {
        {EffectName::Bump, "Sounds/pow.ogg", 0.12F, 0.13F},
        {EffectName::ExpTick, "Sounds/oxygen.ogg", 0.09F, 0.12F},
        {EffectName::Button, "Sounds/button.ogg", 0.06F, 0.07F},
    };
    // A dropped request must not restart the interval. For Bump the second request comes at 0.12
    // and is dropped; the third comes at 0.13, only 0.01 after the dropped one, and still plays.
    for (const auto& c : cases) {
        sound.effect(c.effect);
        step(1, c.tooSoon);
        sound.effect(c.effect);
        EXPECT_EQ(audio.timesPlayed(c.file), 1) << c.file;
        step(1, c.lateEnough - c.tooSoon);
        sound.effect(c.effect);
        EXPECT_EQ(audio.timesPlayed(c.file), 2) << c.file;
    }
}

TEST_F(SoundTest, TheIntervalIsTheSameAfterAShortAndALongSilence)
{
    // Each round asks at 0, 0.04 and 0.08 seconds: the middle request is dropped and the last one
    // plays. The silence that ends a round must not change this in the next.
    for (float silence : {3.0F, 6.0F, 1.0F}) {
        audio.played.clear();
        sound.effect(EffectName::Button);
        step(1, 0.04F);
        sound.effect(EffectName::Button);
        EXPECT_EQ(audio.played.size(), 1U);
        step(1, 0.04F);
        sound.effect(EffectName::Button);
        EXPECT_EQ(audio.played.size(), 2U);
        runFor(silence);
    }
}

TEST_F(SoundTest, ALoopIgnoresIntervalAndVolumeButNotMuting)
{
    audio.effectsVolume = 0;
    sound.effect(EffectName::Coin);
    EXPECT_TRUE(audio.played.empty());

    // Two loops in a row, with no time between them and the volume at 0, both play. The third
    // comes after muting and does not, so the count stays at 2.
    sound.effect(EffectName::Coin, true);
    sound.effect(EffectName::Coin, true);
    sound.setIsMuteEffect(true);
    sound.effect(EffectName::Coin, true);
    EXPECT_EQ(audio.played.size(), 2U);
}

TEST_F(SoundTest, AnIdWithoutAFileDoesNothing)
{
    const auto unused = static_cast<EffectName>(3);
    sound.effect(unused);
    sound.stopEffect(unused);
    sound.loadEffect(unused);
    sound.bgm(static_cast<SoundName>(2), true);

    EXPECT_TRUE(audio.played.empty() && audio.stopped.empty() && audio.loaded.empty());
    EXPECT_EQ(audio.music, AudioRecorder::Music::Stopped);
}

TEST_F(SoundTest, ASequencePlaysAndStopsTheLatestPlay)
{
    // The first stop comes before any play and must record nothing. The last one stops the second
    // play, which has id 1.
    scene().runAction(
        Sequence::create({StopEffect::create(EffectName::GameOver), PlayEffect::create(EffectName::GameOver),
                          DelayTime::create(0.5F), PlayEffect::create(EffectName::GameOver),
                          StopEffect::create(EffectName::GameOver)}));
    runFor(1);

    EXPECT_EQ(audio.timesPlayed("Sounds/gameover.ogg"), 2);
    EXPECT_THAT(audio.stopped, ElementsAre(1U));
}

TEST_F(SoundTest, LoadsEveryFileAndKeepsTheMusicLoadedWhenStopped)
{
    sound.loadAllEffects();
    sound.loadAllSounds();
    sound.bgm(SoundName::Race, true);
    EXPECT_TRUE(audio.isMusicPlaying() && audio.musicLoops);

    sound.stopAllSounds();
    EXPECT_EQ(audio.music, AudioRecorder::Music::Stopped);
    EXPECT_EQ(audio.timesAllStopped, 1);
    EXPECT_EQ(audio.loaded.size(), 25U);

    sound.unloadAllEffects();
    // Of the 25 files loaded only the music is left, so the other 24 are effects.
    EXPECT_THAT(audio.loaded, ElementsAre("Sounds/bgm.ogg"));
}

TEST_F(SoundTest, APurgeForgetsTheIntervalsThatAreRunning)
{
    sound.effect(EffectName::Coin);
    Sound::purgeInstance();
    step(1, 0.01F);

    // The fixture's references date from before the purge, so the test fetches both objects anew.
    // This recorder starts without plays, and its count of 1 comes from the second request.
    const AudioRecorder& next = AudioRecorder::install();
    Sound::getInstance()->effect(EffectName::Coin);
    EXPECT_EQ(next.timesPlayed("Sounds/coin.ogg"), 1);
}

} // namespace

/*
 * Checks the sound baker in two ways: short scores are mixed in memory and measured, and the baked
 * Ogg files are decoded and held to limits of loudness and smoothness. Pitch is measured by
 * counting how often the wave rises through 0, so the tests need no stored reference sounds. The
 * second group reads the real assets and fails when they have not been baked.
 */
#include "bake/core/error.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/mixer.h"
#include "bake/sounds/ogg_vorbis.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <sndfile.h>
#include <span>

namespace bake {
namespace {

using testing::HasSubstr;

const Path bakedSounds = Path(KARTWHEEL_ASSETS_DIR) / "Sounds";
const Path music = bakedSounds / "bgm.ogg";

Recording play(const std::string& source)
{
    return mix(readScore(source, "test.sound"));
}

/// Empty when the file does not decode.
Recording decode(const Path& file)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    Recording recording;
    // The buffer holds one stereo frame, so the channel count is checked before each read; a file
    // that is not stereo gives an empty recording too.
    for (float frame[2]; sound && info.channels == 2 && sf_readf_float(sound, frame, 1) == 1;) {
        recording.left.push_back(frame[0]);
        recording.right.push_back(frame[1]);
    }
    sf_close(sound);
    return recording;
}

// Gives 0 for an empty span.
float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Of the tone between two times, by its rises through 0.
double pitchBetween(const Samples& samples, double from, double to)
{
    int rises = 0;
    // Looks one sample ahead, so the sample at time "to" must exist; at() throws otherwise.
    for (std::size_t i = samplesIn(from); i < samplesIn(to); ++i)
        rises += samples.at(i) < 0 && samples.at(i + 1) >= 0 ? 1 : 0;
    return rises / (to - from);
}

TEST(SoundBake, TheStepsOfABarShareItAndAShortTrackRepeats)
{
    // Four steps share a bar of two seconds, half a second each: a4 is held over the second step,
    // the third is a rest, and bb5 fills the last. Section b lasts two bars, so the one bar of a
    // is heard again from second 2.
    const Recording tune = play("bar 2\npatch tone\nsine\npatch quiet\nsine level 0\n"
                                "section a\ntone: a4 - . bb5\nsection b\nquiet: x | x\nplay a+b");

    const struct {
        double from, to, pitch;
    } stretches[] = {{0, 1, 440}, {1.1, 1.5, 0}, {1.5, 2, 932}, {2.1, 3, 440}, {3.5, 4, 932}};
    // One rise more or less over half a second changes the result by 2 Hz, hence the tolerance of
    // 3.
    for (const auto& stretch : stretches)
        EXPECT_NEAR(pitchBetween(tune.left, stretch.from, stretch.to), stretch.pitch, 3) << stretch.from;
}

TEST(SoundBake, APitchGlidesByEqualRatiosAndThenHolds)
{
    const Recording glide = play("bar 2\nsine pitch 500 1:2000");
    // From 500 to 2000 is a factor of 4, so half the time gives a factor of 2 and 1000 Hz. A
    // straight line would pass 1250 there.
    EXPECT_NEAR(pitchBetween(glide.left, 0.45, 0.55), 1000, 15);
    EXPECT_NEAR(pitchBetween(glide.left, 1, 2), 2000, 2);
}

TEST(SoundBake, ALoopSoundsLikeTheSecondTimeThroughTheTune)
{
    const std::string tune = "echo 0.2 0.2\npatch bell\nsine decay 0.5 send 1\nsection a\nbell: c5 . . g5\n";
    // The echo and decay of the last note run past the end of the tune. A loop must carry them
    // into its beginning, as the second pass of the plain tune does.
    const Recording loop = play(tune + "loop\nplay a");
    const Recording twice = play(tune + "play a a");

    ASSERT_EQ(loop.size(), samplesIn(1));
    for (std::size_t i = 0; i < loop.size(); ++i)
        ASSERT_NEAR(loop.left[i], twice.left[loop.size() + i], 1e-5) << i;
}

TEST(SoundBake, TheSameSourceGivesTheSameBytes)
{
    const std::string source = "noise lowpass 2000 decay 0.1";
    // The noise must come out the same on each run, and the encoder may put nothing into the
    // stream that varies, such as a random serial number.
    EXPECT_EQ(toOggVorbis(play(source)), toOggVorbis(play(source)));
}

TEST(SoundBake, AFaultNamesItsFileAndLine)
{
    const struct {
        const char* source;
        const char* message;
    } faults[] = {
        {"# a comment\nsine pich 3", "test.sound: line 2: a voice has no setting \"pich\""},
        {"sine pitch", "line 1: the line ends too soon"},
        {"sine pitch 440 1:0", "a frequency must be above 0"},
        {"sine level 1 0.2:1 0.1:0", "times must rise"},
        {"bar 1s", "\"1s\" is not a number"},
        {"echo 0.1 1", "feedback must be below 1"},
        {"lead: c4", "no patch \"lead\""},
        {"patch a\nsine\na: h4", "line 3: \"h4\" is not a note"},
        {"patch a\nsine\na: c4 |", "a bar is empty"},
        {"patch a\nsine\npatch b\nsine\na: x | x\nb: x | x | x", "the 2 bars of a do not go into 3"},
        {"play verse", "no section \"verse\""},
        {"", "nothing is played"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { play(fault.source); }, testing::ThrowsMessage<Error>(HasSubstr(fault.message)));
}

TEST(BakedSounds, EachDecodesAtAnEvenLoudnessAndNoEffectClicks)
{
    constexpr std::size_t edge = 16;
    const std::vector<Path> files = filesBelow(bakedSounds);
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        const Recording sound = decode(file);
        // Also catches a file that did not decode, and makes sure that the spans taken from both
        // ends below fit.
        ASSERT_GT(sound.size(), samplesIn(0.05));
        EXPECT_NEAR(loudnessOf(sound), -23, 5.5);
        for (const std::span<const float> channel : {std::span(sound.left), std::span(sound.right)}) {
            EXPECT_LT(peakOf(channel), 0.5F);
            // An effect that starts or ends away from 0 is heard as a click. The music is left out
            // because it loops and must not fade.
            if (file != music) {
                EXPECT_LT(peakOf(channel.first(edge)), 0.01F);
                EXPECT_LT(peakOf(channel.last(edge)), 0.01F);
            }
        }
    }
}

TEST(BakedSounds, TheMusicRunsOverItsSeamWithoutAGapOrAJump)
{
    const Recording tune = decode(music);
    ASSERT_GT(tune.size(), samplesIn(45));
    const std::size_t moment = samplesIn(0.002);
    for (const std::span<const float> channel : {std::span(tune.left), std::span(tune.right)}) {
        // Sound in the last and the first 2 milliseconds means that there is no gap at the seam.
        EXPECT_GT(peakOf(channel.last(moment)), 0.02F);
        EXPECT_GT(peakOf(channel.first(moment)), 0.02F);

        float largestStepBefore = 0;
        for (std::size_t i = channel.size() - moment; i < channel.size(); ++i)
            largestStepBefore = std::max(largestStepBefore, std::abs(channel[i] - channel[i - 1]));
        // The step from the last sample back to the first may be no larger than the largest one
        // between neighbours just before the end.
        EXPECT_LE(std::abs(channel.front() - channel.back()), largestStepBefore);
    }
}

} // namespace
} // namespace bake

/*
 * Plays, pauses and stops sounds through the real mixer and checks what is sounding and what is
 * logged. The helpers at the top build WAV and Ogg bytes in memory, so that a test can write a
 * sound that is whole, cut short, or out of bounds in one chosen respect. Effects are counted
 * through the mixer's channels, music is asked of Audio itself, and refusals are read from a
 * LogCapture. Where a test counts log lines per file, it makes a new capture for each, since lines
 * from an earlier file would spoil the count.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "support/stage_fixture.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

// Puts the lowest byte first, as WAV and Vorbis headers store numbers: littleEndian(8, 2) gives
// the bytes 8 and 0.
std::string littleEndian(std::uint32_t value, int size = 4)
{
    std::string bytes;
    for (int index = 0; index < size; ++index, value >>= 8U)
        bytes += static_cast<char>(value & 0xFFU);
    return bytes;
}

/// Samples of 8-bit mono; its header may claim more than there are.
std::string wav(std::uint32_t rate, std::uint32_t samples, std::uint32_t claimed = 0)
{
    // The 36 counts the header bytes after the first size field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's start. The rate appears twice because one channel of one
    // byte makes bytes per second equal to samples per second. The claim changes the data chunk's
    // size and leaves the outer size as it is.
    return "RIFF" + littleEndian(36 + samples) + "WAVEfmt " + littleEndian(16) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(rate) + littleEndian(rate) + littleEndian(1, 2) +
           littleEndian(8, 2) + "data" + littleEndian(std::max(samples, claimed)) +
           std::string(samples, '\x90');
}

/// An Ogg page of whole packets.
std::string oggPage(char flags, const std::vector<std::string>& packets)
{
    // A packet's length is written as a run of 255s and a remainder below 255: 600 bytes become
    // 255, 255, 90, and 255 bytes become 255, 0. The number of these entries must fit in one byte,
    // so a page holds at most 255 of them.
    std::string lacing;
    std::string body;
    for (const std::string& packet : packets) {
        lacing += std::string(packet.size() / 255, '\xFF') + static_cast<char>(packet.size() % 255);
        body += packet;
    }
    // The s suffix keeps the zero byte, which would end a plain literal. The 20 zeros fill the
    // fields for position, serial number, page number and checksum.
    return "OggS\0"s + flags + std::string(20, '\0') + static_cast<char>(lacing.size()) + lacing + body;
}

/// The first page of a Vorbis stream, with blocks of 256 and 2048 samples.
std::string vorbisStart(std::uint32_t rate, char channels)
{
    // The byte 0xB8 holds two exponents, 8 in its low half and 11 in its high half: 2^8 = 256 and
    // 2^11 = 2048. The flag 2 marks the first page of a stream.
    return oggPage('\x02', {"\x01vorbis"s + littleEndian(0) + channels + littleEndian(rate) +
                            std::string(12, '\0') + "\xB8\x01"});
}

/// The real mixer on a device that discards the sound. Every play loops, so none ends by itself.
class AudioTest : public support::StageFixture {
protected:
    AudioTest()
    {
        // 4096 samples of 8-bit mono at 8 kHz.
        assets.write("hum.wav", wav(8000, 4096));
    }
    // The environment belongs to the whole process, so a driver name set by one test would
    // otherwise carry over into the next.
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Mix_Playing counts paused channels as playing, so they are taken off.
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

    // The new play may take the channel that the first one left, and the old handle must not reach
    // it there. Neither that handle nor noEffect stops anything, so two go on sounding until their
    // file is unloaded.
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
    // A pause holds the effects of that moment and does not silence later ones, so this one sounds
    // at once.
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
    // Stopping during a pause must clear the pause too, or the next play would begin held.
    // Resuming after a stop has nothing to bring back.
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
        // The preload and the play together give one line, so the failure is remembered and not
        // reported again. The count is taken before playMusic, which may add its own.
        EXPECT_EQ(lines.lines().size(), 1U);
        EXPECT_THAT(lines.text(), testing::HasSubstr(assets.pathOf(file)));
        audio.playMusic(file, true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
}

TEST_F(AudioTest, ASoundBeyondTheBoundsIsNamedOnceBeforeItIsDecodedAndStaysSilent)
{
    // Each page holds 255 packets, and a packet may make a whole block of samples.
    std::string manyBlocks = vorbisStart(44100, 2);
    // That is 76,500 packets, at up to 2048 samples each some 157 million per channel, from a file
    // of about 160 KB: a small file says little about its decoded size.
    for (int page = 0; page < 300; ++page)
        manyBlocks += oggPage('\0', std::vector<std::string>(255, "\x02"));
    // The first stream is within bounds and the second is not, so looking at the start of the file
    // alone would let this one through.
    const std::string chained = vorbisStart(44100, 2) + vorbisStart(999, 2);
    // Each reason is the start of the expected message or all of it. The rates 999 and 384001 and
    // the channel counts 0 and 9 lie just outside the allowed ranges. The long WAV lasts 1,600,000
    // / 8000 = 200 seconds, which is 8.82 million frames at 44.1 kHz.
    const struct {
        std::string file, bytes, reason;
        /// Music is decoded as it plays, so its length does not count.
        bool isLongMusic = false;
    } cases[] = {
        {"slow.ogg", vorbisStart(1, 2), "the sound's rate of 1 Hz is outside 1000 to 384000 Hz"},
        {"fast.ogg", vorbisStart(384001, 1), "the sound's rate of 384001 Hz is outside 1000 to 384000 Hz"},
        {"chained.ogg", chained, "the sound's rate of 999 Hz is outside"},
        {"crowded.ogg", vorbisStart(44100, 9), "the sound has 9 channels, outside 1 to 8"},
        {"silent.ogg", vorbisStart(44100, 0), "the sound has 0 channels"},
        {"opus.ogg", oggPage('\x02', {"OpusHead"s + std::string(11, '\1')}),
         "not an Ogg Vorbis or WAV sound"},
        {"tune.ogg", "ID3\x04"s + std::string(100, '\0'), "not an Ogg Vorbis or WAV sound"},
        {"headless.ogg", "OggS"s + std::string(100, '\0'), "the sound's headers are damaged"},
        {"blocks.ogg", manyBlocks, "the sound takes more than 64 MB once decoded", true},
        // At 8 kHz, stretched to the device's 44.1 kHz and two channels.
        {"long.wav", wav(8000, 1'600'000), "the sound takes more than 64 MB once decoded", true},
        {"slow.wav", wav(10, 100), "the sound's rate of 10 Hz"},
    };
    Audio& audio = Audio::get();
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.file);
        assets.write(sound.file, sound.bytes);
        const LogCapture lines;
        audio.preloadEffect(sound.file);
        EXPECT_EQ(audio.playEffect(sound.file, false), noEffect);
        ASSERT_EQ(lines.lines().size(), 1U) << lines.text();
        EXPECT_THAT(lines.text(), testing::HasSubstr(assets.pathOf(sound.file) + ": " + sound.reason));
        if (sound.isLongMusic)
            continue;
        audio.playMusic(sound.file, true);
        EXPECT_FALSE(audio.isMusicPlaying());
        // Music reports the file by itself, which adds a second line to the one from the effect.
        EXPECT_EQ(lines.lines().size(), 2U) << lines.text();
    }

    // The mixer would take room for all that a header claims, and a sparse file of 3 GB is refused before
    // a byte of it is read.
    const LogCapture lines;
    assets.write("claims.wav", wav(8000, 4096, 0xFFFF'FFF0U));
    EXPECT_EQ(audio.playEffect("claims.wav", true), noEffect);
    EXPECT_THAT(lines.text(), testing::HasSubstr(assets.pathOf("claims.wav") + ": the sound is cut off"));
    const std::string sparse = assets.write("sparse.wav", wav(8000, 4096, 0xFFFF'FFF0U));
    // Here truncate lengthens the file, with a hole that takes no room on the disk. The shift is
    // done in 64 bits because 3 << 30 does not fit in a 32-bit int. The header claims more than
    // even this length, yet the reason is the size, so the size is checked first.
    ASSERT_EQ(truncate(sparse.c_str(), std::int64_t{3} << 30), 0);
    EXPECT_EQ(audio.playEffect("sparse.wav", true), noEffect);
    audio.playMusic("sparse.wav", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(lines.text(), testing::HasSubstr(sparse + ": too large"));
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndHarmless)
{
    // The driver must be named before this test first asks for Audio, or a working device could
    // already be open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio& audio = Audio::get();
    audio.setEffectsVolume(0.5F);
    EXPECT_EQ(audio.playEffect("hum.wav", true), noEffect);
    audio.playMusic("hum.wav", true);
    audio.pauseAllEffects();
    audio.resumeMusic();
    audio.stopAllEffects();

    EXPECT_FALSE(audio.isMusicPlaying());
    // A missing device is worth one line at Info for the whole run of calls, not one for each.
    ASSERT_EQ(capture.lines().size(), 1U);
    EXPECT_EQ(capture.lines()[0].priority, LogPriority::Info);
}

} // namespace
} // namespace engine

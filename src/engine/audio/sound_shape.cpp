/*
 * Reads a sound's rate and channels from its headers and bounds its length, without decoding it.
 * `readSoundShape` picks the reader by the first bytes; both readers check rate and channels
 * through `shapeOf` and then fill in the most frames that the sound can have. `decodedBytes` turns
 * that into a bound on memory. The estimates err upwards, so that a limit checked against them
 * holds.
 */
#include "engine/audio/sound_shape.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view oggCapture = "OggS";
// The fixed part of a page header. Its last byte counts the lacing values that follow it.
constexpr std::size_t oggPageHeader = 27;
/// The type, "vorbis", the version, channels, rate, three bit rates, the block sizes and the framing bit.
constexpr std::size_t vorbisIdentification = 30;
constexpr unsigned beginsStream = 0x02;
/// A lacing value below this ends a packet.
constexpr unsigned fullSegment = 255;
/// Vorbis blocks have 64 to 8192 samples, each a power of two.
constexpr unsigned smallestBlockPower = 6;
constexpr unsigned largestBlockPower = 13;

/// The most compact of the codings that the mixer decodes from WAV: ADPCM, four bits a sample.
constexpr int fewestBitsPerSample = 4;
// "RIFF", a length and "WAVE", four bytes each.
constexpr std::size_t riffHeader = 12;
constexpr std::size_t chunkHeader = 8;
// The fields that every coding has, up to and including the bits per sample.
constexpr std::size_t formatChunk = 16;

// Goes from the last byte to the first, so 44 AC in hex gives 0xAC44, or 44100. The caller must
// have checked that the bytes are there, and four are the most that fit.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t index = size; index-- > 0;)
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

Failure damaged(const std::string& path)
{
    return {path, "the sound's headers are damaged"};
}

/// The rate and channels, once they are found to be within bounds.
Result<SoundShape> shapeOf(const std::string& path, std::uint32_t rate, std::uint32_t channels)
{
    if (rate < SoundShape::slowestRate || rate > SoundShape::fastestRate)
        return Failure{path, "the sound's rate of " + std::to_string(rate) + " Hz is outside " +
                                 std::to_string(SoundShape::slowestRate) + " to " +
                                 std::to_string(SoundShape::fastestRate) + " Hz"};
    if (channels < 1 || channels > SoundShape::mostChannels)
        return Failure{path, "the sound has " + std::to_string(channels) + " channels, outside 1 to " +
                                 std::to_string(SoundShape::mostChannels)};
    // The frames stay 0 here, for the reader of the format to fill in.
    return SoundShape{static_cast<int>(rate), static_cast<int>(channels), 0};
}

/// The first packet of a stream: its identification header.
Result<SoundShape> readVorbisStart(const std::string& path, std::string_view packet,
                                   std::int64_t& longestBlock)
{
    // The size is checked first, because the fixed offsets below reach up to byte 28.
    if (packet.size() < vorbisIdentification || !packet.starts_with("\x01vorbis"))
        return Failure{path, "not an Ogg Vorbis or WAV sound"};
    // One byte holds both block sizes as powers of two: 0xB8 means short blocks of 256 samples and
    // long ones of 2048.
    const auto blocks = static_cast<unsigned char>(packet[28]);
    const unsigned shortPower = blocks & 0x0FU;
    const unsigned longPower = blocks >> 4U;
    if (shortPower < smallestBlockPower || longPower > largestBlockPower || shortPower > longPower)
        return damaged(path);
    longestBlock = std::max(longestBlock, std::int64_t{1} << longPower);
    return shapeOf(path, littleEndian(packet, 12, 4), static_cast<unsigned char>(packet[11]));
}

/// Walks the pages as a decoder does, finding its way back to the next page past anything that is none.
Result<SoundShape> readOgg(const std::string& path, std::string_view bytes)
{
    std::optional<SoundShape> whole;
    std::int64_t packets = 0;
    std::int64_t longestBlock = 0;
    for (std::size_t at = 0; at + oggPageHeader <= bytes.size();) {
        if (bytes.substr(at, oggCapture.size()) != oggCapture) {
            at = bytes.find(oggCapture, at + 1);
            if (at == std::string_view::npos)
                break;
            continue;
        }
        const std::size_t segments = static_cast<unsigned char>(bytes[at + oggPageHeader - 1]);
        const std::size_t body = at + oggPageHeader + segments;
        // A page that is cut off ends the walk, and what the earlier pages gave still counts.
        if (body > bytes.size())
            break;
        std::size_t length = 0;
        std::optional<std::size_t> firstPacket;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            const auto lacing = static_cast<unsigned char>(bytes[at + oggPageHeader + segment]);
            length += lacing;
            // Lacing values of 255, 255 and 40 make one packet of 550 bytes. A packet that runs on
            // into the next page is counted there, where it ends.
            if (lacing < fullSegment) {
                ++packets;
                firstPacket = firstPacket.value_or(length);
            }
        }
        if (body + length > bytes.size())
            break;
        if ((static_cast<unsigned char>(bytes[at + 5]) & beginsStream) != 0) {
            // If no packet ends on this page, the header is taken as empty and refused.
            const Result<SoundShape> stream =
                readVorbisStart(path, bytes.substr(body, firstPacket.value_or(0)), longestBlock);
            if (!stream)
                return stream.failure();
            // A file may chain several streams. The lowest rate grows most in conversion and the
            // most channels take most room, so together they bound every stream.
            whole = SoundShape{std::min(whole ? whole->rate : stream->rate, stream->rate),
                               std::max(whole ? whole->channels : 0, stream->channels), 0};
        }
        at = body + length;
    }
    if (!whole)
        return damaged(path);
    // A Vorbis packet yields at most half of the longest block, so 100 packets with blocks of 2048
    // give up to 102400 frames. Header packets are counted too, which only raises the bound.
    whole->mostFrames = packets * longestBlock / 2;
    return *whole;
}

Result<SoundShape> readWav(const std::string& path, std::string_view bytes)
{
    std::optional<SoundShape> format;
    int bitsPerSample = 0;
    for (std::size_t at = riffHeader; at + chunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t length = littleEndian(bytes, at + 4, 4);
        const std::size_t content = at + chunkHeader;
        // The mixer takes room for the whole of these two before it reads them.
        const bool isReadWhole = id == "fmt " || id == "data";
        // Subtracting cannot wrap, since the loop's condition keeps the content within the bytes.
        if (isReadWhole && length > bytes.size() - content)
            return Failure{path, "the sound is cut off"};
        if (id == "fmt ") {
            if (length < formatChunk)
                return damaged(path);
            Result<SoundShape> shape =
                shapeOf(path, littleEndian(bytes, content + 4, 4), littleEndian(bytes, content + 2, 2));
            if (!shape)
                return shape.failure();
            format = *shape;
            // The lower bound also keeps the division below from meeting a zero.
            bitsPerSample =
                std::max<int>(static_cast<int>(littleEndian(bytes, content + 14, 2)), fewestBitsPerSample);
        } else if (id == "data" && format) {
            // Widened before the multiplication, so that it cannot overflow. 176400 bytes in
            // stereo at 16 bits make 44100 frames.
            format->mostFrames = static_cast<std::int64_t>(length) * 8 / (format->channels * bitsPerSample);
            return *format;
        }
        // Chunks are padded to an even length.
        at = content + length + (length & 1U);
    }
    // Reached when no data chunk follows a format chunk; data that comes before the format is
    // passed over.
    return damaged(path);
}

} // namespace

std::int64_t SoundShape::decodedBytes(int deviceRate, int deviceChannels) const
{
    constexpr std::int64_t bytesPerSample = 4;
    // Rounded up, and never fewer than the sound's own frames, even for a slower device. 22050
    // frames at 22050 Hz become 44100 on a device at 44100 Hz, which in stereo take 352800 bytes.
    // The rate must not be zero, which `shapeOf` sees to.
    const std::int64_t frames = (mostFrames * std::max(rate, deviceRate) + rate - 1) / rate;
    return frames * std::max(channels, deviceChannels) * bytesPerSample;
}

Result<SoundShape> readSoundShape(const std::string& path, std::string_view bytes)
{
    if (bytes.starts_with(oggCapture))
        return readOgg(path, bytes);
    if (bytes.size() >= riffHeader && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE")
        return readWav(path, bytes);
    return Failure{path, "not an Ogg Vorbis or WAV sound"};
}

} // namespace engine

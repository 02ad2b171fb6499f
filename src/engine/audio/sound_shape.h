#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What a sound file's headers allow it to hold, read without decoding any of it. The game knows two kinds
/// of sound: Ogg Vorbis, chained streams included, and WAV.
struct SoundShape {
    /// Samples a second that a sound may have. Outside these the mixer would stretch a buffer of the
    /// sound into hundreds of megabytes, or work through thousands of samples for each it plays.
    static constexpr int slowestRate = 1'000;
    static constexpr int fastestRate = 384'000;
    static constexpr int mostChannels = 8;

    /// Of all the streams of a chained file, the slowest rate and the most channels.
    int rate = 0;
    int channels = 0;
    /// No decoder can make more frames than this of the file, whatever its headers claim the length to be:
    /// an Ogg stream is counted by its packets at the longest block.
    std::int64_t mostFrames = 0;

    /// Decoded whole for a device of that rate and channels, at four bytes a sample: at the larger of
    /// both rates and of both numbers of channels, which bounds every buffer on the way.
    std::int64_t decodedBytes(int deviceRate, int deviceChannels) const;
};

/// The shape of the sound `bytes`, the file at `path`. A file of another kind, damaged headers, and a
/// rate or number of channels beyond those above are failures that name `path`.
Result<SoundShape> readSoundShape(const std::string& path, std::string_view bytes);

} // namespace engine

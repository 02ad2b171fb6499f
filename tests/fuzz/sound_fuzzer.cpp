#include "fuzz/fuzzer.h"

#include "engine/audio/sound_shape.h"

using namespace engine;

namespace {

/// What the headers allow is within the bounds that the shape promises, on any device.
void readSound(std::string_view bytes)
{
    const Result<SoundShape> shape = readSoundShape("input", bytes);
    if (!shape)
        return;
    fuzz::require(shape->rate >= SoundShape::slowestRate && shape->rate <= SoundShape::fastestRate);
    fuzz::require(shape->channels >= 1 && shape->channels <= SoundShape::mostChannels);
    fuzz::require(shape->mostFrames >= 0 && shape->decodedBytes(SoundShape::fastestRate, 2) >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::run(data, size, readSound);
}

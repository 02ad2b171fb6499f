/*
 * Keeps one audio device in a service of the stage.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer_audio.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct StageAudio {
    std::unique_ptr<Audio> device;
};

} // namespace

Audio& Audio::get()
{
    // A reference, so that the new device is stored with the stage. After a null replacement, this
    // opens the mixer again.
    std::unique_ptr<Audio>& device = Stage::get().service<StageAudio>().device;
    if (!device)
        device = std::make_unique<MixerAudio>();
    return *device;
}

void Audio::replace(std::unique_ptr<Audio> device)
{
    Stage::get().service<StageAudio>().device = std::move(device);
}

} // namespace engine

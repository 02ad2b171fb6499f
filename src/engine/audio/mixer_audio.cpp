#include "engine/audio/mixer_audio.h"

#include "engine/audio/sound_shape.h"
#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/files.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view logTag = "audio";
constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 23 ms: short enough for a sound to belong to its frame.
constexpr int bufferSamples = 1024;
constexpr int everyChannel = -1;
constexpr int anyFreeChannel = -1;
constexpr int forever = -1;

/// Sounds are decoded whole, so this bounds the memory that one effect takes.
constexpr std::int64_t largestDecodedEffect = std::int64_t{64} << 20;

/// A file that cannot be loaded is logged, and kept as null.
template <class Sound, class Library, class Load>
Sound* findOrLoad(Library& library, const std::string& file, const Load& load, void (*free)(Sound*))
{
    const auto [entry, isNew] = library.try_emplace(file, nullptr, free);
    if (isNew) {
        const Result<std::string> path = Files::get().findAsset(file);
        const Result<Sound*> sound = path ? load(*path) : Result<Sound*>(path.failure());
        if (sound)
            entry->second.reset(*sound);
        else
            logFailure(logTag, sound.failure());
    }
    return entry->second.get();
}

/// The file whole, within the bounds of `readFile`, once its headers are found to be within those of a
/// sound.
Result<std::string> readSound(const std::string& path, Result<SoundShape>& shape)
{
    Result<std::string> bytes = readFile(path);
    if (!bytes)
        return bytes;
    shape = readSoundShape(path, *bytes);
    if (!shape)
        return shape.failure();
    return bytes;
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

/// Without a sound card, ALSA writes lines of its own to stderr for every device that it tries, where our
/// log already says in one line why there is no sound. SDL loads the same library later, handler and all.
void silenceAlsa()
{
    using ErrorHandler = decltype(&ignoreAlsaError);
    // Kept open, or the setting would go with the library.
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    void* const setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler)
        reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(ignoreAlsaError);
}

bool openAudioSubsystem()
{
    [[maybe_unused]] static const bool isAlsaSilent = (silenceAlsa(), true);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

MixerAudio::MixerAudio()
    : hasSubsystem_(openAudioSubsystem()),
      isOpen_(hasSubsystem_ && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0)
{
    if (isOpen_) {
        Uint16 format = 0;
        Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
        Mix_AllocateChannels(channelCount);
        // The mixer marks a paused channel with the clock's reading in milliseconds, so a
        // pause in the clock's first millisecond would read as no pause at all.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
    } else
        log(LogPriority::Info, logTag, std::string("no audio device, so no sound: ") + SDL_GetError());
}

MixerAudio::~MixerAudio()
{
    effects_.clear();
    music_.clear();
    if (isOpen_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (hasSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

EffectHandle MixerAudio::playEffect(const std::string& file, bool loop)
{
    Mix_Chunk* effect = loadEffect(file);
    const int channel = effect ? Mix_PlayChannel(anyFreeChannel, effect, loop ? forever : 0) : -1;
    if (channel < 0)
        return noEffect;
    return handles_.at(static_cast<std::size_t>(channel)) = nextHandle_++;
}

void MixerAudio::stopEffect(EffectHandle handle)
{
    const auto* const playing = std::find(handles_.cbegin(), handles_.cend(), handle);
    if (isOpen_ && playing != handles_.cend())
        Mix_HaltChannel(static_cast<int>(playing - handles_.cbegin()));
}

void MixerAudio::stopAllEffects()
{
    if (isOpen_)
        Mix_HaltChannel(everyChannel);
}

void MixerAudio::pauseAllEffects()
{
    if (isOpen_)
        Mix_Pause(everyChannel);
}

void MixerAudio::resumeAllEffects()
{
    if (isOpen_)
        Mix_Resume(everyChannel);
}

void MixerAudio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (isOpen_)
        Mix_Volume(everyChannel, static_cast<int>(effectsVolume_ * MIX_MAX_VOLUME));
}

void MixerAudio::playMusic(const std::string& file, bool loop)
{
    stopMusic();
    if (Mix_Music* track = loadMusic(file))
        Mix_PlayMusic(track, loop ? forever : 1);
}

void MixerAudio::stopMusic()
{
    if (isOpen_)
        Mix_HaltMusic();
}

void MixerAudio::pauseMusic()
{
    if (isOpen_)
        Mix_PauseMusic();
}

void MixerAudio::resumeMusic()
{
    if (isOpen_)
        Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const
{
    return isOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& file)
{
    const auto read = [this](const std::string& path) -> Result<Mix_Chunk*> {
        Result<SoundShape> shape = Failure{};
        const Result<std::string> bytes = readSound(path, shape);
        if (!bytes)
            return bytes.failure();
        if (shape->decodedBytes(deviceRate_, deviceChannels_) > largestDecodedEffect)
            return Failure{path, "the sound takes more than " + std::to_string(largestDecodedEffect >> 20) +
                                     " MB once decoded"};
        // Asked to close the source itself, the mixer forgets to when the sound is malformed.
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        Mix_Chunk* effect = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
        if (source)
            SDL_RWclose(source);
        if (!effect)
            return Failure{path, Mix_GetError()};
        return effect;
    };
    return isOpen_ ? findOrLoad(effects_, file, read, Mix_FreeChunk) : nullptr;
}

Mix_Music* MixerAudio::loadMusic(const std::string& file)
{
    // Music is decoded as it plays, so its length costs nothing.
    const auto read = [](const std::string& path) -> Result<Mix_Music*> {
        Result<SoundShape> shape = Failure{};
        if (const Result<std::string> bytes = readSound(path, shape); !bytes)
            return bytes.failure();
        Mix_Music* track = Mix_LoadMUS(path.c_str());
        if (!track)
            return Failure{path, Mix_GetError()};
        return track;
    };
    return isOpen_ ? findOrLoad(music_, file, read, Mix_FreeMusic) : nullptr;
}

} // namespace engine

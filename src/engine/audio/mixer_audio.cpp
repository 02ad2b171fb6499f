#include "engine/audio/mixer_audio.h"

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

template <class Sound, class Library>
Sound* findOrLoad(Library& library, const std::string& file, Sound* (*load)(const char*),
                  void (*free)(Sound*))
{
    const auto [entry, isNew] = library.try_emplace(file, nullptr, free);
    if (isNew) {
        const Result<std::string> path = Files::get().findAsset(file);
        entry->second.reset(path ? load(path->c_str()) : nullptr);
        if (!path)
            logFailure(logTag, path.failure());
        else if (!entry->second)
            logFailure(logTag, {*path, Mix_GetError()});
    }
    return entry->second.get();
}

// Asked to close the file itself, the mixer forgets to when the sound is malformed.
Mix_Chunk* readEffect(const char* path)
{
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return effect;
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
    return isOpen_ ? findOrLoad(effects_, file, readEffect, Mix_FreeChunk) : nullptr;
}

Mix_Music* MixerAudio::loadMusic(const std::string& file)
{
    return isOpen_ ? findOrLoad(music_, file, Mix_LoadMUS, Mix_FreeMusic) : nullptr;
}

} // namespace engine

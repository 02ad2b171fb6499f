#pragma once

#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {

/// The machine's audio device. When there is none, no file is loaded and so nothing plays.
///
/// Only Ogg Vorbis and WAV files are played, and their headers are read before any of them is decoded:
/// a sound is refused whose rate or channels are beyond those of `SoundShape`, and an effect, which is
/// decoded whole, that would take more than 64 MB.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void preloadEffect(const std::string& file) override { loadEffect(file); }
    void unloadEffect(const std::string& file) override { effects_.erase(file); }
    EffectHandle playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    void preloadMusic(const std::string& file) override { loadMusic(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

private:
    static constexpr int channelCount = 32;

    /// A file that could not be loaded is kept as null, so that it is reported once.
    template <class Sound>
    using Library = std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>>;

    Mix_Chunk* loadEffect(const std::string& file);
    Mix_Music* loadMusic(const std::string& file);

    bool hasSubsystem_ = false;
    bool isOpen_ = false;
    /// What the device plays, which every effect is converted to as it is loaded.
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    Library<Mix_Chunk> effects_;
    Library<Mix_Music> music_;
    /// The latest play on each channel.
    std::array<EffectHandle, channelCount> handles_{};
    EffectHandle nextHandle_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine

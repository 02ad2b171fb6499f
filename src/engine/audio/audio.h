#pragma once

#include <memory>
#include <string>

namespace engine {

/// Names one play of an effect. It is never given to another play.
using EffectHandle = unsigned;
/// What a play that did not start answers.
constexpr EffectHandle noEffect = ~0U;

/// Sound effects, many at a time, and one music track. Files are named as assets.
///
/// Nothing here fails aloud: a file that cannot be played costs one log line, and without a device
/// all is silent.
class Audio {
public:
    /// The stage's audio: the machine's device, opened on first use, unless it has been replaced.
    static Audio& get();
    /// Puts another device in its place until the stage ends. Null closes the present one.
    static void replace(std::unique_ptr<Audio> device);

    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    /// Stops its plays too.
    virtual void unloadEffect(const std::string& file) = 0;
    virtual EffectHandle playEffect(const std::string& file, bool loop) = 0;
    /// Nothing happens when that play is over.
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    /// Holds the effects that are sounding now; later ones play.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// From 0 to 1; it starts at 1.
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadMusic(const std::string& file) = 0;
    /// From its beginning, in place of the track that is playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    /// The track stays loaded.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// False while it is paused.
    virtual bool isMusicPlaying() const = 0;
};

} // namespace engine

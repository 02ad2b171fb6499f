#pragma once

#include "app/sound_names.h"
#include "engine/core/object.h"

#include <map>

namespace kart {

class Effect;

/// The game's one way to make noise: effects, and one channel of music. It lives as long as the stage.
///
/// An id that has no file plays, stops and loads nothing.
class Sound {
public:
    static Sound* getInstance();
    /// Closes the audio device and ends the service. The next use starts both afresh.
    static void purgeInstance();
    Sound();

    /// Unless it loops, a request is dropped when the same effect has only just been played, so that
    /// a kart scraping along a wall does not stack up dozens of copies.
    void effect(EffectName id, bool loop = false);
    /// Stops the latest play of that effect.
    void stopEffect(EffectName id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool getIsMuteEffect() const { return isMuteEffect_; }
    void setIsMuteEffect(bool isMuted) { isMuteEffect_ = isMuted; }

    void bgm(SoundName id, bool loop);
    /// The effects and the music.
    void stopAllSounds();
    /// The music only.
    void pauseSounds();
    void resumeSounds();

    void loadEffect(EffectName id);
    void unloadEffect(EffectName id);
    void loadAllEffects();
    void unloadAllEffects();
    /// Preloads the music files.
    void loadAllSounds();
    /// Unloads an effect of each music file's path, since the audio engine has no way to unload music.
    void unloadAllSounds();

private:
    Effect* findEffect(EffectName id) const;

    std::map<EffectName, engine::Ref<Effect>> effects_;
    bool isMuteEffect_ = false;
};

/// The click of every button and menu choice.
void playButtonSound();

} // namespace kart

#pragma once

#include "engine/audio/audio.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace support {

/// An audio device that makes no sound and remembers what it was asked.
class AudioRecorder : public engine::Audio {
public:
    enum class Music { Stopped, Playing, Paused };

    /// Becomes the running stage's device, and lives as long as the stage.
    static AudioRecorder& install()
    {
        auto device = std::make_unique<AudioRecorder>();
        AudioRecorder& recorder = *device;
        Audio::replace(std::move(device));
        return recorder;
    }

    int timesPlayed(const std::string& file) const
    {
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }

    /// Effects and music.
    std::set<std::string> loaded;
    /// Every effect in order of play. The handle of a play is its index here.
    std::vector<std::string> played;
    std::vector<engine::EffectHandle> stopped;
    int timesAllStopped = 0;
    bool effectsPaused = false;
    float effectsVolume = 1;
    std::string musicFile;
    bool musicLoops = false;
    Music music = Music::Stopped;

    void preloadEffect(const std::string& file) override { loaded.insert(file); }
    void unloadEffect(const std::string& file) override { loaded.erase(file); }
    engine::EffectHandle playEffect(const std::string& file, bool /*loop*/) override
    {
        played.push_back(file);
        return static_cast<engine::EffectHandle>(played.size() - 1);
    }
    void stopEffect(engine::EffectHandle handle) override { stopped.push_back(handle); }
    void stopAllEffects() override { ++timesAllStopped; }
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    float getEffectsVolume() const override { return effectsVolume; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    void preloadMusic(const std::string& file) override { loaded.insert(file); }
    void playMusic(const std::string& file, bool loop) override
    {
        musicFile = file;
        musicLoops = loop;
        music = Music::Playing;
    }
    void stopMusic() override { music = Music::Stopped; }
    void pauseMusic() override { music = music == Music::Playing ? Music::Paused : music; }
    void resumeMusic() override { music = music == Music::Paused ? Music::Playing : music; }
    bool isMusicPlaying() const override { return music == Music::Playing; }
};

} // namespace support

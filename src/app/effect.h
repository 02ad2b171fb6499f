#pragma once

#include "engine/audio/audio.h"
#include "engine/core/scheduler.h"

#include <string>

namespace kart {

/// One sound effect, and the time until it may be played again. That time is the stage's: it follows
/// the time scale, and stands still in the background.
class Effect : public engine::Schedulable {
public:
    Effect(std::string path, float interval) : path_(std::move(path)), interval_(interval) {}

    const std::string& getPath() const { return path_; }
    /// The latest play; `engine::noEffect` before the first.
    engine::EffectHandle getKey() const { return key_; }
    bool isCoolingDown() const { return countdown_ > 0; }

    void play(bool loop);
    void update(float dt) override;

private:
    const std::string path_;
    const float interval_;
    engine::EffectHandle key_ = engine::noEffect;
    float countdown_ = 0;
};

} // namespace kart

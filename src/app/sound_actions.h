#pragma once

#include "app/sound.h"
#include "engine/actions/action.h"

namespace kart {

/// Plays an effect when a sequence reaches it.
class PlayEffect : public engine::ActionOf<PlayEffect, engine::InstantAction> {
public:
    explicit PlayEffect(EffectName effect, bool loop = false) : effect_(effect), loop_(loop) {}

private:
    void fire() override { Sound::getInstance()->effect(effect_, loop_); }

    EffectName effect_;
    bool loop_;
};

/// Stops an effect when a sequence reaches it.
class StopEffect : public engine::ActionOf<StopEffect, engine::InstantAction> {
public:
    explicit StopEffect(EffectName effect) : effect_(effect) {}

private:
    void fire() override { Sound::getInstance()->stopEffect(effect_); }

    EffectName effect_;
};

} // namespace kart

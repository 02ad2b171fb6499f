/*
 * Maps the game's sound ids to files and passes requests on to the audio engine. The constructor
 * makes one `Effect` per row of the effect table; each remembers its latest play and counts down
 * the time until it may sound again. Playing, stopping, loading and unloading a single effect look
 * it up by id first, while music is looked up in its own table and has no cool-down. Pausing,
 * resuming and stopping everything go straight to the engine.
 */
#include "app/sound.h"

#include "app/effect.h"
#include "engine/audio/audio.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

struct EffectFile {
    EffectName id;
    const char* path;
    /// The least time between two plays, in seconds.
    float interval = 0.0625F;
};

// An effect is heard only if it has a row here. Ids should not repeat: the constructor stores by
// id, so a later row would replace an earlier one. Rows without a third value get the default
// interval.
constexpr EffectFile effectFiles[] = {
    {EffectName::Coin, "Sounds/coin.ogg"},
    {EffectName::Damage, "Sounds/damage.ogg"},
    {EffectName::Obstacle, "Sounds/obstacle.ogg"},
    {EffectName::GameOver, "Sounds/gameover.ogg"},
    {EffectName::Fall, "Sounds/fall.ogg"},
    {EffectName::Rock, "Sounds/mario_block.ogg"},
    {EffectName::ExpTick, "Sounds/oxygen.ogg", 0.1F},
    {EffectName::LevelUp, "Sounds/levelup.ogg"},
    {EffectName::Jump, "Sounds/jump.ogg"},
    {EffectName::Boing, "Sounds/boyon1.ogg"},
    {EffectName::Goal, "Sounds/goal.ogg"},
    {EffectName::SpeedStrip, "Sounds/nitro.ogg"},
    {EffectName::Nitro, "Sounds/nitro2.ogg"},
    {EffectName::Countdown, "Sounds/countdown.ogg"},
    {EffectName::Bump, "Sounds/pow.ogg", 0.125F},
    {EffectName::Buy, "Sounds/buy.ogg"},
    {EffectName::Button, "Sounds/button.ogg"},
    {EffectName::Knock, "Sounds/boka.ogg"},
    {EffectName::Water, "Sounds/water.ogg"},
    {EffectName::Aura, "Sounds/aura.ogg"},
    {EffectName::Landing, "Sounds/landing.ogg"},
    {EffectName::Ghost, "Sounds/slug.ogg"},
    {EffectName::IronBall, "Sounds/ironball.ogg"},
    {EffectName::Swing, "Sounds/swing.ogg"},
};

struct MusicFile {
    SoundName id;
    const char* path;
};

constexpr MusicFile musicFiles[] = {
    {SoundName::Race, "Sounds/bgm.ogg"},
};

} // namespace

Sound* Sound::getInstance()
{
    return &Stage::get().service<Sound>();
}

void Sound::purgeInstance()
{
    Audio::replace(nullptr);
    Stage::get().endService<Sound>();
}

Sound::Sound()
{
    // This only stores paths and intervals. The files are first asked for by a preload or a play.
    for (const EffectFile& file : effectFiles)
        effects_[file.id] = make<Effect>(file.path, file.interval);
}

Effect* Sound::findEffect(EffectName id) const
{
    // Looking up with `[]` would add an empty entry for an unknown id; `find` leaves the map
    // alone, and the callers treat null as nothing to do.
    const auto found = effects_.find(id);
    return found == effects_.end() ? nullptr : found->second.get();
}

void Sound::effect(EffectName id, bool loop)
{
    Effect* entry = findEffect(id);
    // Muting is tested only here, so it blocks new plays, loops included, but neither silences
    // what is already sounding nor touches the music.
    if (!entry || isMuteEffect_)
        return;
    // A loop skips both tests and starts even at volume zero or right after the last play. For
    // other requests the interval counts in stage time: after a Bump, at 0.125 seconds, updates of
    // 1/60 second leave about 0.008 after the seventh, so the next Bump is accepted after the
    // eighth.
    if (!loop && (entry->isCoolingDown() || Audio::get().getEffectsVolume() == 0))
        return;
    entry->play(loop);
}

void Sound::stopEffect(EffectName id)
{
    // Only the latest key is kept, so an earlier play of the same effect that still sounds goes
    // on. Before the first play there is no key to stop.
    if (const Effect* entry = findEffect(id); entry && entry->getKey() != noEffect)
        Audio::get().stopEffect(entry->getKey());
}

void Sound::stopAllEffects()
{
    Audio::get().stopAllEffects();
}

void Sound::pauseAllEffects()
{
    Audio::get().pauseAllEffects();
}

void Sound::resumeAllEffects()
{
    Audio::get().resumeAllEffects();
}

void Sound::bgm(SoundName id, bool loop)
{
    for (const MusicFile& file : musicFiles) {
        // An id without a row leaves the music that is playing as it is.
        if (file.id == id)
            Audio::get().playMusic(file.path, loop);
    }
}

void Sound::stopAllSounds()
{
    stopAllEffects();
    Audio::get().stopMusic();
}

void Sound::pauseSounds()
{
    // Music that isn't playing is left alone, whereas `resumeSounds` asks the engine to resume
    // without a test.
    if (Audio::get().isMusicPlaying())
        Audio::get().pauseMusic();
}

void Sound::resumeSounds()
{
    Audio::get().resumeMusic();
}

void Sound::loadEffect(EffectName id)
{
    if (const Effect* entry = findEffect(id))
        Audio::get().preloadEffect(entry->getPath());
}

void Sound::unloadEffect(EffectName id)
{
    if (const Effect* entry = findEffect(id))
        Audio::get().unloadEffect(entry->getPath());
}

void Sound::loadAllEffects()
{
    for (const EffectFile& file : effectFiles)
        loadEffect(file.id);
}

void Sound::unloadAllEffects()
{
    for (const EffectFile& file : effectFiles)
        unloadEffect(file.id);
}

void Sound::loadAllSounds()
{
    for (const MusicFile& file : musicFiles)
        Audio::get().preloadMusic(file.path);
}

void Sound::unloadAllSounds()
{
    for (const MusicFile& file : musicFiles)
        Audio::get().unloadEffect(file.path);
}

void playButtonSound()
{
    Sound::getInstance()->effect(EffectName::Button);
}

} // namespace kart

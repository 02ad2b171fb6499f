#pragma once

#include "engine/core/value.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
}

namespace kart {

/// Keeps every particle definition that the game has read, so that only the first burst of a kind
/// costs a file read, and builds the ready-made emitters. It lives as long as the stage.
class CommonEmitter {
public:
    static CommonEmitter* getInstance();
    /// Ends the cache. The next use starts an empty one.
    static void purgeInstance();

    /// Null when the file cannot be read or names no picture; that is logged once, and the file is not
    /// read again. `path` is the key exactly as given.
    const engine::Dictionary* getEmitterDictionary(std::string_view path);
    /// False when there is no such definition; the system then stays empty and emits nothing.
    bool initEmitter(engine::ParticleSystem* system, std::string_view path);
    /// Reads the definitions that every race needs.
    void loadAll();

    // These never give null. All but the coin's remove themselves when they have finished.

    /// The burst of a bounce or a crash.
    engine::ParticleSystem* createEnemyDeadEmitter();
    engine::ParticleSystem* createEnemyDeadBigEmitter();
    engine::ParticleSystem* createBulletDeadEmitter();
    engine::ParticleSystem* createExplosionEmitter();
    /// Its particles move along with the emitter's parent.
    engine::ParticleSystem* createSupercoinEmitter();
    /// Grey stars that whirl outward and grow as wide as the window.
    engine::ParticleSystem* createDeadEmitter();

private:
    engine::ParticleSystem* createEmitter(std::string_view path);
    engine::ParticleSystem* createBurst(std::string_view path);

    std::map<std::string, engine::Dictionary, std::less<>> definitions_;
    /// Definitions that cannot be read: each is reported once, and not read again.
    std::set<std::string, std::less<>> unreadable_;
};

} // namespace kart

#pragma once

#include "race/karts/player.h"
#include "race/support/test_map.h"
#include "race/support/test_race.h"
#include "support/audio_recorder.h"
#include "support/stage_fixture.h"

#include <functional>

namespace support {

/// A stage with the game's own pictures loaded, on which a test races on maps of its own.
class RaceFixture : public StageFixture {
public:
    /// Where `road` puts the player: clear of every edge.
    static constexpr engine::Point startPoint{200, 320};
    static constexpr engine::Point fullThrottle{1, 0};

    RaceFixture();
    ~RaceFixture() override;

    /// A level map with only the player on it.
    static TestMap road(int columns = 150) { return TestMap(columns).racer("player", startPoint); }

    /// Saves the maps as files, and answers their names.
    kart::MapNames save(const std::vector<TestMap>& maps);
    /// Starts a race on a chain of maps, in place of any earlier one. `course` may be made beforehand, to
    /// set it up or to be of a class of the test's own.
    TestRace& start(const std::vector<TestMap>& maps, TestRace* course = engine::make<TestRace>());

    TestRace& race() { return *race_; }
    kart::Player* player() { return race_->getPlayer(); }
    /// The centre of the car's ground body, in the space of the first map.
    static engine::Point placeOf(const kart::CarNode* car) { return car->carShadow->getPosition(); }

    /// Steps frames until the condition holds. False when it has not within the time.
    bool runUntil(const std::function<bool()>& condition, float seconds = 20, float dt = frameTime);
    /// At full throttle, until the player's centre has passed `x`.
    bool driveTo(float x, float dt = frameTime);

    AudioRecorder& audio = AudioRecorder::install();

private:
    TestRace* race_ = nullptr;
    int savedMaps_ = 0;
};

} // namespace support

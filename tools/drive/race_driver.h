#pragma once

#include "drive/digest.h"
#include "drive/rough/marshal.h"
#include "drive/rough/people.h"
#include "drive/rough/shover.h"
#include "drive/session.h"
#include "scene/controls/control_scheme.h"
#include "scene/game_scene.h"

namespace drive {

/// How a race has gone so far.
struct RaceRecord {
    bool finished = false;
    float seconds = 0;
    int place = 0;
    int coins = 0;
    int falls = 0;
    int crashes = 0;
    int rivalsFinished = 0;
    /// The falls and crashes of the three rivals together.
    int rivalMishaps = 0;
    /// When the first and the last rival arrived.
    float firstRivalSeconds = 0;
    float lastRivalSeconds = 0;
    /// Of every car's position in every frame.
    Digest digest;

    /// A line for each fall and crash of any racer.
    std::vector<std::string> mishaps;

    bool haveAllFinished() const { return finished && rivalsFinished == 3; }
};

/// Waits for a race, taps its help and its preview away, and picks a control scheme. Returns at the
/// beginning of the countdown. Throws `Stuck` at once when the race could not build its course.
kart::GameScene& goToCountdown(Session& session, kart::ControllerType scheme = kart::ControllerType::Stick);

/// Who drives, and how roughly the race goes.
struct RaceStyle {
    Skill skill = Skill::Expert;
    bool hasShoves = false;
    /// For the shoves, and for a novice's whims.
    std::int64_t seed = 1;
};

/// Drives one start of a race, and keeps its record.
class RaceDriver {
public:
    /// The longest that the race clock can show.
    static constexpr float timeLimit = 600;

    /// Waits for the countdown to end.
    RaceDriver(Session& session, kart::GameScene& race, const RaceStyle& style = {});
    ~RaceDriver() { thumbs_.liftAll(); }

    /// One frame.
    void step();
    /// The two halves of a frame, for whoever wants to step the game in between.
    void steer();
    void observe();

    /// Whether all four racers have finished, or the time is up.
    bool isOver() const { return record_.haveAllFinished() || elapsed_ >= timeLimit; }
    const RaceRecord& finish();
    /// Stops at the player's goal, without waiting for the rivals.
    const RaceRecord& driveToGoal();
    const RaceRecord& getRecord() const { return record_; }
    const Marshal& getMarshal() const { return marshal_; }
    float getElapsed() const { return elapsed_; }

private:
    void countMishaps();
    void noteArrivals();

    Session& session_;
    kart::GameScene& race_;
    std::unique_ptr<Pilot> pilot_;
    std::optional<Shover> shover_;
    Marshal marshal_;
    desktop::Thumbs thumbs_;
    RaceRecord record_;
    std::array<bool, 4> wasDead_{};
    float elapsed_ = 0;
};

} // namespace drive

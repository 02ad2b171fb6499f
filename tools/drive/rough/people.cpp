/*
 * Provides the drivers for the three skills, all of them built around an Autopilot. The key player
 * sends the autopilot's wishes through a simulated keyboard and delays the steering; the novice
 * replaces them with random whims, except while the autopilot is getting the kart unstuck.
 */
#include "drive/rough/people.h"

#include "desktop/keyboard.h"
#include "drive/autopilot.h"
#include "drive/dice.h"

#include <cmath>
#include <deque>

using desktop::DriveIntent;

namespace drive {
namespace {

class KeyPlayer : public Pilot {
public:
    explicit KeyPlayer(const kart::RaceWorld& race) : autopilot_(race, reactionSeconds) {}

    DriveIntent decide(float dt) override
    {
        // A jump is seen coming and timed; it is the steering that answers to what has just happened.
        const DriveIntent wish = autopilot_.decide(dt);
        const float steering = delay(wish.steering, dt);
        // A key is either down or up, so only full steering presses one; a wish of 0.6 holds
        // neither. Every key is set anew in each frame, so that a wish that has ended lets go of
        // its key.
        hold(SDL_SCANCODE_UP, steering >= 1);
        hold(SDL_SCANCODE_DOWN, steering <= -1);
        hold(SDL_SCANCODE_RIGHT, wish.throttle > 0);
        hold(SDL_SCANCODE_LEFT, wish.throttle < 0);
        hold(SDL_SCANCODE_SPACE, wish.jump);
        hold(SDL_SCANCODE_LSHIFT, wish.nitro);
        return keyboard_.takeIntent();
    }

private:
    static constexpr float reactionSeconds = 0.2F;

    float delay(float steering, float dt)
    {
        // At 60 frames a second the delay is 12 frames: the first 12 calls answer 0, and the 13th
        // gives what the first was told. This supposes that dt stays the same.
        pending_.push_back(steering);
        if (std::ssize(pending_) <= std::lround(reactionSeconds / dt))
            return 0;
        const float due = pending_.front();
        pending_.pop_front();
        return due;
    }

    void hold(SDL_Scancode key, bool isHeld) { isHeld ? keyboard_.press(key) : keyboard_.release(key); }

    Autopilot autopilot_;
    desktop::Keyboard keyboard_;
    std::deque<float> pending_;
};

class Novice : public Pilot {
public:
    Novice(const kart::RaceWorld& race, std::int64_t seed) : autopilot_(race), dice_(seed) {}

    DriveIntent decide(float dt) override
    {
        // Asked in every frame, even though its answer is mostly dropped, because
        // isGettingUnstuck() depends on the autopilot having followed the race.
        const DriveIntent careful = autopilot_.decide(dt);
        if (autopilot_.isGettingUnstuck())
            return careful;

        // Between whims the steering is held, while jump and nitro last only for the frame of the
        // whim.
        if ((secondsToNextWhim_ -= dt) > 0)
            return {.throttle = 1, .steering = steering_};
        secondsToNextWhim_ = dice_.between(0.2F, 1.2F);
        // Rounding leaves full steering or none: 0.4 becomes 0, and -0.7 becomes -1.
        steering_ = std::round(dice_.between(-1.5F, 1.5F));
        // Braces evaluate from left to right, so the dice are rolled in a fixed order. Another
        // roll, or a different order, changes what a given seed does.
        return {.throttle = 1, .steering = steering_, .jump = dice_.oneIn(3), .nitro = dice_.oneIn(40)};
    }

private:
    Autopilot autopilot_;
    Dice dice_;
    float steering_ = 0;
    float secondsToNextWhim_ = 0;
};

} // namespace

std::unique_ptr<Pilot> makePilot(Skill skill, const kart::RaceWorld& race, std::int64_t seed)
{
    if (skill == Skill::Keys)
        return std::make_unique<KeyPlayer>(race);
    if (skill == Skill::Novice)
        return std::make_unique<Novice>(race, seed);
    return std::make_unique<Autopilot>(race);
}

} // namespace drive

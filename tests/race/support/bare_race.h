#pragma once

#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/race_world.h"
#include "save/player_status.h"

#include <algorithm>

namespace support {

/// A race with the least scene round it: it starts as it enters the stage, its camera is fixed to the
/// followed car, and its controls are a field. `World` is `RaceWorld` or one of the courses.
template <class World>
class BareRace : public World {
public:
    /// Puts everything back on the grid and races again.
    void restart()
    {
        kart::PlayerStatus::getInstance()->reset();
        this->resetRace();
        keepTargetInView();
        kart::PlayerStatus::getInstance()->isRacing = true;
    }

    /// The racer of that name: "player", "turtle", "gorilla" or "rabbit".
    kart::CarNode* racer(std::string_view name) const
    {
        for (kart::CarNode* car : this->getRacers()) {
            if (car->getName() == name)
                return car;
        }
        return nullptr;
    }

    void onEnter() override
    {
        kart::RaceWorld::onEnter();
        built = this->buildCourse();
        if (!built)
            return;
        restart();
        this->scheduleUpdate();
    }

    void update(float dt) override
    {
        // As the race scene steps on a device that is not old, where its cap and the effects' agree.
        this->stepCars(std::min(dt, kart::longestFrameTime));
        keepTargetInView();
        this->removeSpentObstacles();
    }

    kart::MapNames getMapAry() const override { return mapNames; }
    void applyVelocityToPlayer(float dt) override { this->getPlayer()->applyVelocity(input, dt); }
    bool hasActionButtonA() const override { return false; }
    void onCoinTaken() override { ++coins; }
    void retry() override { ++retries; }
    void goal(float /*delay*/) override
    {
        kart::PlayerStatus::getInstance()->isGoalReached = true;
        ++goals;
    }

    /// Set before it enters the stage.
    kart::MapNames mapNames;
    /// The player's throttle and steering.
    engine::Point input;

    // What happened
    engine::Result<void> built;
    int coins = 0;
    int goals = 0;
    int retries = 0;

private:
    void keepTargetInView()
    {
        if (const kart::CarNode* car = this->getCameraTarget()) {
            const engine::Point onScreen{engine::winSize().width * 0.2F, engine::winSize().height * 0.5F};
            kart::moveBy(this->getScalableNode(), onScreen - kart::worldPositionOf(car->carShadow));
        }
        this->updateMapVisivlity();
    }
};

} // namespace support

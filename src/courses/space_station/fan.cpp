#include "courses/space_station/fan.h"

#include "courses/common/race_schedule.h"
#include "engine/actions/actions.h"
#include "race/world/map_objects.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

constexpr float lowWindLift = 20;
constexpr float highWindLift = 50;
constexpr float secondWindLift = 10;
constexpr float windScale = 0.8F;
constexpr std::uint8_t windOpacity = 178;

constexpr float blinkSeconds = 5;
constexpr int blinks = 20;

} // namespace

void Fan::runFanAction(const ObjectGroup& group)
{
    if (!windSprite1_) {
        const float lift = ys(nameContains(group.name, "fan2") ? highWindLift : lowWindLift);
        windSprite1_ = addWind(lift);
        windSprite2_ = addWind(lift + ys(secondWindLift));
        windSprite2_->setFlipY(true);
    }
    windSprite1_->stopAllActions();
    windSprite1_->runAction(RepeatForever::create(Blink::create(blinkSeconds, blinks)));
}

Sprite* Fan::addWind(float lift)
{
    const Rect thirdTile{2 * xs(256), 0, xs(256), ys(192)};
    Sprite* wind = Sprite::createFromTexture(getTexture(), thirdTile);
    wind->setScale(windScale);
    wind->setOpacity(windOpacity);
    return place(*getParent(), wind, getPosition() + Point{0, lift}, getAnchorPoint());
}

void Fan::onEnter()
{
    Sprite::onEnter();
    scheduleWithRace(*this);
}

void Fan::update(float /*dt*/)
{
    if (windSprite1_)
        windSprite2_->setVisible(!windSprite1_->isVisible());
}

} // namespace kart

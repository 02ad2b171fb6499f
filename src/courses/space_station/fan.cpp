/*
 * Shows wind over a fan with two pictures that are visible in turn. The pictures are made on the
 * first run and kept for later ones, while the loop is started on every run. One action drives
 * both: it blinks its target and sets the other picture to the opposite.
 */
#include "courses/space_station/fan.h"

#include "engine/actions/actions.h"
#include "race/world/map_objects.h"
#include "race/world/repeating_looks.h"
#include "race/world/tile_object.h"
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

/// Blinks the first picture of the wind, and shows the second whenever the first is hidden.
class WindTurns : public Blink {
public:
    explicit WindTurns(Sprite* second) : Blink(blinkSeconds, blinks), second_(second) {}

    // A copy made as a plain Blink would lose second_, and the second picture would stop changing.
    IntervalAction* clone() const override { return make<WindTurns>(*this); }

    void update(float progress) override
    {
        // The base must go first, since the next line reads the visibility that it sets.
        Blink::update(progress);
        second_->setVisible(!getTarget()->isVisible());
    }

private:
    Sprite* second_;
};

} // namespace

void Fan::runFanAction(RepeatingLooks& looks, const TileObject& object)
{
    if (!windSprite1_) {
        // The pictures sit at 20 and 30 above the fan, or at 50 and 60 for "fan2", before scaling.
        const float lift = ys(nameContains(object.group->name, "fan2") ? highWindLift : lowWindLift);
        windSprite1_ = addWind(lift);
        windSprite2_ = addWind(lift + ys(secondWindLift));
        windSprite2_->setFlipY(true);
    }
    looks.loop(object.map, windSprite1_, make<WindTurns>(windSprite2_));
}

Sprite* Fan::addWind(float lift)
{
    const Rect thirdTile{2 * xs(256), 0, xs(256), ys(192)};
    Sprite* wind = Sprite::createFromTexture(getTexture(), thirdTile);
    wind->setScale(windScale);
    wind->setOpacity(windOpacity);
    return place(*getParent(), wind, getPosition() + Point{0, lift}, getAnchorPoint());
}

} // namespace kart

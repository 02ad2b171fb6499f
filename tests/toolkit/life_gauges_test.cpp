/*
 * Draws life gauges a few pixels in size and compares the result as rows of colour letters, top
 * row first. The first tests cover a gauge that fills a sprite in proportion to life, with its
 * delegates and animation; the last covers a row of icons, one for each life.
 */
#include "engine/render/sprite.h"
#include "support/gl_fixture.h"
#include "toolkit/widgets/life_gauge.h"
#include "toolkit/widgets/life_point_layer.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::Pair;

namespace kart {
namespace {

struct Listener : LifeGauge::LifeAddDelegate {
    void onLifeAdded(float previousLife, float newLife) override
    {
        heard.emplace_back(previousLife, newLife);
    }

    std::vector<std::pair<float, float>> heard;
};

struct LifeGauges : GlFixture {
    LifeGauge* showGauge(float maxLife, float life)
    {
        // White takes on the gauge's colour unchanged, so a filled pixel reads as R.
        Sprite* bar = Sprite::createFromTexture(textureOf({"WW", "WW"}));
        return showAt(LifeGauge::create(bar, ProgressDirection::FromLeft, maxLife, life));
    }
};

TEST_F(LifeGauges, AGaugeFillsFromItsSideInItsColour)
{
    LifeGauge* gauge = showGauge(8, 4);
    gauge->setColor(colors::red);
    const struct {
        ProgressDirection direction;
        std::vector<std::string> rows;
    } cases[] = {
        {ProgressDirection::FromBottom, {"..", "RR"}},
        {ProgressDirection::FromTop, {"RR", ".."}},
        {ProgressDirection::FromLeft, {"R.", "R."}},
        {ProgressDirection::FromTopLeft, {"R.", "R."}},
    };
    for (const auto& expected : cases) {
        gauge->setDirection(expected.direction);
        EXPECT_EQ(drawCorner(2, 2), expected.rows);
    }
    EXPECT_FALSE(LifeGauge::create(nullptr, ProgressDirection::FromLeft, 1, 1));
}

TEST_F(LifeGauges, AGaugeWithoutAMaximumIsEmpty)
{
    // With a maximum of 0 there is no ratio to work out, and the permitted range shrinks to 0, so
    // neither the starting 5 nor the added 3 is kept.
    LifeGauge* gauge = showGauge(0, 5);
    gauge->addLife(3, true);
    step(3);
    EXPECT_EQ(gauge->getPercentage(), 0);
    EXPECT_EQ(gauge->currentLife(), 0);
    EXPECT_THAT(drawCorner(2, 2), ElementsAre("..", ".."));
}

TEST_F(LifeGauges, DelegatesHearTheLifeKeptWithinItsRange)
{
    LifeGauge* gauge = showGauge(8, 4);
    auto* listener = make<Listener>();
    gauge->addLifeAddDelegate(listener);
    gauge->addLife(100, false);
    gauge->setMaxLife(2);
    gauge->addLife(-100, true);
    step(5);
    // Each change is heard once with clamped values: 104 becomes 8, the lower maximum cuts 8 to 2,
    // and -98 becomes 0. The animated change also gives a single pair.
    EXPECT_THAT(listener->heard, ElementsAre(Pair(4, 8), Pair(8, 2), Pair(2, 0)));
}

TEST_F(LifeGauges, AnAnimationTakesItsShareOfTheDurationAndYieldsToALaterChange)
{
    LifeGauge* gauge = showGauge(8, 8);
    gauge->setLife(4, true);
    // An animation's first step uses no time, so after two steps 0.125 s has passed and life is
    // halfway at 6. The third step ends this half-bar change at 0.25 s.
    step(2, 0.125F);
    EXPECT_FLOAT_EQ(gauge->currentLife(), 6);
    step(1, 0.125F);
    EXPECT_FLOAT_EQ(gauge->currentLife(), 4);

    gauge->setLife(0, true);
    // The immediate change must also stop the animation towards 0, or life would drop again during
    // the next second.
    gauge->setLife(8, false);
    runFor(1);
    EXPECT_FLOAT_EQ(gauge->currentLife(), 8);
}

TEST_F(LifeGauges, ARowShowsAnIconForEachLife)
{
    SpriteBatch* batch = show(SpriteBatch::createFromTexture(textureOf({"GR"})));
    // The rectangle picks the red texel of the pair. The layer is never shown itself: the batch
    // draws the icons, and this reference keeps the layer. Four icons with gaps of 1 take up 7
    // pixels.
    const Ref<LifePointLayer> lives = LifePointLayer::create(batch, {1, 0, 1, 1}, 4, {0.5F, 0.5F}, 1);
    EXPECT_EQ(lives->getContentSize(), (Size{7, 1}));

    // The row is already full, so this adds nothing and the following decrease leaves 3. Icons
    // gather at the right until the direction is switched.
    lives->addLife();
    lives->decreaseLife();
    EXPECT_THAT(drawCorner(7, 1), ElementsAre("..R.R.R"));
    lives->setIsLeftToRight(true);
    lives->setLife(-3);
    lives->addLife();
    EXPECT_THAT(drawCorner(7, 1), ElementsAre("R......"));
    // `setLife` accepts more than the row can show, but `addLife` goes no higher from there.
    lives->setLife(7);
    lives->addLife();
    EXPECT_EQ(lives->currentLife(), 7);
    EXPECT_THAT(drawCorner(7, 1), ElementsAre("R.R.R.R"));
}

} // namespace
} // namespace kart

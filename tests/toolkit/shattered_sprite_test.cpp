/*
 * Breaks a four-coloured picture into triangles and checks their geometry, motion, colour, shadows
 * and limits. Pieces move by a fixed amount per step, so a position follows from the number of
 * steps. Most tests create the sprite in one call; the falling one sets its options first and then
 * shatters. Random values are not predicted: tests compare against a stored piece or count pieces.
 */
#include "toolkit/effects/shattered_sprite.h"

#include "engine/core/random.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;

namespace kart {
namespace {

struct Shattering : GlFixture {
    static constexpr int side = 32;

    /// Red, green, blue and yellow quarters, cut from a larger texture.
    static Sprite* quarters()
    {
        // The picture starts 8 pixels in, so texture coordinates that ignore the sprite's
        // rectangle would bring in the white margin.
        Image sheet(side + 8, side, ink::white);
        const Image inks = imageOf({"RG", "BY"});
        for (int y = 0; y < side; ++y) {
            // Integer division maps 0 to 15 to the first ink and 16 to 31 to the second.
            for (int x = 0; x < side; ++x)
                sheet.at(x + 8, y) = inks.at(2 * x / side, 2 * y / side);
        }
        return Sprite::createFromTexture(Texture::create(sheet), {8, 0, side, side});
    }

    const Ref<Sprite> source = quarters();
};

TEST_F(Shattering, PiecesAtRestMakeUpThePictureHoweverOftenTheyAreSplit)
{
    showAt(source.get());
    // The extra row and column would reveal a piece that reaches beyond the picture.
    const std::vector<std::string> whole = drawCorner(side + 1, side + 1);
    source->removeFromParent();

    ShatteredSprite* broken = showAt(ShatteredSprite::createWithSprite(source, 3, 4, 0, 0, false));
    step(5);
    // Each of the 3 * 4 cells is cut into two triangles.
    EXPECT_EQ(broken->getPieces().size(), 24U);
    EXPECT_EQ(drawCorner(side + 1, side + 1), whole);

    broken->setcc_subShatterPercent(100);
    step(200);
    // Splitting stops at 127, just below the 128 triangles of a full 8 by 8 grid, however many
    // steps follow.
    EXPECT_EQ(broken->getPieces().size(), 127U);
    // Where a corner of one piece lies on the side of another, rounding can leave a pinhole.
    const std::vector<std::string> split = drawCorner(side + 1, side + 1);
    int pinholes = 0;
    for (std::size_t row = 0; row < whole.size(); ++row) {
        for (std::size_t column = 0; column < whole[row].size(); ++column)
            pinholes += split[row][column] == whole[row][column] ? 0 : 1;
    }
    EXPECT_LE(pinholes, 3);
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Shattering, RadialPiecesCarryTheirPartOfThePictureOutward)
{
    ShatteredSprite* broken = show(ShatteredSprite::createWithSprite(source, 8, 8, 2, 0, true));
    broken->setPosition({300, 300});
    step(40);
    const Image frame = draw();

    // Each centre is now six times as far from the middle as it was.
    int painted = 0;
    for (int y = 200; y < 400; ++y) {
        for (int x = 200; x < 400; ++x) {
            const Rgba pixel = pixelAt(frame, x, y);
            painted += pixel == ink::black ? 0 : 1;
            // Pixels near the axes count towards the painted total, but their colour is not
            // compared.
            if (pixel == ink::black || std::abs(x - 300) < 30 || std::abs(y - 300) < 30)
                continue;
            const Rgba expected =
                y > 300 ? (x < 300 ? ink::red : ink::green) : (x < 300 ? ink::blue : ink::yellow);
            ASSERT_THAT(pixel, isColor(expected)) << x << ", " << y;
        }
    }
    // Pieces spread without growing, so the painted area stays near 32 * 32 = 1024.
    EXPECT_NEAR(painted, side * side, side * side / 8);
    EXPECT_GT(paintedBox(frame).size.width, 5 * side);
}

TEST_F(Shattering, APieceDriftsAndTurnsAboutItsCentreOnlyOnTheStage)
{
    const Ref<ShatteredSprite> broken = ShatteredSprite::createWithSprite(source, 1, 1, 3, 0.2F, false);
    // This has to be a copy, because the steps below change the piece inside the sprite.
    const Shard before = broken->getPieces().at(0);
    // The sprite is not on the stage yet, so these three steps must leave no trace. The travel
    // below counts ten steps, not thirteen.
    step(3);
    show(broken.get());
    step(10);

    const Shard& after = broken->getPieces().at(0);
    ASSERT_NE(before.spin, 0);
    const Point travel = before.velocity * 10;
    // The corner turns about the old centre first and is shifted afterwards. Turning about the
    // moved centre without shifting the corner would give another point.
    const Point corner = rotateAbout(before.corners[0].position, before.center, 10 * before.spin) + travel;
    EXPECT_LT(distance(after.center, before.center + travel), 0.001F);
    EXPECT_LT(distance(after.corners[0].position, corner), 0.001F);
}

TEST_F(Shattering, ATintingProgramShowsTheUpdatedColour)
{
    ShatteredSprite* broken = showAt(ShatteredSprite::createWithSprite(source, 1, 1, 0, 0, false));
    broken->setShaderProgram(ShaderCache::get().tintedTexture());
    broken->setColor(colors::red);
    broken->updateColor();
    // This pixel lies in the yellow quarter. Yellow times red leaves red, so without the tint it
    // would still be yellow.
    EXPECT_THAT(pixelAt(draw(), side - 2, 1), isColor(ink::red));
}

struct FallingSprite : ShatteredSprite {
    using ShatteredSprite::letPiecesFall;
};

TEST_F(Shattering, FallingPiecesStartEverSoonerAndThenGainGravity)
{
    auto* broken = show(make<FallingSprite>());
    // The delay has to be set before shattering, so that the new pieces start at rest.
    broken->letPiecesFall(501, 100);
    broken->setcc_gravity({0, -1});
    ASSERT_TRUE(broken->shatterSprite(source, 8, 8, 2, 0.1F, false));
    const auto countResting = [&] {
        return std::ranges::count(broken->getPieces(), Point(), &Shard::velocity);
    };
    // All 8 * 8 * 2 pieces have zero velocity until their chance comes.
    EXPECT_EQ(countResting(), 128);

    // At the first chance alone, about half of them would still be resting.
    step(300);
    EXPECT_EQ(countResting(), 0);
    const Point velocity = broken->getPieces().front().velocity;
    step(1);
    // Once a piece is falling, gravity is added to its velocity once per step.
    EXPECT_EQ(broken->getPieces().front().velocity, (velocity - Point{0, 1}));
}

TEST_F(Shattering, ShadowsFollowASplitOnlyOnceTheyHaveBeenAskedFor)
{
    ShatteredSprite* broken = ShatteredSprite::createWithSprite(source, 1, 1, 0, 0, false);
    broken->subShatter();
    // The split makes a third piece, but the shadows still hold the 2 * 3 corners from the start.
    EXPECT_EQ(broken->getShadowVertices().size(), 6U);

    broken->shadowedPieces();
    broken->subShatter();
    // After the request, the second split brings the shadows along: 4 pieces with 3 corners each.
    ASSERT_EQ(broken->getShadowVertices().size(), 12U);
    EXPECT_EQ(broken->getShadowVertices().back(),
              (broken->getPieces().back().corners[2].position + Point{5, -5}));
}

TEST_F(Shattering, WhatCannotBeShatteredGivesNull)
{
    // Both counts must lie between 1 and 8, and each pair breaks one end of that range.
    for (const auto& [across, down] : {std::pair{0, 1}, {1, -1}, {9, 1}, {1, 9}})
        EXPECT_FALSE(ShatteredSprite::createWithSprite(source, across, down, 1, 1, false));
    EXPECT_FALSE(ShatteredSprite::createWithSprite(nullptr, 2, 2, 1, 1, false));
    EXPECT_FALSE(ShatteredSprite::createWithSprite(Sprite::create(), 2, 2, 1, 1, false));
}

TEST(Randf, StepsFromTheLowEndAndDrawsNothingForATinySpread)
{
    random::seed(7);
    // The first number after seeding is noted, and the same seed then replays it for `randf`.
    const int drawn = random::next();
    random::seed(7);
    EXPECT_EQ(randf(3, 0), 3);
    // A spread of 0.00004 covers 0.8 of a step of 1/10000, so there is no whole step to choose
    // from.
    EXPECT_EQ(randf(3, 0.00004F), 3);
    // The low end is 3 - 2 = 1, and the range of 4 has 40,000 steps. A match with the first number
    // proves that the two calls above drew none.
    EXPECT_FLOAT_EQ(randf(3, 2), 1 + static_cast<float>(drawn % 40'000) / 10'000);
}

} // namespace
} // namespace kart

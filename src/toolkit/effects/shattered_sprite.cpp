/*
 * Breaks a copy of a sprite's picture into triangles and moves them one step in each update.
 * Shattering takes the picture first, because the grid, the texture coordinates and the radial
 * speeds are all worked out from the content size; cutting, colouring and casting shadows follow
 * in that order. An update moves the pieces, then lets them fall if that is switched on, and last
 * of all may split one of them.
 */
#include "toolkit/effects/shattered_sprite.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view logTag = "shatter";
/// Of a cell. Below a half, no grid point can pass its neighbour.
constexpr float jitter = 0.45F;
constexpr int shadowSide = 64;
constexpr RgbaF shadowColor{0, 0, 0, 0.25F};
constexpr Point shadowOffset{5, -5};

/// By column, then by row from the bottom.
using Grid = std::vector<std::vector<Point>>;

Grid jitteredGrid(Size picture, int across, int down)
{
    const Size cell{picture.width / static_cast<float>(across), picture.height / static_cast<float>(down)};
    Grid grid;
    for (int i = 0; i <= across; ++i) {
        std::vector<Point>& column = grid.emplace_back();
        for (int j = 0; j <= down; ++j) {
            Point point{static_cast<float>(i) * cell.width, static_cast<float>(j) * cell.height};
            // Only inner points move, so the pieces still fill the picture to its edges. With a
            // width of 100 and four cells across, the inner point at 25 shifts by at most 11, to
            // somewhere from 14 to 36.
            if (i > 0 && i < across && j > 0 && j < down) {
                point.x += std::round(randf(0, jitter * cell.width));
                point.y += std::round(randf(0, jitter * cell.height));
            }
            log(LogPriority::Debug, logTag, fmt::format("px:{:f}, py:{:f}\n", point.x, point.y));
            column.push_back(point);
        }
    }
    return grid;
}

} // namespace

ShatteredSprite* ShatteredSprite::createWithSprite(const Sprite* source, int piecesAcross, int piecesDown,
                                                   float speedSpread, float spinSpread, bool radial)
{
    auto* sprite = make<ShatteredSprite>();
    return sprite->initWithSprite(source, piecesAcross, piecesDown, speedSpread, spinSpread, radial)
               ? sprite
               : nullptr;
}

bool ShatteredSprite::initWithSprite(const Sprite* source, int piecesAcross, int piecesDown,
                                     float speedSpread, float spinSpread, bool radial)
{
    initEmpty();
    // Switched off before the first shattering, so its pieces get their motion at once. Pieces
    // rest at first only in a shattering that comes after letPiecesFall().
    falling_ = false;
    subShatterPercent_ = 0;
    return shatterSprite(source, piecesAcross, piecesDown, speedSpread, spinSpread, radial);
}

bool ShatteredSprite::shatterSprite(const Sprite* source, int piecesAcross, int piecesDown, float speedSpread,
                                    float spinSpread, bool radial)
{
    if (piecesAcross > mostCellsPerSide || piecesDown > mostCellsPerSide) {
        log(LogPriority::Error, logTag, "NeedABiggerArray!");
        return false;
    }
    // The picture is tried last because success replaces the frame. Whatever can fail is behind us
    // before the spreads and the old pieces are touched.
    if (piecesAcross < 1 || piecesDown < 1 || !takePictureOf(source))
        return false;
    speedSpread_ = speedSpread;
    spinSpread_ = spinSpread;
    radial_ = radial;

    pieces_.clear();
    const Grid grid = jitteredGrid(getContentSize(), piecesAcross, piecesDown);
    // The grid has one more point than cells each way: two by two cells read three by three points
    // and give eight pieces.
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        for (std::size_t j = 0; j + 1 < grid[i].size(); ++j)
            cutCell(grid[i][j], grid[i + 1][j], grid[i][j + 1], grid[i + 1][j + 1]);
    }
    updateColor();
    castShadows();
    return true;
}

/// The source may be a turned or trimmed frame of a sheet. The pieces are cut from a plain copy.
bool ShatteredSprite::takePictureOf(const Sprite* source)
{
    Sprite* copy = source ? Sprite::createFromFrame(source->getFrame()) : nullptr;
    if (!copy)
        return false;
    const Size size = source->getContentSize();
    // The copy sits in the middle of a clear texture of the source's size. The casts drop
    // fractions, so a width of 50.5 gives a texture 50 wide.
    copy->setPosition(size.center());
    const RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width),
                                                         static_cast<int>(size.height), {0, 0, 0, 0}, copy);
    if (!picture)
        return false;
    setFrame(picture->getFrame());
    setShaderProgram(ShaderCache::get().plainTexture());
    return true;
}

void ShatteredSprite::cutCell(Point a, Point b, Point c, Point d)
{
    std::array<Shard, 2> halves;
    for (Shard& half : halves) {
        // A piece left alone here keeps a spin of zero, and without `radial_` a velocity of zero
        // too, which fall() takes as being at rest. With `radial_`, addPiece() replaces the
        // velocity but keeps the spin.
        if (!falling_)
            scatter(half, {}, speedSpread_);
    }
    // Chance picks the diagonal, from a to d or from b to c. Either pair of triangles covers the
    // whole cell, so neighbouring pieces meet without gaps.
    const bool cutsUpward = random::next() % 2 == 1;
    addPiece(halves[0], cutsUpward ? std::array{a, d, c} : std::array{a, b, c});
    addPiece(halves[1], cutsUpward ? std::array{a, b, d} : std::array{b, d, c});
}

void ShatteredSprite::addPiece(Shard piece, const std::array<Point, 3>& corners)
{
    const Size size = getContentSize();
    const auto vertexAt = [size](Point place) {
        // A corner's place as a fraction of the picture fixes its texture coordinate now, before
        // the piece moves, so each piece carries its own part of the picture along.
        return Vertex{place, 0, {}, TexCoords().at({place.x / size.width, place.y / size.height})};
    };
    piece.setCorners({vertexAt(corners[0]), vertexAt(corners[1]), vertexAt(corners[2])});
    if (radial_) {
        const Point middle = size.center();
        const Point outward = piece.center - middle;
        // Dividing by half the size makes the speed grow from nothing in the middle towards
        // `speedSpread_` at the edge. In a picture of 100 by 60, a piece centred at (75, 30) gets
        // half of it along x and none along y.
        piece.velocity = Point{outward.x / middle.x, outward.y / middle.y} * speedSpread_;
    }
    pieces_.push_back(piece);
}

void ShatteredSprite::scatter(Shard& piece, Point meanVelocity, float speedSpread) const
{
    piece.velocity.x = randf(meanVelocity.x, speedSpread);
    piece.velocity.y = randf(meanVelocity.y, speedSpread);
    piece.spin = randf(0, spinSpread_);
}

void ShatteredSprite::subShatter()
{
    // Drawn before the test, so a call uses up this random number even when nothing is split.
    const auto choice = static_cast<std::size_t>(random::next());
    // Splitting stops at 127 pieces, so a full grid of eight by eight, with its 128, is not split.
    if (pieces_.empty() || pieces_.size() >= mostPieces - 1)
        return;
    const auto piece = pieces_.begin() + static_cast<std::ptrdiff_t>(choice % pieces_.size());
    Shard other = piece->split();
    for (Shard* half : {&*piece, &other}) {
        // Radial halves keep their course and vary it by a quarter of the spread: with a spread of
        // 4, a speed of 2 becomes one from 1 up to 3. Other halves forget the old velocity and get
        // a fresh one.
        if (radial_)
            scatter(*half, half->velocity, speedSpread_ / 4);
        else
            scatter(*half, {}, speedSpread_);
    }
    // Inserted only now, since insertion may move the vector's storage and `piece` would no longer
    // be valid for the loop above.
    pieces_.insert(piece + 1, other);
    if (shadowTexture_)
        castShadows();
}

void ShatteredSprite::updateColor()
{
    // The colour is stored in the corners, so a later split copies it into both halves.
    const Rgba color = premultiply(getDisplayedColor(), getDisplayedOpacity());
    for (Shard& piece : pieces_) {
        for (Vertex& corner : piece.corners)
            corner.color = color;
    }
}

void ShatteredSprite::shadowedPieces()
{
    shadowTexture_ = RenderTexture::create(shadowSide, shadowSide, shadowColor)->getTexture();
}

void ShatteredSprite::castShadows()
{
    // Rebuilt in the order of `pieces_`, so the points of piece n start at 3 * n.
    shadowVertices_.clear();
    for (const Shard& piece : pieces_) {
        for (const Vertex& corner : piece.corners)
            shadowVertices_.push_back(corner.position + shadowOffset);
    }
}

void ShatteredSprite::letPiecesFall(int chance, int chanceStep)
{
    falling_ = true;
    // At least 1, because fall() takes a remainder by it.
    fallChance_ = std::max(chance, 1);
    fallChanceStep_ = chanceStep;
}

void ShatteredSprite::fall(Shard& piece)
{
    const bool isAtRest = piece.spin == 0 && piece.velocity == Point();
    if (!isAtRest) {
        piece.velocity += gravity_;
    } else if (random::next() % fallChance_ == 0) {
        // The step comes off only while the chance is greater, so a positive step cannot bring it
        // to zero. A chance of 10 with a step of 4 goes to 6, then 2, and stays there. All pieces
        // share the count.
        if (fallChance_ > fallChanceStep_)
            fallChance_ -= fallChanceStep_;
        scatter(piece, {}, speedSpread_);
    }
}

void ShatteredSprite::onEnter()
{
    scheduleUpdate();
    Sprite::onEnter();
}

void ShatteredSprite::update(float /*dt*/)
{
    for (Shard& piece : pieces_) {
        piece.advance();
        if (falling_)
            fall(piece);
    }
    // Runs after the loop, because a split inserts into the vector that the loop walks through. At
    // 0 percent it does not happen; at 100 it is tried in each frame.
    if (random::next() % 100 < subShatterPercent_)
        subShatter();
}

void ShatteredSprite::draw(Renderer& renderer, const DrawState& state)
{
    // The base class's draw is not called, so the unbroken picture does not appear beneath its
    // pieces.
    const Material material = getMaterial();
    for (const Shard& piece : pieces_)
        renderer.drawTriangles(material, state, piece.corners);
}

} // namespace kart

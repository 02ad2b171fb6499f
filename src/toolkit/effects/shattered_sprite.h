#pragma once

#include "engine/render/sprite.h"
#include "toolkit/effects/shard.h"

namespace kart {

/// The picture of another sprite, broken into triangles. On the stage they drift and spin, by the frame
/// rather than by the second.
class ShatteredSprite : public engine::Sprite {
public:
    static constexpr int mostCellsPerSide = 8;
    static constexpr std::size_t mostPieces = std::size_t{2} * mostCellsPerSide * mostCellsPerSide;

    /// Each cell of a jittered grid gives two pieces. The spreads bound their speed on each axis and their
    /// spin; `radial` sends them outward from the middle instead of anywhere. Null without a picture, or
    /// unless both counts are from 1 to 8.
    static ShatteredSprite* createWithSprite(const engine::Sprite* source, int piecesAcross, int piecesDown,
                                             float speedSpread, float spinSpread, bool radial);
    bool initWithSprite(const engine::Sprite* source, int piecesAcross, int piecesDown, float speedSpread,
                        float spinSpread, bool radial);
    /// Starts again with new pieces. When it answers false, nothing has changed.
    bool shatterSprite(const engine::Sprite* source, int piecesAcross, int piecesDown, float speedSpread,
                       float spinSpread, bool radial);

    /// Splits a random piece in two, while there is room.
    void subShatter();
    /// The chance of that in each frame; 0 at first.
    int getcc_subShatterPercent() const { return subShatterPercent_; }
    void setcc_subShatterPercent(int percent) { subShatterPercent_ = percent; }

    /// Gives the pieces the sprite's displayed colour and opacity. They show only with a program that
    /// tints, and the one that it starts with does not.
    void updateColor();
    const std::vector<Shard>& getPieces() const { return pieces_; }

    /// What a falling piece's velocity gains in each frame.
    engine::Point getcc_gravity() const { return gravity_; }
    void setcc_gravity(engine::Point gravity) { gravity_ = gravity; }

    /// For a subclass that draws shadows; this class does not. Makes their texture, and from now on each
    /// split casts them anew.
    void shadowedPieces();
    /// Three for each piece, as it lay when the shadows were last cast.
    const std::vector<engine::Point>& getShadowVertices() const { return shadowVertices_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

protected:
    /// The pieces of later shatterings rest until they start to fall, each with a chance of one in `chance`
    /// a frame. Every start takes `chanceStep` off that, so the rest follow ever sooner.
    void letPiecesFall(int chance, int chanceStep);

private:
    bool takePictureOf(const engine::Sprite* source);
    /// The corners are the cell's bottom left, bottom right, top left and top right.
    void cutCell(engine::Point a, engine::Point b, engine::Point c, engine::Point d);
    void addPiece(Shard piece, const std::array<engine::Point, 3>& corners);
    void scatter(Shard& piece, engine::Point meanVelocity, float speedSpread) const;
    void fall(Shard& piece);
    void castShadows();

    std::vector<Shard> pieces_;
    float speedSpread_ = 0;
    float spinSpread_ = 0;
    bool radial_ = false;
    int subShatterPercent_ = 0;
    bool falling_ = false;
    int fallChance_ = 1;
    int fallChanceStep_ = 0;
    engine::Point gravity_;
    std::vector<engine::Point> shadowVertices_;
    engine::Ref<engine::Texture> shadowTexture_;
};

} // namespace kart

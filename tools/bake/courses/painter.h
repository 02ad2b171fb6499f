#pragma once

#include "bake/courses/canvas.h"
#include "bake/courses/terrain.h"
#include "bake/courses/tile_store.h"

#include <list>
#include <span>

namespace bake {

/// Paints one map as vector shapes filled with its look's materials, and cuts the result into tiles.
class Painter {
public:
    Painter(const Terrain& terrain, Span rows, TileStore& store);

    void paint();
    void cutInto(TiledMap& map);

private:
    using Stretches = std::span<const Stretch>;

    /// Opaque land and road; what lies flat on them; and what can hide a kart.
    static constexpr const char* groundLayer = "ground";
    static constexpr const char* marksLayer = "marks";
    static constexpr const char* raisedLayer = "raised";

    static constexpr Pixel ink = {0x2b, 0x1b, 0x3d, 255};
    static constexpr Pixel light = {255, 250, 240, 56};
    static constexpr Pixel shade = {0x1c, 0x16, 0x38, 64};
    static constexpr double inkWidth = 4;

    Canvas& layer(const std::string& name);
    const Material& material(const std::string& picture, const Statement& user);
    /// The material that the look gives to a part ("road", "face"); null if it gives none.
    const Material* findPart(const std::string& name);
    const Material& part(const std::string& name);

    /// An edge of the road from left to right, on top or where it meets the land.
    Polyline edge(Stretches stretches, Side side, bool isOnTop) const;
    void paintStrip(Canvas& canvas, const Polyline& line, const Statement& strip);
    /// The upright face below a line: lit if it looks left, shaded if it looks at the viewer.
    void paintFace(Canvas& canvas, Point left, Point right, double depth, const Material& face);

    // painter_road.cpp
    void paintLand();
    void paintVerge(Canvas& canvas, const Polyline& line, Side side, const Statement& verge);
    void paintRoad(Stretches stretches);
    void paintEdges(Stretches stretches);
    void paintNearFaces(Stretches stretches);
    void paintPit(const Feature& pit);
    void outlinePit(const Feature& pit);
    void paintTop(const Stretch& stretch);
    void paintRails(Side side);
    double underside() const;

    // painter_features.cpp
    void paintBlocks();
    void paintPatches();
    void paintPatch(const Statement& statement, const std::string& picture, const Area& area);

    const Terrain& terrain_;
    const MapPlan& plan_;
    Span rows_;
    TileStore& store_;
    /// In drawing order.
    std::list<std::pair<std::string, Canvas>> layers_;
    std::map<std::string, Material> materials_;
};

} // namespace bake

#pragma once

#include "bake/courses/plan.h"
#include "bake/courses/tiled_map.h"

namespace bake {

enum class Side { Near, Far };
constexpr Side bothSides[] = {Side::Near, Side::Far};

/// Whether the statement's first word, "near", "far" or "both", takes in that side.
bool concerns(const Statement& statement, Side side);

/// Each step of height lifts a kart ten units of depth; any higher and it would show through the HUD.
constexpr int maxHeight = 8;

/// In tiles. A kart reaches each line of a flight of stairs before it has left the one below.
constexpr double treadLength = 1.5;
/// The x of each riser of a "stairs" statement, going up.
std::vector<double> risersOf(const Statement& stairs);

/// The road where a cut across it would meet it.
struct Section {
    Span lanes;
    /// The level of the land that the road stands on, from the map's entry.
    double base = 0;
    /// The steps by which the road stands above the land: the height that the race sees.
    double height = 0;

    double level() const { return base + height; }
    double edge(Side side) const { return side == Side::Near ? lanes.from : lanes.to; }
};

/// A piece of road along which nothing begins or ends.
struct Stretch {
    Span along;
    Section first;
    Section last;

    bool isRamp() const { return last.level() != first.level(); }
};

/// A rectangle of the road, which the oblique view shows as a parallelogram.
struct Area {
    Span along;
    Span lanes;

    bool holds(double x, double lane) const { return along.holds(x) && lanes.holds(lane); }
};

/// A block or a pit. It lies on a level piece of road.
struct Feature : Area {
    Statement source;
    Section road;
    /// A block's own steps.
    int height = 0;

    bool touches(Side side) const
    {
        return side == Side::Near ? lanes.from <= road.lanes.from : lanes.to >= road.lanes.to;
    }
};

/// The shape of one map's road, in road coordinates: x runs along it, lane 0 is its near edge at the
/// entry. All that is drawn and all that is hit derives from this.
class Terrain {
public:
    /// Throws Error if the plan's road cannot be built.
    Terrain(const MapPlan& plan, double entryWidth, double entryHeight);

    const MapPlan& plan() const { return *plan_; }
    /// From well before the map's left edge to well beyond its right one.
    const std::vector<Stretch>& stretches() const { return stretches_; }
    const std::vector<Feature>& blocks() const { return blocks_; }
    const std::vector<Feature>& pits() const { return pits_; }
    const Section& entry() const { return stretches_.front().first; }
    const Section& exit() const { return stretches_.back().last; }

    /// Where the road jumps at x, the section just after it.
    Section sectionAt(double x) const;
    Section sectionBefore(double x) const;
    bool hasRail(Side side, double x) const;
    /// Null where there is none.
    const Feature* blockAt(double x, double lane) const;
    /// The level of what lies on top there: a block, the road, or the land beside it.
    double levelAt(double x, double lane) const;

    /// The map row of lane 0 at level 0. The chain decides it.
    double originRow() const { return originRow_; }
    void setOriginRow(double row) { originRow_ = row; }

    Point project(double x, double lane, double level) const;
    Point project(const Place& place) const;
    /// Near left, near right, far right, far left.
    Polyline corners(const Area& area, double level) const;
    /// The x at which a lane crosses a column of the map.
    double xAtColumn(double column, double lane) const { return column + lane - entryWidth_; }

    /// The lanes that a word names; the road's at x if the word is left out.
    Span lanesOf(const Statement& statement, size_t word, double x) const;
    /// The area that this word and the next name.
    Area areaOf(const Statement& statement, size_t firstWord) const;
    /// Fails the statement if the area would be cut by the map's left or right edge.
    void requireInMap(const Statement& statement, const Area& area) const;

private:
    /// A quantity that changes along the road, evenly or at once.
    struct Track {
        struct Change {
            Span along;
            double amount = 0;
        };
        double start = 0;
        std::vector<Change> changes = {};

        double at(double x, bool isAfter) const;
        double end() const;
    };

    Section section(double x, bool isAfter) const;
    void readEdges();
    void moveEdge(const Statement& statement, Side side, double x, double lanes);
    void readLevels();
    void readStairs(const Statement& stairs);
    std::vector<Feature> readFeatures(std::string_view verb) const;
    void readBlocks();
    void cutIntoStretches();

    const MapPlan* plan_;
    double entryWidth_;
    double originRow_ = 0;
    Track near_, far_, base_, height_;
    std::vector<Feature> blocks_, pits_;
    std::vector<Stretch> stretches_;
};

} // namespace bake

#pragma once

#include "engine/render/sprite.h"
#include "race/world/segment_info.h"

#include <optional>
#include <string_view>

namespace engine {
class Value;
}

namespace kart {

struct TileObject;

/// A block that is a sprite with edges of its own, so that it can come and go during a race. It stops a kart
/// at its foot and carries one on its top. Once started, it runs through its cycle until the race is reset.
/// Until then it takes no step of its own, except after a reset and when it is woken.
class RidingBlock : public engine::Sprite {
public:
    /// What starts the cycle.
    enum class Type {
        Framein, ///< its map comes onto the screen
        Rideon,  ///< the player's kart stands on it
    };

    /// Two lanes deep, like every block.
    enum class Shape {
        Platform, ///< two tiles long and one step high
        Pillar,   ///< one tile long and two steps high
    };

    /// Edges to be filed together.
    struct Outline {
        SegmentList walls;
        SegmentList fallEdges;
    };

    /// Takes its rules from its map object, and waits to be started. For every race reset.
    void reset(const TileObject& object);
    /// Only for a block that has no edges yet. Empty when the group's name gives no shape.
    virtual std::vector<Outline> createOutlines() = 0;
    /// Does nothing when the cycle runs already, or when the block has none.
    void start();
    /// Gives it its step in the frames to come, so that it can see its map on the screen.
    void wake();

    Type getType() const { return trigger_.type; }
    CourseMap* getMap() const { return map_; }
    bool getIsActionStarted() const { return isActionStarted_; }
    const SegmentList& getSegmentInfoArray() const { return segmentInfoArray_; }

    void onEnter() override;
    void update(float dt) override;

protected:
    /// What a block's object and its group say about starting it.
    struct Trigger {
        Type type;
        bool isNoAction;
    };

    virtual Trigger readTrigger() const = 0;
    /// Brings the block to rest, at the end of a reset.
    virtual void setup() {}
    virtual void runCycle() = 0;
    /// Makes the edges agree with the picture, in every frame of the race.
    virtual void updateSegmentInfo() = 0;

    const std::string& getGroupName() const;
    const engine::MapObject& getProperty() const { return *property_; }
    /// The object's value, or else its group's.
    const engine::Value& lookUp(std::string_view key) const;
    /// The same for a time, for which -1 counts as not given.
    std::optional<float> lookUpSeconds(std::string_view key) const;
    bool getIsNoAction() const { return trigger_.isNoAction; }

    /// The walls round the foot and the edges round the top, which become the block's own.
    Outline createOutline(Shape shape);
    /// A wall along the far side of the top.
    SegmentInfo* createBackWall(Shape shape) const;
    void adopt(SegmentInfo* edge) { segmentInfoArray_.emplace_back(edge); }
    void setEdgesEnabled(bool isEnabled);

private:
    struct Corners;

    Corners cornersOf(Shape shape, unsigned steps) const;
    SegmentList createEdges(Shape shape, SegmentType kind);
    SegmentInfo* createEdge(engine::Point from, engine::Point to, SegmentType kind, bool isFlip) const;

    CourseMap* map_ = nullptr;
    engine::ObjectGroup* group_ = nullptr;
    engine::MapObject* property_ = nullptr;
    engine::Point origin_; ///< the picture's bottom-left corner, in map space
    SegmentList segmentInfoArray_;
    Trigger trigger_{Type::Framein, false};
    bool isActionStarted_ = false;
};

} // namespace kart

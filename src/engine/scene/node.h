#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;

/// Where a node stands while it is drawn.
struct DrawState {
    Transform transform; ///< From the node's own space to the world.
    float depth = 0;     ///< Its vertex z, plus that of all its ancestors.
};

constexpr int noTag = -1;

/// One element of the scene tree: a place, children, actions and schedules.
///
/// A node's own space starts at the bottom-left corner of its content. Its anchor point is the
/// spot of the content, from (0, 0) to (1, 1), that lies at its position and that it turns and
/// scales about. Its actions and schedules run only while it is on the stage.
class Node : public Schedulable {
public:
    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // Placement

    virtual Point getPosition() const { return position_; }
    virtual void setPosition(Point position);
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition({x, getPositionY()}); }
    void setPositionY(float y) { setPosition({getPositionX(), y}); }

    Point getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPointInPoints() const;
    /// When ignored, the position names the content's corner; the anchor is still the pivot.
    void ignoreAnchorPointForPosition(bool ignore);

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    virtual float getScaleX() const { return scaleX_; }
    virtual float getScaleY() const { return scaleY_; }
    float getScale() const { return getScaleX(); }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scale);

    /// Clockwise, in degrees.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    virtual float getSkewX() const { return skewX_; }
    virtual float getSkewY() const { return skewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);

    /// Depth for the depth test, added to the parent's. Larger is nearer.
    float getVertexZ() const { return vertexZ_; }
    void setVertexZ(float depth) { vertexZ_ = depth; }

    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// The box round the content, in the parent's space.
    Rect getBoundingBox() const;

    // Looks

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    virtual std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// Whether the children's colour is multiplied by this node's. Off at first.
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    /// The node's own values, times what its ancestors pass down.
    Color getDisplayedColor() const;
    std::uint8_t getDisplayedOpacity() const;

    /// Draws the children of negative order, this node, then the other children.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*own*/) {}
    DrawState drawStateUnder(const DrawState& parent) const;

    // The tree

    Node* getParent() const { return parent_; }
    /// In drawing order: by z order, ties by arrival. Copy it to change the tree while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    /// Also makes the node the latest arrival among the siblings of that order.
    void setZOrder(int zOrder);

    /// The child leaves any parent it has. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// With `withCleanup`, the actions and schedules of the child's whole subtree end.
    void removeChild(Node* child, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    // Life on the stage. An override calls its base, which passes the news to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Ends the actions and schedules of this node and its subtree.
    virtual void cleanup();

    // Actions

    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops only the oldest action that has the tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const { return actions_.size(); }
    /// The stage's manager at first. Changing it stops the node's actions.
    void setActionManager(ActionManager* manager);

    // Schedules

    /// The stage's scheduler at first. Changing it ends the node's schedules.
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const;
    void scheduleUpdate(int priority = 0);
    /// See `Scheduler::schedule`. Every frame, unless `timing` says otherwise.
    void schedule(std::string_view name, Timer::Callback callback, Timing timing = {});
    void scheduleOnce(std::string_view name, Timer::Callback callback, float delay);

    /// Pauses the actions and schedules that this node has now. Its children go on.
    void pause();
    void resume();

private:
    friend class ActionManager;
    friend class ClippingNode;

    void leaveStage();
    void setActionsPaused(bool paused);
    void insertInOrder(Ref<Node> child);
    template <class Visitor>
    void forEachChildSafely(Visitor visitor);

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0;
    float skewY_ = 0;
    float vertexZ_ = 0;
    mutable Transform transform_;
    mutable bool transformIsStale_ = false;
    bool ignoresAnchor_ = false;

    bool visible_ = true;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int zOrder_ = 0;
    int tag_ = noTag;
    bool running_ = false;
    bool leaving_ = false;
    bool transitionFinished_ = false;

    Ref<Scheduler> scheduler_;
    Ref<ActionManager> actionManager_;
    std::vector<Ref<Action>> actions_;
    bool actionsPaused_ = false;
    bool listedForActions_ = false;
    /// Its place in its action manager's list, while it is listed.
    std::size_t actionsIndex_ = 0;
};

} // namespace engine

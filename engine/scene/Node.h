#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;

// Opacity and colour as they reach a node from its ancestors while drawing.
struct DisplayState {
    std::uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

// A node of the scene tree. Children are kept sorted by z-order; children of equal z keep the
// order in which they were added. Position is that of the anchor point in the parent's space;
// rotation is in degrees, clockwise. A child is retained by its parent.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // `cleanup` also stops the child's actions and timers (and those of its descendants).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves the child to the end of the children with the new z.
    virtual void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }

    // --- properties
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 anchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // When set (layers and scenes set it), the position places the bottom-left corner instead of the
    // anchor point; rotation and scale still turn about the anchor point.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; with different x and y scales it is the x scale.
    float scale() const { return scaleX_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    virtual void setScaleX(float scale) { scaleX_ = scale; }
    virtual void setScaleY(float scale) { scaleY_ = scale; }
    void setScale(float sx, float sy) { setScaleX(sx), setScaleY(sy); }

    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    // Whether this node's opacity and colour multiply into its children's (on by default).
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }

    // --- geometry
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    // False where this node cuts its children off (a scroll view outside its window): what is
    // not shown there takes no touches there either.
    virtual bool showsChildrenAt(Vec2 /*worldPoint*/) const { return true; }

    // --- running scene
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's and its descendants' actions and timers.
    virtual void cleanup();

    // --- scheduling (runs while the node is in the running scene)
    // Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls `callback` every `interval` seconds (0: every frame) under `key`; `repeat` extra times
    // after the first (-1: forever), the first call after `delay`.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- drawing (does nothing without a renderer)
    // Draws this subtree: children with negative z, this node, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       const DisplayState& parentState);
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/,
                      const DisplayState& /*state*/) {}
    DisplayState displayStateFrom(const DisplayState& parentState) const;

protected:
    // Inserts keeping z order: after every child whose z is not greater.
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);

private:
    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int tag_ = -1;
    int localZOrder_ = 0;
    std::string name_;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchorForPosition_ = false;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
};

// Tag used by nodes that have none.
inline constexpr int kInvalidTag = -1;

}  // namespace engine

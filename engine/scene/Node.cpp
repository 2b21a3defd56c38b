/*
 * Maintains a tree of retained children sorted by z-order and carries scene entry and exit,
 * transforms, colour and drawing through it. A child is retained on insertion and released on
 * removal, and its parent pointer is set only while it is attached. The running flag decides
 * whether a new child is entered at once and whether new callbacks and actions start paused.
 * Scheduling and actions are forwarded to the director's shared managers with the node as the
 * target. Lifecycle callbacks walk a snapshot of the children, whereas visit walks the live list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Scheduler.h"
#include "engine/director/Director.h"

namespace engine {
namespace {

Scheduler& scheduler() { return Director::shared().scheduler(); }
ActionManager& actionManager() { return Director::shared().actionManager(); }

// Calls `fn` on a snapshot of the children, each kept alive, so that callbacks may change the tree.
template <typename Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn fn) {
    std::vector<Retained<Node>> snapshot(children.begin(), children.end());
    for (Node* child : snapshot) fn(child);
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
    for (Node* child : children_) {
        // A child held elsewhere outlives this node, so its parent pointer must not keep pointing
        // here.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // Scheduled callbacks capture this node as a plain pointer, so they must go with it. Without a
    // director there is no manager left to ask.
    if (Director::exists()) {
        scheduler().unscheduleAllForTarget(this);
        actionManager().removeAllActionsFromTarget(this);
    }
}

// --- tree

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A node has one parent at a time: a child that is still attached is ignored and has to be
    // removed from its old parent first.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->tag_ = tag;
    insertChild(child, localZOrder);
    child->parent_ = this;
    // Entry comes last, when the child is in the list and knows its parent, so its callbacks see a
    // complete tree.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // upper_bound finds the place after children of equal z-order, so equals keep the order in
    // which they were added. With z-orders 0, 0, 5 a new 0 goes in at index 2.
    auto position = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(found - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Keep the child alive through its exit callbacks, which may touch the tree again.
    Retained<Node> keep(child);
    // The exit callbacks run while the child is still attached, so they can reach its parent and
    // siblings.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks may have moved the child already.
    if (index >= children_.size() || children_[index] != child) {
        auto found = std::find(children_.begin(), children_.end(), child);
        // If a callback has already removed the child, its reference was released then, and a
        // second release here would be one too many.
        if (found == children_.end()) return;
        index = static_cast<std::size_t>(found - children_.begin());
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // Balances the retain in addChild; the local reference keeps the child valid until this
    // function returns.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // The child stays retained and attached throughout, so no exit or entry callbacks run. It
    // lands behind existing siblings of the same z-order, even when its own z-order is unchanged.
    children_.erase(found);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // Going through the parent keeps its list sorted, which insertChild's search and visit's
        // split both depend on.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// --- geometry

AffineTransform Node::nodeToParentTransform() const {
    // a.after(b) applies b first, so a point is shifted by minus the anchor, scaled, rotated and
    // then moved to the origin. With an anchor of (50, 25) points and position (200, 100), the
    // unscaled, unrotated corner lands at (150, 75), or at (200, 100) when the anchor is ignored
    // for positioning. Steps that would change nothing are skipped.
    Vec2 anchor = anchorPointInPoints();
    Vec2 origin = position_;
    if (ignoreAnchorForPosition_) origin += anchor;
    AffineTransform transform = AffineTransform::translation(origin.x, origin.y);
    if (rotation_ != 0) transform = transform.after(AffineTransform::rotationClockwise(rotation_));
    if (scaleX_ != 1 || scaleY_ != 1) transform = transform.after(AffineTransform::scale(scaleX_, scaleY_));
    if (anchor.x != 0 || anchor.y != 0)
        transform = transform.after(AffineTransform::translation(-anchor.x, -anchor.y));
    return transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Each ancestor's transform is applied after what has been gathered so far, from the
        // nearest parent up to the root.
        transform = ancestor->nodeToParentTransform().after(transform);
    }
    return transform;
}

Rect Node::boundingBox() const {
    // The result is in the parent's space and reflects this node's scale and rotation; the
    // children's extents do not count.
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// --- running scene

void Node::onEnter() {
    // Set before the children enter: a child added by one of their callbacks is not in the
    // snapshot, but addChild then enters it itself.
    running_ = true;
    forEachChildSafely(children_, [](Node* child) { child->onEnter(); });
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely(children_, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(children_, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by an exit callback is not entered into a
    // scene that is being left.
    running_ = false;
    forEachChildSafely(children_, [](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    // Unlike onExit, which pauses, this drops actions and callbacks for good, here and down the
    // subtree.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely(children_, [](Node* child) { child->cleanup(); });
}

// --- scheduling

void Node::scheduleUpdate(int priority) {
    // The last argument starts the callback paused when the node is not running; onEnter resumes
    // it.
    scheduler().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Interval and repeat are both 0, which leaves the delay as the only wait.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// --- actions

Action* Node::runAction(Action* action) {
    // An action given to a node outside the running scene waits paused until onEnter.
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, const_cast<Node*>(this));
}
std::size_t Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActions(const_cast<Node*>(this));
}

// --- drawing

DisplayState Node::displayStateFrom(const DisplayState& parentState) const {
    DisplayState state;
    // Integer scaling where 255 means unchanged: opacity 128 under a parent at 128 gives 16384 /
    // 255, cut down to 64. The product is formed before the division, since dividing first would
    // turn values below 255 into 0.
    state.opacity = static_cast<std::uint8_t>(opacity_ * parentState.opacity / 255);
    state.color = {static_cast<std::uint8_t>(color_.r * parentState.color.r / 255),
                   static_cast<std::uint8_t>(color_.g * parentState.color.g / 255),
                   static_cast<std::uint8_t>(color_.b * parentState.color.b / 255)};
    return state;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, const DisplayState& parentState) {
    // Returning here hides the whole subtree, because the children are reached only through this
    // call.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    const DisplayState own = displayStateFrom(parentState);
    DisplayState forChildren = own;
    // Without cascading the children get the parent's value, not full opacity: this node's own
    // share is left out, but that of its ancestors still applies.
    if (!cascadeOpacity_) forChildren.opacity = parentState.opacity;
    if (!cascadeColor_) forChildren.color = parentState.color;
    std::size_t i = 0;
    // The list is sorted, so children with negative z-order come first and are drawn behind this
    // node. With z-orders -1, 0 and 3 the first is visited, then the node draws itself, then the
    // other two follow on top.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, toWorld, forChildren);
    }
    draw(renderer, toWorld, own);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, forChildren);
}

}  // namespace engine

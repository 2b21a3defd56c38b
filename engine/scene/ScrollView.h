#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class ClippingNode;
class ScrollView;

// Told when a scroll view's content moves or changes its zoom.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

// A window of `viewSize` (its bottom-left corner at the node's position) onto a container that
// scrolls vertically or sideways. The content follows the finger, keeps moving after a flick and
// slows down, and springs back when it is pulled or thrown past either end; what lies outside the
// window is neither drawn nor touchable. A container shorter than the window stands at the
// window's top; one narrower than a sideways window at its left.
//
// The view looks at each touch ahead of the menus (and does not swallow it), so a button inside
// the content is pressed as usual; once the finger has moved more than kDragThreshold points the
// view takes the touch for itself and the press is cancelled.
class ScrollView : public Layer {
public:
    static constexpr float kDragThreshold = 8;
    static constexpr int kTouchPriority = -129;  // ahead of the menus' -128
    // The flick's speed falls by this factor each second (e^-3 ≈ 0.05).
    static constexpr float kFriction = 3;
    // The spring that pulls content back inside its ends: stiffness per second squared, damping
    // per second (critically damped).
    static constexpr float kSpringStiffness = 150;
    static constexpr float kSpringDamping = 24.5f;
    // Below this speed, in points a second, the content stops.
    static constexpr float kStopSpeed = 5;
    // Content pulled past an end follows the finger at this fraction of its movement.
    static constexpr float kRubberBand = 0.5f;

    enum class Direction { Vertical, Horizontal };

    static ScrollView* create(Size viewSize, Direction direction = Direction::Vertical);
    bool init(Size viewSize, Direction direction = Direction::Vertical);
    Direction direction() const { return direction_; }

    // The container holds the content; its height is the scrolled length.
    Node* container() const { return container_; }
    Size viewSize() const { return viewSize_; }
    void setViewSize(Size size);
    // The container's unscaled size; the offset is kept where it was, within the new ends.
    void setContainerSize(Size size);

    // The container's y in the view: minOffset() shows its top at the window's top, maxOffset() its
    // bottom at the window's bottom. Sideways, its x: maxOffset() shows its left end at the
    // window's left, minOffset() its right end at the window's right.
    float contentOffset() const;
    void setContentOffset(float offset);
    float minOffset() const;
    float maxOffset() const;

    float zoomScale() const;
    void setZoomScale(float scale);

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }

    bool isDragging() const { return dragging_; }
    // Thrown, slowing down, or springing back to an end.
    bool isMoving() const { return velocity_ != 0 || excess() != 0; }
    float velocity() const { return velocity_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void update(float dt) override;
    bool showsChildrenAt(Vec2 worldPoint) const override;

    void onEnter() override;
    void onExit() override;

protected:
    // After the container moved or its size changed.
    virtual void contentMoved();
    // A touch in the window that ended without scrolling and pressed no button inside, at a point
    // of the container.
    virtual void tapped(Vec2 /*containerPoint*/) {}

private:
    bool containsWorldPoint(Vec2 worldPoint) const;
    bool isShownWithAncestors() const;
    // How far the container stands past its nearest end; 0 inside.
    float excess() const;
    void moveTo(float offset);
    // The container's length and the window's along the scrolling direction.
    float scrolledLength() const;
    float windowLength() const;
    float along(Vec2 point) const { return direction_ == Direction::Vertical ? point.y : point.x; }
    void stopTracking();

    Size viewSize_;
    Direction direction_ = Direction::Vertical;
    ClippingNode* clipper_ = nullptr;  // child
    Node* container_ = nullptr;        // child of the clipper
    Node* stencil_ = nullptr;          // held by the clipper
    ScrollViewDelegate* delegate_ = nullptr;
    Retained<Touch> touch_;
    bool dragging_ = false;
    float velocity_ = 0;
    float offsetAtLastFrame_ = 0;
};

}  // namespace engine

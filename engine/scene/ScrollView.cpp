/*
 * Scrolls a container node behind a clipped window, along one axis. The container's position is
 * the offset itself, with no second copy, and moveTo both writes it and tells the delegate. While
 * a finger drags, touchMoved sets the offset and update merely measures the speed; after release,
 * update carries the motion on with friction inside the range and a spring beyond it. A held touch
 * locks out other fingers until it ends, is cancelled or the view exits.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Direction direction) {
    return createAutoreleased<ScrollView>(viewSize, direction);
}

bool ScrollView::init(Size viewSize, Direction direction) {
    if (!Layer::init()) return false;
    direction_ = direction;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    stencil_ = LayerColor::create({255, 255, 255, 255});
    clipper_ = ClippingNode::create(stencil_);
    container_ = Node::create();
    container_->setAnchorPoint({0, 0});
    clipper_->addChild(container_);
    addChild(clipper_);
    // Needs the stencil and the container, so it comes after both are made.
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
    stencil_->setContentSize(size);
    // The offset is kept as it is, not clamped to the new range; the delegate still gets a notice.
    moveTo(contentOffset());
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    moveTo(contentOffset());
}

float ScrollView::contentOffset() const { return along(container_->position()); }

void ScrollView::setContentOffset(float offset) {
    velocity_ = 0;
    moveTo(offset);
}

float ScrollView::scrolledLength() const {
    const Size size = container_->contentSize();
    return direction_ == Direction::Vertical ? size.height * container_->scaleY()
                                             : size.width * container_->scaleX();
}

float ScrollView::windowLength() const {
    return direction_ == Direction::Vertical ? viewSize_.height : viewSize_.width;
}

float ScrollView::minOffset() const {
    // A window of 300 over content of 1000 gives -700, which shows the content's top; offset 0
    // shows its bottom. Content of 200 gives 100, and maxOffset then gives 100 too, so short
    // content is pinned to the top. Sideways, short content has both limits at 0 and is pinned to
    // the left.
    const float fromEnd = windowLength() - scrolledLength();
    return direction_ == Direction::Vertical ? fromEnd : std::min(0.0f, fromEnd);
}

float ScrollView::maxOffset() const {
    return direction_ == Direction::Vertical ? std::max(0.0f, minOffset()) : 0;
}

float ScrollView::zoomScale() const { return container_->scaleY(); }

void ScrollView::setZoomScale(float scale) {
    if (scale <= 0 || scale == zoomScale()) return;
    // The content's top (sideways: its left end) stays where it is on the screen.
    const float top = contentOffset() + container_->contentSize().height * zoomScale();
    // The top was taken with the old scale, so it must be computed before this call. With offset
    // -700 and height 1000 it is 300, and doubling the scale moves the offset to 300 - 2000 =
    // -1700.
    container_->setScale(scale);
    moveTo(direction_ == Direction::Vertical ? top - container_->contentSize().height * scale
                                             : contentOffset());
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

float ScrollView::excess() const {
    const float offset = contentOffset();
    // The sign tells the side: with a minimum of -700, an offset of -750 gives -50.
    if (offset < minOffset()) return offset - minOffset();
    if (offset > maxOffset()) return offset - maxOffset();
    return 0;
}

void ScrollView::moveTo(float offset) {
    // No clamping happens here, because drags and the spring need to go past the ends.
    if (direction_ == Direction::Vertical) {
        container_->setPosition(0, offset);
    } else {
        container_->setPosition(offset, 0);
    }
    contentMoved();
}

void ScrollView::contentMoved() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::containsWorldPoint(Vec2 worldPoint) const {
    return Rect{0, 0, viewSize_.width, viewSize_.height}.containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::showsChildrenAt(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }

bool ScrollView::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ScrollView::touchBegan(Touch* touch) {
    if (touch_ || !isShownWithAncestors() || !containsWorldPoint(touch->location())) return false;
    // An ancestor may hide this point, for example an outer scroll view whose window ends before
    // it, and then the touch is refused.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->showsChildrenAt(touch->location())) return false;
    }
    touch_ = touch;
    dragging_ = false;
    // A finger on moving content catches it.
    velocity_ = 0;
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch != touch_.get()) return;
    const Vec2 here = convertToNodeSpace(touch->location());
    if (!dragging_) {
        const Vec2 start = convertToNodeSpace(touch->startLocation());
        // The distance is taken from where the touch began, so a slow drag adds up and still
        // passes the threshold.
        if (std::hypot(here.x - start.x, here.y - start.y) <= kDragThreshold) return;
        dragging_ = true;
        offsetAtLastFrame_ = contentOffset();
        Director::shared().touchDispatcher().takeOverTouch(this, touch);
    }
    // Only the step since the previous location counts, so the content does not jump by the
    // distance covered before the threshold.
    float delta = along(here) - along(convertToNodeSpace(touch->previousLocation()));
    if (excess() != 0) delta *= kRubberBand;
    moveTo(contentOffset() + delta);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch != touch_.get()) return;
    // A still tap on a button inside is the button's alone.
    const bool tap = !dragging_ && !Director::shared().touchDispatcher().isClaimedByAnother(this, touch);
    // Clears dragging_, so the tap has to be decided before it. The velocity is left alone, which
    // is what lets a flick go on.
    stopTracking();
    if (tap) tapped(container_->convertToNodeSpace(touch->location()));
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch != touch_.get()) return;
    stopTracking();
    velocity_ = 0;
}

void ScrollView::stopTracking() {
    touch_.reset();
    dragging_ = false;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // The speed of the last frames, for the flick that may follow.
        const float frameSpeed = (contentOffset() - offsetAtLastFrame_) / dt;
        // Blending evens out jittery frames: from rest, two frames at 1000 give 600 and then 840.
        velocity_ = 0.6f * frameSpeed + 0.4f * velocity_;
        if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;  // held still
        offsetAtLastFrame_ = contentOffset();
        return;
    }
    if (touch_ || !isMoving()) return;
    const float before = excess();
    if (before != 0) {
        // The pull is against the excess and grows with it, while the damping term works against
        // the current speed.
        velocity_ += (-kSpringStiffness * before - kSpringDamping * velocity_) * dt;
    } else {
        // An exponential decay slows the content equally over a given time, whatever the frame
        // length.
        velocity_ *= std::exp(-kFriction * dt);
    }
    const float target = contentOffset() + velocity_ * dt;
    const float end = std::clamp(target, minOffset(), maxOffset());
    // Clamping left the target unchanged, so this step would cross from outside back into the
    // range. Stopping at the end keeps the spring's speed from carrying the content further in.
    if (before != 0 && target == end) {
        // Sprung back: it rests at the end it came back to.
        velocity_ = 0;
        moveTo(before > 0 ? maxOffset() : minOffset());
        return;
    }
    // Slow motion ends here, and a remaining excess of under half a unit is closed at once.
    if (std::fabs(velocity_) < kStopSpeed && std::fabs(target - end) < 0.5f) {
        velocity_ = 0;
        moveTo(end);
        return;
    }
    moveTo(target);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    unscheduleUpdate();
    // A touch still held here has to be dropped, or touchBegan would refuse each new one after the
    // view returns.
    stopTracking();
    Layer::onExit();
}

}  // namespace engine

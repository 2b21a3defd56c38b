/*
 * Draws a node's children through a mask made by a second node, the stencil. The stencil is held
 * outside the child list, so each life cycle call is passed on to it by hand: after the base class
 * on entering, before it on leaving and on cleanup. The renderer calls in visit() must stay in
 * order: begin the mask, draw the stencil, end the mask, draw the children, end the clip.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    if (stencil_ && stencil_->isRunning()) {
        stencil_->onExitTransitionDidStart();
        stencil_->onExit();
    }
    // The old stencil must have left the scene before this line, since the assignment may drop its
    // last reference.
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                         const DisplayState& parentState) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(renderer, parentToWorld, parentState);
        return;
    }
    // The stencil needs this node's own transform applied; Node::visit below takes the parent's
    // transform instead.
    const AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    renderer.beginClipMask(alphaThreshold_);
    stencil_->visit(renderer, toWorld, displayStateFrom(parentState));
    renderer.endClipMask(inverted_);
    Node::visit(renderer, parentToWorld, parentState);
    renderer.endClip();
}

}  // namespace engine

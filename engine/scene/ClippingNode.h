#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or only where it does not, inverted). The
// stencil is any node, placed in the clipping node's space and never seen itself; it runs with the
// clipping node (its actions and timers too). With an alpha threshold below 1, only the stencil's
// textured pixels whose alpha is above the threshold count; at 1 (the default) whole shapes do.
// Without a stencil the children are drawn unclipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);
    bool init(Node* stencil);

    Node* stencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               const DisplayState& parentState) override;

private:
    Retained<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine

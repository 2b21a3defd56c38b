#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the move from the running scene to a new one and then hands over to it.
// The outgoing scene leaves (onExit) only when the move ends; the incoming one enters at its start.
// When the transition leaves for any scene but the incoming one (another scene replaced it, or the
// program ended), the incoming scene leaves with it. Touches are not dispatched while it runs.
class TransitionScene : public Scene {
public:
    float duration() const { return duration_; }
    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Told by the director just before this transition leaves the stage, with the scene that
    // takes its place (null when none does).
    void willBeReplacedBy(const Scene* successor) { handsOver_ = successor == in_.get(); }
    bool handsOver() const { return handsOver_; }

protected:
    bool initTransition(float duration, Scene* in);
    // Replaces this transition with the incoming scene at the next frame.
    void finish();

    Retained<Scene> in_;
    Retained<Scene> out_;

private:
    float duration_ = 0;
    bool handsOver_ = false;
};

// Fades the outgoing scene into a colour during the first half, then the incoming scene out of it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::black());
    bool init(float duration, Scene* scene, Color3B color);

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               const DisplayState& parentState) override;

    // The covering colour's opacity now: 0 at the ends, 255 at the midpoint.
    std::uint8_t coverOpacity() const;
    bool showsIncomingScene() const { return elapsed_ * 2 >= duration(); }

private:
    Retained<LayerColor> cover_;
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine

/*
 * Acts as the running scene while one scene gives way to another. Entering switches touches off
 * and enters the incoming scene; finish() queues that scene with the director, which sets
 * handsOver_ before onExit and cleanup use it. The fade measures its time in update and draws one
 * scene under a coloured cover.
 */
#include "engine/director/Transition.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/director/Director.h"

namespace engine {

bool TransitionScene::initTransition(float duration, Scene* in) {
    if (!Scene::init() || !in) return false;
    duration_ = std::max(duration, 0.0f);
    in_ = in;
    out_ = Director::shared().runningScene();
    // If the incoming scene is already running, keeping it here too would make onExit take down
    // the scene that is taking over.
    if (out_.get() == in) out_.reset();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::shared().touchDispatcher().setEnabled(false);
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::shared().touchDispatcher().setEnabled(true);
    if (out_) out_->onExit();
    if (handsOver_) {
        in_->onEnterTransitionDidFinish();
    } else {
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
    if (!handsOver_) in_->cleanup();
}

void TransitionScene::finish() { Director::shared().replaceScene(in_.get()); }

// --- fade

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    if (!initTransition(duration, scene)) return false;
    cover_ = LayerColor::create(Color4B(color, 0));
    return cover_ != nullptr;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    cover_->setOpacity(coverOpacity());
    // The slack lets a sum of float frame times that falls just short of the duration still end
    // the fade.
    if (elapsed_ + kActionTimeSlack >= duration()) {
        finished_ = true;
        finish();
    }
}

// With a duration of 1, both 0.25 and 0.75 seconds give t 0.5 and opacity 128. A zero duration
// gives 255 without dividing.
std::uint8_t TransitionFade::coverOpacity() const {
    const float half = duration() / 2;
    if (half <= 0) return 255;
    const float t = elapsed_ < half ? elapsed_ / half : 1 - (elapsed_ - half) / half;
    return static_cast<std::uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255 + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                           const DisplayState& parentState) {
    Scene* shown = showsIncomingScene() || !out_ ? in_.get() : out_.get();
    shown->visit(renderer, parentToWorld, parentState);
    cover_->visit(renderer, parentToWorld, parentState);
}

}  // namespace engine

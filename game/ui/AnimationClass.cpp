/*
 * Plays a sequence by toggling the visibility of sprites: a Start method shows an end frame and
 * resets the clock, Refresh advances an index, and endPass loops or finishes. Refresh shows the
 * current index before stepping it, so a new frame appears on the following call and the index can
 * run one ahead of the picture. Null frames keep their place and their time, showing nothing.
 */
#include "game/ui/AnimationClass.h"

AnimationClass::AnimationClass(const std::vector<engine::Sprite*>& frames, float frameDuration)
    : frames_(frames.begin(), frames.end()), frameDuration_(frameDuration) {
    Stop();
}

void AnimationClass::StartForward() {
    if (frames_.empty()) return;
    clock_ = 0;
    running_ = true;
    forward_ = true;
    index_ = 0;
    show(index_);
}

void AnimationClass::StartReverse() {
    if (frames_.empty()) return;
    clock_ = 0;
    running_ = true;
    forward_ = false;
    index_ = frameCount() - 1;
    show(index_);
}

bool AnimationClass::Refresh(float dt) {
    if (!running_) return false;
    clock_ += dt;
    if (forward_) {
        hide(index_ - 1);
        show(index_);
        if (clock_ >= frameDuration_) {
            ++index_;
            // The surplus is carried over: with a duration of 0.1 and dt 0.25 the first call
            // leaves 0.15, so the next one steps again.
            clock_ -= frameDuration_;
        }
        if (index_ >= frameCount()) return endPass(frameCount() - 1, 0);
    } else {
        hide(index_ + 1);
        show(index_);
        if (clock_ >= frameDuration_) {
            --index_;
            clock_ -= frameDuration_;
        }
        if (index_ < 0) return endPass(0, frameCount() - 1);
    }
    return false;
}

bool AnimationClass::endPass(int lastIndex, int restartIndex) {
    // Hiding comes first so that a looping single frame, which is both last and restart, ends up
    // visible.
    hide(lastIndex);
    if (!oneShot_) show(restartIndex);
    // A finished one-shot leaves this frame hidden; the stored index lets ShowLastActive bring it
    // back.
    lastShownIndex_ = lastIndex;
    index_ = restartIndex;
    clock_ = 0;
    if (!oneShot_) return false;
    running_ = false;
    return true;
}

void AnimationClass::Stop() {
    running_ = false;
    forEachFrame([](engine::Sprite* frame) { frame->setVisible(false); });
}

void AnimationClass::SetPosition(engine::Vec2 position) {
    position_ = position;
    forEachFrame([position](engine::Sprite* frame) { frame->setPosition(position); });
}

void AnimationClass::SetAngle(float degrees) {
    angle_ = degrees;
    forEachFrame([degrees](engine::Sprite* frame) { frame->setRotation(degrees); });
}

void AnimationClass::SetScale(float scale) {
    forEachFrame([scale](engine::Sprite* frame) { frame->setScale(scale); });
}

void AnimationClass::SetZOrder(int z) {
    forEachFrame([z](engine::Sprite* frame) { frame->setLocalZOrder(z); });
}

void AnimationClass::ShowFirst() { show(0); }

void AnimationClass::ShowLastActive() { show(lastShownIndex_); }

engine::Sprite* AnimationClass::GetCurrentSprite() const {
    return index_ >= 0 && index_ < frameCount() ? frames_[index_].get() : nullptr;
}

void AnimationClass::show(int index) {
    engine::Sprite* frame = index >= 0 && index < frameCount() ? frames_[index].get() : nullptr;
    if (!frame) return;
    // The stored position and angle replace whatever was set on the sprite directly.
    frame->setPosition(position_);
    frame->setRotation(angle_);
    frame->setVisible(true);
}

void AnimationClass::hide(int index) {
    if (index >= 0 && index < frameCount() && frames_[index]) frames_[index]->setVisible(false);
}

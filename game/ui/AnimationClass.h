#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

// A frame animation over ready-made sprites (already in the scene) of which one at a time is shown,
// played forwards or backwards, looping or once. The owner calls Refresh every frame; each call
// moves at most one frame on. The sprites stay the owner's: this only keeps them alive.
class AnimationClass {
public:
    AnimationClass(const std::vector<engine::Sprite*>& frames, float frameDuration);
    virtual ~AnimationClass() = default;

    // Stop after one pass instead of looping.
    void SetOneShot(bool oneShot) { oneShot_ = oneShot; }

    void StartForward();
    void StartReverse();
    // True exactly when a one-shot pass has just ended.
    bool Refresh(float dt);
    // Hides every frame.
    void Stop();
    bool IsRunning() const { return running_; }

    // Applied to every frame; the position and angle also to frames shown later.
    void SetPosition(engine::Vec2 position);
    void SetAngle(float degrees);
    void SetScale(float scale);
    void SetZOrder(int z);

    void ShowFirst();
    // The frame shown when the last pass ended.
    void ShowLastActive();
    // The frame at the current index; null without frames.
    engine::Sprite* GetCurrentSprite() const;
    int GetCurrentIndex() const { return index_; }

private:
    int frameCount() const { return static_cast<int>(frames_.size()); }
    void show(int index);
    void hide(int index);
    // Frames that failed to load stay in their place as gaps.
    template <typename Change>
    void forEachFrame(Change change) {
        for (engine::Sprite* frame : frames_) {
            if (frame) change(frame);
        }
    }
    // The pass is over: `lastIndex` was its final frame, `restart` where a loop starts again.
    bool endPass(int lastIndex, int restartIndex);

    std::vector<engine::Retained<engine::Sprite>> frames_;
    float frameDuration_ = 0;
    int index_ = 0;
    float clock_ = 0;
    bool running_ = false;
    bool oneShot_ = false;
    float angle_ = 0;
    engine::Vec2 position_;
    bool forward_ = false;
    int lastShownIndex_ = 0;
};

#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// The frames of a frame animation, how long each is shown and how many times they play.
class Animation : public Ref {
public:
    // Null entries are skipped; with no frame at all, or a delay not above 0, the result is null.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned loops = 1);
    // Frames by their names in the sprite-frame cache; missing names are skipped with a warning.
    static Animation* createWithSpriteFrameNames(const std::vector<std::string>& names, float delayPerFrame,
                                                 unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);

    const std::vector<Retained<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delayPerFrame_; }
    unsigned loops() const { return loops_; }
    float duration() const { return delayPerFrame_ * static_cast<float>(frames_.size() * loops_); }
    // When set, the sprite shows again the frame it had before the animation once it ends.
    bool restoresOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    std::vector<Retained<SpriteFrame>> frames_;
    float delayPerFrame_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Shows an animation's frames on a sprite, each for the animation's delay; at the end the last
// frame stays (or the original one comes back). On a target that is not a sprite it does nothing.
class Animate : public FiniteTimeAction {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* animation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Retained<Animation> animation_;
    Retained<SpriteFrame> originalFrame_;
    int shownIndex_ = -1;
};

}  // namespace engine

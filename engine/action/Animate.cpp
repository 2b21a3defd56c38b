/*
 * Plays a list of sprite frames as a timed action. Animation holds the frames, delay and loop
 * count and can be shared, while Animate keeps the state of one run: the frame to put back and the
 * index now showing. Progress covers all loops together and is turned into a frame index in
 * update().
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerFrame, loops);
}

Animation* Animation::createWithSpriteFrameNames(const std::vector<std::string>& names, float delayPerFrame,
                                                 unsigned loops) {
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        if (!frame) logWarning("animation: no sprite frame named \"%s\"", name.c_str());
        // A missing frame is pushed as null and dropped later by init(), so the remaining frames
        // close up and the animation gets shorter.
        frames.push_back(frame);
    }
    return create(frames, delayPerFrame, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    for (SpriteFrame* frame : frames) {
        if (frame) frames_.emplace_back(frame);
    }
    delayPerFrame_ = delayPerFrame;
    // A loop count of 0 plays once, which also keeps the duration above 0.
    loops_ = std::max(loops, 1u);
    return !frames_.empty() && delayPerFrame > 0;
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    setDuration(animation->duration());
    return true;
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->displayFrame() : nullptr;
    // No frame has index -1, so the first update() always sets one.
    shownIndex_ = -1;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // Must come before the base stop(), which clears the target the sprite is taken from.
    if (sprite && animation_->restoresOriginalFrame()) sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    FiniteTimeAction::stop();
}

// With 4 frames and 2 loops, 8 frames are shown in all: progress 0.6 gives 4.8, so step 4, which
// is index 0 of the second loop. At progress 1 the clamp holds step at 7, the last frame, where 8
// would wrap round to the first.
void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->frames();
    const auto shown = static_cast<float>(frames.size() * animation_->loops());
    // A little slack so that a frame boundary reached by summed frame times is not missed.
    const auto step =
        static_cast<std::size_t>(std::clamp(std::floor(progress * shown + 1e-4f), 0.0f, shown - 1));
    const int index = static_cast<int>(step % frames.size());
    // Several updates usually fall within one frame's delay, and the sprite is touched only when
    // the index changes.
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

}  // namespace engine

/*
 * Plays the pet's animations section by section from one queue. A play method asks the provider
 * for a sequence, startSequence() puts it in place of the current queue, and playNextSection()
 * takes the front section and plays it with its sound. Each OnAnimSectionEnd() call moves on to
 * the next section, or to an idle sequence once the queue has run out. mustBlock_ protects an
 * interaction: while it is set, nearly all play methods return without effect, until a section
 * from one of the two lists below lifts it.
 */
#include "game/logic/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneReader.h"
#include "game/animation/PuppetNode.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorMonitor.h"

namespace logic::animation {

bool AnimationPlayer::sIsCharacterSoapy = false;

// When one of these is reported to OnAnimSectionEnd(), the block is lifted. Names are compared
// exactly, so the spelling here has to match the section labels.
const std::vector<std::string> AnimationPlayer::SECTIONS_ENDING_INTERACTION{"PickHim",
                                                                            "JumpToLegs",
                                                                            "LetGo",
                                                                            "PurPur02_to_01",
                                                                            "KitchenWaitngForFood",
                                                                            "KitchenWaitingForFoodBlink",
                                                                            "Left-to-right_firstTime",
                                                                            "Left-to-Right_ThirdTime",
                                                                            "RollingAway",
                                                                            "BathClean",
                                                                            "BathSpin",
                                                                            "BathWashAway"};
// Used by playIdleAnimation() alone: a purr still waiting in the queue may be cut short by idling,
// other blocked interactions may not.
const std::vector<std::string> AnimationPlayer::PURR_SECTIONS{"PurPur00", "PurPur01", "PurPur02",
                                                              "PurPur02_to_01"};

namespace {

// The bedroom's room layer.
constexpr int kBedroomTag = 101;

bool isInBedroom() {
    engine::Node* scene = engine::Director::shared().runningScene();
    return scene && engine::SceneReader::nodeByTag(scene, kBedroomTag) != nullptr;
}

bool isSleeping() { return indicator::IndicatorMonitor::shared()->isCharacterSleeping(); }

}  // namespace

void AnimationPlayer::checkMustBlockInteractiveAnimationState(const std::vector<std::string>& names,
                                                              std::string sectionName) {
    if (!mustBlock_) return;
    std::string name = std::move(sectionName);
    // Without a label the section next in the queue decides, not the one now playing.
    if (name.empty() && queue_ && !queue_->empty()) name = queue_->front();
    if (std::find(names.begin(), names.end(), name) != names.end()) mustBlock_ = false;
    engine::logInfo("sectionName %s", name.c_str());
}

void AnimationPlayer::playIdleAnimation() {
    checkMustBlockInteractiveAnimationState(PURR_SECTIONS, "");
    // Still blocked means the interaction goes on with its queue untouched.
    if (mustBlock_) return;
    queue_ = provider_.getIdleAnimationSequence();
    playNextSection();
}

void AnimationPlayer::OnAnimSectionEnd(int /*animId*/, std::string label) {
    // An empty queue is dropped and refilled here, because the code below reads its front without
    // asking.
    if (queue_ && queue_->empty()) queue_.reset();
    if (!queue_) queue_ = provider_.getIdleAnimationSequence();
    // The pet does not look around in the bedroom.
    if (isInBedroom()) {
        while (queue_->front() == "LookLeft") queue_ = provider_.getIdleAnimationSequence();
    }
    // Lifts the block before the next section starts, so the rest of the sequence still plays but
    // can now be interrupted.
    checkMustBlockInteractiveAnimationState(SECTIONS_ENDING_INTERACTION, std::move(label));
    playNextSection();
}

bool AnimationPlayer::isBlockedOrSleeping() const { return mustBlock_ || isSleeping(); }

// Takes effect at once and discards whatever was left in the old queue. The sequence must not be
// empty, since its front is played straight away.
void AnimationPlayer::startSequence(AnimationSequence sequence, bool block, int experience) {
    queue_ = std::move(sequence);
    // Only ever sets the block; passing false does not clear one already standing.
    if (block) mustBlock_ = true;
    // Experience is earned only when there is a node to show the animation.
    if (node_ && experience > 0) LevelData::shared()->increaseExp(experience);
    playNextSection();
}

void AnimationPlayer::playNextSection() {
    activeSection_ = queue_->front();
    // The section is used up even without a node, so the queue keeps advancing while nothing is
    // shown or heard.
    queue_->pop_front();
    if (!node_) return;
    soundPlayer_.PlaySound(activeSection_);
    node_->PlaySection(activeSection_, false);
}

void AnimationPlayer::playTapAnimation() {
    if (isBlockedOrSleeping()) return;
    AnimationSequence sequence = provider_.getTapAnimationSequence();
    // In the bedroom the pet is never thrown into the hands and never jumps on its legs.
    if (isInBedroom()) {
        // Draws again until the sequence starts with something else, so the provider must have
        // other tap sequences to offer.
        while (sequence.front() == "JumpToHands" || sequence.front() == "JumpAndHitLegs") {
            sequence = provider_.getTapAnimationSequence();
        }
    }
    // Only the jump into the hands has to finish undisturbed; any other tap animation can be
    // replaced by the next tap.
    const bool block = sequence.front() == "JumpToHands";
    startSequence(std::move(sequence), block, 1);
}

void AnimationPlayer::playDragDownAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getDragDownAnimationSequence(), true, 1);
}

void AnimationPlayer::playLeftToRightAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getLeftToRightAnimationSequence(), true, 1);
}

void AnimationPlayer::playPurrAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getPurrAnimationSequence(), true, 0);
}

void AnimationPlayer::playDizzyAnimation() {
    if (isBlockedOrSleeping()) return;
    // Does not block, so another interaction can replace it at any moment.
    startSequence(provider_.getDizzyAnimationSequence(), false, 0);
}

void AnimationPlayer::playSoapingAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getSoapingAnimationSequence(), true, 0);
}

// Refused while the block set by soaping stands, so a section that ends the interaction has to be
// reported first.
void AnimationPlayer::playBathSpinAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getBathSpinAnimationSequence(), true, 1);
}

void AnimationPlayer::playBathCleanAnimation() {
    // The one play method without a check: it cuts into a blocked interaction and also plays
    // during sleep.
    startSequence(provider_.getBathCleanAnimationSequence(), true, 1);
}

void AnimationPlayer::playWaitingForFoodStartAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getWaitingForFoodStartAnimationSequence(), true, 0);
}

void AnimationPlayer::playWaitingForFoodAnimation() {
    if (isBlockedOrSleeping()) return;
    startSequence(provider_.getWaitingForFoodAnimationSequence(), true, 0);
}

// Sleep is not checked here, nor in the methods below; only a blocked interaction holds them back.
// Waiting for food sets such a block, so eating is accepted once a section such as
// "KitchenWaitingForFoodBlink" has lifted it.
void AnimationPlayer::playEatAnimation() {
    if (mustBlock_) return;
    startSequence(provider_.getEatAnimationSequence(), false, 1);
}

void AnimationPlayer::playDrinkAnimation() {
    if (mustBlock_) return;
    startSequence(provider_.getDrinkAnimationSequence(), false, 1);
}

void AnimationPlayer::playDontWantAnimation() {
    if (mustBlock_) return;
    startSequence(provider_.getDontWantAnimationSequence(), false, 0);
}

void AnimationPlayer::playToiletSatisfied() {
    // The need is tested at the moment of the call, so this has to be called while the pet still
    // wants the restroom. It earns 2 experience where other rewarded animations earn 1.
    if (mustBlock_ || !indicator::IndicatorMonitor::shared()->isCharacterWantsRestroom()) return;
    startSequence(provider_.getToiletSatisfiedAnimationSequence(), false, 2);
}

void AnimationPlayer::playSmileAnimation() {
    if (mustBlock_) return;
    startSequence(provider_.getSmileAnimationSequence(), false, 0);
}

void AnimationPlayer::playThumbsUpAnimation() {
    if (mustBlock_) return;
    startSequence(provider_.getThumbsUpAnimationSequence(), false, 0);
}

void AnimationPlayer::playTurnLightsOnAnimation() {
    if (mustBlock_) return;
    // Can play while the monitor still reports the pet asleep, as only mustBlock_ is tested.
    startSequence(provider_.getTurnLightsOnAnimationSequence(), false, 0);
}

}  // namespace logic::animation

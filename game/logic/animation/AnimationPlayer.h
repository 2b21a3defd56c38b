#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/animation/PuppetNodeListener.h"
#include "game/logic/animation/AnimationSequenceProvider.h"
#include "game/logic/animation/AnimationSoundPlayer.h"

namespace Puppet {
class PuppetNode;
}

namespace logic::animation {

// Plays the pet: hands the sections of the provider's sequences to the pet's node one by one,
// fills every gap with idle animation, plays the sections' sounds and gives experience for the
// animations that reward the player. While an interactive animation runs it refuses requests
// until a section that ends the interaction has played.
class AnimationPlayer : public Puppet::PuppetNodeListener {
public:
    // Set and cleared by the bathroom; the idle rules read it.
    static bool sIsCharacterSoapy;
    // Sections whose end finishes an interaction.
    static const std::vector<std::string> SECTIONS_ENDING_INTERACTION;
    // Purring ends as soon as idle animation is asked for.
    static const std::vector<std::string> PURR_SECTIONS;

    AnimationPlayer() = default;
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    // Not owned; null leaves the player drawing and sounding nothing, giving no experience.
    void setPuppetNode(Puppet::PuppetNode* node) { node_ = node; }

    std::string getActiveSection() const { return activeSection_; }
    bool mustBlockInteractiveAnimation() const { return mustBlock_; }
    void setMustBlockInteractiveAnimation(bool block) { mustBlock_ = block; }
    // Clears the block when `sectionName`, or while it is empty the next queued section, is one of
    // `names`.
    void checkMustBlockInteractiveAnimationState(const std::vector<std::string>& names,
                                                 std::string sectionName);

    void playIdleAnimation();
    void OnAnimSectionEnd(int animId, std::string label) override;

    void playTapAnimation();
    void playDragDownAnimation();
    void playLeftToRightAnimation();
    void playPurrAnimation();
    void playDizzyAnimation();
    void playSoapingAnimation();
    void playBathSpinAnimation();
    void playBathCleanAnimation();
    void playWaitingForFoodStartAnimation();
    void playWaitingForFoodAnimation();
    void playEatAnimation();
    void playDrinkAnimation();
    void playDontWantAnimation();
    void playToiletSatisfied();
    void playSmileAnimation();
    void playThumbsUpAnimation();
    void playTurnLightsOnAnimation();

private:
    bool isBlockedOrSleeping() const;
    // Replaces the queue with `sequence` and plays its first section.
    void startSequence(AnimationSequence sequence, bool block, int experience);
    // Pops the next section, makes it the active one and hands it to the node.
    void playNextSection();

    Puppet::PuppetNode* node_ = nullptr;
    AnimationSequenceProvider provider_;
    std::optional<AnimationSequence> queue_;
    std::string activeSection_;
    bool mustBlock_ = false;
    AnimationSoundPlayer soundPlayer_;
};

}  // namespace logic::animation

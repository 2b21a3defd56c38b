/*
 * Maps section names to effect files and plays the match through the shared audio engine.
 */
#include "game/logic/animation/AnimationSoundPlayer.h"

#include "engine/audio/AudioEngine.h"

namespace logic::animation {

AnimationSoundPlayer::AnimationSoundPlayer()
    : sounds_{{"JumpToHands", "PerevorotNaRuki.mp3"},
              {"JumpAndHitLegs", "PrizhokUdarNogami.mp3"},
              {"ShowsTongue", "PokazivaetYazik.mp3"},
              {"Boo", "ZakrivaetGlazaPugaet.mp3"},
              {"ThumbsUp", "PalciVVerh.mp3"},
              {"BedroomTurnLightsON", "Razbudili.mp3"},
              {"PickHim", "YouCrazy.mp3"}} {}

void AnimationSoundPlayer::PlaySound(const std::string& section) {
    // Looking up with find keeps the map unchanged; operator[] would add an empty entry for each
    // silent section.
    auto found = sounds_.find(section);
    if (found != sounds_.end()) engine::AudioEngine::shared().playEffect("sound/" + found->second, false);
}

}  // namespace logic::animation

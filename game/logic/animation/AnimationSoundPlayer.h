#pragma once

#include <map>
#include <string>

namespace logic::animation {

// The sound effects that go with a few of the pet's sections.
class AnimationSoundPlayer {
public:
    AnimationSoundPlayer();

    // Plays "sound/" + the section's file once; a section without a sound plays nothing.
    void PlaySound(const std::string& section);

private:
    // Section name to sound file.
    std::map<std::string, std::string> sounds_;
};

}  // namespace logic::animation

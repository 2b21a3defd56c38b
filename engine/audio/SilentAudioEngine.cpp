/*
 * Records sound requests in lists and flags; a looping effect's id stays in looping_ until
 * stopped, while other effects leave only their played_ entry.
 */
#include "engine/audio/SilentAudioEngine.h"

#include <algorithm>

namespace engine {

void SilentAudioEngine::preloadEffect(const std::string& path) {
    if (!path.empty() && std::find(preloaded_.begin(), preloaded_.end(), path) == preloaded_.end()) {
        preloaded_.push_back(path);
    }
}

unsigned SilentAudioEngine::playEffect(const std::string& path, bool loop) {
    if (path.empty()) return 0;
    // The counter wraps to 0 on overflow, which is the id for failure, so it moves on to 1.
    if (++lastId_ == 0) lastId_ = 1;
    played_.push_back({lastId_, path, loop});
    if (loop) looping_.push_back(lastId_);
    return lastId_;
}

void SilentAudioEngine::stopEffect(unsigned id) { std::erase(looping_, id); }

void SilentAudioEngine::stopAllEffects() { looping_.clear(); }

void SilentAudioEngine::playBackgroundMusic(const std::string& path) {
    music_ = path;
    musicPaused_ = false;
}

void SilentAudioEngine::stopBackgroundMusic() {
    music_.clear();
    musicPaused_ = false;
}

void SilentAudioEngine::pauseBackgroundMusic() {
    // Without a track there is nothing to pause, and the flag stays false.
    if (!music_.empty()) musicPaused_ = true;
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Plays nothing but keeps the state a real device would have, so headless runs behave the same
// and tests can check what the game asked to hear. A non-looping effect ends at once.
class SilentAudioEngine : public AudioEngine {
public:
    struct PlayedEffect {
        unsigned id = 0;
        std::string path;
        bool loop = false;
        bool operator==(const PlayedEffect&) const = default;
    };

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override { effectsPaused_ = true; }
    void resumeAllEffects() override { effectsPaused_ = false; }
    void setEffectsVolume(float volume) override { effectsVolume_ = clampVolume(volume); }
    float effectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& path) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override { musicPaused_ = false; }
    bool isBackgroundMusicPlaying() const override { return !music_.empty() && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }
    float backgroundMusicVolume() const override { return musicVolume_; }

    // Every effect started, oldest first.
    const std::vector<PlayedEffect>& playedEffects() const { return played_; }
    const std::vector<std::string>& preloadedEffects() const { return preloaded_; }
    // Ids of the looping effects that were not stopped yet.
    const std::vector<unsigned>& loopingEffects() const { return looping_; }
    bool effectsPaused() const { return effectsPaused_; }
    // The current track ("" when none), paused or not.
    const std::string& backgroundMusic() const { return music_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }

private:
    std::vector<PlayedEffect> played_;
    std::vector<std::string> preloaded_;
    std::vector<unsigned> looping_;
    unsigned lastId_ = 0;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1;
    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
};

}  // namespace engine

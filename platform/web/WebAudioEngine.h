#pragma once

#include "engine/audio/AudioEngine.h"

namespace web {

// Sound through the page's Web Audio: effects and music are decoded by the browser from the
// package's files, each kind through its own volume. Browsers let a page play sound only after the
// player's first touch, click or key; sound asked for before that is not heard (music starts then).
class WebAudioEngine : public engine::AudioEngine {
public:
    WebAudioEngine();

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& path) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return hasMusic_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

private:
    unsigned nextEffectId_ = 1;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool hasMusic_ = false;
    bool musicPaused_ = false;
};

}  // namespace web

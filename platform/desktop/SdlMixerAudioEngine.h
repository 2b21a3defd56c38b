#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace desktop {

// Sound through SDL2_mixer (MP3, OGG, WAV). Effects are decoded once and kept by full path;
// a file that is missing or cannot be decoded is reported once and then stays silent.
class SdlMixerAudioEngine : public engine::AudioEngine {
public:
    // Opens the default audio device; null (logged) when there is none.
    static std::unique_ptr<SdlMixerAudioEngine> open();
    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false) override;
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
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

private:
    SdlMixerAudioEngine() = default;
    // The decoded effect, or null when it cannot be had.
    Mix_Chunk* effect(const std::string& path);
    // The package file behind `path`, or "" (reported once) when it is missing.
    std::string existingFile(const std::string& path);
    void reportOnce(const std::string& path, const std::string& problem);

    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> reported_;
    // The effect id each mixer channel plays (0 for none).
    std::vector<unsigned> channelIds_;
    unsigned lastId_ = 0;
    float effectsVolume_ = 1;

    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
};

}  // namespace desktop

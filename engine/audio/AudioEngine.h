#pragma once

#include <string>

namespace engine {

// Sound effects and background music. Paths are package paths as engine::FileUtils resolves
// them. The program installs the device's engine at start; until then, and whenever no device
// plays sound (headless runs, no audio hardware), a silent engine answers every call.
class AudioEngine {
public:
    static AudioEngine& shared();
    // The engine keeps no ownership; `setShared(nullptr)` brings back the silent default.
    static void setShared(AudioEngine* engine);

    virtual ~AudioEngine() = default;

    // --- effects
    // Loads an effect ahead of its first play.
    virtual void preloadEffect(const std::string& path) = 0;
    // Returns the id of the playing effect, 0 when it could not start.
    virtual unsigned playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // 0 (silent) to 1; values outside are clamped.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;

    // --- background music: one track at a time, always looping
    virtual void playBackgroundMusic(const std::string& path) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while a track plays and is not paused.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;

protected:
    static float clampVolume(float volume);
};

}  // namespace engine

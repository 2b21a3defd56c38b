/*
 * Plays the game's sounds by passing each request to a JavaScript object on the page. Paths are
 * resolved through the engine's file lookup before they cross over, and effects are known to both
 * sides by a number handed out here. Volumes and the state of the music are also kept on this
 * side, so that pausing or resuming reaches the page only when it changes something.
 */
#include "platform/web/WebAudioEngine.h"

#include <emscripten.h>

#include "engine/data/FileUtils.h"

// The page's side (page/audio.js) keeps the decoded sounds, the playing sources and the two gains.
EM_JS(void, tobble_audio_preload, (const char* path), { Module.tobbleAudio.preload(UTF8ToString(path)); });
// Strings cross as addresses in the program's memory that are good only during the call, so they
// are turned into JavaScript strings at once.
EM_JS(void, tobble_audio_play_effect, (unsigned id, const char* path, bool loop),
      { Module.tobbleAudio.playEffect(id, UTF8ToString(path), loop); });
EM_JS(void, tobble_audio_stop_effect, (unsigned id), { Module.tobbleAudio.stopEffect(id); });
EM_JS(void, tobble_audio_stop_all_effects, (), { Module.tobbleAudio.stopAllEffects(); });
EM_JS(void, tobble_audio_pause_effects, (bool paused), { Module.tobbleAudio.pauseEffects(paused); });
// The flag picks the gain: true for music, false for effects.
EM_JS(void, tobble_audio_set_volume, (bool music, float volume),
      { Module.tobbleAudio.setVolume(music, volume); });
EM_JS(void, tobble_audio_play_music, (const char* path),
      { Module.tobbleAudio.playMusic(UTF8ToString(path)); });
EM_JS(void, tobble_audio_stop_music, (), { Module.tobbleAudio.stopMusic(); });
EM_JS(void, tobble_audio_pause_music, (bool paused), { Module.tobbleAudio.pauseMusic(paused); });

namespace web {
namespace {

std::string fileOf(const std::string& path) { return engine::FileUtils::shared().fullPathForFilename(path); }

}  // namespace

// Sends the starting volumes, so the page agrees with the members before the first sound.
WebAudioEngine::WebAudioEngine() {
    tobble_audio_set_volume(false, effectsVolume_);
    tobble_audio_set_volume(true, musicVolume_);
}

void WebAudioEngine::preloadEffect(const std::string& path) {
    const std::string file = fileOf(path);
    if (!file.empty()) tobble_audio_preload(file.c_str());
}

unsigned WebAudioEngine::playEffect(const std::string& path, bool loop) {
    const std::string file = fileOf(path);
    // A result of 0 means that nothing was started. No number is used up in that case.
    if (file.empty() || !engine::FileUtils::shared().isFileExist(file)) return 0;
    const unsigned id = nextEffectId_++;
    tobble_audio_play_effect(id, file.c_str(), loop);
    return id;
}

void WebAudioEngine::stopEffect(unsigned id) { tobble_audio_stop_effect(id); }
void WebAudioEngine::stopAllEffects() { tobble_audio_stop_all_effects(); }
void WebAudioEngine::pauseAllEffects() { tobble_audio_pause_effects(true); }
void WebAudioEngine::resumeAllEffects() { tobble_audio_pause_effects(false); }

void WebAudioEngine::setEffectsVolume(float volume) {
    // The clamped value is the one stored and sent, so both sides hold the same volume.
    effectsVolume_ = clampVolume(volume);
    tobble_audio_set_volume(false, effectsVolume_);
}

void WebAudioEngine::playBackgroundMusic(const std::string& path) {
    const std::string file = fileOf(path);
    if (file.empty() || !engine::FileUtils::shared().isFileExist(file)) {
        // A missing file also ends the track that was playing, so a failed change of music leaves
        // silence.
        stopBackgroundMusic();
        return;
    }
    tobble_audio_play_music(file.c_str());
    hasMusic_ = true;
    musicPaused_ = false;
}

void WebAudioEngine::stopBackgroundMusic() {
    tobble_audio_stop_music();
    hasMusic_ = false;
    // Cleared along with hasMusic_, so a resume after a stop does nothing.
    musicPaused_ = false;
}

void WebAudioEngine::pauseBackgroundMusic() {
    // Without music, or when it is already paused, the page is not called.
    if (!hasMusic_ || musicPaused_) return;
    tobble_audio_pause_music(true);
    musicPaused_ = true;
}

void WebAudioEngine::resumeBackgroundMusic() {
    if (!hasMusic_ || !musicPaused_) return;
    tobble_audio_pause_music(false);
    musicPaused_ = false;
}

void WebAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    tobble_audio_set_volume(true, musicVolume_);
}

}  // namespace web

/*
 * Plays sound effects and one looping music track through SDL_mixer. open() brings up SDL audio,
 * the decoders and the device in that order, and the destructor takes them down in reverse.
 * playEffect gets a decoded chunk from the cache, lets the mixer pick a channel and records a new
 * id for it in channelIds_, which is where stopEffect looks the id up. Volumes are stored here as
 * well as set in the mixer, so that later sounds start with them.
 */
#include "platform/desktop/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

namespace desktop {
namespace {

constexpr int kChannels = 32;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 0.7 (89.6) rounds to 90.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logWarning("no sound: %s", SDL_GetError());
        return nullptr;
    }
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // A missing decoder is only logged: the other formats still play, and files in the missing one
    // fail when they are loaded.
    if ((Mix_Init(wanted) & wanted) != wanted)
        engine::logWarning("sound: some formats are missing: %s", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::logWarning("no sound: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioEngine> audio(new SdlMixerAudioEngine);
    // Sized by the number of channels the mixer reports, so a channel number can index the list
    // directly.
    audio->channelIds_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    // Playback stops before the chunks and music are freed, and they are freed while the device is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : effects_) {
        // The cache also holds null for files that failed to load.
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioEngine::reportOnce(const std::string& path, const std::string& problem) {
    // insert reports true only for a path not seen before, so a second problem with the same path
    // is not logged.
    if (reported_.insert(path).second) engine::logWarning("sound %s: %s", path.c_str(), problem.c_str());
}

std::string SdlMixerAudioEngine::existingFile(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty() || !files.isFileExist(full)) {
        reportOnce(path, "no such file");
        return {};
    }
    return full;
}

Mix_Chunk* SdlMixerAudioEngine::effect(const std::string& path) {
    const std::string full = engine::FileUtils::shared().fullPathForFilename(path);
    // Keyed by full path, so two names that resolve to the same file share one chunk.
    if (auto cached = effects_.find(full); cached != effects_.end()) return cached->second;
    Mix_Chunk* chunk = nullptr;
    if (!existingFile(path).empty()) {
        chunk = Mix_LoadWAV(full.c_str());
        if (!chunk) reportOnce(path, std::string("cannot decode it: ") + Mix_GetError());
    }
    // Failures are kept too, so a broken file is reported and read only once.
    effects_[full] = chunk;
    return chunk;
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) { effect(path); }

unsigned SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelIds_.size())) {
        engine::logInfo("sound %s: no free channel", path.c_str());
        return 0;
    }
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    // When the counter wraps around it skips 0, which means "not played" to callers and "no
    // effect" in channelIds_.
    if (++lastId_ == 0) lastId_ = 1;
    channelIds_[static_cast<std::size_t>(channel)] = lastId_;
    return lastId_;
}

void SdlMixerAudioEngine::stopEffect(unsigned id) {
    // 0 marks unused channels, so searching for it would match all of those.
    if (id == 0) return;
    for (std::size_t channel = 0; channel < channelIds_.size(); ++channel) {
        if (channelIds_[channel] == id) {
            // A channel that finished and took a newer effect carries that effect's id instead.
            Mix_HaltChannel(static_cast<int>(channel));
            channelIds_[channel] = 0;
        }
    }
}

void SdlMixerAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    channelIds_.assign(channelIds_.size(), 0);
}

void SdlMixerAudioEngine::pauseAllEffects() { Mix_Pause(-1); }

void SdlMixerAudioEngine::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    // Channel -1 sets every channel, so effects already sounding change too.
    Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path) {
    // The old track goes first, so it falls silent even when the new file is missing or cannot be
    // decoded.
    stopBackgroundMusic();
    const std::string full = existingFile(path);
    if (full.empty()) return;
    music_ = Mix_LoadMUS(full.c_str());
    if (!music_) {
        reportOnce(path, std::string("cannot decode it: ") + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, -1) != 0) engine::logWarning("music %s: %s", path.c_str(), Mix_GetError());
}

void SdlMixerAudioEngine::stopBackgroundMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    // Cleared so that a second stop, or the destructor, does not free the track again.
    music_ = nullptr;
}

void SdlMixerAudioEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }

void SdlMixerAudioEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true for paused music, hence the separate check.
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace desktop

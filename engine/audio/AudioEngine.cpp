/*
 * Routes sound calls to the installed engine, or to a silent one while none is set.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudioEngine.h"

namespace engine {
namespace {
AudioEngine* gInstalled = nullptr;
}

AudioEngine& AudioEngine::shared() {
    static SilentAudioEngine silent;
    return gInstalled ? *gInstalled : silent;
}

void AudioEngine::setShared(AudioEngine* engine) { gInstalled = engine; }

float AudioEngine::clampVolume(float volume) {
    // NaN compares false with both limits, so clamp would pass it through.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine

/*
 * Exercises two audio engines: the silent one, which records what it was asked to play, and the
 * SDL mixer one, which loads real files. The silent tests read the records back through accessors
 * and touch no disk. The mixer tests run on a fixture that builds a temporary package folder, and
 * they write the sound files they need into it. Both groups expect an effect id of 0 to mean that
 * nothing was played, and volumes to stay between 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/data/FileUtils.h"
#include "platform/desktop/SdlMixerAudioEngine.h"
#include "tests/support/LogCapture.h"

namespace {

using Played = engine::SilentAudioEngine::PlayedEffect;

TEST(SilentAudioEngine, IsTheDefaultUntilAnotherIsInstalled) {
    engine::SilentAudioEngine installed;
    EXPECT_NE(dynamic_cast<engine::SilentAudioEngine*>(&engine::AudioEngine::shared()), nullptr);
    engine::AudioEngine::setShared(&installed);
    EXPECT_EQ(&engine::AudioEngine::shared(), &installed);
    // The shared engine is held by address, so the local one must be taken out before it is
    // destroyed at the end of the test.
    engine::AudioEngine::setShared(nullptr);
    EXPECT_NE(&engine::AudioEngine::shared(), &installed);
}

// Separates three records: preloads, listed once per file; every effect played, in order; and
// loops still running. A one-shot effect appears in the second but not in the third, as nothing
// reports its end.
TEST(SilentAudioEngine, RemembersEffectsAndKeepsOnlyLoopsPlaying) {
    engine::SilentAudioEngine audio;
    audio.preloadEffect("sound/tap.mp3");
    audio.preloadEffect("sound/tap.mp3");
    const unsigned once = audio.playEffect("sound/tap.mp3");
    const unsigned loop = audio.playEffect("sound/purr.mp3", true);
    const unsigned loop2 = audio.playEffect("sound/shower.mp3", true);
    EXPECT_EQ(audio.playEffect(""), 0u);

    EXPECT_EQ(audio.preloadedEffects(), std::vector<std::string>{"sound/tap.mp3"});
    EXPECT_NE(once, 0u);
    EXPECT_NE(once, loop);
    EXPECT_EQ(audio.playedEffects(), (std::vector<Played>{{once, "sound/tap.mp3", false},
                                                          {loop, "sound/purr.mp3", true},
                                                          {loop2, "sound/shower.mp3", true}}));
    EXPECT_EQ(audio.loopingEffects(), (std::vector<unsigned>{loop, loop2}));
    audio.stopEffect(loop);
    // Stopping one loop takes out only its own id and leaves the other running.
    EXPECT_EQ(audio.loopingEffects(), std::vector<unsigned>{loop2});
    audio.stopAllEffects();
    EXPECT_TRUE(audio.loopingEffects().empty());

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.effectsPaused());
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.effectsPaused());
}

// Pausing keeps the file name so that resuming can go on with it, whereas stopping forgets it. A
// pause with no music must leave no paused state behind.
TEST(SilentAudioEngine, TracksTheMusicThroughPauseAndStop) {
    engine::SilentAudioEngine audio;
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPaused()) << "nothing to pause";
    audio.playBackgroundMusic("sound/MiniGamesMusic.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusic(), "sound/MiniGamesMusic.mp3");
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusic(), "");
}

TEST(SilentAudioEngine, ClampsVolumes) {
    engine::SilentAudioEngine audio;
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1);
    // NaN compares false with both bounds, so a plain range check would let it through; it has to
    // end up as 0.
    for (auto [given, kept] : {std::pair{0.75f, 0.75f}, std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f},
                               std::pair{std::nanf(""), 0.0f}}) {
        audio.setEffectsVolume(given);
        audio.setBackgroundMusicVolume(given);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), kept);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), kept);
    }
}

// SDL's dummy driver opens a device that plays nothing, on any machine.
class SdlMixerAudioEngineTest : public testing::Test {
protected:
    // The driver is chosen before open(), because SDL reads the variable when audio starts. The
    // process id in the folder name keeps test programs running side by side apart. open() may
    // leave audio_ null, so each test asserts it first.
    SdlMixerAudioEngineTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = std::filesystem::temp_directory_path() / ("tobble-audio-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "sound");
        engine::FileUtils::shared().setPackageRoot(folder_.string());
        audio_ = desktop::SdlMixerAudioEngine::open();
    }
    // The engine goes first, so that it is finished with the sound files before their folder is
    // deleted.
    ~SdlMixerAudioEngineTest() override {
        audio_.reset();
        engine::FileUtils::shared().setPackageRoot("");
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::unique_ptr<desktop::SdlMixerAudioEngine> audio_;
};

// Five attempts on two missing files give two log lines: playing, preloading and looping the same
// effect share one report, and so do both tries at the music.
TEST_F(SdlMixerAudioEngineTest, AMissingFileIsReportedOnceAndPlaysNothing) {
    ASSERT_TRUE(audio_);
    testing_support::LogCapture log;
    EXPECT_EQ(audio_->playEffect("sound/missing.mp3"), 0u);
    audio_->preloadEffect("sound/missing.mp3");
    EXPECT_EQ(audio_->playEffect("sound/missing.mp3", true), 0u);
    audio_->playBackgroundMusic("sound/missing-music.mp3");
    audio_->playBackgroundMusic("sound/missing-music.mp3");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("sound/missing.mp3: no such file"));
    EXPECT_TRUE(log.contains("sound/missing-music.mp3: no such file"));
}

TEST_F(SdlMixerAudioEngineTest, ABrokenFileIsReportedOnce) {
    ASSERT_TRUE(audio_);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine opens the file.
    std::ofstream(folder_ / "sound/broken.wav") << "RIFF and then nothing a decoder wants";
    testing_support::LogCapture log;
    EXPECT_EQ(audio_->playEffect("sound/broken.wav"), 0u);
    EXPECT_EQ(audio_->playEffect("sound/broken.wav"), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("sound/broken.wav: cannot decode it"));
}

TEST_F(SdlMixerAudioEngineTest, PlaysAndStopsAWaveFile) {
    ASSERT_TRUE(audio_);
    // One second of 8-bit mono silence.
    const int rate = 8000;
    std::ofstream wave(folder_ / "sound/tone.wav", std::ios::binary);
    // Writes the host's own byte order, so the host has to be little-endian, as RIFF files are.
    auto u32 = [&](std::uint32_t v) { wave.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { wave.write(reinterpret_cast<const char*>(&v), 2); };
    wave << "RIFF";
    // The size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, plus 8000 samples.
    u32(36 + rate);
    wave << "WAVEfmt ";
    // In order: chunk length 16, format 1 for plain PCM, one channel, sample rate, bytes per
    // second, bytes per frame and bits per sample. The two rates are equal because a frame is one
    // byte. Comma operators run left to right, which keeps the fields in order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
    wave << "data";
    u32(rate);
    // 8-bit wave samples are unsigned, so silence is the midpoint 0x80 and not 0.
    wave << std::string(rate, '\x80');
    // Closing flushes the data; otherwise the engine could read a file cut short.
    wave.close();

    testing_support::LogCapture log;
    // Looped, so it cannot run out before stopEffect is called on it.
    const unsigned first = audio_->playEffect("sound/tone.wav", true);
    const unsigned second = audio_->playEffect("sound/tone.wav");
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio_->stopEffect(first);
    audio_->setEffectsVolume(2);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 1);
    audio_->playBackgroundMusic("sound/tone.wav");
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // Covers everything since the capture began, so a warning from any of the steps above fails
    // the test.
    EXPECT_EQ(log.problemCount(), 0u);
}

}  // namespace

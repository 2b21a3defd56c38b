/*
 * Runs an external Python renderer through the shell on fixture recipes and checks its exit
 * status, its error text and the bytes of the WAV it writes. The fixture class gives each test an
 * emptied scratch folder, and that folder is shared state. render() sends the child's error output
 * to a file there and errors() reads it back, so errors() describes the latest render() call. The
 * little-endian readers pick header fields and samples out of the file held as a string.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) { return std::string(TOBBLE_TEST_FIXTURES) + "/" + name; }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SoundRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time in separate folders. The
        // folder is cleared first because an id can be reused and leave old output behind.
        dir_ = fs::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the renderer on a recipe; returns its exit status.
    int render(const std::string& recipe, const fs::path& output) {
        // The single quotes carry spaces in the paths through the shell. The redirection truncates
        // the error file on each run.
        const std::string command = std::string("'") + TOBBLE_PYTHON + "' '" + TOBBLE_SOUND_RENDERER + "' '" +
                                    recipe + "' '" + output.string() + "' 2>'" + (dir_ / "stderr").string() +
                                    "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked. -1
        // stands for a shell that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string errors() const { return readFile(dir_ / "stderr"); }

    fs::path dir_;
};

// Going through uint8_t stops bytes of 0x80 and above from sign-extending into the higher bits.
// The bytes 44 AC 00 00 give 0x0000AC44, which is 44100. The caller must make sure that four bytes
// exist at `at`.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}
std::uint16_t le16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

TEST_F(SoundRender, RecipeBecomesAMono16BitWaveOfItsLengthTheSameOnEveryRun) {
    ASSERT_EQ(render(fixture("Beep.sound.py"), dir_ / "a.wav"), 0) << errors();
    ASSERT_EQ(render(fixture("Beep.sound.py"), dir_ / "b.wav"), 0) << errors();
    const std::string wav = readFile(dir_ / "a.wav");
    EXPECT_EQ(wav, readFile(dir_ / "b.wav"));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    EXPECT_EQ(le16(wav, 22), 1);               // channels
    EXPECT_EQ(le32(wav, 24), 44100u);          // sample rate
    EXPECT_EQ(le16(wav, 34), 16);              // bits per sample
    // 44100 / 4 is 11025 samples, so 22050 bytes.
    EXPECT_EQ(le32(wav, 40), 44100u / 4 * 2);  // a quarter second of 2-byte samples
    int peak = 0;
    // Samples start after the 44-byte header. The bound stops before an odd last byte, which le16
    // could not read as a pair.
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le16(wav, at)))));
    }
    // 0.8 of full scale is 26213.6, so whole peaks from 26212 to 26215 pass.
    EXPECT_NEAR(peak, 0.8 * 32767, 2);
}

TEST_F(SoundRender, EffectsAreHeldToTwoSecondsUnlessTheRecipeAllowsMore) {
    EXPECT_NE(render(fixture("TooLong.sound.py"), dir_ / "long.wav"), 0);
    EXPECT_NE(errors().find("more than 2.00 s"), std::string::npos) << errors();
    EXPECT_FALSE(fs::exists(dir_ / "long.wav"));
    EXPECT_EQ(render(fixture("LongMusic.sound.py"), dir_ / "music.wav"), 0) << errors();
}

TEST_F(SoundRender, BrokenRecipesFailWithAMessageAndWriteNothing) {
    for (const char* recipe : {"NoSound.sound.py", "Empty.sound.py", "Broken.sound.py", "Missing.sound.py"}) {
        SCOPED_TRACE(recipe);
        // Python also exits with 1 on an uncaught exception, so the status alone would not show a
        // reported failure; the message prefix is checked as well.
        EXPECT_EQ(render(fixture(recipe), dir_ / "out.wav"), 1);
        EXPECT_NE(errors().find("render.py:"), std::string::npos) << errors();
        EXPECT_FALSE(fs::exists(dir_ / "out.wav"));
    }
}

}  // namespace

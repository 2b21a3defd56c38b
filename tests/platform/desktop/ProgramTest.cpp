/*
 * Runs the desktop program from start to exit and judges it by its exit status, its output and the
 * files it leaves. Most tests start it through runProgram with arguments and sometimes a script;
 * the last two also drive a DesktopProgram in-process, frame by frame. The fixture gives each test
 * a folder for scripts, pictures and saved data. Status 0 means a good run, 1 a run that failed,
 * and 2 options or a script that were refused before it began.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/host/UpdaterService.h"
#include "tests/platform/desktop/PngFile.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SavedGame.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ProgramRun;

ProgramRun runProgram(const std::string& arguments) { return testing_support::runTobble(arguments); }

// Gives 0 by 0 for a file that is absent or no PNG, so a lost screenshot shows up as a failed
// comparison.
std::pair<int, int> pngSize(const std::string& path) {
    const PngFile png = PngFile::read(path);
    return {png.width, png.height};
}

// GoogleTest builds a new fixture for each test, so the folder starts without the files of the
// test before. The process id keeps test processes that run at the same time apart.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        folder_ = fs::temp_directory_path() / ("tobble-program-test-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    ~ProgramTest() override { fs::remove_all(folder_); }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    void writeScript(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the program is started.
        std::ofstream(file(name)) << text;
    }

    fs::path folder_;
};

TEST_F(ProgramTest, HeadlessRunSavesTheLastFrameAtTheFrameSize) {
    const ProgramRun run =
        runProgram("--headless --frames 60 --screenshot " + file("shot.png") + " --data-dir " + file("data"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(pngSize(file("shot.png")), std::make_pair(540, 960));

    // Runs on the data folder the first run has used. The picture takes the size asked for, even
    // one that is wider than high.
    const ProgramRun sized = runProgram("--headless --size 300x200 --frames 1 --screenshot " +
                                        file("small.png") + " --data-dir " + file("data"));
    ASSERT_EQ(sized.status, 0) << sized.output;
    EXPECT_EQ(pngSize(file("small.png")), std::make_pair(300, 200));
}

TEST_F(ProgramTest, ScriptScreenshotsAreSaved) {
    writeScript("play.txt",
                "tap 270 480\nwait 0.5\nscreenshot " + file("mid.png") + "\nbackground\nforeground\n");
    const ProgramRun run =
        runProgram("--headless --script " + file("play.txt") + " --data-dir " + file("data"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(pngSize(file("mid.png")), std::make_pair(540, 960));
}

TEST_F(ProgramTest, QuittingDuringAMoveBetweenRoomsLeavesNoHandlerOfTheRoomBeingEntered) {
    // The greeting's button, a meter that leads to another room, the back key while the move
    // runs (it quits), then a touch, a back key and a shake that nobody may still be listening to.
    writeScript("quit.txt", "tap 270 480\ntap 312 912\nback\ntap 270 480\nback\nshake\n");
    const ProgramRun run =
        runProgram("--headless --script " + file("quit.txt") + " --data-dir " + file("data"));
    // The exit status is the whole check: the script's lines after the quit must not make the run
    // fail.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(ProgramTest, StartUpRemovesTheTemporaryFilesOfSavesCutShortByAKill) {
    fs::create_directories(file("data"));
    const std::string stale = file("data/.settings.plist.tmp-Ab12Cd");
    std::ofstream(stale) << "<plist><dict><key>coins</key><integer>1";
    // Made an hour old, so start-up meets it as a leftover. The test says nothing about a
    // temporary file written just now.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const ProgramRun run = runProgram("--headless --frames 1 --data-dir " + file("data"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(ProgramTest, ASavedGameThatCannotBeWrittenIsToldOnceWhileEverySaveStillTries) {
    // A file cannot take the place of a folder, so each save fails whoever runs the test;
    // permission bits would not stop root.
    fs::create_directories(file("data/settings.plist"));  // a folder in the file's place
    writeScript("saves.txt", "tap 270 480\nbackground\nforeground\ntap 312 912\nwait 2\nbackground\n");
    const ProgramRun run =
        runProgram("--headless --lang en --script " + file("saves.txt") + " --data-dir " + file("data"));
    ASSERT_EQ(run.status, 0) << run.output;
    // Counts how often the text occurs, going on one character after each match.
    auto count = [&](const std::string& text) {
        std::size_t found = 0;
        for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1))
            ++found;
        return found;
    };
    // The two counts belong together: one message for the player, but a log line for each failed
    // attempt, so the saves did not stop after the first failure.
    EXPECT_EQ(count("message box \"Not saved\": Tobble cannot save your game right now."), 1u) << run.output;
    EXPECT_GE(count("cannot write " + file("data/settings.plist")), 10u);
}

// Two copies on one saved game would each write it from their own memory, undoing the other.
TEST_F(ProgramTest, ASecondCopyOnTheSameSavedGameSaysSoAndLeavesItUntouched) {
    fs::create_directories(file("data"));
    const std::string lock = file("data/tobble.lock");
    // flock ties the lock to this opening of the file, so the program, which opens the file for
    // itself, is refused for as long as this descriptor stays open.
    const int first = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0) << "as the first copy holds it";
    const ProgramRun second = runProgram("--headless --lang en --frames 3 --data-dir " + file("data"));
    ::close(first);
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("Tobble is already running on this saved game: " + file("data") +
                                 "/ Close the other copy and try again."),
              std::string::npos)
        << second.output;
    // Counts the folder's entries; the one allowed is tobble.lock, so there is no settings.plist
    // yet.
    EXPECT_EQ(std::distance(fs::directory_iterator(file("data")), fs::directory_iterator()), 1)
        << "nothing written but the lock";

    // A copy killed while it plays leaves no lock behind.
    testing_support::runCommand("sh -c 'exec 9>" + lock + "; flock 9; kill -9 $$'");
    // The system drops a flock when its holder dies, even by kill -9, while the file itself stays.
    // That the lock file exists therefore does not mean that a copy is running.
    const ProgramRun after = runProgram("--headless --frames 3 --data-dir " + file("data"));
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_TRUE(fs::exists(file("data/settings.plist")));
}

TEST_F(ProgramTest, AMalformedScriptLineStopsTheRunBeforeItStarts) {
    writeScript("bad.txt", "wait 0.1\nscreenshot " + file("never.png") + "\n\ntap 10\n");
    const ProgramRun run =
        runProgram("--headless --script " + file("bad.txt") + " --data-dir " + file("data"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("script " + file("bad.txt") + ":4: expected \"tap X Y\""), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(file("never.png")));
}

TEST_F(ProgramTest, WrongOptionsExitWithAHint) {
    // Four different mistakes share status 2: no length for the run, an option that needs
    // --headless, an unknown option, and a package folder that does not exist.
    for (const char* arguments :
         {"--headless", "--frames 3", "--bogus", "--headless --frames 1 --package /no/such"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("tobble: "), std::string::npos) << run.output;
    }
    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Script lines"), std::string::npos);
}

TEST_F(ProgramTest, AFailedScreenshotFailsTheRun) {
    const ProgramRun run = runProgram("--headless --frames 2 --screenshot " +
                                      file("no/such/folder/shot.png") + " --data-dir " + file("data"));
    // Status 1 and not 2: the options were in order, and the failure came only when the picture
    // was written.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

// Tests of the whole game drive the program in-process the same way.
TEST_F(ProgramTest, InProcessTheProgramIsAScriptHostWithALifecycle) {
    // Built by hand, the options skip the command line's rule that a headless run needs --frames
    // or --script; the test steps the frames itself.
    desktop::Options options;
    options.headless = true;
    options.width = 320;
    options.height = 480;
    options.dataDir = file("data");
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    engine::Director& director = engine::Director::shared();
    EXPECT_EQ(director.frameSize(), engine::Size(320, 480));
    EXPECT_NE(director.runningScene(), nullptr);

    program.stepFrame();
    // Taken after one step in the foreground, so the comparison below shows that the step in the
    // background added no frame.
    const auto framesBefore = director.frameCount();
    program.enterBackground();
    EXPECT_TRUE(program.isInBackground());
    EXPECT_FALSE(director.isAnimating());
    program.stepFrame();
    EXPECT_EQ(director.frameCount(), framesBefore) << "no frames in the background";
    // There is no picture to save while hidden, so this reports failure.
    EXPECT_FALSE(program.saveScreenshot(file("hidden.png")));
    program.enterForeground();
    EXPECT_TRUE(director.isAnimating());

    // The lower half of the design area in red: the saved picture has it at the bottom.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}, 540, 480));
    director.replaceScene(scene);
    // No frame is stepped after the change of scene, so the screenshot itself has to show the new
    // one.
    ASSERT_TRUE(program.saveScreenshot(file("shown.png")));
    const PngFile shown = PngFile::read(file("shown.png"));
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(shown.height, 480);
    // PngFile counts from the top: row 470 of 480 lies near the bottom, in the red half, and row
    // 10 near the top, where nothing covers the black.
    EXPECT_EQ(shown.pixel(160, 470), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(shown.pixel(160, 10), (std::vector<int>{0, 0, 0, 255}));

    program.close();
    EXPECT_TRUE(director.hasEnded());
}

// With --clock the game's time is the frames' alone: what the updater makes up for and what it
// ages while the game runs, shown or hidden, come out the same on any machine under any load.
TEST_F(ProgramTest, WithAClockTheGamesTimeIsTheFramesAlone) {
    constexpr std::int64_t kStart = 1800000000;
    const testing_support::GameFolder folder("program-clock");
    // Closed for an hour: fun 80 falls by 8.5 on the start.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial().caughtUpAt(kStart - 3600).writeTo(folder.data()));
    // A single frame is less than a second of game time, so the time saved on exit is still
    // exactly kStart.
    const ProgramRun run = runProgram("--headless --clock " + std::to_string(kStart) + " --frames 1 --data-dir " +
                                      folder.data().string());
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Retained<engine::Dictionary> saved = folder.dataFile();
    // Stops here if there is no saved file, because the next lines look into it.
    ASSERT_TRUE(saved);
    // 71.5 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(saved->find("FUN_INDICATOR_DOUBLE")->asDouble(), 80 - 8.5);
    EXPECT_EQ(saved->find(host::UpdaterService::kLastUpdateTimeKey)->asInt64(), kStart);

    desktop::Options options;
    options.headless = true;
    options.dataDir = folder.data().string();
    // Both fields are set, as --clock would do; clockStart alone would not say that a clock was
    // asked for.
    options.clocked = true;
    options.clockStart = kStart;
    {
        // The inner block destroys the program before the last check, which looks at the clock
        // after it has gone.
        desktop::DesktopProgram program(options);
        ASSERT_TRUE(program.start());
        EXPECT_EQ(engine::Clock::now(), kStart);
        // Starts at 1 and so makes 29 steps, one short of a second; the step after the check is
        // the thirtieth and moves the clock.
        for (int frame = 1; frame < 30; ++frame) program.stepFrame();
        EXPECT_EQ(engine::Clock::now(), kStart);
        program.stepFrame();
        EXPECT_EQ(engine::Clock::now(), kStart + 1) << "30 frames make a second";
        ASSERT_TRUE(program.saveScreenshot(file("clocked.png")));
        EXPECT_EQ(engine::Clock::now(), kStart + 1) << "a screenshot is no time";
        program.enterBackground();
        // 60 steps are two seconds, from kStart + 1 to kStart + 3, although frames are not drawn
        // in the background.
        for (int frame = 0; frame < 60; ++frame) program.stepFrame();
        EXPECT_EQ(engine::Clock::now(), kStart + 3) << "time goes on while hidden";
        program.close();
    }
    EXPECT_FALSE(engine::Clock::isFixed()) << "the system's clock again";
}

}  // namespace

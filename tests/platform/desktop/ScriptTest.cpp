/*
 * Checks the text script that drives the program: first its parser, then its player. The parser
 * tests hand text to parseScript and look at the commands or the one error that comes back. The
 * player tests run parsed commands against a host that writes down what it is asked, while touches
 * travel through the real director and its dispatcher. Frames, touches, sensor readings and host
 * calls land in a single event list, so a test compares their order as well as their content. That
 * list grows across calls to play() until a test clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/Script.h"
#include "tests/support/Harness.h"

namespace {

using desktop::ParsedScript;
using desktop::ScriptCommand;
using Kind = ScriptCommand::Kind;

// One accepted line and the whole command it must give. Fields that the command does not use are
// listed as zero or empty, so a value that strays into the wrong field fails too.
struct GoodLine {
    const char* text;
    Kind kind;
    engine::Vec2 point;
    engine::Vec2 to;
    int finger;
    float seconds;
    const char* path;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // Besides the plain forms, the rows cover tabs and repeated blanks, a negative number and an
    // exponent (1e2 is 100), a trailing comment, and a file name with a space inside and blanks
    // after it. "down 7 8" gives finger 0, the value when none is written.
    const GoodLine lines[] = {
        {"tap 10 20", Kind::Tap, {10, 20}, {}, 0, 0, ""},
        {"  tap\t-5.5   1e2  ", Kind::Tap, {-5.5f, 100}, {}, 0, 0, ""},
        {"tap-px 5 6", Kind::TapPixels, {5, 6}, {}, 0, 0, ""},
        {"drag 1 2 3 4 0.5", Kind::Drag, {1, 2}, {3, 4}, 0, 0.5f, ""},
        {"down 7 8", Kind::Down, {7, 8}, {}, 0, 0, ""},
        {"down 7 8 3", Kind::Down, {7, 8}, {}, 3, 0, ""},
        {"move 7 9 3", Kind::Move, {7, 9}, {}, 3, 0, ""},
        {"up 7 9 9", Kind::Up, {7, 9}, {}, 9, 0, ""},
        {"wait 2.5", Kind::Wait, {}, {}, 0, 2.5f, ""},
        {"wait 0", Kind::Wait, {}, {}, 0, 0, ""},
        {"back", Kind::Back, {}, {}, 0, 0, ""},
        {"shake # the pet gets dizzy", Kind::Shake, {}, {}, 0, 0, ""},
        {"background", Kind::Background, {}, {}, 0, 0, ""},
        {"foreground", Kind::Foreground, {}, {}, 0, 0, ""},
        {"screenshot shots/my room.png  ", Kind::Screenshot, {}, {}, 0, 0, "shots/my room.png"},
    };
    for (const GoodLine& line : lines) {
        SCOPED_TRACE(line.text);
        const ParsedScript parsed = desktop::parseScript(line.text, "s.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // ASSERT rather than EXPECT, because commands[0] below would read past the end of an empty
        // list.
        ASSERT_EQ(parsed.commands.size(), 1u);
        const ScriptCommand& command = parsed.commands[0];
        EXPECT_EQ(command.kind, line.kind);
        EXPECT_EQ(command.point, line.point);
        EXPECT_EQ(command.to, line.to);
        EXPECT_EQ(command.finger, line.finger);
        EXPECT_FLOAT_EQ(command.seconds, line.seconds);
        EXPECT_EQ(command.path, line.path);
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const ParsedScript parsed =
        desktop::parseScript("# feed the pet\n\n   \ntap 1 2\r\n  # done\nwait 1", "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_EQ(parsed.commands[1].line, 6);
    EXPECT_TRUE(desktop::parseScript("", "empty.txt").ok());
}

TEST(ScriptParser, NamesTheFileTheLineAndTheProblem) {
    struct BadLine {
        const char* text;
        const char* message;
    };
    // Numbers must use up their whole word, so "2x" fails, and nan and inf are refused although
    // C's number parsing takes them. Surplus words are errors as well. The last row shows that a
    // comment is cut off before the arguments are counted.
    const BadLine lines[] = {
        {"jump 1 2",
         "unknown command \"jump\" (known: tap, tap-px, drag, down, move, up, wait, back, shake, background, "
         "foreground, screenshot)"},
        {"Tap 1 2", "unknown command \"Tap\""},
        {"tap 1", "expected \"tap X Y\""},
        {"tap 1 2 0", "expected \"tap X Y\""},
        {"tap 1 y", "\"y\" is not a number; expected \"tap X Y\""},
        {"tap 1 2x", "\"2x\" is not a number"},
        {"tap nan 2", "\"nan\" is not a number"},
        {"tap 1 inf", "\"inf\" is not a number"},
        {"drag 1 2 3 4", "expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {"drag 1 2 3 4 -1", "SECONDS must be from 0 to 3600, not \"-1\""},
        {"down 1 2 10", "FINGER must be a whole number from 0 to 9, not \"10\""},
        {"up 1 2 1.5", "FINGER must be a whole number from 0 to 9, not \"1.5\""},
        {"move 1 2 -1", "FINGER must be a whole number from 0 to 9, not \"-1\""},
        {"down 1 2 3 4", "expected \"down X Y [FINGER]\""},
        {"wait", "expected \"wait SECONDS\""},
        {"wait 3601", "SECONDS must be from 0 to 3600, not \"3601\""},
        {"back now", "expected \"back\""},
        {"screenshot", "expected \"screenshot FILE\""},
        {"screenshot   # no file", "expected \"screenshot FILE\""},
    };
    for (const BadLine& line : lines) {
        SCOPED_TRACE(line.text);
        const std::string text = std::string("tap 1 1\n# comment\n") + line.text + "\ntap 2 2\n";
        const ParsedScript parsed = desktop::parseScript(text, "play.txt");
        EXPECT_FALSE(parsed.ok());
        // One bad line voids the script: even the good "tap 1 1" before it is not handed out, so a
        // script cannot run halfway up to its mistake.
        EXPECT_TRUE(parsed.commands.empty());
        // rfind with position 0 matches only at the start, which makes this a prefix check. The
        // message itself may stand anywhere after it, so a row can give just the telling part.
        EXPECT_EQ(parsed.error.rfind("script play.txt:3: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(line.message), std::string::npos) << parsed.error;
    }
}

TEST(ScriptParser, ReportsTheFirstBadLineOnly) {
    const ParsedScript parsed = desktop::parseScript("wait 1\nfly\nswim\n", "s.txt");
    EXPECT_EQ(
        parsed.error,
        "script s.txt:2: unknown command \"fly\" (known: tap, tap-px, drag, down, move, up, wait, back, "
        "shake, background, foreground, screenshot)");
}

TEST(ScriptParser, RefusesAFileItCannotRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(desktop::loadScript("/no/such/script.txt").error, "script /no/such/script.txt: no such file");
    // A folder exists but is not a file to read, and gets the same answer as a missing path.
    EXPECT_EQ(desktop::loadScript(folder.string()).error, "script " + folder.string() + ": no such file");
    const std::string big = (folder / "tobble-big-script.txt").string();
    // One byte over the limit: 1048576 + 1. The temporary stream closes at the end of the
    // statement, so the file is complete before loadScript looks at it. Filled with '#', it would
    // parse as one comment, which leaves its size as the only reason to refuse it.
    std::ofstream(big) << std::string((1 << 20) + 1, '#');
    EXPECT_EQ(desktop::loadScript(big).error, "script " + big + ": larger than 1 MiB");
    std::filesystem::remove(big);
}

// --- playing

// Records what the player asks of the program, with the touches the director delivers.
class RecordingHost : public desktop::ScriptHost, public engine::MultiTouchDelegate {
public:
    // The fixture adds its sensor readings here too, so order holds across all sources.
    std::vector<std::string> events;
    bool screenshotsSucceed = true;

    void stepFrame() override { events.push_back("frame"); }
    void enterBackground() override { events.push_back("background"); }
    void enterForeground() override { events.push_back("foreground"); }
    bool saveScreenshot(const std::string& path) override {
        // Noted before the answer is given, so a failed screenshot appears in the list as well.
        events.push_back("screenshot " + path);
        return screenshotsSucceed;
    }

    void touchesBegan(const engine::TouchList& touches) override { record("began", touches); }
    void touchesMoved(const engine::TouchList& touches) override { record("moved", touches); }
    void touchesEnded(const engine::TouchList& touches) override { record("ended", touches); }

private:
    void record(const char* phase, const engine::TouchList& touches) {
        // One entry per finger, even when several arrive in one call.
        for (const engine::Touch* touch : touches) {
            char line[80];
            // Coordinates are rounded to whole numbers, which hides the small float errors of
            // converting from design to surface and back.
            std::snprintf(line, sizeof line, "%s %d %.0f %.0f", phase, touch->id(), touch->location().x,
                          touch->location().y);
            events.push_back(line);
        }
    }
};

// The fixture is itself the accelerometer's listener and passes readings on to the host's list.
class ScriptPlayerTest : public testing::Test, public engine::AccelerometerDelegate {
protected:
    // A frame of another shape and scale, so design points must be converted both ways.
    ScriptPlayerTest() : harness_({1200, 800}, engine::ResolutionPolicy::ShowAll) {
        // Touches and readings come back through the director, not straight from the player, so
        // the tests cover the conversion and the delivery too.
        harness_.director().touchDispatcher().addMultiTouchDelegate(&host_, 0);
        harness_.director().accelerometerDelegates().add(this);
    }

    void didAccelerate(const engine::Acceleration& acceleration) override {
        // Only the sign and rough size of x matter: above 1 is the shake's spike, anything else an
        // ordinary reading.
        host_.events.push_back(acceleration.x > 1 ? "spike" : "reading");
    }

    // Parses and plays text with a new player, and returns a copy of all events so far, including
    // those of earlier calls. The player's own verdict goes to played_. A failed parse is reported
    // with EXPECT, since ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> play(const std::string& text) {
        const ParsedScript parsed = desktop::parseScript(text, "s.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        desktop::ScriptPlayer player(host_, harness_.director());
        played_ = player.play(parsed.commands);
        return host_.events;
    }

    testing_support::Harness harness_;
    RecordingHost host_;
    bool played_ = false;
};

using Events = std::vector<std::string>;

TEST_F(ScriptPlayerTest, TapPressesAndReleasesAFrameApartAtTheDesignPoint) {
    EXPECT_EQ(play("tap 100 200"), (Events{"began 0 100 200", "frame", "ended 0 100 200", "frame"}));
}

// 0.1 seconds are 3 frames at 30 a second, so each move covers a third of the way: 90 / 3 = 30
// across and 30 / 3 = 10 up. The release follows the last move within the same frame.
TEST_F(ScriptPlayerTest, DragMovesOncePerFrame) {
    EXPECT_EQ(play("drag 0 0 90 30 0.1"),
              (Events{"began 0 0 0", "frame", "moved 0 30 10", "frame", "moved 0 60 20", "frame",
                      "moved 0 90 30", "ended 0 90 30", "frame"}));
}

// Moving finger 1 leaves finger 2 where it was, and they may be lifted in another order than they
// were pressed. Each of these commands takes one frame.
TEST_F(ScriptPlayerTest, FingersStayApart) {
    EXPECT_EQ(play("down 10 10 1\ndown 20 20 2\nmove 15 15 1\nup 20 20 2\nup 15 15 1"),
              (Events{"began 1 10 10", "frame", "began 2 20 20", "frame", "moved 1 15 15", "frame",
                      "ended 2 20 20", "frame", "ended 1 15 15", "frame"}));
}

TEST_F(ScriptPlayerTest, WaitRunsWholeFrames) {
    EXPECT_EQ(play("wait 0.1").size(), 3u);
    EXPECT_EQ(desktop::ScriptPlayer::framesFor(0), 0);
    EXPECT_EQ(desktop::ScriptPlayer::framesFor(1), 30);
    // 0.05 * 30 = 1.5 frames, rounded to 2.
    EXPECT_EQ(desktop::ScriptPlayer::framesFor(0.05f), 2);
}

// Each reading comes before its frame, and only the first of the three is a spike.
TEST_F(ScriptPlayerTest, ShakeFeedsOneReadingPerFrameWithAPositiveSpike) {
    EXPECT_EQ(play("shake"), (Events{"spike", "frame", "reading", "frame", "reading", "frame"}));
}

// These three commands run no frame of their own.
TEST_F(ScriptPlayerTest, LifecycleAndScreenshotsGoToTheHost) {
    EXPECT_EQ(play("background\nforeground\nscreenshot a.png"),
              (Events{"background", "foreground", "screenshot a.png"}));
    EXPECT_TRUE(played_);
}

// A failure does not stop the script: "back" still gets its frame, and play() answers false only
// at the end.
TEST_F(ScriptPlayerTest, AFailedScreenshotIsReportedAndTheRestStillRuns) {
    host_.screenshotsSucceed = false;
    EXPECT_EQ(play("screenshot a.png\nback"), (Events{"screenshot a.png", "frame"}));
    EXPECT_FALSE(played_);
}

struct SpotCase {
    const char* what;
    engine::Size surface;
    bool windowFitting;
    bool sideways;
};

// The mini-game menu and the eggs lay themselves out in the frame's pixels: a script's point of
// the 540 x 960 screen still lands where a click on that spot of the picture lands.
TEST_F(ScriptPlayerTest, ScreenPointsAndPixelsHitTheSameSpotOnScreensOfTheirOwnDesign) {
    const SpotCase cases[] = {
        {"tall phone", {1080, 2400}, false, false},
        {"tablet", {768, 1024}, false, false},
        {"landscape window", {900, 700}, true, false},
        {"sideways game turned in a landscape window", {960, 540}, true, true},
    };
    engine::Director& director = harness_.director();
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets shape, turn, surface and design anew, so nothing carries over from the
        // case before.
        director.setWidestFrameShape(c.windowFitting ? 9.0f / 16 : 0);
        director.setSideways(c.sideways);
        director.setSurfaceSize(c.surface);
        // The rooms' screen: where its point (135, 720) shows in the picture.
        director.setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::NoBorder);
        // Must be worked out before the design changes below, because the conversion uses the
        // design in force at the time.
        const engine::Vec2 spot = director.designToSurface({135, 720});
        // A screen laid out in pixels, as the mini-game menu is.
        director.setDesignResolutionSize(director.frameSize(), engine::ResolutionPolicy::ShowAll);
        // The same spot of the picture, now in the pixel screen's own coordinates: where both taps
        // have to land.
        const engine::Vec2 wanted = director.surfaceToDesign(spot);
        char pixels[64];
        std::snprintf(pixels, sizeof pixels, "tap-px %.3f %.3f", spot.x, spot.y);
        // play() returns all events since the last clear, so each run starts from an empty list.
        host_.events.clear();
        const Events byPoint = play("tap 135 720");
        host_.events.clear();
        const Events byPixel = play(pixels);
        char touched[80];
        std::snprintf(touched, sizeof touched, "began 0 %.0f %.0f", wanted.x, wanted.y);
        // front() on an empty list is undefined, so the test stops here if nothing was touched.
        ASSERT_FALSE(byPoint.empty());
        EXPECT_EQ(byPoint.front(), touched);
        EXPECT_EQ(byPoint, byPixel);
    }
}

}  // namespace

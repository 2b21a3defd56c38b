/*
 * Checks what the desktop tells the game about its surroundings: the language taken from the
 * locale variables, a message box when there is no window, and the density of the screen. The
 * first test calls a plain function; the others build a DesktopPlatform and look at the log or at
 * the density it derives from the director's frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/director/Director.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(LanguageFromLocale, RussianLocalesGiveRuAndEverythingElseEn) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The language part must be exactly "ru" in either case, ended by "_", "@" or the end, so
    // "russian" gives "en". The arguments rank from left to right: "en_GB" in the first beats
    // "ru_RU" in both others.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, "ru", "ru"},
        {nullptr, nullptr, "RU_ru", "ru"},
        {nullptr, nullptr, "ru@latin", "ru"},
        {nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, "de_DE", "en"},
        {nullptr, nullptr, "russian", "en"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"ru_RU.UTF-8", nullptr, "en_US.UTF-8", "ru"},
        {"en_GB", "ru_RU", "ru_RU", "en"},
        {"", "ru_UA", "en_US", "ru"},
        {"", "", "ru_RU", "ru"},
    };
    for (const Case& c : cases) {
        // A null pointer is shown as "-", since a std::string cannot be built from null.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(desktop::languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

TEST(DesktopPlatform, LogsMessageBoxesWithoutAWindow) {
    desktop::DesktopPlatform desktopPlatform("ru");
    engine::setPlatform(&desktopPlatform);
    testing_support::LogCapture log;
    engine::messageBox("The saved game could not be read.", "Tobble");
    // Reset before the assertions: a failed ASSERT returns at once, and the engine must not keep a
    // pointer to this local object.
    engine::setPlatform(nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("message box \"Tobble\": The saved game could not be read."));
}

struct DensityCase {
    engine::Size surface;
    bool windowFitting;
    float dotsPerInch;
};

// Layouts measured in inches keep a phone's proportions: the frame's short side is a phone's
// width, whatever the window or the monitor.
TEST(DesktopPlatform, ReportsTheDensityOfAPhoneWhoseScreenIsTheFrame) {
    // With a widest shape of 9:16, a height of 700 allows 700 * 9 / 16 = 393.75, a frame 394
    // pixels wide, and 394 / 2.6 is about 151.5 dots per inch.
    const DensityCase cases[] = {
        {{540, 960}, false, 540 / 2.6f},
        {{1080, 2400}, false, 1080 / 2.6f},
        // A landscape window shows a phone's frame of its full height.
        {{900, 700}, true, 394 / 2.6f},
        {{1280, 1024}, true, 576 / 2.6f},
    };
    testing_support::Harness harness;
    desktop::DesktopPlatform desktopPlatform("en");
    for (const DensityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface.width << "x" << c.surface.height);
        // Set for every row, because the rows share one director and would otherwise inherit the
        // previous shape.
        harness.director().setWidestFrameShape(c.windowFitting ? 9.0f / 16 : 0);
        harness.director().setSurfaceSize(c.surface);
        EXPECT_NEAR(desktopPlatform.dotsPerInch(), c.dotsPerInch, 0.01);
    }
}

}  // namespace

/*
 * Checks how the desktop code picks a language from three locale strings and what becomes of a
 * message box when there is no window. The first test runs a table of inputs through one function.
 * The second installs a platform as the engine's current one, calls the engine's own message box
 * function and reads the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(LanguageFromLocale, RussianLocalesGiveRuAndEverythingElseEn) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The first value that is neither null nor empty decides: en_GB wins over the two ru_RU after
    // it, while "" passes the choice on.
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
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(desktop::languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

TEST(DesktopPlatform, LogsMessageBoxesWithoutAWindow) {
    desktop::DesktopPlatform desktopPlatform("ru", 96);
    engine::setPlatform(&desktopPlatform);
    testing_support::LogCapture log;
    engine::messageBox("The saved game could not be read.", "Tobble");
    // Cleared before the assertions, because ASSERT_EQ can return early and the platform is a
    // local object.
    engine::setPlatform(nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("message box \"Tobble\": The saved game could not be read."));
}

}  // namespace

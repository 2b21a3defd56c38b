/*
 * Checks how the desktop program's arguments become options, which defaults apply, and what the
 * user is told about a mistake. The tests of parsing go through parse(), which adds the program
 * name and returns the options together with an error text; the last test reads the help text
 * directly. Nothing here starts the game, and the tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/CommandLine.h"

namespace {

// Puts the program name in front, so the tests list only what a user types; parse({}) passes a
// count of 1. The array has no closing null pointer, so the parser must go by the count.
desktop::ParsedOptions parse(std::initializer_list<const char*> arguments) {
    std::vector<const char*> argv{"tobble"};
    argv.insert(argv.end(), arguments);
    return desktop::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ReadsEveryOption) {
    // Mixes the two ways to give a value, "--frames=60" and "--size 1080x1920". A path with a
    // space stays whole, because it is a single argument.
    const desktop::ParsedOptions parsed =
        parse({"--headless", "--size", "1080x1920", "--frames=60", "--script", "a b.txt", "--screenshot",
               "s.png", "--data-dir", "/tmp/d", "--package=/tmp/p", "--lang", "ru", "--seed", "42", "--clock",
               "1800000000"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const desktop::Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.scriptPath, "a b.txt");
    EXPECT_EQ(o.screenshotPath, "s.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.packageDir, "/tmp/p");
    EXPECT_EQ(o.language, "ru");
    // seeded and clocked are separate flags because 0 is itself a valid seed and a valid start
    // time, so the number alone cannot tell whether the option was given.
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 42);
    EXPECT_TRUE(o.clocked);
    EXPECT_EQ(o.clockStart, 1800000000);
}

TEST(CommandLine, DefaultsToTheWindowAtTheDesignSize) {
    const desktop::ParsedOptions parsed = parse({});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_EQ(parsed.options.width, 540);
    EXPECT_EQ(parsed.options.height, 960);
    // -1 means that no count was given; 0 could not, as --frames accepts it.
    EXPECT_EQ(parsed.options.frames, -1);
    EXPECT_EQ(parsed.options.language, "");
    EXPECT_FALSE(parsed.options.seeded);
    EXPECT_FALSE(parsed.options.clocked);
    EXPECT_TRUE(parse({"--headless", "--script", "s.txt"}).ok());
    // --frames without --headless is an error in the table further down. Here only the help flag
    // is looked at, not ok().
    EXPECT_TRUE(parse({"--help", "--frames", "3"}).options.help);
    EXPECT_TRUE(parse({"--version"}).options.version);
    // A window fits like a window, a headless run like a phone, unless --fit says otherwise.
    EXPECT_EQ(parsed.options.fit, desktop::Fit::Window);
    EXPECT_EQ(parse({"--headless", "--frames", "1"}).options.fit, desktop::Fit::Phone);
    EXPECT_EQ(parse({"--headless", "--frames", "1", "--fit", "window"}).options.fit, desktop::Fit::Window);
    EXPECT_EQ(parse({"--fit=phone"}).options.fit, desktop::Fit::Phone);
}

TEST(CommandLine, ExplainsWhatIsWrong) {
    struct Case {
        // The table's rows are initialised in place, which keeps the arrays behind these lists
        // alive as long as the table. A list copied out to something that lives longer would
        // dangle.
        std::initializer_list<const char*> arguments;
        // Only a part of the message has to match, so some rows give just its beginning.
        const char* error;
    };
    // Several rows sit just outside a limit: 10000001 frames is one too many, a width of 0 is
    // below 1, and a height of 9000 is above 8192.
    const Case cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--headless"}, "--headless needs --frames N or --script FILE to know how long to run"},
        {{"--frames", "10"}, "--frames, --script and --screenshot work only with --headless"},
        {{"--screenshot", "a.png"}, "--frames, --script and --screenshot work only with --headless"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "-1"}, "--frames wants a whole number from 0 to 10000000, not \"-1\""},
        {{"--headless", "--frames", "ten"}, "--frames wants a whole number from 0 to 10000000, not \"ten\""},
        {{"--headless", "--frames", "10000001"}, "--frames wants a whole number"},
        {{"--size", "540"}, "--size wants WIDTHxHEIGHT in pixels, each 1 to 8192, not \"540\""},
        {{"--size", "0x960"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "540x9000"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "540x960x2"}, "--size wants WIDTHxHEIGHT"},
        {{"--lang", "de"}, "--lang wants en or ru, not \"de\""},
        {{"--fit", "stretch"}, "--fit wants phone or window, not \"stretch\""},
        {{"--seed", "-3"}, "--seed wants a whole number from 0, not \"-3\""},
        {{"--seed", "x"}, "--seed wants a whole number from 0, not \"x\""},
        {{"--headless", "--frames", "1", "--clock", "-1"},
         "--clock wants whole seconds since 1970, not \"-1\""},
        {{"--headless", "--frames", "1", "--clock", "noon"},
         "--clock wants whole seconds since 1970, not \"noon\""},
        {{"--clock", "1800000000"}, "--clock works only with --headless"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--headless=yes", "--frames", "1"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        const desktop::ParsedOptions parsed = parse(c.arguments);
        SCOPED_TRACE(c.error);
        // An empty error fails here too, so a wrongly accepted command line is noticed. EXPECT
        // lets the remaining rows run, and the trace names the row that failed.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// The list is kept by hand: a new flag or script command is checked here only once its words are
// added. They may stand anywhere in the help text.
TEST(CommandLine, HelpExplainsEveryFlagAndScriptCommand) {
    const std::string help = desktop::helpText("tobble");
    for (const char* word : {"--headless",
                             "--size",
                             "--frames",
                             "--script",
                             "--screenshot",
                             "--data-dir",
                             "--package",
                             "--lang",
                             "--seed",
                             "--clock",
                             "--help",
                             "tap X Y",
                             "drag X1 Y1 X2 Y2 SECONDS",
                             "down X Y [FINGER]",
                             "move X Y",
                             "up X Y",
                             "wait SECONDS",
                             "back",
                             "shake",
                             "background",
                             "foreground",
                             "screenshot FILE",
                             "F11",
                             "F12",
                             "Esc"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace

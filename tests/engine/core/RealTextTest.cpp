/*
 * Holds the engine's portable number writer and reader against std::to_chars and std::from_chars,
 * so nearly all expected results are worked out by the standard library as the test runs. The
 * writer is compared by its text. The reader is compared by where it stopped, which error it gave
 * and what value it left behind.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/RealText.h"

namespace {

// The portable forms (the browser's build uses them) must write and read as the standard library
// does here, or a saved game would read back differently in the browser.
TEST(RealText, PortableWritingMatchesTheStandardsShortestForm) {
    // Several values sit where the shorter notation changes: 100000 becomes 1e+05 (5 characters
    // against 6), while 120000 stays as it is because 1.2e+05 is longer. On a tie the plain form
    // wins, as for 0.00012 against 1.2e-04.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              100.0,
                              0.1,
                              -0.75,
                              1e20,
                              1e21,
                              123456789.0,
                              1234567890123456789.0,
                              1.5e-7,
                              0.001,
                              0.0001,
                              1e-5,
                              2.5e-300,
                              5e-324,
                              3.141592653589793,
                              1.0 / 3,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              99.99999999999999,
                              100000.0,
                              1e15,
                              1e16,
                              1e17,
                              120000.0,
                              0.00012};
    for (const double number : doubles) {
        char text[64];
        // to_chars writes no terminating zero, so the returned end pointer marks the length.
        const std::string standard(text, std::to_chars(text, text + sizeof text, number).ptr);
        EXPECT_EQ(engine::portable::shortestRealText(number), standard) << standard;
    }
    // Floats need digits of their own: 0.1f widened to double would be written as
    // 0.10000000149011612 instead of 0.1.
    const float floats[] = {0.1f, 10.0f, 0.75f, 1e-8f, 3.4e38f, 16777216.0f, 1.17549435e-38f, 2.5f, 100.0f};
    for (const float number : floats) {
        char text[64];
        const std::string standard(text, std::to_chars(text, text + sizeof text, number).ptr);
        EXPECT_EQ(engine::portable::shortestRealText(number), standard) << standard;
    }
    EXPECT_EQ(engine::portable::shortestRealText(std::nan("")), "nan");
}

TEST(RealText, PortableReadingMatchesTheStandardsEndErrorAndValue) {
    // Partly readable texts matter as much as valid ones: "1e" reads as 1 and stops before the e,
    // "0x10" reads as 0 and stops at the x. A leading plus or space is an error in from_chars,
    // unlike in strtod.
    const std::string texts[] = {"0",      "-0",     "12.5", "1e3",     "1E+3",     ".5",  "5.",     "-.5e-2",
                                 "1e",     "1e+",    "inf",  "-INF",    "infinity", "nan", "nan(1)", "1.5x",
                                 "+1",     " 1",     "",     "-",       ".",        "e5",  "1e400",  "-1e400",
                                 "1e-400", "5e-324", "0x10", "100.000", "12e-2z"};
    for (const std::string& text : texts) {
        // Both start from a value that none of the texts spells, so a reader that writes a result
        // despite an error shows up in the comparison below.
        double standard = -7, portable = -7;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto actual = engine::portable::readReal(text.data(), text.data() + text.size(), portable);
        EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
        EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
        // NaN is unequal even to itself, so it can't go through EXPECT_EQ.
        if (std::isnan(standard)) {
            EXPECT_TRUE(std::isnan(portable)) << text;
        } else {
            EXPECT_EQ(portable, standard) << '"' << text << '"';
        }
    }
}

}  // namespace

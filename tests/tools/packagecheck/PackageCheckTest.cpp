/*
 * Tests the checker that gathers the file paths named by game sources, patterns and package data
 * and compares them with the files a package holds. The first tests take its parts alone, on text
 * in memory: the shape of a path, the scan for string literals and the expansion of patterns. The
 * PackageCheck fixture then builds a small complete game on disk, and most of its tests remove or
 * add files before they call check(), which reads the tree as it stands at that moment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tools/packagecheck/PackageCheck.h"
#include "tools/packagecheck/SourceScanner.h"

namespace {

namespace fs = std::filesystem;
using packagecheck::NamedPath;

TEST(PackagePathShape, TellsPackagePathsFromOtherText) {
    // Spaces, brackets and a percent sign are fine inside a path, but a printf field such as %d is
    // not, because the real name is known only at run time. A slash or a file ending is what sets
    // a path apart from a plain identifier like a_position. Absolute paths, web addresses and
    // paths that climb with ".." lie outside the package.
    const std::pair<const char*, bool> cases[] = {
        {"hud/PictFun.png", true},
        {"character/Character50%_240x239.png", true},
        {"sound/tap sound1.1(bubble).mp3", true},
        {"PictPlus55%.png", true},
        {"PerevorotNaRuki.mp3", true},
        {"sound/", true},
        {"hud/indicator/indicator", true},
        {"%d.png", false},
        {"hud/indicator/indicator%d.png", false},
        {"$ %2.2f", false},
        {"/usr/share/a.png", false},
        {"http://example.com/a.png", false},
        {"../a.png", false},
        {"(Ljava/lang/String;)V", false},
        {"a_position", false},
        {"FUN_INDICATOR_DOUBLE", false},
        {"", false},
        {" a.png", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(packagecheck::looksLikePackagePath(text), expected) << text;
}

TEST(SourceScanner, FindsLiteralsWithTheirLinesAndSkipsCommentsAndDirectives) {
    const std::string source =
        "#include \"engine/core/Log.h\"\n"
        "// \"commented/out.png\"\n"
        "/* \"block/comment.png\"\n  still comment */ auto a = \"hud/ButFoto.png\";\n"
        "char q = '\"'; int n = 1'000; auto b = \"sound/\" + std::string(\"Coin-2.mp3\");\n"
        "auto raw = R\"(raw/text.png)\"; auto e = \"say \\\"hi\\\"\";\n"
        "auto last = \"fonts/level.fnt\";\n";
    const std::vector<NamedPath> found = packagecheck::scanCppSource(source, "x.cpp");
    std::vector<std::string> seen;
    // Joining path and place lets one comparison check the text, the line and the order found.
    for (const NamedPath& named : found) seen.push_back(named.path + "@" + named.where);
    EXPECT_EQ(seen, (std::vector<std::string>{"hud/ButFoto.png@x.cpp:4", "sound/@x.cpp:5",
                                              "Coin-2.mp3@x.cpp:5", "fonts/level.fnt@x.cpp:7"}));
}

TEST(Patterns, ExpandRangesAndChoicesAndRejectUnknownLines) {
    // Both ends of a range belong to it. With two groups the left one changes slowest, so x is
    // used with 8 and 9 before y begins.
    EXPECT_EQ(packagecheck::expandPattern("a{1..3}.png"),
              (std::vector<std::string>{"a1.png", "a2.png", "a3.png"}));
    EXPECT_EQ(packagecheck::expandPattern("{x,y}/{8..9}"),
              (std::vector<std::string>{"x/8", "x/9", "y/8", "y/9"}));
    EXPECT_EQ(packagecheck::expandPattern("plain.png"), std::vector<std::string>{"plain.png"});

    const auto patterns =
        packagecheck::parsePatterns("# note\nrequire i{1..2}.png\n\nignore *.dat\n", "p.txt");
    ASSERT_TRUE(patterns);
    ASSERT_EQ(patterns->required.size(), 2u);
    EXPECT_EQ(patterns->required[1].path, "i2.png");
    // Comment lines count towards the line number, and a path made by expansion keeps the place of
    // the line it came from.
    EXPECT_EQ(patterns->required[1].where, "p.txt:2");
    EXPECT_EQ(patterns->ignored, std::vector<std::string>{"*.dat"});
    // An unknown word, a "require" without a path and a brace left open each reject the whole
    // text, with a message that gives the line.
    for (const char* bad : {"need a.png\n", "require\n", "require a{1..2.png\n"}) {
        testing_support::LogCapture log;
        EXPECT_FALSE(packagecheck::parsePatterns(bad, "p.txt")) << bad;
        EXPECT_TRUE(log.contains("p.txt:1")) << bad;
    }
}

// A small game tree and package, written fresh for each test.
class PackageCheck : public ::testing::Test {
protected:
    // Sets root_ first because write() puts its files below it, and clears the folder before
    // filling it. The package is complete at the end, so a test has to account only for what it
    // changes itself.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("packagecheck-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        write("game/Room.cpp",
              "#include \"game/Room.h\"\n"
              "void f() {\n"
              "    load(\"hud/ButFoto.png\");\n"
              "    play(std::string(\"sound/\") + \"YouCrazy.mp3\");\n"
              "    save(\"settings.plist\");\n"
              "    font(\"fonts/level.fnt\");\n"
              "    pet(\"character/Pet.pup\");\n"
              "    goods(\"shop/Goods.plist\");\n"
              "}\n");
        // The pictures and sounds are empty: the check passes on their presence and doesn't look
        // inside them.
        write("package/hud/ButFoto.png", "");
        write("package/hud/indicator/indicator1.png", "");
        write("package/hud/indicator/indicator2.png", "");
        write("package/sound/YouCrazy.mp3", "");
        // The font has the one character 65, a capital A, which the test of missing characters
        // builds on.
        write("package/fonts/level.fnt",
              "info face=\"x\"\npage id=0 file=\"level.png\"\nchars count=1\nchar id=65 x=0\n");
        write("package/fonts/level.png", "");
        write("package/shop/Goods.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Picture</key>"
              "<string>shop/Apple.png</string><key>Name</key><string>Apple</string></dict></plist>");
        write("package/shop/Apple.png", "");
        write("package/character/Pet.pup", puppetNaming({"Body_10x10.png"}));
        write("package/character/Body_10x10.png", "");
        write("package/sound/Unheard.mp3", "");
        // The ignore line is needed because the code names settings.plist and the package has no
        // such file. The source name "p" turns up again in the reported place "p:1".
        patterns_ = *packagecheck::parsePatterns(
            "require hud/indicator/indicator{1..2}.png\nignore settings.plist\n", "p");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Makes the parent folders as needed. The stream is a temporary that closes at the end of its
    // statement, so the content is on disk before a check reads it.
    void write(const std::string& path, const std::string& content) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << content;
    }
    packagecheck::CheckReport check() {
        return packagecheck::checkPackage((root_ / "package").string(), {(root_ / "game").string()},
                                          patterns_);
    }
    // Builds the smallest puppet file that names pictures: a fixed start, a picture count, then
    // for each picture the length of its name, the name and 24 zero bytes. "Body_10x10.png" is
    // stored with the length bytes 14 and 0. Counts and lengths fill only the low one of their two
    // bytes, so they must stay below 256.
    static std::string puppetNaming(const std::vector<std::string>& pictures) {
        std::string bytes = "PUP.";
        // The explicit length of 4 is needed: without it the string would end at the first zero
        // byte and hold one byte.
        bytes += std::string("\x01\x00\x00\x00", 4) + '\x1e' + std::string(16, '\0');
        bytes += static_cast<char>(pictures.size()) + std::string(1, '\0');
        for (const std::string& name : pictures) {
            bytes += static_cast<char>(name.size()) + std::string(1, '\0') + name + std::string(24, '\0');
        }
        return bytes + std::string(2, '\0');  // no frames
    }
    // Sorts the paths so that tests don't depend on the order of the report. Capitals sort before
    // small letters, which puts YouCrazy.mp3 first.
    static std::vector<std::string> missingPaths(const packagecheck::CheckReport& report) {
        std::vector<std::string> out;
        for (const NamedPath& named : report.missing) out.push_back(named.path);
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path root_;
    packagecheck::Patterns patterns_;
};

TEST_F(PackageCheck, CompletePackagePassesAndListsWhatNothingNames) {
    const packagecheck::CheckReport report = check();
    EXPECT_TRUE(report.passed()) << (report.missing.empty() ? "" : report.missing[0].path);
    // The split sound name and the pictures required by a pattern count as used, so only the file
    // that nothing names is left.
    EXPECT_EQ(report.unused, std::vector<std::string>{"sound/Unheard.mp3"});
    EXPECT_TRUE(report.problems.empty());
}

TEST_F(PackageCheck, ReportsEachMissingPathWithWhereItIsNamed) {
    fs::remove(root_ / "package/hud/ButFoto.png");               // named by the code
    fs::remove(root_ / "package/sound/YouCrazy.mp3");            // a bare name joined at run time
    fs::remove(root_ / "package/hud/indicator/indicator2.png");  // required by a pattern
    fs::remove(root_ / "package/shop/Apple.png");                // named by a property list
    fs::remove(root_ / "package/fonts/level.png");               // a font's page
    fs::remove(root_ / "package/character/Body_10x10.png");      // a puppet's picture
    const packagecheck::CheckReport report = check();
    EXPECT_FALSE(report.passed());
    EXPECT_EQ(
        missingPaths(report),
        (std::vector<std::string>{"YouCrazy.mp3", "character/Body_10x10.png", "fonts/level.png",
                                  "hud/ButFoto.png", "hud/indicator/indicator2.png", "shop/Apple.png"}));
    // Gives an empty string for a path not reported, so the comparison fails with a readable
    // message.
    const auto where = [&](const std::string& path) {
        for (const NamedPath& named : report.missing) {
            if (named.path == path) return named.where;
        }
        return std::string();
    };
    EXPECT_EQ(where("hud/ButFoto.png"), "game/Room.cpp:3");
    EXPECT_EQ(where("shop/Apple.png"), "package:shop/Goods.plist");
    EXPECT_EQ(where("hud/indicator/indicator2.png"), "p:1");
}

TEST_F(PackageCheck, FolderPrefixMustStartSomePackagePath) {
    fs::remove_all(root_ / "package/sound");
    const packagecheck::CheckReport report = check();
    // The prefix is reported as well as the bare name, because no file is left whose path starts
    // with "sound/".
    EXPECT_EQ(missingPaths(report), (std::vector<std::string>{"YouCrazy.mp3", "sound/"}));
}

TEST_F(PackageCheck, UnreadableDataFailsTheCheck) {
    // Both files are cut short, one as a property list and one as JSON. No named path is missing
    // here, so the two problems alone must make the check fail.
    write("package/shop/Broken.plist", "<plist><dict>");
    write("package/layout.json", "{\"a\": ");
    const packagecheck::CheckReport report = check();
    EXPECT_FALSE(report.passed());
    EXPECT_EQ(report.problems.size(), 2u);
}

TEST_F(PackageCheck, WarnsAboutTextCharactersAFontLacks) {
    EXPECT_TRUE(check().warnings.empty());  // no localisation yet: nothing to compare
    write(
        "package/localization/ru_RU.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>AЖ</string></dict></plist>");
    const packagecheck::CheckReport report = check();
    // The text holds A and Ж, and the font has A, so one warning about Ж is expected. A warning
    // doesn't fail the check, as the last line shows.
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("fonts/level.fnt"), std::string::npos);
    EXPECT_NE(report.warnings[0].find("Ж"), std::string::npos);
    EXPECT_TRUE(report.passed());
}

}  // namespace

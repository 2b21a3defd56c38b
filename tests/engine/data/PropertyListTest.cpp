/*
 * Checks the property list reader and writer against each other and against malformed text. Good
 * input has to keep its values and order through a write and a read; broken input gives an empty
 * value and one warning that names the source; a number out of range is brought to the nearest one
 * that fits and leaves its neighbours alone. Small documents are built in memory by wrap, others
 * pass through files in a TempFolder.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "tests/engine/data/TestFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;
namespace plist = engine::plist;

// The body goes in unescaped, so a test can pass broken markup. No DOCTYPE is added; the reader
// does not need one.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PropertyList, ReadsEveryElementInFileOrder) {
    Dictionary* root = plist::dictionaryFromFile(TOBBLE_TEST_FIXTURES "/every_element.plist");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->keys(), (std::vector<std::string>{"zebra", "apple", "real", "yes", "no", "spaces",
                                                      "empty", "cdata", "when", "blob", "nested"}));
    EXPECT_EQ(root->stringForKey("zebra"), "Привет, <мир> & \"друзья\"");
    EXPECT_TRUE(*root->find("apple") == Value(-42));
    EXPECT_TRUE(*root->find("real") == Value(25.0));
    EXPECT_TRUE(*root->find("yes") == Value(true));
    EXPECT_TRUE(*root->find("no") == Value(false));
    EXPECT_EQ(root->stringForKey("spaces"), "  ");
    EXPECT_TRUE(*root->find("empty") == Value(""));
    EXPECT_EQ(root->stringForKey("cdata"), "<raw> & tail");
    EXPECT_EQ(root->stringForKey("when"), "2024-01-02T03:04:05Z");
    EXPECT_EQ(root->stringForKey("blob"), "AAECAw==");
    Array* nested = root->arrayForKey("nested");
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->size(), 3u);
    EXPECT_TRUE(nested->at(0).isDictionary());
    EXPECT_TRUE(nested->at(1).isArray());
    EXPECT_EQ(nested->at(2).asInt(), 7);
}

TEST(PropertyList, WriteThenReadGivesTheSameValuesInTheSameOrder) {
    TempFolder folder;
    Dictionary* root = Dictionary::create();
    root->set("Имя", "Тоббл <\"друг\"> & 'кот'");
    root->set("z-first", 1);
    root->set("a-second", -0.125);
    root->set("flags", true);
    // An XML reader turns a bare carriage return into a line feed, and \x01 is not a legal XML 1.0
    // character, so neither survives if written as it is.
    root->set("control", "line\nbreak\ttab\rreturn\x01");
    root->set("blank", "   ");
    Array* items = Array::create();
    items->push(Dictionary::create());
    items->push(Array::create());
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold; a detour
    // through double would end in 992.
    items->push(int64_t{9007199254740993});
    items->push(0.1);
    items->push(false);
    root->set("items", items);
    Dictionary* nested = Dictionary::create();
    // Text that spells a boolean has to come back as text.
    nested->set("IsLocked", "false");
    root->set("item", nested);

    std::string path = folder.file("out.plist");
    ASSERT_TRUE(plist::writeToFile(root, path));
    std::string text = readText(path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC", 0), 0u);
    EXPECT_NE(text.find("&lt;"), std::string::npos);

    Dictionary* back = plist::dictionaryFromFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == *root) << text;
}

TEST(PropertyList, EmptyValuesAreLeftOutWhenWriting) {
    Dictionary* root = Dictionary::create();
    root->set("gone", Value());
    root->set("kept", "x");
    Array* list = Array::create();
    // An empty value in an array is dropped without a placeholder, so the array itself comes back
    // with no elements.
    list->push(Value());
    root->set("list", list);

    Value back = plist::parse(*plist::serialize(root), "written");
    ASSERT_TRUE(back.isDictionary());
    EXPECT_EQ(back.asDictionary()->keys(), (std::vector<std::string>{"kept", "list"}));
    EXPECT_TRUE(back.asDictionary()->arrayForKey("list")->empty());

    testing_support::LogCapture log;
    // At the top there is nothing to leave the value out of, so no document is made and one
    // problem is logged.
    EXPECT_FALSE(plist::serialize(Value()));
    EXPECT_EQ(log.problemCount(), 1u);
}

TEST(PropertyList, BrokenInputGivesNothingAndOneWarningNamingTheSource) {
    std::string good = wrap("<dict><key>a</key><string>b</string></dict>");
    std::string deepArrays;
    // Nesting of 50000 levels would use up the stack in a reader that recursed without a limit;
    // here it must be refused like other broken text.
    for (int i = 0; i < 50000; ++i) deepArrays += "<array>";
    for (int i = 0; i < 50000; ++i) deepArrays += "</array>";

    // In turn: text cut short, nothing or no XML, no plist around the dictionary, an empty plist,
    // keys and values that do not pair up, loose text, malformed numbers, an unknown element,
    // markup in a string, two roots and the deep nesting.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 3),
        "",
        "\x89PNG garbage \x01\x02",
        "<dict><key>a</key><string>b</string></dict>",
        wrap(""),
        wrap("<dict><key>a</key></dict>"),
        wrap("<dict><string>b</string></dict>"),
        wrap("<dict><key>a</key><key>b</key><true/></dict>"),
        wrap("<dict>loose<key>a</key><true/></dict>"),
        wrap("<integer>12x</integer>"),
        wrap("<real>abc</real>"),
        wrap("<float>1</float>"),
        wrap("<string><b/></string>"),
        wrap("<true/><false/>"),
        wrap(deepArrays),
    };
    for (const std::string& text : cases) {
        // Shortened because the nested case is over 750000 characters long.
        SCOPED_TRACE(text.substr(0, 80));
        testing_support::LogCapture log;
        EXPECT_TRUE(plist::parse(text, "broken.plist").isEmpty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("broken.plist"));
    }
}

TEST(PropertyList, ANumberOutOfRangeReadsAsTheNearestOneWithAWarningAndSparesTheRest) {
    const double maxReal = std::numeric_limits<double>::max();
    const std::int64_t maxInteger = std::numeric_limits<std::int64_t>::max();
    const std::int64_t minInteger = std::numeric_limits<std::int64_t>::min();
    // A 64-bit integer ends at 19 digits and a double near 1.8e308, so the larger numbers go to
    // the limit with their sign. 1e-400 is below the smallest double, near 4.9e-324, and goes to
    // zero.
    const std::pair<std::string, Value> cases[] = {
        {"<integer>12345678901234567890123</integer>", Value(maxInteger)},
        {"<integer>+99999999999999999999</integer>", Value(maxInteger)},
        {"<integer>-12345678901234567890123</integer>", Value(minInteger)},
        {"<real>1e400</real>", Value(maxReal)},
        {"<real>-2.5E+999</real>", Value(-maxReal)},
        {"<real>1e-400</real>", Value(0.0)},
        {"<real>-0.00001e-999</real>", Value(-0.0)},
    };
    for (const auto& [element, expected] : cases) {
        SCOPED_TRACE(element);
        testing_support::LogCapture log;
        // The number stands between two other keys, so a reader that gave up at it would lose the
        // last one.
        const Value value = plist::parse(
            wrap("<dict><key>before</key><true/><key>number</key>" + element + "<key>after</key><string>x</string></dict>"),
            "saved.plist");
        Dictionary* dictionary = value.asDictionary();
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(dictionary->size(), 3u);
        EXPECT_EQ(*dictionary->find("number"), expected);
        EXPECT_EQ(dictionary->find("after")->asString(), "x");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("saved.plist"));
        EXPECT_TRUE(log.contains("out of range"));
        // What is written back reads again without a warning.
        testing_support::LogCapture again;
        // The limits have to be written with enough digits: the largest double rounded to 1.8e308
        // would be out of range again.
        EXPECT_EQ(plist::parse(*plist::serialize(value), "again.plist"), value);
        EXPECT_TRUE(again.lines().empty());
    }
}

TEST(PropertyList, FileWithTheWrongRootOrNoFileGivesNull) {
    TempFolder folder;
    std::string arrayFile = folder.file("array.plist");
    ASSERT_TRUE(plist::writeToFile(Array::create(), arrayFile));
    {
        testing_support::LogCapture log;
        EXPECT_EQ(plist::dictionaryFromFile(arrayFile), nullptr);
        EXPECT_EQ(log.problemCount(), 1u);
        // The same file opens as an array, so it was the root type that was refused and not the
        // text.
        EXPECT_NE(plist::arrayFromFile(arrayFile), nullptr);
    }
    testing_support::LogCapture log;
    EXPECT_EQ(plist::dictionaryFromFile(folder.file("missing.plist")), nullptr);
    EXPECT_EQ(log.problemCount(), 0u);  // probing for a saved copy that does not exist is normal
}

TEST(PropertyList, AFileThatGivesNothingSaysWhy) {
    TempFolder folder;
    ASSERT_TRUE(plist::writeToFile(Array::create(), folder.file("array.plist")));
    // The XML line, its line break and the opening plist tag take 38, 1 and 21 characters, so the
    // text ends just before the dictionary.
    writeText(folder.file("cut.plist"), wrap("<dict><key>a</key>").substr(0, 60));
    std::filesystem::create_directory(folder.file("folder.plist"));
    const std::pair<std::string, std::string> fileToProblem[] = {
        {"missing.plist", std::string(plist::kMissingFile)},
        {"folder.plist", "a folder stands in its place"},
        {"array.plist", "it holds no dictionary"},
        {"cut.plist", "at byte"},
    };
    for (const auto& [name, problem] : fileToProblem) {
        std::string why;
        EXPECT_EQ(plist::dictionaryFromFile(folder.file(name), &why), nullptr);
        EXPECT_NE(why.find(problem), std::string::npos) << name << ": " << why;
    }
}

}  // namespace

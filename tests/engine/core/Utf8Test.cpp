/*
 * Checks the UTF-8 reader against a table of single characters, good and malformed, and then the
 * decoder for whole strings on a mix of both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Utf8.h"

namespace {

// An empty code marks malformed bytes; length is then how many of them to skip before reading on.
struct CharacterCase {
    const char* what;
    std::string bytes;
    std::optional<char32_t> code;
    std::size_t length;
};

// The one reader of UTF-8: labels, the font baker and the phone's Java strings all use it.
TEST(Utf8, ReadsEachCharacterAndTakesBadBytesWithoutTheNextCharacter) {
    // A sequence broken by a new character ends before it: E2 82 followed by "a" takes 2 bytes, so
    // the "a" is still read. Overlong forms, surrogates and values past the last code point are
    // taken whole.
    const CharacterCase cases[] = {
        {"ASCII", "a", U'a', 1},
        {"Cyrillic", "\xD0\x96", U'Ж', 2},
        {"euro sign", "\xE2\x82\xAC", U'€', 3},
        {"beyond the first plane", "\xF0\x9F\x98\x80", U'😀', 4},
        {"the last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"stray continuation byte",
         "\x80"
         "a",
         std::nullopt, 1},
        {"no lead at all",
         "\xFF"
         "a",
         std::nullopt, 1},
        {"cut short by a new character",
         "\xE2\x82"
         "a",
         std::nullopt, 2},
        {"cut short by the end", "\xF0\x9F\x98", std::nullopt, 3},
        {"overlong slash", "\xC0\xAF", std::nullopt, 2},
        {"overlong three bytes", "\xE0\x80\xAF", std::nullopt, 3},
        {"surrogate", "\xED\xA0\x80", std::nullopt, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 4},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Utf8Character character = engine::readUtf8Character(c.bytes);
        EXPECT_EQ(character.code, c.code);
        EXPECT_EQ(character.length, c.length);
    }
    // Bad bytes vanish without a replacement sign. The literal is split because \x82a would be
    // read as one hex escape.
    EXPECT_EQ(engine::decodeUtf8("\xE2\x82"
                                 "a\x80\xD0\x96\xF0\x9F\x98"),
              U"aЖ");
}

}  // namespace

/*
 * Checks the conversion from UTF-8 to the UTF-16 of Java strings, where malformed input gives
 * U+FFFD and never stops the conversion.
 */
#include <gtest/gtest.h>

#include "platform/jni/JavaText.h"

namespace {

TEST(JavaText, Utf8BecomesTheUtf16OfJavaStrings) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The zero-byte case passes its length of 3, since a plain literal would end at the zero. A
    // broken sequence gives one U+FFFD for all its bytes: E2 82 is cut short by D0, which is not
    // swallowed but starts the next character.
    const Case cases[] = {
        {"ascii", "EnterInPhoto", u"EnterInPhoto"},
        {"empty", "", u""},
        {"cyrillic", "Мой рекорд", u"Мой рекорд"},
        {"beyond the first plane", "\xF0\x9F\x8E\x89!", u"\U0001F389!"},
        {"a zero byte kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut short", "a\xD0", u"a\uFFFD"},
        {"a lead byte followed by another",
         "\xE2\x82"
         "\xD0\x9C",
         u"\uFFFD\u041C"},
        {"an overlong form", "\xC0\xAF", u"\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"a byte that starts nothing", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phone::javaTextFromUtf8(c.utf8), c.utf16) << c.name;
    }
}

}  // namespace

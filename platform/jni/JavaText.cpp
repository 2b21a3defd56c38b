/*
 * Reads UTF-8 one character at a time and appends one UTF-16 unit for each, or a surrogate pair
 * from U+10000 up.
 */
#include "platform/jni/JavaText.h"

#include "engine/core/Utf8.h"

namespace phone {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

std::u16string javaTextFromUtf8(std::string_view utf8) {
    std::u16string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const engine::Utf8Character character = engine::readUtf8Character(utf8);
        utf8.remove_prefix(character.length);
        if (!character.code) {
            text += kReplacement;
        } else if (char32_t code = *character.code; code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            code -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (code >> 10));
            text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
    }
    return text;
}

}  // namespace phone

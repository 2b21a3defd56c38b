/*
 * Decodes one UTF-8 sequence per turn of the loop, checks it, and appends one UTF-16 unit, a
 * surrogate pair or a replacement character.
 */
#include "platform/jni/JavaText.h"

namespace phone {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u16string javaTextFromUtf8(std::string_view utf8) {
    std::u16string text;
    text.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t length = 0;
        char32_t code = 0, smallest = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        }
        // Stops at the first byte that does not continue the sequence, so that byte starts the
        // next turn: E2 82 41 gives one U+FFFD, then "A".
        std::size_t taken = 1;
        while (length > 1 && taken < length && at + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[at + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + taken]) & 0x3F);
            ++taken;
        }
        // Besides cut sequences this refuses overlong forms, such as C0 80 (code 0, below 0x80),
        // and lone surrogates.
        const bool valid = length != 0 && taken == length && code >= smallest && code <= 0x10FFFF &&
                           (code < 0xD800 || code > 0xDFFF);
        at += length == 0 ? 1 : taken;
        if (!valid) {
            text += kReplacement;
        } else if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here: its upper bits 0x3D make D83D, its lower ten 0x200 make
            // DE00.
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

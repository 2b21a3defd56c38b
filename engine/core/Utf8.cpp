/*
 * Decodes UTF-8 one character at a time; decodeUtf8 repeats readUtf8Character and drops what has
 * no code.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Character readUtf8Character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return {std::nullopt, 1};  // a continuation byte or no lead at all
    }
    std::size_t taken = 1;
    // Stops at the first byte that does not continue the character, so after a cut-off E2 82 the
    // next 'A' is still read by itself.
    while (taken < length && taken < text.size() && isContinuation(static_cast<unsigned char>(text[taken]))) {
        // Each byte adds six bits: C3 A9 starts at 3 and becomes 0xE9.
        code = (code << 6) | (static_cast<unsigned char>(text[taken]) & 0x3F);
        ++taken;
    }
    // `smallest` rejects overlong forms: C0 80 decodes to 0, below 0x80.
    const bool valid =
        taken == length && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return {valid ? std::optional<char32_t>(code) : std::nullopt, taken};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Enough room, since each character takes at least one byte.
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character character = readUtf8Character(text);
        if (character.code) out.push_back(*character.code);
        text.remove_prefix(character.length);
    }
    return out;
}

}  // namespace engine

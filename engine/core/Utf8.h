#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One character read from the start of UTF-8 text.
struct Utf8Character {
    // None when the bytes are no character: a stray or cut-off byte, an overlong form, a surrogate
    // or a value past U+10FFFF.
    std::optional<char32_t> code;
    // The bytes it takes, at least 1: a whole character, or the bad bytes that belong together
    // (a lead byte and the continuation bytes after it), so the next character is never swallowed.
    std::size_t length = 1;
};

// The character at the start of `text`, which must not be empty.
Utf8Character readUtf8Character(std::string_view text);

// The characters of the text, bad bytes left out.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine

/*
 * Turns set names and UTF-8 text into lists of code points for the baker, and code points back
 * into UTF-8. Text is read one character or numeric reference at a time, filtered to printable
 * codes, then sorted with duplicates removed. That ascending order is what merging two lists
 * depends on.
 */
#include "tools/fontbake/CharacterSet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "engine/core/Utf8.h"

namespace fontbake {
namespace {

std::vector<char32_t> range(char32_t first, char32_t last) {
    std::vector<char32_t> out;
    for (char32_t c = first; c <= last; ++c) out.push_back(c);
    return out;
}

bool isPrintable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;  // C0 and C1 controls
    // Surrogates are halves of UTF-16 pairs, not characters, but a numeric reference could still
    // name one.
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c == 0xFEFF) return false;  // byte order mark
    return c <= 0x10FFFF;
}

void sortUnique(std::vector<char32_t>& codes) {
    std::sort(codes.begin(), codes.end());
    // std::unique drops only neighbouring repeats, hence the sort first.
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
}

// "&#1025;" or "&#x401;" at `pos`.
bool decodeReference(const std::string& text, std::size_t& pos, char32_t& out) {
    if (text.compare(pos, 2, "&#") != 0) return false;
    const std::size_t end = text.find(';', pos);
    // Without a nearby ';' the '&' is ordinary text. In "&#x401;" the distance is 6.
    if (end == std::string::npos || end - pos > 12) return false;
    const bool hex = pos + 2 < end && (text[pos + 2] == 'x' || text[pos + 2] == 'X');
    const std::string digits = text.substr(pos + (hex ? 3 : 2), end - pos - (hex ? 3 : 2));
    if (digits.empty()) return false;
    char* stop = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
    if (*stop != '\0' || value > 0x10FFFF) return false;
    out = static_cast<char32_t>(value);
    // The position moves only on success, so after a refusal the caller reads the '&' as a plain
    // character.
    pos = end + 1;
    return true;
}

}  // namespace

std::optional<std::vector<char32_t>> namedCharacters(const std::string& name) {
    if (name == "ascii") return range(0x20, 0x7E);
    if (name == "latin1") return range(0xA0, 0xFF);
    if (name == "cyrillic") return range(0x400, 0x45F);
    if (name == "punctuation") {
        return std::vector<char32_t>{0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D,
                                     0x201E, 0x2022, 0x2026, 0x20AC, 0x20BD, 0x2116};
    }
    // No value, unlike an empty list, tells the caller that the name is not a set.
    return std::nullopt;
}

std::vector<char32_t> charactersOfText(const std::string& utf8) {
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t code = 0;
        if (decodeReference(utf8, pos, code)) {
            // A reference to an unprintable code is still consumed, just not kept.
            if (isPrintable(code)) out.push_back(code);
            continue;
        }
        const engine::Utf8Character character = engine::readUtf8Character(std::string_view(utf8).substr(pos));
        // Malformed bytes carry no code and are stepped over by their length.
        pos += character.length;
        if (character.code && isPrintable(*character.code)) out.push_back(*character.code);
    }
    sortUnique(out);
    return out;
}

std::vector<char32_t> mergeCharacters(const std::vector<char32_t>& a, const std::vector<char32_t>& b) {
    std::vector<char32_t> out;
    // Both inputs must be sorted; a code found in both comes out once.
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Expects a valid code point and does not check it. Ё (0x401) takes the two-byte form: 0xC0 | 0x10
// = 0xD0, then 0x80 | 0x01 = 0x81.
std::string encodeUtf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace fontbake

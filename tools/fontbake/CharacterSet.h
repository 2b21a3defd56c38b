#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fontbake {

// Named groups a font source can ask for: "ascii" (printable), "latin1" (the printable upper half
// of Latin-1), "cyrillic" (U+0400 to U+045F, with Ё and ё), "punctuation" (typographic dashes,
// quotes, ellipsis, numero sign and the like). Unknown names give nullopt.
std::optional<std::vector<char32_t>> namedCharacters(const std::string& name);

// Every printable character of a UTF-8 text, numeric XML character references decoded; invalid
// byte sequences are skipped. Ascending, no repeats.
std::vector<char32_t> charactersOfText(const std::string& utf8);

// Sorted union of two ascending lists.
std::vector<char32_t> mergeCharacters(const std::vector<char32_t>& a, const std::vector<char32_t>& b);

std::string encodeUtf8(char32_t code);

}  // namespace fontbake

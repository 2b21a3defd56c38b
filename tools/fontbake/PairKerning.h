#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace fontbake {

using CharacterPair = std::pair<char32_t, char32_t>;

// Horizontal pair kerning of an OpenType font (the file's bytes), as HarfBuzz shapes each pair of
// the given characters that `wanted` lets through: how much the first character's advance grows
// (font units, negative when the pair moves closer) when the second follows. Pairs that shape
// into anything but their two glyphs, and zero amounts, are left out. A damaged font yields what
// HarfBuzz makes of it, never a crash.
std::map<CharacterPair, int> pairKerning(std::string_view fontFile, const std::vector<char32_t>& characters,
                                         const std::function<bool(char32_t, char32_t)>& wanted);

}  // namespace fontbake

#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace fontbake {

using GlyphPair = std::pair<std::uint16_t, std::uint16_t>;

// Horizontal pair kerning from an OpenType GPOS table: the x-advance adjustments (font units) of
// the 'kern' feature's pair-adjustment lookups, for pairs of the given glyphs only. Zero amounts
// are left out. A damaged table yields what could be read before the damage, never a crash.
std::map<GlyphPair, int> readPairKerning(const std::vector<std::uint8_t>& gpos,
                                         const std::vector<std::uint16_t>& glyphs);

}  // namespace fontbake

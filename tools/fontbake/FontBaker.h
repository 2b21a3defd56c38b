#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/fontbake/BitmapFont.h"
#include "tools/fontbake/FontRole.h"

namespace fontbake {

struct BakedFont {
    BitmapFont font;                 // pageFile left empty: each output names its own page
    std::vector<std::uint8_t> page;  // straight RGBA, font.pageWidth x font.pageHeight
    std::vector<char32_t> missing;   // requested characters the face has no glyph for
};

// Renders every character of the role and of `extraCharacters` (fill, outline, shadow) onto one
// page, with the face's pair kerning. nullopt (logged) when the face cannot be opened or the
// glyphs do not fit a 2048 page.
std::optional<BakedFont> bakeFont(const FontRole& role, const std::vector<char32_t>& extraCharacters);

// Writes packageDir/OUTPUT and its page packageDir/OUTPUT-without-.fnt + ".png" for each output.
bool writeFontOutputs(const BakedFont& baked, const std::vector<std::string>& outputs,
                      const std::string& packageDir);

}  // namespace fontbake

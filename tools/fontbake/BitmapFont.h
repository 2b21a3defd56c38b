#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontbake {

struct BitmapGlyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // rectangle on the page
    int xOffset = 0, yOffset = 0;             // from the pen position and the line's top
    int xAdvance = 0;
};

struct BitmapKerning {
    char32_t first = 0;
    char32_t second = 0;
    int amount = 0;
};

// One baked font as the text BMFont format describes it (one page).
struct BitmapFont {
    std::string faceName;
    int size = 0;
    int outline = 0;
    int spacing = 0;
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    std::string pageFile;  // file name of the page, next to the .fnt
    std::vector<BitmapGlyph> glyphs;
    std::vector<BitmapKerning> kernings;
};

std::string formatFnt(const BitmapFont& font);

// Straight (not premultiplied) 8-bit RGBA, rows top to bottom.
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace fontbake

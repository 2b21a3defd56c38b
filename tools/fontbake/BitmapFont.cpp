/*
 * Produces the two halves of a bitmap font: the BMFont text that describes the glyphs and the PNG
 * page that holds their pixels. formatFnt only builds a string and leaves writing to its caller,
 * while writeRgbaPng writes its file itself and logs failures.
 */
#include "tools/fontbake/BitmapFont.h"

#include <png.h>

#include <sstream>

#include "engine/core/Log.h"

namespace fontbake {

std::string formatFnt(const BitmapFont& font) {
    std::ostringstream out;
    std::string face = font.faceName;
    for (char& c : face) {
        // The name is written between double quotes, so a quote inside it would end the value
        // early.
        if (c == '"') c = '\'';
    }
    out << "info face=\"" << face << "\" size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << font.spacing << ',' << font.spacing << " outline=" << font.outline << '\n';
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.pageWidth
        << " scaleH=" << font.pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << font.pageFile << "\"\n";
    out << "chars count=" << font.glyphs.size() << '\n';
    for (const BitmapGlyph& g : font.glyphs) {
        // The cast makes the stream print the code as a decimal number: 'A' appears as id=65.
        out << "char id=" << static_cast<std::uint32_t>(g.id) << " x=" << g.x << " y=" << g.y
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.xOffset
            << " yoffset=" << g.yOffset << " xadvance=" << g.xAdvance << " page=0 chnl=15\n";
    }
    out << "kernings count=" << font.kernings.size() << '\n';
    for (const BitmapKerning& k : font.kernings) {
        out << "kerning first=" << static_cast<std::uint32_t>(k.first)
            << " second=" << static_cast<std::uint32_t>(k.second) << " amount=" << k.amount << '\n';
    }
    return out.str();
}

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widening the width first keeps the product from overflowing int. The size must match
    // exactly, because libpng reads as many bytes as the dimensions imply: 64x32 needs 8192.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        engine::logError("bad page size %dx%d for %s", width, height, path.c_str());
        return false;
    }
    // libpng's simplified API expects a zeroed structure with the version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The zero stride tells libpng that the rows are tightly packed, and the null pointer that
    // there is no colour map.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        engine::logError("cannot write %s: %s", path.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace fontbake

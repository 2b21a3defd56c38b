/*
 * Bakes one font role into a bitmap font in memory and writes it out as .fnt and .png pairs. For
 * each character, bakeFont loads the outline with FreeType, rasterize turns it into coverage
 * masks, and compose stacks shadow, outline and fill into one image. The page is filled only after
 * that loop, because packing needs the sizes of the whole set; images, sizes and positions share
 * one index. Kerning comes last, read through HarfBuzz from the same font file for the baked
 * characters. Masks and images are placed relative to the pen with y upward; the final glyph
 * records count y down from the line's top.
 */
#include "tools/fontbake/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "tools/fontbake/AtlasPacker.h"
#include "tools/fontbake/CharacterSet.h"
#include "tools/fontbake/PairKerning.h"

namespace fontbake {
namespace {

// Handed to packAtlas and also stored in the font's spacing field, so the description matches the
// page.
constexpr int kSpacing = 2;
constexpr int kMaxPageSide = 2048;
constexpr const char* kBakedFamily = "Tobble";

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
// Must run before LibraryDeleter: closing a FreeType library also destroys the faces opened in it,
// so a face released afterwards would be freed twice.
struct FreeTypeFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct StrokerDeleter {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};
// Frees a glyph that FT_Get_Glyph took out of the face's slot. Such a glyph outlives the next
// FT_Load_Glyph and has to be released on its own.
struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphHandle = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDeleter>;

// An 8-bit coverage mask; left and top place its top-left pixel relative to the pen (x right, y up).
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    // Gives 0 outside the mask, so layers of different sizes can be sampled over one common box.
    // Row 0 lies at yUp == top: with left = -1 and top = 12, at(1, 10) reads column 2 of row 2.
    std::uint8_t at(int x, int yUp) const {
        const int column = x - left, row = top - yUp;
        if (column < 0 || row < 0 || column >= width || row >= height) return 0;
        return alpha[row * width + column];
    }
    bool empty() const { return width == 0 || height == 0; }
};

// Works on a copy, because FT_Glyph_To_Bitmap replaces the glyph it is given and the caller still
// needs the outline for stroking. If copying or rendering fails the mask is empty, which compose
// treats as a glyph without ink.
Coverage rasterize(FT_Glyph source) {
    FT_Glyph copy = nullptr;
    Coverage out;
    if (FT_Glyph_Copy(source, &copy) != 0) return out;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        out.left = bitmapGlyph->left;
        out.top = bitmapGlyph->top;
        out.width = static_cast<int>(bitmap.width);
        out.height = static_cast<int>(bitmap.rows);
        out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int row = 0; row < out.height; ++row) {
            // pitch is the byte distance between rows and can exceed the width, so rows are copied
            // one by one into a mask without padding.
            const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::copy(line, line + out.width, out.alpha.begin() + row * out.width);
        }
    }
    // After a successful render copy points to the bitmap glyph and the outline copy is already
    // gone; after a failed one it is still the outline. This one release covers both.
    FT_Done_Glyph(copy);
    return out;
}

struct GlyphImage {
    char32_t code = 0;
    int left = 0, top = 0, width = 0, height = 0;  // as Coverage
    int advance = 0;
    std::vector<std::uint8_t> rgba;  // straight
};

// One drawing pass of compose. The mask is borrowed, so its Coverage must outlive the layer; with
// gradient set, colour is ignored and fillAt supplies the colour.
struct Layer {
    const Coverage* mask;
    int dx, dyUp;  // where the mask is drawn, relative to its own placement
    bool gradient;
    Rgba colour;
};

// The fill colour at a height above the baseline: the top colour at the ascender, the bottom one
// at the baseline and below.
Rgba fillAt(const FontRole& role, double yUp, double ascender) {
    // Clamping keeps parts above the ascender at the top colour. With an ascender of 20 and yUp of
    // 5, t is 0.75, so a channel going from 200 to 100 gives 125. The lower bound of 1 avoids
    // dividing by zero.
    const double t = std::clamp(1.0 - yUp / std::max(1.0, ascender), 0.0, 1.0);
    const auto mixChannel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {mixChannel(role.fillTop.r, role.fillBottom.r), mixChannel(role.fillTop.g, role.fillBottom.g),
            mixChannel(role.fillTop.b, role.fillBottom.b), mixChannel(role.fillTop.a, role.fillBottom.a)};
}

// Finds the box that holds every non-empty layer, then blends the layers pixel by pixel from back
// to front. The masks keep their own placement, so fill and grown need not have the same size or
// origin.
GlyphImage compose(const FontRole& role, char32_t code, const Coverage& fill, const Coverage& grown,
                   int advance, double ascender) {
    std::vector<Layer> layers;
    // The order of the pushes is the drawing order: shadow at the back, fill in front. shadowY
    // counts downward while masks count upward, hence the minus sign. The shadow uses the grown
    // mask, so it also covers the outline's shape.
    if (role.hasShadow) layers.push_back({&grown, role.shadowX, -role.shadowY, false, role.shadowColour});
    if (role.outlineWidth > 0) layers.push_back({&grown, 0, 0, false, role.outlineColour});
    layers.push_back({&fill, 0, 0, true, role.fillTop});

    GlyphImage image;
    image.code = code;
    image.advance = advance;
    int left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (const Layer& layer : layers) {
        if (layer.mask->empty()) continue;
        // A mask with left -1, top 12, width 12 and height 14 spans x from -1 to 11 and y from 12
        // down to -2. Its shadow moved 3 right and 3 down spans 2 to 14 and 9 to -5, so the joint
        // box is 15 by 17.
        const int l = layer.mask->left + layer.dx, t = layer.mask->top + layer.dyUp;
        const int r = l + layer.mask->width, b = t - layer.mask->height;
        left = any ? std::min(left, l) : l;
        right = any ? std::max(right, r) : r;
        top = any ? std::max(top, t) : t;
        bottom = any ? std::min(bottom, b) : b;
        any = true;
    }
    // Nothing to draw, as for a space: the image stays 0 by 0 but keeps its code and advance, so
    // the character still takes up room.
    if (!any) return image;
    image.left = left;
    image.top = top;
    image.width = right - left;
    image.height = top - bottom;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const int x = left + column, yUp = top - row;
            double pr = 0, pg = 0, pb = 0, pa = 0;  // premultiplied, 0..1
            for (const Layer& layer : layers) {
                // The layer's shift is subtracted, because the mask is looked up in its own
                // unshifted coordinates.
                const double cover = layer.mask->at(x - layer.dx, yUp - layer.dyUp) / 255.0;
                if (cover <= 0) continue;
                // yUp names the pixel's upper edge; half a pixel lower is its centre, where the
                // gradient is sampled.
                const Rgba c = layer.gradient ? fillAt(role, yUp - 0.5, ascender) : layer.colour;
                const double a = cover * c.a / 255.0;
                // Source-over blending with premultiplied colour: the new layer covers a share a
                // of what lies beneath. A half-covering layer over a half-opaque one ends at 0.5 +
                // 0.5 * 0.5 = 0.75 alpha.
                pr = c.r / 255.0 * a + pr * (1 - a);
                pg = c.g / 255.0 * a + pg * (1 - a);
                pb = c.b / 255.0 * a + pb * (1 - a);
                pa = a + pa * (1 - a);
            }
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(row) * image.width + column) * 4];
            // Divides the alpha back out, since the page stores straight colour. Fully transparent
            // pixels get 0 instead of a division by zero, and the cap at 1 absorbs rounding error.
            const auto channel = [pa](double premultiplied) {
                return static_cast<std::uint8_t>(
                    std::lround(pa > 0 ? std::min(1.0, premultiplied / pa) * 255 : 0));
            };
            out[0] = channel(pr);
            out[1] = channel(pg);
            out[2] = channel(pb);
            out[3] = static_cast<std::uint8_t>(std::lround(pa * 255));
        }
    }
    return image;
}

enum class Script { Common, Latin, Cyrillic };

// U+00D7 and U+00F7 are the multiplication and division signs, which sit among the Latin letters
// but belong to no script. Whatever falls outside the two letter ranges counts as Common and so
// may pair with anything in mayMeet.
Script scriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) {
        return Script::Latin;
    }
    if (c >= 0x400 && c <= 0x4FF) return Script::Cyrillic;
    return Script::Common;
}

// Latin and Cyrillic letters never stand side by side in the game's texts; leaving those pairs
// out keeps the files a third smaller.
bool mayMeet(char32_t first, char32_t second) {
    const Script a = scriptOf(first), b = scriptOf(second);
    return a == b || a == Script::Common || b == Script::Common;
}

// Converts HarfBuzz's font units to whole pixels of this size. At 48 pixels and 1000 units per em,
// -40 units become -1.92 and round to -2, while -10 units become -0.48 and the pair is dropped.
// The result is ordered by first, then second character, as the map is.
std::vector<BitmapKerning> kerningsOf(const std::string& fontPath, FT_Face face,
                                      const std::vector<std::pair<char32_t, FT_UInt>>& glyphs,
                                      int pixelSize) {
    std::ifstream file(fontPath, std::ios::binary);
    const std::string fontFile((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<char32_t> characters;
    for (const auto& [code, index] : glyphs) characters.push_back(code);
    const std::map<CharacterPair, int> units = pairKerning(fontFile, characters, mayMeet);
    std::vector<BitmapKerning> out;
    const double scale = static_cast<double>(pixelSize) / std::max<FT_UShort>(1, face->units_per_EM);
    for (const auto& [pair, amount] : units) {
        const int pixels = static_cast<int>(std::lround(amount * scale));
        if (pixels != 0) out.push_back({pair.first, pair.second, pixels});
    }
    return out;
}

std::string hexCode(char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

}  // namespace

// Characters the face lacks are recorded and logged but do not fail the bake; an unusable face, a
// stroker that cannot be made or a full page does.
std::optional<BakedFont> bakeFont(const FontRole& role, const std::vector<char32_t>& extraCharacters) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        engine::logError("FreeType did not start");
        return std::nullopt;
    }
    // Declared before the face and the stroker so that it is destroyed after them; both depend on
    // the library.
    std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), role.face.c_str(), 0, &rawFace) != 0) {
        engine::logError("cannot open the font face %s", role.face.c_str());
        return std::nullopt;
    }
    std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeTypeFaceDeleter> face(rawFace);
    // A width of 0 tells FreeType to use the height for both. Bitmap-only faces are refused
    // because the later steps need outlines.
    if (!FT_IS_SCALABLE(face.get()) || FT_Set_Pixel_Sizes(face.get(), 0, role.pixelSize) != 0) {
        engine::logError("%s cannot be scaled to %d pixels", role.face.c_str(), role.pixelSize);
        return std::nullopt;
    }
    FT_Stroker rawStroker = nullptr;
    if (FT_Stroker_New(library.get(), &rawStroker) != 0) return std::nullopt;
    std::unique_ptr<std::remove_pointer_t<FT_Stroker>, StrokerDeleter> stroker(rawStroker);
    // FreeType measures in 26.6 fixed point, 64 units to a pixel, so an outline of 2 pixels is a
    // radius of 128.
    FT_Stroker_Set(stroker.get(), role.outlineWidth * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);

    const FT_Size_Metrics& metrics = face->size->metrics;
    const double ascender = metrics.ascender / 64.0;
    BakedFont baked;
    BitmapFont& font = baked.font;
    // A font baked from another is a modified version of it, which the Open Font License keeps from
    // the original's reserved names: the game's fonts go by the game's name, in the original's style.
    font.faceName = std::string(kBakedFamily) + " " + (face->style_name ? face->style_name : "Regular");
    font.size = role.pixelSize;
    font.outline = role.outlineWidth;
    font.spacing = kSpacing;
    // The outline pushes the baseline down by its width and makes the line taller by twice that.
    // An ascender of 30.4, a height of 39.6 and an outline of 2 give a base of 32 and a line
    // height of 44.
    font.base = static_cast<int>(std::lround(ascender)) + role.outlineWidth;
    font.lineHeight = static_cast<int>(std::lround(metrics.height / 64.0)) + 2 * role.outlineWidth;

    std::vector<GlyphImage> images;
    std::vector<std::pair<char32_t, FT_UInt>> glyphIndices;
    for (char32_t code : mergeCharacters(role.characters, extraCharacters)) {
        const FT_UInt index = FT_Get_Char_Index(face.get(), code);
        // Index 0 is the face's "missing glyph" box, so it counts as absent instead of being
        // baked. Embedded bitmaps are turned off to get an outline that can be stroked.
        if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            baked.missing.push_back(code);
            continue;
        }
        FT_Glyph raw = nullptr;
        if (FT_Get_Glyph(face->glyph, &raw) != 0) {
            baked.missing.push_back(code);
            continue;
        }
        GlyphHandle glyph(raw);
        const Coverage fill = rasterize(glyph.get());
        // Without an outline, or when stroking fails, the shadow falls back to the plain glyph
        // shape.
        Coverage grown = fill;
        if (role.outlineWidth > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
            reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline.n_points > 0) {
            FT_Glyph stroked = nullptr;
            if (FT_Glyph_Copy(glyph.get(), &stroked) == 0) {
                // The 0 asks for the outer border, and the 1 lets the stroker replace stroked with
                // it. Filled, that border is the enlarged glyph.
                if (FT_Glyph_StrokeBorder(&stroked, stroker.get(), 0, 1) == 0) grown = rasterize(stroked);
                FT_Done_Glyph(stroked);
            }
        }
        const int advance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0)) + role.outlineWidth;
        images.push_back(compose(role, code, fill, grown, advance, ascender));
        // Filled together with images, so kerning is worked out only for characters that made it
        // into the font.
        glyphIndices.emplace_back(code, index);
    }
    for (char32_t code : baked.missing) {
        engine::logWarning("%s has no glyph for %s", role.face.c_str(), hexCode(code).c_str());
    }

    std::vector<RectSize> sizes;
    for (const GlyphImage& image : images) sizes.push_back({image.width, image.height});
    const std::optional<AtlasLayout> layout = packAtlas(sizes, kSpacing, kMaxPageSide);
    if (!layout) {
        engine::logError("the glyphs of %s at %d pixels do not fit one %d page", role.face.c_str(),
                         role.pixelSize, kMaxPageSide);
        return std::nullopt;
    }
    font.pageWidth = layout->width;
    font.pageHeight = layout->height;
    baked.page.assign(static_cast<std::size_t>(layout->width) * layout->height * 4, 0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const GlyphImage& image = images[i];
        const AtlasPoint at = layout->positions[i];
        for (int row = 0; row < image.height; ++row) {
            // Offsets count bytes, four to a pixel. On a page 256 wide, row 3 of an image placed
            // at (10, 20) starts at (23 * 256 + 10) * 4 = 23592.
            std::copy_n(
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * image.width * 4, image.width * 4,
                baked.page.begin() + ((static_cast<std::ptrdiff_t>(at.y) + row) * layout->width + at.x) * 4);
        }
        // A blank glyph has no pixels on the page, so its position and vertical offset are written
        // as 0.
        const bool blank = image.width == 0;
        font.glyphs.push_back({image.code, blank ? 0 : at.x, blank ? 0 : at.y, image.width, image.height,
                               image.left, blank ? 0 : font.base - image.top, image.advance});
    }
    font.kernings = kerningsOf(role.face, face.get(), glyphIndices, role.pixelSize);
    return baked;
}

// The outputs share the same glyphs and pixels and differ only in where they go and which page
// they name. The first failure ends the run, and files already written stay on disk.
bool writeFontOutputs(const BakedFont& baked, const std::vector<std::string>& outputs,
                      const std::string& packageDir) {
    namespace fs = std::filesystem;
    for (const std::string& output : outputs) {
        const fs::path fntPath = fs::path(packageDir) / output;
        fs::path pagePath = fntPath;
        pagePath.replace_extension(".png");
        std::error_code error;
        fs::create_directories(fntPath.parent_path(), error);
        if (error) {
            engine::logError("cannot make the folder of %s: %s", fntPath.c_str(), error.message().c_str());
            return false;
        }
        // A copy, because pageFile differs per output. It holds the bare file name, as the page
        // sits beside its .fnt: "fonts/title.fnt" names "title.png".
        BitmapFont font = baked.font;
        font.pageFile = pagePath.filename().string();
        std::ofstream out(fntPath, std::ios::binary | std::ios::trunc);
        out << formatFnt(font);
        // Closing flushes the buffer, so the check below also catches a write that fails only at
        // the end.
        out.close();
        if (!out) {
            engine::logError("cannot write %s", fntPath.c_str());
            return false;
        }
        if (!writeRgbaPng(pagePath.string(), font.pageWidth, font.pageHeight, baked.page)) return false;
    }
    return true;
}

}  // namespace fontbake

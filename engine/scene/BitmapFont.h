#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// One character of a bitmap font, in font pixels. The rectangle is on page `page`, measured from
// the page's top-left corner; the offsets place it relative to the pen position and the line's top.
struct Glyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// A font read from the text BMFont format ("info", "common", "page", "chars", "char", "kernings",
// "kerning" lines of key=value pairs, values optionally quoted, keys in any order, unknown keys and
// lines ignored). Files are outside data: anything inconsistent (a glyph outside its page, a
// missing page, counts that disagree or are absurd) rejects the whole file with one warning.
class BitmapFont : public Ref {
public:
    static constexpr int kMaxPages = 16;
    static constexpr int kMaxPageSide = 8192;
    static constexpr int kMaxGlyphs = 65536;
    static constexpr int kMaxKernings = 262144;

    // The font of the file at `path` (as FileUtils takes paths), read once and kept by path; a file
    // that failed stays failed until the cache is cleared, so it is reported once. Null on failure.
    static BitmapFont* fromFile(const std::string& path);
    static void clearCache();

    // Autoreleased font from the text of a file; `path` names it in the warning and locates its
    // pages (page files are relative to the folder of `path`). Null when the text is rejected.
    static BitmapFont* parse(std::string_view text, const std::string& path);

    int lineHeight() const { return lineHeight_; }
    // Distance from the line's top to the baseline.
    int base() const { return base_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    // Package paths of the page pictures, by page id.
    const std::vector<std::string>& pagePaths() const { return pagePaths_; }

    // Null when the font has no such character.
    const Glyph* glyph(char32_t id) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    // Added to the pen between `first` and `second` (0 for pairs the font does not list).
    int kerning(char32_t first, char32_t second) const;

private:
    friend class BitmapFontParser;

    int lineHeight_ = 0;
    int base_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::vector<std::string> pagePaths_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace engine

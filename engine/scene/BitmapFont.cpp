/*
 * Turns the text of a bitmap font file into glyph and kerning tables, and keeps the result per
 * file. The parser splits a line into a tag and pairs, picks a reader by the tag and writes
 * straight into the font; page files and declared counts wait in the parser until the end, when
 * they are checked and the page paths are built. The common line must come before page and char
 * lines, because their ranges depend on its sizes and page count. A false from a step stops the
 * run, and the half-filled font is released instead of returned.
 */
#include "engine/scene/BitmapFont.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

namespace engine {
namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr int kMaxMetric = 32767;

// Packs an ordered pair into one map key, the first character in the upper 32 bits. 'A' (0x41)
// then 'V' (0x56) gives 0x0000004100000056, while 'V' then 'A' gives another key, so each order
// has its own amount.
std::uint64_t kerningKey(char32_t first, char32_t second) {
    return (std::uint64_t{first} << 32) | std::uint64_t{second};
}

// The carriage return counts as a blank because run() cuts lines at '\n' only; in a file with CRLF
// line ends it would otherwise stick to the last value.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line: a tag word followed by key=value pairs.
struct Line {
    // These are views into the text being parsed, so a Line must not outlive it; readers copy what
    // they keep.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;

    // The first pair wins when a key is repeated on a line.
    std::optional<std::string_view> find(std::string_view key) const {
        for (const auto& [k, v] : pairs) {
            if (k == key) return v;
        }
        return std::nullopt;
    }
};

// Empty error on success.
std::string splitLine(std::string_view text, Line& line) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skipBlanks();
    std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    line.tag = text.substr(start, i - start);
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        start = i;
        while (i < text.size() && text[i] != '=' && !isBlank(text[i])) ++i;
        // The '=' must touch its key, so "x = 5" is refused, as are a bare word and a pair that
        // starts with '='.
        if (i == text.size() || text[i] != '=' || i == start) return "expected key=value";
        std::string_view key = text.substr(start, i - start);
        ++i;
        std::string_view value;
        if (i < text.size() && text[i] == '"') {
            // A quoted value may hold blanks and '=' signs, but there is no escape: the next quote
            // ends it. The search starts after the opening quote, so "" gives an empty value.
            std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return "unterminated quoted value";
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            start = i;
            while (i < text.size() && !isBlank(text[i])) ++i;
            value = text.substr(start, i - start);
        }
        line.pairs.emplace_back(key, value);
    }
    return {};
}

}  // namespace

// Reads the file line by line; the first problem ends the reading with its reason and line.
class BitmapFontParser {
public:
    BitmapFontParser(BitmapFont& font, const std::string& path) : font_(font), path_(path) {}

    bool run(std::string_view text) {
        int number = 0;
        // The test is <= so that text after the last '\n' is read too. For "a\nb" (size 3) the
        // starts are 0 and 2, then 4 ends the loop. Text that ends in '\n' gives one more, empty
        // line, which has an empty tag and is ignored.
        for (std::size_t start = 0; start <= text.size(); ++number) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            lineNumber_ = number + 1;
            if (!readLine(text.substr(start, end - start))) return false;
            start = end + 1;
        }
        // Zero makes fail() leave out the line number, since what finish() finds concerns the
        // whole file.
        lineNumber_ = 0;
        return finish();
    }

private:
    bool fail(const std::string& reason) {
        if (lineNumber_ > 0) {
            logWarning("bitmap font %s line %d: %s", path_.c_str(), lineNumber_, reason.c_str());
        } else {
            logWarning("bitmap font %s: %s", path_.c_str(), reason.c_str());
        }
        return false;
    }

    // The value of `key` as an integer in [low, high]; absent keys give `fallback`, or fail when
    // there is none.
    bool number(const Line& line, std::string_view key, long low, long high, long& out,
                std::optional<long> fallback = 0) {
        std::optional<std::string_view> text = line.find(key);
        if (!text) {
            if (fallback) {
                out = *fallback;
                return true;
            }
            return fail(std::string(line.tag) + " without " + std::string(key));
        }
        long value = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // from_chars stops at the first character it cannot use, so the end is compared as well:
        // "12px" parses as 12 but is refused. An empty value, a leading '+' and a number too large
        // for long are refused here too.
        if (error != std::errc() || end != text->data() + text->size()) {
            return fail(std::string(key) + "=\"" + std::string(*text) + "\" is not a number");
        }
        if (value < low || value > high) {
            return fail(std::string(key) + "=" + std::to_string(value) + " is out of range");
        }
        out = value;
        return true;
    }

    bool readLine(std::string_view text) {
        Line line;
        // The split comes before the tag is looked at, so even a line with an unknown tag must be
        // made of well-formed pairs.
        if (std::string error = splitLine(text, line); !error.empty()) return fail(error);
        if (line.tag == "common") return readCommon(line);
        if (line.tag == "page") return readPage(line);
        if (line.tag == "chars") return readCount(line, BitmapFont::kMaxGlyphs, declaredGlyphs_);
        if (line.tag == "char") return readGlyph(line);
        if (line.tag == "kernings") return readCount(line, BitmapFont::kMaxKernings, declaredKernings_);
        if (line.tag == "kerning") return readKerning(line);
        return true;
    }

    bool readCommon(const Line& line) {
        if (sawCommon_) return fail("a second common line");
        long lineHeight, base, width, height, pages;
        if (!number(line, "lineHeight", 1, kMaxMetric, lineHeight, std::nullopt) ||
            !number(line, "base", 0, kMaxMetric, base) ||
            !number(line, "scaleW", 1, BitmapFont::kMaxPageSide, width, std::nullopt) ||
            !number(line, "scaleH", 1, BitmapFont::kMaxPageSide, height, std::nullopt) ||
            !number(line, "pages", 1, BitmapFont::kMaxPages, pages, 1)) {
            return false;
        }
        // Nothing is stored until all five values have passed. From here the page sizes and the
        // page count can serve as limits for the lines that follow.
        sawCommon_ = true;
        font_.lineHeight_ = static_cast<int>(lineHeight);
        font_.base_ = static_cast<int>(base);
        font_.pageWidth_ = static_cast<int>(width);
        font_.pageHeight_ = static_cast<int>(height);
        pageCount_ = static_cast<int>(pages);
        return true;
    }

    bool readPage(const Line& line) {
        if (!sawCommon_) return fail("page before the common line");
        long id;
        if (!number(line, "id", 0, pageCount_ - 1, id, std::nullopt)) return false;
        std::optional<std::string_view> file = line.find("file");
        if (!file || file->empty()) return fail("page without a file");
        // emplace keeps an existing entry and reports false, which is how a repeated page id is
        // noticed.
        if (!pageFiles_.emplace(static_cast<int>(id), std::string(*file)).second) {
            return fail("page " + std::to_string(id) + " given twice");
        }
        return true;
    }

    // Only records the declared count; finish() compares it once all lines are in. An empty
    // optional means no such line was seen, which differs from a declared count of 0 and skips the
    // comparison.
    bool readCount(const Line& line, long limit, std::optional<long>& out) {
        if (out) return fail("a second " + std::string(line.tag) + " line");
        long count;
        if (!number(line, "count", 0, limit, count, std::nullopt)) return false;
        out = count;
        return true;
    }

    bool readGlyph(const Line& line) {
        if (!sawCommon_) return fail("char before the common line");
        // Checked before the insertion, so the table cannot grow past the limit even when the file
        // declares no count.
        if (static_cast<long>(font_.glyphs_.size()) >= BitmapFont::kMaxGlyphs) return fail("too many chars");
        long id, x, y, width, height, xOffset, yOffset, xAdvance, page;
        const long pageWidth = font_.pageWidth_, pageHeight = font_.pageHeight_;
        if (!number(line, "id", 0, kLastCodePoint, id, std::nullopt) || !number(line, "x", 0, pageWidth, x) ||
            !number(line, "y", 0, pageHeight, y) || !number(line, "width", 0, pageWidth, width) ||
            !number(line, "height", 0, pageHeight, height) ||
            !number(line, "xoffset", -kMaxMetric, kMaxMetric, xOffset) ||
            !number(line, "yoffset", -kMaxMetric, kMaxMetric, yOffset) ||
            !number(line, "xadvance", -kMaxMetric, kMaxMetric, xAdvance) ||
            !number(line, "page", 0, pageCount_ - 1, page)) {
            return false;
        }
        // Each value is within the page by itself, but the sum may not be. On a page 256 wide,
        // x=250 with width=10 reaches 260 and is refused, while x=246 ends exactly at 256 and is
        // accepted.
        if (x + width > pageWidth || y + height > pageHeight) {
            return fail("char " + std::to_string(id) + " reaches outside its page");
        }
        Glyph glyph{static_cast<char32_t>(id), static_cast<int>(x),        static_cast<int>(y),
                    static_cast<int>(width),   static_cast<int>(height),   static_cast<int>(xOffset),
                    static_cast<int>(yOffset), static_cast<int>(xAdvance), static_cast<int>(page)};
        if (!font_.glyphs_.emplace(glyph.id, glyph).second) {
            return fail("char " + std::to_string(id) + " given twice");
        }
        return true;
    }

    bool readKerning(const Line& line) {
        if (static_cast<long>(kerningLines_) >= BitmapFont::kMaxKernings) return fail("too many kernings");
        long first, second, amount;
        if (!number(line, "first", 0, kLastCodePoint, first, std::nullopt) ||
            !number(line, "second", 0, kLastCodePoint, second, std::nullopt) ||
            !number(line, "amount", -kMaxMetric, kMaxMetric, amount, std::nullopt)) {
            return false;
        }
        // Lines are counted apart from the map because a repeated pair overwrites its entry, the
        // last amount winning. The map's size could then fall below the declared count although
        // every line was present.
        ++kerningLines_;
        font_.kernings_[kerningKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
            static_cast<int>(amount);
        return true;
    }

    bool finish() {
        if (!sawCommon_) return fail("no common line");
        if (font_.glyphs_.empty()) return fail("no chars");
        if (declaredGlyphs_ && *declaredGlyphs_ != static_cast<long>(font_.glyphs_.size())) {
            return fail("chars count=" + std::to_string(*declaredGlyphs_) + " but " +
                        std::to_string(font_.glyphs_.size()) + " char lines");
        }
        if (declaredKernings_ && *declaredKernings_ != static_cast<long>(kerningLines_)) {
            return fail("kernings count=" + std::to_string(*declaredKernings_) + " but " +
                        std::to_string(kerningLines_) + " kerning lines");
        }
        // The slash is kept with the folder: "fonts/a.fnt" gives "fonts/", and a path without a
        // slash gives an empty folder, so the page name is used alone.
        std::size_t slash = path_.rfind('/');
        std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
        // Page lines may come in any order; walking the ids from 0 puts page n at index n of
        // pagePaths_, which Label relies on to match glyphs to pictures.
        for (int id = 0; id < pageCount_; ++id) {
            auto page = pageFiles_.find(id);
            if (page == pageFiles_.end()) return fail("page " + std::to_string(id) + " has no page line");
            font_.pagePaths_.push_back(folder + page->second);
        }
        return true;
    }

    BitmapFont& font_;
    // A reference, not a copy: the string must live as long as the parser, which parse() ensures
    // by using the parser within one expression.
    const std::string& path_;
    int lineNumber_ = 0;
    bool sawCommon_ = false;
    int pageCount_ = 0;
    std::map<int, std::string> pageFiles_;
    std::optional<long> declaredGlyphs_;
    std::optional<long> declaredKernings_;
    std::size_t kerningLines_ = 0;
};

namespace {

std::unordered_map<std::string, Retained<BitmapFont>>& fontCache() {
    static std::unordered_map<std::string, Retained<BitmapFont>> cache;
    return cache;
}

}  // namespace

BitmapFont* BitmapFont::parse(std::string_view text, const std::string& path) {
    auto* font = new BitmapFont();
    if (!BitmapFontParser(*font, path).run(text)) {
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

BitmapFont* BitmapFont::fromFile(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;  // refused, and already reported
    auto cached = fontCache().find(fullPath);
    // A hit may hold null, the mark of a file that failed before.
    if (cached != fontCache().end()) return cached->second.get();
    BitmapFont* font = nullptr;
    if (std::optional<std::string> text = files.readFile(fullPath)) {
        // The caller's path is passed on, not the resolved one, so page paths stay relative to the
        // package and are resolved when their pictures are loaded.
        font = parse(*text, path);
    } else {
        logWarning("bitmap font %s: cannot read the file", path.c_str());
    }
    // Stored even when null, so that a broken file is not read and reported again for each label
    // that asks for it.
    fontCache().emplace(fullPath, font);
    return font;
}

void BitmapFont::clearCache() { fontCache().clear(); }

const Glyph* BitmapFont::glyph(char32_t id) const {
    auto found = glyphs_.find(id);
    // The pointer leads into the font's own table, so whoever keeps it must keep the font alive.
    return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find(kerningKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine

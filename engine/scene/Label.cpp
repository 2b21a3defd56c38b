/*
 * Breaks a text into lines of glyphs, places the glyphs in a block and draws them as textured
 * quads. The free function layOutText works purely in font pixels and needs only a loaded font.
 * The label stores font, text, width and alignment, and each accepted change reruns layOut, which
 * converts between points and font pixels and replaces the placed glyphs and the content size.
 * Drawing lays out nothing: it reads the placed glyphs and pairs them with the page frames that
 * init collected.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

// Pen positions of one line's glyphs, kerning included, and the width its ink and advances cover.
struct LineMetrics {
    // One entry per glyph of the line, spaces included, so both share their indices.
    std::vector<int> penBefore;
    int width = 0;
};

// Spaces move the pen but never widen the line, so only spaces followed by another glyph count.
// With advances of 10, no kerning and no overhanging ink, "A B " gets pens 0, 10, 20, 30 and width
// 30.
LineMetrics measureLine(const BitmapFont& font, const std::vector<const Glyph*>& line) {
    LineMetrics metrics;
    int pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Glyph& glyph = *line[i];
        if (i > 0) pen += font.kerning(line[i - 1]->id, glyph.id);
        metrics.penBefore.push_back(pen);
        if (glyph.id != U' ') {
            metrics.width =
                std::max({metrics.width, pen + glyph.xAdvance, pen + glyph.xOffset + glyph.width});
        }
        pen += glyph.xAdvance;
    }
    return metrics;
}

// Unlike the measured width, this includes trailing spaces, because the next glyph goes after
// them.
int penAfter(const BitmapFont& font, const std::vector<const Glyph*>& line) {
    int pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) pen += font.kerning(line[i - 1]->id, line[i]->id);
        pen += line[i]->xAdvance;
    }
    return pen;
}

// Where a glyph placed at `pen` would end: its ink or its advance, whichever reaches further.
int reach(const Glyph& glyph, int pen) { return pen + std::max(glyph.xOffset + glyph.width, glyph.xAdvance); }

std::string describeMissing(const std::u32string& missing) {
    std::string list;
    for (char32_t c : missing) {
        // Room for the longest entry: separator, "U+", eight hex digits and the terminator make
        // 13.
        char code[16];
        std::snprintf(code, sizeof code, "%sU+%04X", list.empty() ? "" : ", ", static_cast<unsigned>(c));
        list += code;
    }
    return list;
}

}  // namespace

TextLayout layOutText(const BitmapFont& font, std::u32string_view text, float wrapWidth,
                      TextAlignment alignment) {
    TextLayout layout;
    // Empty text has no lines and no size, while a lone "\n" gives two empty lines.
    if (text.empty()) return layout;

    std::vector<std::vector<const Glyph*>> lines(1);
    int pen = 0;                // after the last glyph of the current line
    std::size_t wordStart = 0;  // first glyph after the line's last space
    bool lineHasSpace = false;
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
            // wordStart may stay stale, since it is read only while lineHasSpace is set.
            pen = 0, lineHasSpace = false;
            continue;
        }
        const Glyph* glyph = font.glyph(c);
        if (!glyph) {
            if (layout.missing.find(c) == std::u32string::npos) layout.missing.push_back(c);
            continue;
        }
        // Looks at the last line at the moment of the call, so it has to be asked again after a
        // break changes the preceding glyph.
        auto kerningBefore = [&] {
            return lines.back().empty() ? 0 : font.kerning(lines.back().back()->id, c);
        };
        int kerning = kerningBefore();
        // A space never starts a new line but hangs over the edge. An empty line accepts any
        // glyph, however wide, so a narrow width cannot produce endless breaks.
        if (wrapWidth > 0 && c != U' ' && !lines.back().empty() && reach(*glyph, pen + kerning) > wrapWidth) {
            std::vector<const Glyph*> carried;
            if (lineHasSpace) {
                std::vector<const Glyph*>& full = lines.back();
                // The unfinished word moves down and the space stays behind. With advances of 10
                // and width 50, the second B of "AAA BBB" would reach 60: wordStart is 4, the
                // first B is carried and the pen restarts at 10.
                carried.assign(full.begin() + static_cast<std::ptrdiff_t>(wordStart), full.end());
                full.resize(wordStart);
            }
            lines.push_back(std::move(carried));
            pen = penAfter(font, lines.back());
            // The carried part starts after the last space, so it contains none.
            lineHasSpace = false;
            kerning = kerningBefore();
            // The carried word alone may already be too wide: then it breaks here too.
            if (!lines.back().empty() && reach(*glyph, pen + kerning) > wrapWidth) {
                lines.emplace_back();
                pen = 0, kerning = 0;
            }
        }
        lines.back().push_back(glyph);
        pen += kerning + glyph->xAdvance;
        if (c == U' ') lineHasSpace = true, wordStart = lines.back().size();
    }

    std::vector<LineMetrics> metrics;
    // When wrapping, the block keeps the full wrap width even if every line is shorter.
    float blockWidth = std::max(wrapWidth, 0.0f);
    for (const auto& line : lines) {
        metrics.push_back(measureLine(font, line));
        if (wrapWidth <= 0) blockWidth = std::max(blockWidth, static_cast<float>(metrics.back().width));
    }
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = Size(blockWidth, static_cast<float>(layout.lineCount * font.lineHeight()));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float spare = blockWidth - static_cast<float>(metrics[l].width);
        float offset = 0;
        // Rounded down so that centred glyphs stay on whole font pixels: a spare 7 shifts the line
        // by 3.
        if (alignment == TextAlignment::Center) offset = std::floor(spare / 2);
        if (alignment == TextAlignment::Right) offset = spare;
        // y points up, so the first line hangs from the block's top: two lines of height 20 have
        // their tops at 40 and 20.
        const float lineTop = layout.size.height - static_cast<float>(l) * font.lineHeight();
        for (std::size_t i = 0; i < lines[l].size(); ++i) {
            const Glyph& glyph = *lines[l][i];
            if (glyph.width == 0 || glyph.height == 0) continue;
            const float left = offset + static_cast<float>(metrics[l].penBefore[i] + glyph.xOffset);
            const float top = lineTop - static_cast<float>(glyph.yOffset);
            layout.glyphs.push_back(
                {glyph, Rect(left, top - glyph.height, glyph.width, glyph.height), static_cast<int>(l)});
        }
    }
    return layout;
}

Label* Label::create(const std::string& text, const std::string& fontPath, float width,
                     TextAlignment alignment) {
    return createAutoreleased<Label>(text, fontPath, width, alignment);
}

bool Label::init(const std::string& text, const std::string& fontPath, float width, TextAlignment alignment) {
    font_ = BitmapFont::fromFile(fontPath);
    if (!font_) return false;
    for (const std::string& page : font_->pagePaths()) {
        // Frames are stored in page order, because draw matches their index with each glyph's
        // page.
        SpriteFrame* frame = SpriteFrameCache::shared().frameForPicture(page);
        if (!frame) return false;
        pages_.emplace_back(frame);
    }
    fontPath_ = fontPath;
    text_ = text;
    width_ = width > 0 ? width : 0;  // a NaN width wraps nothing either
    alignment_ = alignment;
    setAnchorPoint({0.5f, 0.5f});
    // Needs the font, text, width and alignment set above.
    layOut();
    return true;
}

void Label::setString(const std::string& text) {
    // An unchanged text skips the layout and any repeated warning about missing glyphs.
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setWidth(float width) {
    width_ = width > 0 ? width : 0;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

// At a scale factor of 2, a width of 100 points wraps at 200 font pixels, and a glyph 30 pixels
// wide is drawn 15 points wide.
void Label::layOut() {
    const float pixelsPerPoint = Director::shared().contentScaleFactor();
    TextLayout layout = layOutText(*font_, decodeUtf8(text_), width_ * pixelsPerPoint, alignment_);
    if (!layout.missing.empty()) {
        logWarning("font %s has no glyph for %s in \"%s\"", fontPath_.c_str(),
                   describeMissing(layout.missing).c_str(), text_.c_str());
    }
    glyphs_ = std::move(layout.glyphs);
    for (PlacedGlyph& placed : glyphs_) {
        // Only the quad is scaled; the glyph's own rectangle stays in page pixels, which draw
        // needs for texture coordinates.
        placed.quad = Rect(placed.quad.origin / pixelsPerPoint, placed.quad.size / pixelsPerPoint);
    }
    lineCount_ = layout.lineCount;
    setContentSize(layout.size / pixelsPerPoint);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    const Color4B color = premultiplied(state.color, state.opacity);
    std::vector<Quad> quads;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const SpriteFrame& frame = *pages_[page];
        const Size texture = frame.texture()->pixelSize();
        // Glyph rectangles count from the page's top-left corner; the frame may have lost a
        // transparent margin.
        const float left = frame.rect().minX() - frame.trimOffset().x;
        // The trim offset counts from the bottom, so the margin removed above is what remains of
        // the original height. With original height 256, offset 6 and kept height 240, 10 rows are
        // gone: a frame at row 100 gives top 90, and a glyph at y 12 starts at row 102.
        const float top = frame.rect().minY() -
                          (frame.originalSize().height - frame.trimOffset().y - frame.rect().size.height);
        quads.clear();
        for (const PlacedGlyph& placed : glyphs_) {
            if (placed.glyph.page != static_cast<int>(page)) continue;
            const Glyph& glyph = placed.glyph;
            const Rect& quad = placed.quad;
            const float u0 = (left + glyph.x) / texture.width,
                        u1 = (left + glyph.x + glyph.width) / texture.width;
            const float vTop = (top + glyph.y) / texture.height;
            const float vBottom = (top + glyph.y + glyph.height) / texture.height;
            auto corner = [&](float x, float y, float u, float v) {
                return Vertex{nodeToWorld.apply(Vec2{x, y}), color, {u, v}};
            };
            // The quad's upper edge takes the smaller v, as node y grows upwards and page rows
            // grow downwards.
            quads.push_back(
                {corner(quad.minX(), quad.maxY(), u0, vTop), corner(quad.minX(), quad.minY(), u0, vBottom),
                 corner(quad.maxX(), quad.maxY(), u1, vTop), corner(quad.maxX(), quad.minY(), u1, vBottom)});
        }
        if (!quads.empty()) renderer.drawQuads(quads, frame.texture(), nullptr);
    }
}

}  // namespace engine

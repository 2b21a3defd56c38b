#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Utf8.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A glyph placed in a text block: `quad` is where it is drawn, origin at the block's bottom-left
// corner, y up; `glyph` says which part of which page it shows.
struct PlacedGlyph {
    Glyph glyph;
    Rect quad;
    int line = 0;
};

// Text set in one font, in font pixels.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    // Width and height of the block: the wrap width (or the widest line) by the lines' height.
    Size size;
    int lineCount = 0;
    // Characters of the text that the font lacks, each once, in order of appearance.
    std::u32string missing;
};

// Lines break at "\n" and, when `wrapWidth` is positive, before a word that would cross it (a word
// wider than a whole line breaks between characters). Kerning applies within a line; spaces at the
// end of a line neither count for its width nor for its alignment. Glyphs without pixels (spaces)
// are not listed.
TextLayout layOutText(const BitmapFont& font, std::u32string_view text, float wrapWidth,
                      TextAlignment alignment);

// A line or block of text in a bitmap font. Its content size is the text block in points (font
// pixels over the content scale factor), anchored at its centre; the glyphs are drawn as quads of
// the font's page pictures, tinted by the colour and opacity the label has from its ancestors.
class Label : public Node {
public:
    // `width` in points: 0 sets every line on its own at its natural width, more wraps the text
    // at that width and aligns the lines within it. Null when the font or one of its page
    // pictures cannot be read.
    static Label* create(const std::string& text, const std::string& fontPath, float width = 0,
                         TextAlignment alignment = TextAlignment::Left);
    bool init(const std::string& text, const std::string& fontPath, float width, TextAlignment alignment);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setWidth(float width);
    float width() const { return width_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment alignment() const { return alignment_; }
    BitmapFont* font() const { return font_.get(); }
    const std::string& fontPath() const { return fontPath_; }

    // The glyphs as drawn, quads in the label's own points.
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lineCount_; }

    // One draw call per page: the glyphs go out page by page.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) override;

private:
    void layOut();

    std::string text_;
    std::string fontPath_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    Retained<BitmapFont> font_;
    // The font's pages, where the package keeps them (a page may lie on a sprite sheet).
    std::vector<Retained<SpriteFrame>> pages_;
    std::vector<PlacedGlyph> glyphs_;
    int lineCount_ = 0;
};

}  // namespace engine

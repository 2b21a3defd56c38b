/*
 * Measures pair kerning by shaping two characters at a time with HarfBuzz and comparing the first
 * glyph's advance with its advance when alone. Working through the shaper means the font's own
 * rules decide the amount, whichever table they come from. One buffer is reused for the whole run,
 * and the cost grows with the square of the number of characters.
 */
#include "tools/fontbake/PairKerning.h"

#include <hb.h>

#include <memory>

namespace fontbake {
namespace {

struct BlobDeleter {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct HarfBuzzFaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct FontDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

}  // namespace

std::map<CharacterPair, int> pairKerning(std::string_view fontFile, const std::vector<char32_t>& characters,
                                         const std::function<bool(char32_t, char32_t)>& wanted) {
    std::map<CharacterPair, int> kerning;
    // Read-only mode lets HarfBuzz use the caller's bytes directly, so fontFile must stay alive
    // until this function returns.
    const std::unique_ptr<hb_blob_t, BlobDeleter> blob(hb_blob_create(
        fontFile.data(), static_cast<unsigned>(fontFile.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const std::unique_ptr<hb_face_t, HarfBuzzFaceDeleter> face(hb_face_create(blob.get(), 0));
    const std::unique_ptr<hb_font_t, FontDeleter> font(hb_font_create(face.get()));
    // Positions in font units.
    const int unitsPerEm = static_cast<int>(hb_face_get_upem(face.get()));
    hb_font_set_scale(font.get(), unitsPerEm, unitsPerEm);
    const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());

    std::vector<std::pair<char32_t, hb_codepoint_t>> glyphs;
    for (char32_t code : characters) {
        hb_codepoint_t glyph = 0;
        // Characters without a glyph drop out here and never reach the pair loop.
        if (hb_font_get_nominal_glyph(font.get(), code, &glyph)) glyphs.emplace_back(code, glyph);
    }
    for (const auto& [first, firstGlyph] : glyphs) {
        const hb_position_t plainAdvance = hb_font_get_glyph_h_advance(font.get(), firstGlyph);
        for (const auto& [second, secondGlyph] : glyphs) {
            if (!wanted(first, second)) continue;
            hb_buffer_clear_contents(buffer.get());
            const std::uint32_t pair[] = {first, second};
            hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
            // Sets script and direction from the pair's own characters; hb_shape needs them.
            hb_buffer_guess_segment_properties(buffer.get());
            // A bitmap font draws every character it has, the soft hyphen too.
            hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_PRESERVE_DEFAULT_IGNORABLES);
            hb_shape(font.get(), buffer.get(), nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
            const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
            // A ligature leaves one glyph and a substitution changes an index. The advance then no
            // longer describes this pair, so it is skipped.
            if (count != 2 || info[0].codepoint != firstGlyph || info[1].codepoint != secondGlyph) continue;
            // A plain advance of 600 that shapes to 560 gives -40.
            const int amount = position[0].x_advance - plainAdvance;
            if (amount != 0) kerning[{first, second}] = amount;
        }
    }
    return kerning;
}

}  // namespace fontbake

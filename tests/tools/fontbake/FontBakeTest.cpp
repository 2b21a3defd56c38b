/*
 * Tests the font baking tools at two levels: whole bakes, whose written files are read back, and
 * the single steps of role parsing, character decoding, atlas packing and pair kerning. The
 * helpers at the top read the .fnt text, the PNG size and the font's table directory on their own,
 * so a mistake in the baker's writer is not repeated in the check. The bakes and the kerning test
 * work on a real typeface, so the expected kerning signs and glyph shapes are properties of that
 * face. Tests of bad input capture the log as well, because the message is part of the result they
 * check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tools/fontbake/AtlasPacker.h"
#include "tools/fontbake/CharacterSet.h"
#include "tools/fontbake/FontBaker.h"
#include "tools/fontbake/FontRole.h"
#include "tools/fontbake/PairKerning.h"

namespace {

namespace fs = std::filesystem;
// An installed system font, not a fixture: the tests that use it depend on the machine having it
// at this path.
const char* const kFace = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Binary mode keeps the bytes as they are, which the PNG and font readers need. A file that cannot
// be opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A reader of the text BMFont format, written from the format's description, independent of
// the baker's writer.
struct ParsedFnt {
    std::map<std::string, int> common;
    std::string pageFile;
    // -1 means the line was never met, so a missing count cannot pass for a correct count of zero.
    int declaredChars = -1, declaredKernings = -1;
    std::map<char32_t, std::map<std::string, int>> chars;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

// Takes the rest of a line whose first word has already been read. It splits at white space, so a
// quoted value with a space in it is not kept whole; the face name is therefore checked on the raw
// text instead.
std::map<std::string, std::string> fieldsOf(std::istringstream& line) {
    std::map<std::string, std::string> fields;
    std::string token;
    while (line >> token) {
        const auto equals = token.find('=');
        if (equals == std::string::npos) continue;
        std::string value = token.substr(equals + 1);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        fields[token.substr(0, equals)] = value;
    }
    return fields;
}

// Lines of other kinds, such as info, are skipped. Characters and kernings go into maps, so a
// repeated id or pair collapses into one entry and the declared count no longer matches the map's
// size. A value that is not a number makes std::stoi throw, which fails the test.
ParsedFnt parseFnt(const std::string& text) {
    ParsedFnt out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        auto fields = fieldsOf(in);
        if (kind == "common") {
            for (auto& [key, value] : fields) out.common[key] = std::stoi(value);
        } else if (kind == "page") {
            out.pageFile = fields["file"];
        } else if (kind == "chars") {
            out.declaredChars = std::stoi(fields["count"]);
        } else if (kind == "char") {
            auto& entry = out.chars[static_cast<char32_t>(std::stoul(fields["id"]))];
            for (auto& [key, value] : fields) entry[key] = std::stoi(value);
        } else if (kind == "kernings") {
            out.declaredKernings = std::stoi(fields["count"]);
        } else if (kind == "kerning") {
            out.kernings[{static_cast<char32_t>(std::stoul(fields["first"])),
                          static_cast<char32_t>(std::stoul(fields["second"]))}] = std::stoi(fields["amount"]);
        }
    }
    return out;
}

// A PNG starts with an 8-byte signature, then the IHDR chunk's length and type (4 bytes each),
// then width at byte 16 and height at byte 20, hence the minimum of 24 bytes. Anything else gives
// {0, 0}.
std::pair<int, int> pngSize(const fs::path& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto be32 = [&](std::size_t at) {
        // Bytes go through uint8_t first, since a plain char of 0x80 or more may be negative and
        // would spoil the higher bits. The bytes 00 00 01 00 give 256.
        return static_cast<int>(
            static_cast<std::uint8_t>(bytes[at]) << 24 | static_cast<std::uint8_t>(bytes[at + 1]) << 16 |
            static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

// Where the GPOS table lies in the font file: its offset and length, or {0, 0}.
std::pair<std::size_t, std::size_t> gposIn(const std::string& font) {
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(font[at]) << 8 |
                                          static_cast<std::uint8_t>(font[at + 1]));
    };
    // Widened to unsigned 32 bits before the shift, because a high half of 0x8000 or more would
    // not fit in an int.
    const auto u32 = [&](std::size_t at) { return std::uint32_t{u16(at)} << 16 | u16(at + 2); };
    // The table count is at byte 4 and the records start at byte 12, 16 bytes each: tag, checksum,
    // offset (+8) and length (+12). The whole directory must be present in the string.
    for (std::uint16_t i = 0; i < u16(4); ++i) {
        const std::size_t record = 12 + i * 16;
        if (font.compare(record, 4, "GPOS") == 0) return {u32(record + 8), u32(record + 12)};
    }
    return {0, 0};
}

// The process id in the name keeps test programs running side by side apart, and a leftover folder
// of the same name is cleared first. Two of these alive in one process would share the folder.
class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("fontbake-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(FontBake, BakedFontParsesWithEveryRequestedGlyphInsideItsPage) {
    const auto role = fontbake::loadFontRole(std::string(TOBBLE_TEST_FIXTURES) + "/Small.font.json");
    ASSERT_TRUE(role);
    // These two letters come on top of the role's own characters, as letters found in a game's
    // texts would; the expected set below holds both sources.
    const auto baked = fontbake::bakeFont(*role, fontbake::charactersOfText("Жж"));
    ASSERT_TRUE(baked);
    EXPECT_TRUE(baked->missing.empty());
    TempDir dir;
    ASSERT_TRUE(fontbake::writeFontOutputs(*baked, role->outputs, dir.path().string()));

    for (const char* folder : {"font", "fonts"}) {
        SCOPED_TRACE(folder);
        const std::string text = readFile(dir.path() / folder / "Small.fnt");
        // Baked from Comfortaa, whose name its licence reserves to the original.
        EXPECT_EQ(text.rfind("info face=\"Tobble Bold\" ", 0), 0u) << text.substr(0, 80);
        const ParsedFnt fnt = parseFnt(text);
        ASSERT_EQ(fnt.pageFile, "Small.png");
        const auto [pageWidth, pageHeight] = pngSize(dir.path() / folder / "Small.png");
        EXPECT_EQ(fnt.common.at("scaleW"), pageWidth);
        EXPECT_EQ(fnt.common.at("scaleH"), pageHeight);
        EXPECT_EQ(fnt.common.at("pages"), 1);
        EXPECT_GT(fnt.common.at("lineHeight"), fnt.common.at("base"));
        // Also catches a glyph written twice, which the map would hold once.
        EXPECT_EQ(fnt.declaredChars, static_cast<int>(fnt.chars.size()));
        EXPECT_EQ(fnt.declaredKernings, static_cast<int>(fnt.kernings.size()));

        std::set<char32_t> expected;
        for (char32_t c : fontbake::charactersOfText("ATVo 0123ЁёГоЖж")) expected.insert(c);
        std::set<char32_t> baked_ids;
        for (const auto& [id, fields] : fnt.chars) {
            baked_ids.insert(id);
            EXPECT_GE(fields.at("x"), 0);
            EXPECT_GE(fields.at("y"), 0);
            EXPECT_LE(fields.at("x") + fields.at("width"), pageWidth) << "char " << static_cast<unsigned>(id);
            EXPECT_LE(fields.at("y") + fields.at("height"), pageHeight)
                << "char " << static_cast<unsigned>(id);
            EXPECT_GT(fields.at("xadvance"), 0) << "char " << static_cast<unsigned>(id);
        }
        // Equality works both ways: no requested glyph is absent and no unrequested one is baked.
        EXPECT_EQ(baked_ids, expected);
        // A space has no ink, so its box is empty, yet the loop above still demands a positive
        // advance.
        EXPECT_EQ(fnt.chars.at(U' ').at("width"), 0);
        EXPECT_GT(fnt.chars.at(U'Ж').at("height"), 20);

        // Comfortaa kerns these pairs tighter.
        for (auto pair : {std::pair{U'A', U'V'}, std::pair{U'T', U'o'}, std::pair{U'Г', U'о'}}) {
            // Asserted first because at() throws for a pair that is absent.
            ASSERT_TRUE(fnt.kernings.count(pair))
                << static_cast<int>(pair.first) << "," << static_cast<int>(pair.second);
            EXPECT_LT(fnt.kernings.at(pair), 0);
        }
    }
}

TEST(FontBake, GlyphsKeepStraightColoursWithOutlineUnderTheFill) {
    fontbake::FontRole role;
    role.face = kFace;
    role.pixelSize = 40;
    role.fillTop = role.fillBottom = {255, 255, 255, 255};
    role.outlineWidth = 3;
    role.outlineColour = {0, 0, 255, 255};
    role.characters = {U'I'};
    const auto baked = fontbake::bakeFont(role, {});
    ASSERT_TRUE(baked);
    const fontbake::BitmapGlyph& glyph = baked->font.glyphs.at(0);
    const auto pixel = [&](int x, int y) {
        // The page is rows of 4-byte RGBA pixels: row times page width plus column, times 4, is
        // the pixel's red byte.
        return &baked->page[((glyph.y + y) * baked->font.pageWidth + glyph.x + x) * 4];
    };
    // The stem's middle is fill; a pixel at the left edge is outline. Both are opaque and not
    // premultiplied, whatever their coverage.
    const std::uint8_t* centre = pixel(glyph.width / 2, glyph.height / 2);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
    // Column 1 lies within the 3-pixel outline. Its alpha may be partial, so only the colour is
    // exact: premultiplied blue at alpha 128 would read about 128, not 255.
    const std::uint8_t* edge = pixel(1, glyph.height / 2);
    EXPECT_EQ(edge[0], 0);
    EXPECT_EQ(edge[2], 255);
    EXPECT_GT(edge[3], 0);
}

// A missing character is no failure: the bake succeeds with the glyphs it has, lists the absent
// code and logs it.
TEST(FontBake, CharactersTheFaceLacksAreReportedAndLeftOut) {
    fontbake::FontRole role;
    role.face = kFace;
    role.pixelSize = 20;
    role.characters = {U'a', U'\u4E00'};
    testing_support::LogCapture log;
    const auto baked = fontbake::bakeFont(role, {});
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->missing, std::vector<char32_t>{U'\u4E00'});
    EXPECT_EQ(baked->font.glyphs.size(), 1u);
    EXPECT_TRUE(log.contains("U+4E00"));
}

TEST(FontBake, UnreadableFaceFails) {
    fontbake::FontRole role;
    role.face = "/nonexistent/face.ttf";
    role.pixelSize = 20;
    role.characters = {U'a'};
    testing_support::LogCapture log;
    EXPECT_FALSE(fontbake::bakeFont(role, {}));
    EXPECT_TRUE(log.contains("/nonexistent/face.ttf"));
}

TEST(FontRole, ReadsEveryField) {
    const auto role = fontbake::parseFontRole(R"({"face": "f.ttf", "size": 30, "fill": "#102030",
        "outline": {"width": 2, "colour": "#ffffff80"}, "shadow": {"x": 1, "y": 3},
        "characters": ["cyrillic", "+-"], "outputs": ["fonts/A.fnt"]})",
                                              "test");
    ASSERT_TRUE(role);
    EXPECT_EQ(role->pixelSize, 30);
    EXPECT_EQ(role->fillTop, (fontbake::Rgba{0x10, 0x20, 0x30, 255}));
    // A single fill colour sets both ends of the gradient.
    EXPECT_EQ(role->fillBottom, role->fillTop);
    EXPECT_EQ(role->outlineColour, (fontbake::Rgba{255, 255, 255, 0x80}));
    EXPECT_TRUE(role->hasShadow);
    EXPECT_EQ(role->shadowY, 3);
    // The named set "cyrillic" runs from 0x400 to 0x45F, 96 codes; "+-" is no set name and counts
    // as two literal characters.
    EXPECT_EQ(role->characters.size(), 96u + 2u);
    // The codes are sorted, so '+' (0x2B) comes before '-' (0x2D) and the Cyrillic letters.
    EXPECT_EQ(role->characters.front(), U'+');
    EXPECT_EQ(role->outputs, std::vector<std::string>{"fonts/A.fnt"});
}

TEST(FontRole, DefaultCharacterSetCoversLatinCyrillicAndPunctuation) {
    const auto role =
        fontbake::parseFontRole(R"({"face": "f.ttf", "size": 30, "outputs": ["a.fnt"]})", "test");
    ASSERT_TRUE(role);
    for (char32_t c : {U'a', U'ÿ', U'Ё', U'ё', U'я', U'—', U'«', U'»', U'…', U'№', U'’', U'“', U'”'}) {
        // Binary search needs the role's characters in ascending order, so this relies on that
        // order too.
        EXPECT_TRUE(std::binary_search(role->characters.begin(), role->characters.end(), c))
            << static_cast<int>(c);
    }
}

TEST(FontRole, RejectsBadSourcesWithAMessage) {
    const char* const cases[] = {
        "not json",
        R"({"size": 30, "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "size": 1000, "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "size": 30, "fill": "#12345", "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "size": 30, "outline": {"width": 2, "colour": "red"}, "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "size": 30, "characters": "ascii", "outputs": ["a.fnt"]})",
        R"({"face": "f.ttf", "size": 30})",
        R"({"face": "f.ttf", "size": 30, "outputs": ["../a.fnt"]})",
        R"({"face": "f.ttf", "size": 30, "outputs": ["a.png"]})",
    };
    // Each source has one thing wrong, and must yield no role and exactly one logged problem,
    // neither silence nor a string of follow-up messages.
    for (const char* source : cases) {
        testing_support::LogCapture log;
        EXPECT_FALSE(fontbake::parseFontRole(source, "case")) << source;
        EXPECT_EQ(log.problemCount(), 1u) << source;
    }
}

TEST(CharacterSet, DecodesUtf8AndCharacterReferencesAndSkipsTheRest) {
    // Two Cyrillic letters, a reference to Ё, a tab and a newline (dropped), a lone continuation
    // byte and a truncated sequence (skipped), an overlong '/' (rejected).
    const std::string text = "Жж&#1025;&#x451;\t\n\x80z\xC0\xAF\xE2\x80";
    // The result is in code order, not text order: z is 0x7A, Ё 0x401, Ж 0x416, ж 0x436, ё 0x451.
    // The z between the bad bytes shows that decoding picks up again after an error.
    EXPECT_EQ(fontbake::charactersOfText(text), (std::vector<char32_t>{U'z', U'Ё', U'Ж', U'ж', U'ё'}));
}

TEST(AtlasPacker, PlacesRectanglesApartInsideTheSmallestPage) {
    std::vector<fontbake::RectSize> sizes;
    for (int i = 0; i < 40; ++i) sizes.push_back({10 + i % 7, 12 + i % 5});
    const auto layout = fontbake::packAtlas(sizes, 2, 1024);
    ASSERT_TRUE(layout);
    // With spacing, 40 boxes of at most 18 x 18 cover no more than 12960 pixels, so a page wider
    // than 256 would mean the packer had not looked for a small one.
    EXPECT_LE(layout->width, 256);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto a = layout->positions[i];
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + sizes[i].width + 2, layout->width);
        EXPECT_LE(a.y + sizes[i].height + 2, layout->height);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const auto b = layout->positions[j];
            // Two boxes are apart when, on at least one axis, one ends 2 or more pixels before the
            // other starts: a box 10 wide at x = 2 lets its neighbour start at 14.
            const bool apart = a.x + sizes[i].width + 2 <= b.x || b.x + sizes[j].width + 2 <= a.x ||
                               a.y + sizes[i].height + 2 <= b.y || b.y + sizes[j].height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // A box wider than the largest page gives no layout at all.
    EXPECT_FALSE(fontbake::packAtlas({{300, 10}}, 2, 256));
}

TEST(PairKerning, DamagedFontsGiveAtMostWhatTheWholeFontGives) {
    const std::string font = readFile(kFace);
    const auto [gposAt, gposLength] = gposIn(font);
    ASSERT_GT(gposLength, 0u);
    const std::vector<char32_t> characters = {'A', 'T', 'V', 'Y',  'a',  'e',  'o', 'v',
                                              'y', '.', ',', U'Г', U'Т', U'а', U'о'};
    const auto all = [](char32_t, char32_t) { return true; };
    const auto whole = fontbake::pairKerning(font, characters, all);
    // Comfortaa kerns its T and its Cyrillic Te before round letters, closer together.
    ASSERT_TRUE(whole.count({'T', 'o'}));
    EXPECT_LT(whole.at({'T', 'o'}), 0);
    ASSERT_TRUE(whole.count({U'Т', U'о'}));
    EXPECT_LT(whole.at({U'Т', U'о'}), 0);
    // Only the pairs asked for.
    const auto latinOnly =
        fontbake::pairKerning(font, characters, [](char32_t a, char32_t b) { return a < 0x80 && b < 0x80; });
    EXPECT_FALSE(latinOnly.count({U'Т', U'о'}));
    EXPECT_TRUE(latinOnly.count({'T', 'o'}));
    // The cuts leave nothing, part of the 12-byte header, a third of the file, and a file that
    // ends halfway through the GPOS table.
    for (std::size_t length : {std::size_t{0}, std::size_t{9}, font.size() / 3, gposAt + gposLength / 2}) {
        EXPECT_LE(fontbake::pairKerning(font.substr(0, length), characters, all).size(), whole.size())
            << length;
    }
    std::string scrambled = font;
    // Flips bits in every seventh byte but spares the table's first 10, its version and list
    // offsets, so the reader gets past the header and meets the damage deeper in.
    for (std::size_t i = gposAt + 10; i < gposAt + gposLength; i += 7) scrambled[i] ^= 0x5A;
    fontbake::pairKerning(scrambled, characters, all);  // must not read outside the table
}

}  // namespace

/*
 * Walks the binary GPOS table directly in its bytes: the header leads to the feature list, the
 * 'kern' features there name lookups, and the subtables of a lookup give an amount for a glyph
 * pair. Offsets are relative to the structure that holds them, so positions are kept absolute and
 * each offset is added as it is read. Amounts from different lookups add up, while inside one
 * lookup the first subtable that applies decides. A count or format read past the end is 0, which
 * ends the work on that branch.
 */
#include "tools/fontbake/GposKerning.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <set>

namespace fontbake {
namespace {

// Big-endian reads that give 0 outside the table, so a bad offset cannot read past it.
class Table {
public:
    // Only a reference is kept, so the byte vector must outlive the Table.
    explicit Table(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint16_t u16(std::size_t at) const {
        return at + 2 <= bytes_.size() ? static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]) : 0;
    }
    std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t{u16(at)} << 16 | u16(at + 2); }
    bool has(std::size_t at, std::size_t length) const { return at + length <= bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
};

constexpr std::uint32_t kKernTag = 0x6B65726E;  // 'kern'
constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;

// Each set bit in the low byte of the format stands for one 16-bit field: 0x0005 has two, so its
// record takes 4 bytes, and format 0 takes none.
int valueRecordSize(std::uint16_t format) { return 2 * std::popcount(static_cast<unsigned>(format & 0xFF)); }

// Offset of the x advance inside a value record, or nullopt when the record has none.
std::optional<int> xAdvanceOffset(std::uint16_t format) {
    if (!(format & kXAdvance)) return std::nullopt;
    // Fields are stored in bit order, so only the two lowest bits can put something before the x
    // advance: 0x0005 gives 2, 0x0004 gives 0.
    return 2 * std::popcount(static_cast<unsigned>(format & 0x3));
}

// Format 1 is a plain glyph list whose position is the index; format 2 is a list of ranges (first
// glyph, last glyph, index of the first). An unknown format covers nothing.
std::optional<std::uint16_t> coverageIndex(const Table& t, std::size_t at, std::uint16_t glyph) {
    const std::uint16_t format = t.u16(at);
    const std::uint16_t count = t.u16(at + 2);
    if (format == 1) {
        for (std::uint16_t i = 0; i < count; ++i) {
            if (t.u16(at + 4 + i * 2) == glyph) return i;
        }
    } else if (format == 2) {
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t range = at + 4 + i * 6;
            if (glyph >= t.u16(range) && glyph <= t.u16(range + 2)) {
                // A range of glyphs 10 to 14 whose first index is 3 gives glyph 12 the index 3 +
                // 12 - 10 = 5.
                return static_cast<std::uint16_t>(t.u16(range + 4) + glyph - t.u16(range));
            }
        }
    }
    return std::nullopt;
}

// A glyph that no entry lists belongs to class 0. That is a real class with its own cell in the
// class matrix, not a sign of failure.
std::uint16_t glyphClass(const Table& t, std::size_t at, std::uint16_t glyph) {
    const std::uint16_t format = t.u16(at);
    if (format == 1) {
        const std::uint16_t start = t.u16(at + 2);
        const std::uint16_t count = t.u16(at + 4);
        if (glyph >= start && glyph - start < count) return t.u16(at + 6 + (glyph - start) * 2);
    } else if (format == 2) {
        const std::uint16_t count = t.u16(at + 2);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t range = at + 4 + i * 6;
            if (glyph >= t.u16(range) && glyph <= t.u16(range + 2)) return t.u16(range + 4);
        }
    }
    return 0;
}

// The amount one pair-adjustment subtable gives (first, second), `covered` being the first glyph's
// coverage index there, or nullopt when the subtable does not apply to the pair (the next
// subtable of the lookup is then tried).
std::optional<int> pairAmount(const Table& t, std::size_t at, std::uint16_t covered, std::uint16_t first,
                              std::uint16_t second) {
    const std::uint16_t format = t.u16(at);
    const std::uint16_t format1 = t.u16(at + 4);
    const std::uint16_t format2 = t.u16(at + 6);
    const int size1 = valueRecordSize(format1);
    const int size2 = valueRecordSize(format2);
    const std::optional<int> advance = xAdvanceOffset(format1);
    if (format == 1) {
        if (covered >= t.u16(at + 8)) return std::nullopt;
        const std::size_t set = at + t.u16(at + 10 + covered * 2);
        const std::uint16_t count = t.u16(set);
        // The second glyph's id comes first, then both value records: with formats 0x0004 and 0 a
        // record is 2 + 2 + 0 = 4 bytes.
        const std::size_t recordSize = 2 + size1 + size2;
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = set + 2 + i * recordSize;
            // Without this check a record past the end would read as glyph 0 and could match a
            // pair.
            if (!t.has(record, recordSize)) return std::nullopt;
            // A listed pair without an x advance gives 0 rather than nullopt, so later subtables
            // of the lookup are not asked about it.
            if (t.u16(record) == second) return advance ? t.s16(record + 2 + *advance) : 0;
        }
        return std::nullopt;
    }
    if (format == 2) {
        const std::uint16_t class1 = glyphClass(t, at + t.u16(at + 8), first);
        const std::uint16_t class2 = glyphClass(t, at + t.u16(at + 10), second);
        const std::uint16_t class1Count = t.u16(at + 12);
        const std::uint16_t class2Count = t.u16(at + 14);
        if (class1 >= class1Count || class2 >= class2Count) return 0;
        // The matrix is stored row by row, one row per first class. With 5 second classes and
        // 2-byte cells, classes 2 and 3 land at 16 + (2 * 5 + 3) * 2 = 42 bytes into the subtable.
        const std::size_t record =
            at + 16 + (static_cast<std::size_t>(class1) * class2Count + class2) * (size1 + size2);
        return advance ? t.s16(record + *advance) : 0;
    }
    return std::nullopt;
}

// Takes the 'kern' features of the whole feature list, whatever script or language they serve. The
// set matters: several features may share a lookup, and visiting it twice would double its
// amounts.
std::vector<std::uint16_t> kernLookups(const Table& t) {
    std::set<std::uint16_t> lookups;
    const std::size_t features = t.u16(6);
    const std::uint16_t count = t.u16(features);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t record = features + 2 + i * 6;
        if (t.u32(record) != kKernTag) continue;
        const std::size_t feature = features + t.u16(record + 4);
        const std::uint16_t lookupCount = t.u16(feature + 2);
        for (std::uint16_t j = 0; j < lookupCount; ++j) lookups.insert(t.u16(feature + 4 + j * 2));
    }
    return {lookups.begin(), lookups.end()};
}

// The pair-adjustment subtables of one lookup, extension subtables resolved.
std::vector<std::size_t> pairSubtables(const Table& t, std::size_t lookup) {
    std::vector<std::size_t> out;
    const std::uint16_t type = t.u16(lookup);
    const std::uint16_t count = t.u16(lookup + 4);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::size_t subtable = lookup + t.u16(lookup + 6 + i * 2);
        if (type == kExtension) {
            if (t.u16(subtable) != 1 || t.u16(subtable + 2) != kPairAdjustment) continue;
            // The 32-bit offset counts from the extension subtable itself, not from the lookup.
            subtable += t.u32(subtable + 4);
        } else if (type != kPairAdjustment) {
            continue;
        }
        // pairAmount reads fixed fields up to byte 16 in the class format.
        if (t.has(subtable, 16)) out.push_back(subtable);
    }
    return out;
}

}  // namespace

// `glyphs` must hold no repeats, because amounts are added per visit and a glyph listed twice
// would have its pairs counted twice.
std::map<GlyphPair, int> readPairKerning(const std::vector<std::uint8_t>& gpos,
                                         const std::vector<std::uint16_t>& glyphs) {
    std::map<GlyphPair, int> kerning;
    const Table t(gpos);
    if (!t.has(0, 10) || t.u16(0) != 1) return kerning;
    const std::size_t lookupList = t.u16(8);
    const std::uint16_t lookupCount = t.u16(lookupList);
    for (std::uint16_t index : kernLookups(t)) {
        if (index >= lookupCount) continue;
        const std::vector<std::size_t> subtables =
            pairSubtables(t, lookupList + t.u16(lookupList + 2 + index * 2));
        if (subtables.empty()) continue;
        for (std::uint16_t first : glyphs) {
            // Coverage depends on the first glyph alone, so it is looked up once here and not
            // again for each second glyph.
            std::vector<std::pair<std::size_t, std::uint16_t>> covering;  // subtable, coverage index
            for (std::size_t subtable : subtables) {
                if (auto covered = coverageIndex(t, subtable + t.u16(subtable + 2), first)) {
                    covering.emplace_back(subtable, *covered);
                }
            }
            if (covering.empty()) continue;
            for (std::uint16_t second : glyphs) {
                for (const auto& [subtable, covered] : covering) {
                    const std::optional<int> amount = pairAmount(t, subtable, covered, first, second);
                    if (!amount) continue;
                    // An amount of 0 adds no entry but still reaches the break, since the subtable
                    // did apply to the pair.
                    if (*amount != 0) kerning[{first, second}] += *amount;
                    break;
                }
            }
        }
    }
    // Lookups can cancel each other out, such as -40 and +40.
    std::erase_if(kerning, [](const auto& entry) { return entry.second == 0; });
    return kerning;
}

}  // namespace fontbake

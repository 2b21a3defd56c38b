/*
 * Reads a pup's little-endian bytes back into whole frames and works out where a decoded object's
 * corners land. One Reader walks the bytes strictly in file order, so each field must be consumed
 * even when its value is dropped. Objects live in a set keyed by number that carries over from
 * frame to frame: each record removes, adds and moves within it, and a full copy is then kept as
 * that frame. drawnQuad later joins an object's transform with its image's.
 */
#include "tests/tools/puppet/PupDecoder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pup_test {

namespace {

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // Past the end every byte reads as 0.
    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : std::uint8_t{0}; }
    std::int16_t shortValue() {
        // The low byte gets its own statement because the operands of | have no fixed order of
        // evaluation. Bytes FB FF give 0xFFFB, which the cast turns into -5.
        const int low = byte();
        return static_cast<std::int16_t>(low | (byte() << 8));
    }
    std::uint16_t unsignedShort() { return static_cast<std::uint16_t>(shortValue()); }
    std::int32_t longValue() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(byte()) << shift;
        return static_cast<std::int32_t>(value);
    }
    std::string string() {
        // A negative length gives an empty string and consumes nothing more.
        const int length = shortValue();
        std::string text;
        for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(byte()));
        return text;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Applies q first, then p; the third row is taken as 0 0 1.
Matrix multiply(const Matrix& p, const Matrix& q) {
    return {p[0] * q[0] + p[1] * q[3], p[0] * q[1] + p[1] * q[4], p[0] * q[2] + p[1] * q[5] + p[2],
            p[3] * q[0] + p[4] * q[3], p[3] * q[1] + p[4] * q[4], p[3] * q[2] + p[4] * q[5] + p[5]};
}

}  // namespace

Decoded decode(const std::vector<std::uint8_t>& bytes) {
    Reader in(bytes);
    Decoded file;
    file.magic = static_cast<std::uint32_t>(in.longValue());
    file.version = static_cast<std::uint32_t>(in.longValue());
    file.frameRate = in.byte();
    file.x = in.longValue() / 20.0;
    file.y = in.longValue() / 20.0;
    file.width = in.longValue() / 20.0;
    file.height = in.longValue() / 20.0;

    const int imageCount = in.shortValue();
    for (int i = 0; i < imageCount; ++i) {
        Image image;
        image.name = in.string();
        image.width = in.shortValue();
        image.height = in.shortValue();
        const double a = in.longValue(), b = in.longValue(), c = in.longValue(), d = in.longValue();
        const double tx = in.shortValue(), ty = in.shortValue();
        // 1310720 is 20 * 65536, so a stored 0x00140000 becomes 1. The signs of b and c flip
        // because the matrix is used with y up, while the file's has y down.
        image.transform = {a / 1310720, -b / 1310720, tx / 20, -c / 1310720, d / 1310720, ty / 20};
        file.images.push_back(image);
    }

    std::map<int, Object> set;
    std::vector<std::pair<std::string, int>> labels;
    const int frameCount = in.shortValue();
    for (int frame = 0; frame < frameCount; ++frame) {
        RecordStats stats;
        stats.flags = in.byte();
        if (stats.flags & 0x01) {
            stats.removes = in.byte();
            for (int i = 0; i < stats.removes; ++i) set.erase(in.shortValue());
        }
        if (stats.flags & 0x02) {
            stats.adds = in.byte();
            for (int i = 0; i < stats.adds; ++i) {
                const int number = in.shortValue() & 0x7FF;
                const int image = in.byte();
                // Must be asked before set[number], which inserts. Adding a number already present
                // swaps its image and resets its colour to white, but keeps its transform.
                const bool isNew = !set.count(number);
                Object& object = set[number];
                object.number = number;
                object.image = image;
                object.colour = {255, 255, 255, 255};
                if (isNew) object.transform = {1, 0, 0, 0, 1, 0};
            }
        }
        if (stats.flags & 0x04) {
            stats.moves = in.byte();
            for (int i = 0; i < stats.moves; ++i) {
                // The low bits name the object and the high bits say which fields follow: 0x6002
                // is object 2 with a rotation (0x4000) and a colour (0x2000).
                const std::uint16_t v = in.unsignedShort();
                const int number = v & 0x3FF;
                Matrix m{1, 0, 0, 0, 1, 0};
                if (v & 0x1000) {
                    const double a = in.longValue(), b = in.longValue(), c = in.longValue(),
                                 d = in.longValue();
                    m = {a / 65536, -b / 65536, 0, -c / 65536, d / 65536, 0};
                    ++stats.matrixMoves;
                } else if (v & 0x4000) {
                    const double angle = in.shortValue() / 1000.0;
                    m = {std::cos(angle), std::sin(angle), 0, -std::sin(angle), std::cos(angle), 0};
                    ++stats.rotationMoves;
                }
                double tx = 0, ty = 0;
                if (v & 0x0800) {
                    tx = in.longValue() / 20.0;
                    ty = in.longValue() / 20.0;
                    ++stats.longTranslationMoves;
                } else {
                    tx = in.shortValue() / 20.0;
                    ty = in.shortValue() / 20.0;
                }
                std::array<int, 4> colour{};
                const bool hasColour = v & 0x2000;
                if (hasColour) {
                    for (int& channel : colour) channel = in.byte();
                    ++stats.colourMoves;
                }
                auto found = set.find(number);
                // Skipped after its fields are read, so the next move still starts at the right
                // byte.
                if (found == set.end()) continue;
                // Replaces the old transform rather than adding to it: a move carries the whole
                // pose.
                found->second.transform = multiply({1, 0, tx, 0, 1, ty}, m);
                if (hasColour) found->second.colour = colour;
            }
        }
        if (stats.flags & 0x08) labels.emplace_back(in.string(), frame);
        std::vector<Object> objects;
        for (const auto& [number, object] : set) objects.push_back(object);
        file.frames.push_back(objects);
        file.records.push_back(stats);
    }

    std::stable_sort(labels.begin(), labels.end(),
                     [](const auto& p, const auto& q) { return p.second < q.second; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A section runs to the frame before the next label: labels at 0 and 11 in 18 frames give
        // 0 to 10 and 11 to 17.
        const int end = i + 1 < labels.size() ? labels[i + 1].second - 1 : frameCount - 1;
        file.sections.push_back({labels[i].first, labels[i].second, end});
    }
    return file;
}

std::array<Vertex, 4> drawnQuad(const Decoded& file, const Object& object) {
    const Image& image = file.images.at(object.image);
    const double w = image.width, h = image.height;
    Matrix t = multiply(multiply(object.transform, image.transform), {1, 0, w / 2, 0, 1, h / 2});
    // The translation counts down from the top until here, while the matrix part already has y up.
    // A 40 by 20 image moved to (100, 50) has its centre at (120, 60), which becomes y 40 in a
    // height of 100.
    t[5] = file.height - t[5];
    const Vertex corners[4] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}};
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        quad[i] = {t[0] * corners[i].x + t[1] * corners[i].y + t[2],
                   t[3] * corners[i].x + t[4] * corners[i].y + t[5]};
    }
    return quad;
}

}  // namespace pup_test

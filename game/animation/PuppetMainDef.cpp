/*
 * Turns the bytes of a puppet file into frames ready to draw. parse() checks the header, reads the
 * pictures, then feeds one change record per frame to a FrameBuilder, which carries the live
 * objects along and stores a new list when they change. The steps all advance one shared
 * ByteReader, so fields must be read in exact file order, even those of entries that are then
 * ignored. Linear maps leave here with y upwards, while offsets keep the file's downward y until
 * the node flips them.
 */
#include "game/animation/PuppetMainDef.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/Log.h"

namespace Puppet {

// The product applies `right` first and this matrix second, so translation * linear turns a point
// before moving it.
PuppetMatrix3 PuppetMatrix3::operator*(const PuppetMatrix3& right) const {
    PuppetMatrix3 product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            float sum = 0;
            for (int k = 0; k < 3; ++k) sum += m[row][k] * right.m[k][column];
            product.m[row][column] = sum;
        }
    }
    return product;
}

PuppetTransform PuppetTransform::translation(float tx, float ty) {
    PuppetTransform transform;
    transform.matrix(0, 2) = tx;
    transform.matrix(1, 2) = ty;
    return transform;
}

const std::vector<PuppetObject>& PuppetFrame::list() const {
    static const std::vector<PuppetObject> none;
    // A frame without a list yields the shared empty vector, so callers can loop without a null
    // check.
    return objects ? *objects : none;
}

const PuppetLabel* PuppetMainDef::findSection(std::string_view name) const {
    // Where names repeat, the first section in frame order wins. The pointer leads into `sections`
    // and lasts only as long as that vector is unchanged.
    auto found = std::find_if(sections.begin(), sections.end(),
                              [&](const PuppetLabel& section) { return section.name == name; });
    return found == sections.end() ? nullptr : &*found;
}

namespace {

// Little-endian fields; every byte past the end of the data reads as 0.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        const std::uint8_t value =
            position_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[position_]) : 0;
        // The position moves on even past the end, so a truncated file needs no error path: loops
        // run to their counts on zeros.
        ++position_;
        return value;
    }
    std::uint16_t unsignedShort() {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order of evaluation. Bytes 34 12 give 0x1234.
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }
    std::int16_t signedShort() { return static_cast<std::int16_t>(unsignedShort()); }
    std::int32_t signedLong() {
        std::uint32_t value = 0;
        // The cast comes before the shift so that the top byte cannot overflow a signed int. Bytes
        // FE FF FF FF give -2.
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(byte()) << shift;
        return static_cast<std::int32_t>(value);
    }
    // A short length, then that many bytes. The name ends at its first zero byte, so the zeros
    // past the end of the data add nothing to it.
    std::string string() {
        const int length = signedShort();
        if (length <= 0) return {};
        // The position may already lie past the end, where substr would throw, hence the clamp.
        const std::size_t start = std::min(position_, bytes_.size());
        std::string_view text = bytes_.substr(start, static_cast<std::size_t>(length));
        // Skips the full stated length even when the text was cut at a zero byte, so the next
        // field is read from its proper place.
        position_ += static_cast<std::size_t>(length);
        return std::string(text.substr(0, text.find('\0')));
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

constexpr float kTwips = 20.0f;
constexpr float kFixedOne = 65536.0f;

// The file keeps y downwards; the engine's y goes up. A linear map conjugated by that flip keeps
// its diagonal and negates the two cross terms.
PuppetMatrix3 linearMap(float a, float b, float c, float d) {
    PuppetMatrix3 matrix;
    matrix(0, 0) = a;
    matrix(0, 1) = -b;
    matrix(1, 0) = -c;
    matrix(1, 1) = d;
    return matrix;
}

PuppetImage readImage(ByteReader& reader) {
    PuppetImage image;
    image.name = reader.string();
    image.width = reader.signedShort();
    image.height = reader.signedShort();
    // The picture's coefficients carry the twips factor on top of 16.16 fixed point: a raw 1310720
    // is 1.0. The offsets below carry only the twips, so a raw 50 is 2.5.
    constexpr float scale = kTwips * kFixedOne;
    const float a = static_cast<float>(reader.signedLong()) / scale;
    const float b = static_cast<float>(reader.signedLong()) / scale;
    const float c = static_cast<float>(reader.signedLong()) / scale;
    const float d = static_cast<float>(reader.signedLong()) / scale;
    image.transform.matrix = linearMap(a, b, c, d);
    image.transform.matrix(0, 2) = static_cast<float>(reader.signedShort()) / kTwips;
    image.transform.matrix(1, 2) = static_cast<float>(reader.signedShort()) / kTwips;
    return image;
}

// Builds the frames from their change records, one set of live objects carried from frame to frame.
class FrameBuilder {
public:
    explicit FrameBuilder(ByteReader& reader) : reader_(reader) {}

    // False when the frames would hold more than MAX_STORED_OBJECTS.
    bool readFrame(int frameNumber, std::vector<PuppetFrame>& frames, std::vector<PuppetLabel>& labels) {
        // The parts follow in this fixed order. An object can thus be added and moved by one
        // record, and one removed and added again in the same record starts afresh.
        const std::uint8_t flags = reader_.byte();
        if (flags & 0x01) readRemovals();
        if (flags & 0x02) readAdditions();
        if (flags & 0x04) readMoves();
        // The end frame stays 0 until parse() has all the labels and can fill it in.
        if (flags & 0x08) labels.push_back({reader_.string(), frameNumber, 0});

        // The first frame gets a list even when nothing is live, so that later unchanged frames
        // have one to share.
        if (changed_ || frames.empty()) {
            // Only newly stored lists count towards the bound, and the check comes before the
            // allocation.
            storedObjects_ += live_.size();
            if (storedObjects_ > PuppetMainDef::MAX_STORED_OBJECTS) return false;
            auto list = std::make_shared<std::vector<PuppetObject>>();
            list->reserve(live_.size());
            // The map iterates by ascending object number, which gives the drawing order and the
            // sorting that the node's binary search relies on.
            for (const auto& entry : live_) list->push_back(entry.second);
            frames.push_back({std::move(list)});
            changed_ = false;
        } else {
            // Copies the shared pointer, not the objects.
            frames.push_back(frames.back());
        }
        return true;
    }

private:
    void readRemovals() {
        const int count = reader_.byte();
        // `|=` does not short-circuit, so each number is consumed even once a change is known.
        // Removing a number that is not live changes nothing.
        for (int i = 0; i < count; ++i) changed_ |= live_.erase(reader_.signedShort()) > 0;
    }

    void readAdditions() {
        const int count = reader_.byte();
        for (int i = 0; i < count; ++i) {
            const int objectNumber = reader_.unsignedShort() & 0x7FF;
            const int imageIndex = reader_.byte();
            // A new object starts untransformed; one already present keeps its place.
            PuppetObject& object = live_[objectNumber];
            object.objectNumber = objectNumber;
            object.imageIndex = imageIndex;
            // Unlike the transform, the colour of an object already present goes back to opaque
            // white.
            object.color = Color{};
            changed_ = true;
        }
    }

    void readMoves() {
        const int count = reader_.byte();
        for (int i = 0; i < count; ++i) {
            // One value holds the object number in its low bits and, above them, flags for the
            // fields that follow. A full matrix (0x1000) takes precedence over an angle (0x4000);
            // with neither, the linear part stays the identity.
            const std::uint16_t v = reader_.unsignedShort();
            PuppetMatrix3 linear;
            if (v & 0x1000) {
                const float a = static_cast<float>(reader_.signedLong()) / kFixedOne;
                const float b = static_cast<float>(reader_.signedLong()) / kFixedOne;
                const float c = static_cast<float>(reader_.signedLong()) / kFixedOne;
                const float d = static_cast<float>(reader_.signedLong()) / kFixedOne;
                linear = linearMap(a, b, c, d);
            } else if (v & 0x4000) {
                // The angle is in thousandths of a radian, and the signs already suit upward y:
                // 1571 is about a quarter turn clockwise, taking (1, 0) to about (0, -1).
                const float angle = static_cast<float>(reader_.signedShort()) / 1000.0f;
                linear(0, 0) = linear(1, 1) = std::cos(angle);
                linear(0, 1) = std::sin(angle);
                linear(1, 0) = -std::sin(angle);
            }
            float tx = 0, ty = 0;
            if (v & 0x0800) {
                tx = static_cast<float>(reader_.signedLong()) / kTwips;
                ty = static_cast<float>(reader_.signedLong()) / kTwips;
            } else {
                tx = static_cast<float>(reader_.signedShort()) / kTwips;
                ty = static_cast<float>(reader_.signedShort()) / kTwips;
            }
            std::optional<Color> color;
            if (v & 0x2000) {
                const int r = reader_.byte(), g = reader_.byte(), b = reader_.byte(), a = reader_.byte();
                color = Color{r, g, b, a};
            }

            // The lookup waits until all the entry's fields are read, so skipping an unknown
            // object leaves the reader at the next entry.
            auto found = live_.find(v & 0x3FF);
            if (found == live_.end()) continue;
            // The new transform replaces the old one instead of adding to it, while the colour
            // stays unless the entry brings one.
            found->second.transform = PuppetTransform::translation(tx, ty) * PuppetTransform{linear};
            if (color) found->second.color = *color;
            changed_ = true;
        }
    }

    ByteReader& reader_;
    std::map<int, PuppetObject> live_;  // by object number: the drawing order
    // Set when the live objects may differ from the list stored last.
    bool changed_ = false;
    std::size_t storedObjects_ = 0;
};

}  // namespace

std::optional<PuppetMainDef> PuppetMainDef::parse(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto magic = static_cast<std::uint32_t>(reader.signedLong());
    const auto version = static_cast<std::uint32_t>(reader.signedLong());
    if (magic != MAGIC || version != VERSION) {
        engine::logError("Puppet file: magic 0x%08X version %u, expected 0x%08X version %u", magic, version,
                         MAGIC, VERSION);
        return std::nullopt;
    }

    PuppetMainDef def;
    def.frameRate = reader.byte();
    def.x = static_cast<float>(reader.signedLong()) / kTwips;
    def.y = static_cast<float>(reader.signedLong()) / kTwips;
    def.width = static_cast<float>(reader.signedLong()) / kTwips;
    def.height = static_cast<float>(reader.signedLong()) / kTwips;

    // A negative count is taken as 0, and a 16-bit count cannot exceed 32767, which limits what is
    // reserved before any entry is read.
    const int imageCount = std::max<int>(0, reader.signedShort());
    def.images.reserve(static_cast<std::size_t>(imageCount));
    for (int i = 0; i < imageCount; ++i) def.images.push_back(readImage(reader));

    const int frameCount = std::max<int>(0, reader.signedShort());
    def.frames.reserve(static_cast<std::size_t>(frameCount));
    FrameBuilder builder(reader);
    for (int frame = 0; frame < frameCount; ++frame) {
        if (!builder.readFrame(frame, def.frames, def.sections)) {
            engine::logError("Puppet file: more than %zu objects in its frames", MAX_STORED_OBJECTS);
            return std::nullopt;
        }
    }

    // Labels come in frame order. Each section runs to the frame before the next one's start, the
    // last to the final frame.
    def.endFrame = frameCount - 1;
    // With 25 frames and labels at 0 and 10, the sections are 0 to 9 and 10 to 24. A record holds
    // at most one label, so starts strictly rise and no section ends before it begins.
    for (std::size_t i = 0; i < def.sections.size(); ++i) {
        def.sections[i].endFrame =
            i + 1 < def.sections.size() ? def.sections[i + 1].startFrame - 1 : def.endFrame;
    }
    return def;
}

}  // namespace Puppet

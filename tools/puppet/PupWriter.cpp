/*
 * Turns baked frames into file bytes by keeping track of what a reader would hold after each
 * record. That state, one ObjectState per object number, lives through the whole frame loop; each
 * frame is compared with it, yields lists of removes, adds and moves, and updates it on the way.
 * Only then is the record written, as a flag byte followed by the parts it announces. ByteWriter
 * gathers everything in memory, so a failure at a late frame returns no partial file.
 */
#include "tools/puppet/PupWriter.h"

#include <map>

#include "engine/core/Log.h"

namespace puppet {

namespace {

class ByteWriter {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    // Keeps the low 16 bits, low byte first: -20 becomes 0xFFEC and is written as EC FF. The range
    // is not checked here, so callers choose between this and longValue.
    void shortValue(std::int32_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        byte(bits & 0xFF);
        byte(bits >> 8);
    }
    void longValue(std::int64_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) byte((bits >> shift) & 0xFF);
    }
    // The length in bytes goes first, as a short, and no terminator follows.
    void string(const std::string& text) {
        shortValue(static_cast<std::int32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// What the reader holds for an object after the records so far.
struct ObjectState {
    int imageIndex = 0;
    ObjectTransform transform;
    Rgba colour;
};

// The first short holds the object number in its low ten bits and flags above them that tell which
// fields follow. Object 3 with a rotation and a colour gives 0x0003 | 0x4000 | 0x2000 = 0x6003.
// The identity sets neither matrix flag and writes no matrix at all.
void writeMove(ByteWriter& out, const BakedObject& object, bool withColour) {
    const ObjectTransform& t = object.transform;
    std::uint16_t v = static_cast<std::uint16_t>(object.objectNumber);
    if (t.form == MatrixForm::Full) v |= move_flag::kMatrix;
    if (t.form == MatrixForm::Rotation) v |= move_flag::kRotation;
    if (t.needsLongTranslation()) v |= move_flag::kLongTranslation;
    if (withColour) v |= move_flag::kColour;
    out.shortValue(v);
    if (t.form == MatrixForm::Full) {
        out.longValue(t.a);
        out.longValue(t.b);
        out.longValue(t.c);
        out.longValue(t.d);
    } else if (t.form == MatrixForm::Rotation) {
        // A short is enough: the encoder takes the angle from atan2, so it stays within about
        // ±3142 milliradians.
        out.shortValue(t.rotation);
    }
    // Must be the same test that set the flag above. Both values go long as soon as one does not
    // fit; a short reaches 32767 / 20, about 1638 pixels.
    if (t.needsLongTranslation()) {
        out.longValue(t.tx);
        out.longValue(t.ty);
    } else {
        out.shortValue(t.tx);
        out.shortValue(t.ty);
    }
    if (withColour) {
        out.byte(object.colour.r);
        out.byte(object.colour.g);
        out.byte(object.colour.b);
        out.byte(object.colour.a);
    }
}

// The entry count is written as one byte, so 256 entries would be stored as 0.
bool fitsInRecord(std::size_t count, const char* what, std::size_t frame) {
    if (count <= static_cast<std::size_t>(kMaxEntriesPerPart)) return true;
    engine::logError("frame %zu: %zu %s, a frame record holds at most %d", frame, count, what,
                     kMaxEntriesPerPart);
    return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> writePup(const BakedPuppet& puppet) {
    if (puppet.frames.size() > static_cast<std::size_t>(kMaxFrames) ||
        puppet.images.size() > static_cast<std::size_t>(kMaxImages)) {
        engine::logError("%zu frames and %zu images; the file holds at most %d and %d", puppet.frames.size(),
                         puppet.images.size(), kMaxFrames, kMaxImages);
        return std::nullopt;
    }
    ByteWriter out;
    out.longValue(kMagic);
    out.longValue(kVersion);
    out.byte(static_cast<std::uint8_t>(puppet.frameRate));
    out.longValue(0);
    out.longValue(0);
    // Sizes are stored in twentieths, so a width of 320 becomes 6400. The factor is widened to 64
    // bits first so that the product cannot overflow an int.
    out.longValue(std::int64_t{puppet.width} * static_cast<int>(kCoordinateScale));
    out.longValue(std::int64_t{puppet.height} * static_cast<int>(kCoordinateScale));

    out.shortValue(static_cast<std::int32_t>(puppet.images.size()));
    for (const BakedImage& image : puppet.images) {
        // Pictures are placed by the objects alone: every image matrix is the identity.
        out.string(image.name);
        out.shortValue(image.width);
        out.shortValue(image.height);
        // A one in an image matrix is 20 × 65536 = 1310720, not the 65536 of a move matrix.
        out.longValue(static_cast<std::int64_t>(kImageMatrixScale));
        out.longValue(0);
        out.longValue(0);
        out.longValue(static_cast<std::int64_t>(kImageMatrixScale));
        out.shortValue(0);
        out.shortValue(0);
    }

    out.shortValue(static_cast<std::int32_t>(puppet.frames.size()));
    // Not reset at a label: the first frame of a section is also written as the difference from
    // the frame before it.
    std::map<int, ObjectState> current;
    for (std::size_t index = 0; index < puppet.frames.size(); ++index) {
        const BakedFrame& frame = puppet.frames[index];
        std::vector<int> removed;
        std::vector<const BakedObject*> added;
        std::vector<std::pair<const BakedObject*, bool>> moved;  // object, colour changed
        std::map<int, const BakedObject*> wanted;
        for (const BakedObject& object : frame.objects) {
            // The number must fit the ten bits it has in a move entry, and the image must be one
            // of those listed in the header.
            if (object.objectNumber < 0 || object.objectNumber > kMaxObjectNumber || object.imageIndex < 0 ||
                object.imageIndex >= static_cast<int>(puppet.images.size())) {
                engine::logError("frame %zu: object %d with image %d cannot be stored", index,
                                 object.objectNumber, object.imageIndex);
                return std::nullopt;
            }
            // If a frame lists the same object number twice, the later entry wins.
            wanted[object.objectNumber] = &object;
        }
        for (const auto& [number, state] : current) {
            if (!wanted.count(number)) removed.push_back(number);
        }
        // Erased after the loop above, since erasing inside it would invalidate its iterator. An
        // object that comes back later then counts as new.
        for (int number : removed) current.erase(number);
        for (const auto& [number, object] : wanted) {
            auto found = current.find(number);
            if (found == current.end() || found->second.imageIndex != object->imageIndex) {
                // A new object starts as the identity; any added one turns opaque white.
                ObjectState& state = current[number];
                // found still tells old from new here, because inserting into a map leaves its
                // iterators valid. An object that only changes its image is added again without a
                // remove and keeps its transform.
                if (found == current.end()) state.transform = ObjectTransform{};
                state.imageIndex = object->imageIndex;
                state.colour = Rgba{};
                added.push_back(object);
            }
            ObjectState& state = current[number];
            // Compared after the add has reset the colour to white, so a tinted object that
            // changes its image gets a move that restores its tint.
            const bool colourChanged = state.colour != object->colour;
            if (colourChanged || state.transform != object->transform) {
                moved.emplace_back(object, colourChanged);
                state.transform = object->transform;
                state.colour = object->colour;
            }
        }
        if (!fitsInRecord(removed.size(), "removes", index) || !fitsInRecord(added.size(), "adds", index) ||
            !fitsInRecord(moved.size(), "moves", index)) {
            return std::nullopt;
        }

        // A frame in which nothing changes and no section starts is this single zero byte.
        std::uint8_t flags = 0;
        if (!removed.empty()) flags |= frame_flag::kRemove;
        if (!added.empty()) flags |= frame_flag::kAdd;
        if (!moved.empty()) flags |= frame_flag::kMove;
        if (!frame.label.empty()) flags |= frame_flag::kLabel;
        out.byte(flags);
        if (!removed.empty()) {
            out.byte(static_cast<std::uint8_t>(removed.size()));
            for (int number : removed) out.shortValue(number);
        }
        if (!added.empty()) {
            out.byte(static_cast<std::uint8_t>(added.size()));
            for (const BakedObject* object : added) {
                out.shortValue(object->objectNumber);
                out.byte(static_cast<std::uint8_t>(object->imageIndex));
            }
        }
        if (!moved.empty()) {
            out.byte(static_cast<std::uint8_t>(moved.size()));
            for (const auto& [object, withColour] : moved) writeMove(out, *object, withColour);
        }
        if (!frame.label.empty()) out.string(frame.label);
    }
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.bytes());
}

}  // namespace puppet

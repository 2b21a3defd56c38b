/*
 * Samples the keys of each section frame by frame and turns them into objects ready for storing.
 * For each frame bakePuppet calls poseAt for the parts' own values, passes these to placeParts,
 * which chains every part to its parent, and then encodes the visible parts that have a picture.
 * Poses, placements and a section's key lists share the index of the source's part list, so that
 * order has to stay the same throughout.
 */
#include "tools/puppet/PuppetBaker.h"

#include <cmath>
#include <functional>

#include "engine/core/Log.h"

namespace puppet {

namespace {

// Values beyond these cannot be stored in the file's fixed-point fields.
constexpr double kMaxCoordinate = 1e6;
// 30000 × 65536 is 1966080000, still below the 2147483647 that a signed 32-bit field can hold.
constexpr double kMaxMatrixEntry = 30000;

double mix(double from, double to, double t) { return from + (to - from) * t; }
Point mix(Point from, Point to, double t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }
// Channels round to the nearest whole number: halfway from 0 to 255 is 127.5, stored as 128. With
// t between 0 and 1 the result always fits a byte.
Rgba mix(Rgba from, Rgba to, double t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(mix(a, b, t)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}
// Has to stay below the colour version: if it were visible there, mixing two bytes would be
// ambiguous between double and bool.
bool mix(bool from, bool, double) { return from; }  // visibility changes at the key

// One property along a part's keys: the rest value stands at frame 0 unless a key is there, the
// last key's value holds after it.
template <typename T>
T sample(const std::vector<Key>& keys, std::optional<T> Key::*field, T rest, int frame) {
    // Keys must be in ascending frame order. With a rest value of 0 and a linear key of 100 at
    // frame 10, frame 4 gives t = 0.4 and the value 40.
    int fromFrame = 0;
    T from = rest;
    for (const Key& key : keys) {
        // A key that leaves this property unset is skipped, so the value runs on between the keys
        // that do set it.
        if (!(key.*field)) continue;
        // Strictly less, so a key's own frame gets exactly its value. It also keeps the divisor
        // below above zero. The ease is that of the key being approached.
        if (frame < key.frame) {
            const double t = static_cast<double>(frame - fromFrame) / (key.frame - fromFrame);
            return mix(from, *(key.*field), applyEase(key.ease, t));
        }
        fromFrame = key.frame;
        from = *(key.*field);
    }
    return from;
}

bool storable(const Affine& m) {
    const double linear[] = {m.m00, m.m01, m.m10, m.m11};
    for (double v : linear) {
        // The finite test is needed because a NaN compares false with the limit and would pass.
        if (!std::isfinite(v) || std::abs(v) > kMaxMatrixEntry) return false;
    }
    return std::isfinite(m.m02) && std::isfinite(m.m12) && std::abs(m.m02) < kMaxCoordinate &&
           std::abs(m.m12) < kMaxCoordinate;
}

}  // namespace

// Every curve maps 0 to 0 and 1 to 1. At t = 0.5, In gives 0.25 and Out 0.75, while the two halves
// of InOut meet at 0.5.
double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Holds the earlier value right up to the key.
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

std::vector<Pose> poseAt(const PuppetSource& source, const Section& section, int frame) {
    std::vector<Pose> poses;
    poses.reserve(source.parts.size());
    for (std::size_t i = 0; i < source.parts.size(); ++i) {
        const Pose& rest = source.parts[i].rest;
        const std::vector<Key>& keys = section.partKeys[i];
        poses.push_back({sample(keys, &Key::position, rest.position, frame),
                         sample(keys, &Key::rotation, rest.rotation, frame),
                         sample(keys, &Key::scale, rest.scale, frame),
                         sample(keys, &Key::colour, rest.colour, frame),
                         sample(keys, &Key::visible, rest.visible, frame)});
    }
    return poses;
}

std::vector<Affine> placeParts(const PuppetSource& source, const std::vector<Pose>& poses) {
    std::vector<Affine> placed(source.parts.size());
    std::vector<bool> done(source.parts.size(), false);
    // Parents may be listed after their children; the source reader has ruled out loops.
    std::function<const Affine&(int)> place = [&](int index) -> const Affine& {
        // Each part is computed once, however many children ask for it. The returned references
        // stay valid because the vector has its full size from the start.
        if (done[index]) return placed[index];
        const Part& part = source.parts[index];
        const Pose& pose = poses[index];
        const Point pivot = part.picture >= 0 ? source.pictures[part.picture].pivot : Point{};
        // Applied from right to left: the pivot moves to the origin, then scale, rotation and
        // position follow. With pivot (10, 20), position (100, 50), scale 2 and no rotation, pixel
        // (10, 20) lands on (100, 50) and pixel (15, 20) on (110, 50).
        const Affine local =
            Affine::translation(pose.position.x, pose.position.y) * Affine::rotationDegrees(pose.rotation) *
            Affine::scaling(pose.scale.x, pose.scale.y) * Affine::translation(-pivot.x, -pivot.y);
        // A child's position is therefore measured in its parent's picture pixels, before the
        // parent's own pivot is taken off.
        placed[index] = part.parent >= 0 ? place(part.parent) * local : local;
        done[index] = true;
        return placed[index];
    };
    for (std::size_t i = 0; i < source.parts.size(); ++i) place(static_cast<int>(i));
    return placed;
}

std::optional<BakedPuppet> bakePuppet(const PuppetSource& source) {
    BakedPuppet baked;
    baked.frameRate = source.frameRate;
    baked.width = source.width;
    baked.height = source.height;
    // Images keep the order of the source's pictures, so a part's picture index serves directly as
    // its image index.
    for (const Picture& picture : source.pictures)
        baked.images.push_back({picture.name, picture.width, picture.height});

    for (const Section& section : source.sections) {
        // The last frame is included: a lastFrame of 29 bakes 30 frames.
        for (int frame = 0; frame <= section.lastFrame; ++frame) {
            const std::vector<Pose> poses = poseAt(source, section, frame);
            const std::vector<Affine> placed = placeParts(source, poses);
            BakedFrame out;
            if (frame == 0) out.label = section.name;
            int objectNumber = 0;
            for (std::size_t i = 0; i < source.parts.size(); ++i) {
                const Part& part = source.parts[i];
                if (part.picture < 0) continue;
                // Counted before the visibility test, so a part keeps its number while others are
                // hidden. The writer matches objects between frames by this number.
                ++objectNumber;
                bool visible = true;
                // A hidden ancestor hides the part too. Colour, by contrast, is taken from the
                // part's own pose.
                for (int at = static_cast<int>(i); at >= 0 && visible; at = source.parts[at].parent) {
                    visible = poses[at].visible;
                }
                if (!visible) continue;
                // Must come before the encoding, which converts to integers without checking the
                // range.
                if (!storable(placed[i])) {
                    engine::logError(
                        "section %s, frame %d: part %s is placed too far or scaled too much to store",
                        section.name.c_str(), frame, part.name.c_str());
                    return std::nullopt;
                }
                const Picture& picture = source.pictures[part.picture];
                out.objects.push_back({objectNumber, part.picture,
                                       encodeObjectTransform(placed[i], picture.width, picture.height),
                                       poses[i].colour});
            }
            baked.frames.push_back(std::move(out));
        }
    }
    return baked;
}

}  // namespace puppet

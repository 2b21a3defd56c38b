#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Puppet {

class PuppetSprite;

// Four channels, 0 to 255 each, as the file gives them.
struct Color {
    int r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

// Three rows of three; the top two rows carry the affine map (m00 m01 m02 / m10 m11 m12).
struct PuppetMatrix3 {
    std::array<std::array<float, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    float& operator()(int row, int column) { return m[row][column]; }
    float operator()(int row, int column) const { return m[row][column]; }
    PuppetMatrix3 operator*(const PuppetMatrix3& right) const;
    bool operator==(const PuppetMatrix3&) const = default;
};

struct PuppetTransform {
    PuppetMatrix3 matrix;

    static PuppetTransform translation(float tx, float ty);
    PuppetTransform operator*(const PuppetTransform& right) const { return {matrix * right.matrix}; }
    bool operator==(const PuppetTransform&) const = default;
};

// One picture of the animation: its file name (relative to the .pup's folder), size and placement.
struct PuppetImage {
    PuppetSprite* sprite = nullptr;  // owned by PuppetSpriteMgr; null while not loaded or missing
    std::string name;
    int width = 0;
    int height = 0;
    PuppetTransform transform;
};

// A placed picture in one frame.
struct PuppetObject {
    int objectNumber = 0;
    int imageIndex = 0;
    PuppetTransform transform;
    Color color;
};

// The objects of one frame, in drawing order (ascending object number, lower numbers behind).
// Frames in which nothing changed share the list of the frame before.
struct PuppetFrame {
    std::shared_ptr<const std::vector<PuppetObject>> objects;

    const std::vector<PuppetObject>& list() const;
};

// A named section: frames start to end, both included.
struct PuppetLabel {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
};

// A parsed .pup file.
struct PuppetMainDef {
    static constexpr unsigned MAGIC = 0x2E505550;  // "PUP." in file order
    static constexpr unsigned VERSION = 1;
    // A bound on the objects that distinct frames may hold together, so that a crafted file cannot
    // make the parse take gigabytes; the pet holds a small fraction of it.
    static constexpr std::size_t MAX_STORED_OBJECTS = 1u << 21;

    int frameRate = 0;
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<PuppetImage> images;
    std::vector<PuppetFrame> frames;
    std::vector<PuppetLabel> sections;  // by start frame
    int endFrame = -1;                  // the last frame: frame count - 1

    // The file's bytes to the parsed animation, its images' sprites not yet loaded. Null, with a
    // log line, for a wrong magic or version or a file beyond MAX_STORED_OBJECTS; a truncated file
    // reads as if zeros followed it.
    static std::optional<PuppetMainDef> parse(std::string_view bytes);

    // The section with exactly this name, null when there is none.
    const PuppetLabel* findSection(std::string_view name) const;
};

}  // namespace Puppet

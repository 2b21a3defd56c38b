#pragma once

#include <cstdint>

#include "tools/puppet/Affine.h"

// The numbers of the ".pup" animation file and the fixed-point form in which it stores an object's
// transform. Everything here mirrors what the animation node reads back.
namespace puppet {

inline constexpr std::uint32_t kMagic = 0x2E505550;  // "PUP." little-endian
inline constexpr std::uint32_t kVersion = 1;
inline constexpr double kCoordinateScale = 20;        // rectangle, translations
inline constexpr double kMatrixScale = 65536;         // move matrices
inline constexpr double kImageMatrixScale = 1310720;  // image matrices: 20 × 65536
inline constexpr double kRotationScale = 1000;        // milliradians

namespace frame_flag {
inline constexpr std::uint8_t kRemove = 0x01, kAdd = 0x02, kMove = 0x04, kLabel = 0x08;
}
namespace move_flag {
inline constexpr std::uint16_t kLongTranslation = 0x0800, kMatrix = 0x1000, kColour = 0x2000,
                               kRotation = 0x4000;
inline constexpr std::uint16_t kObjectMask = 0x3FF;
}  // namespace move_flag
inline constexpr int kMaxObjectNumber = move_flag::kObjectMask;
inline constexpr int kMaxImages = 256;          // image index is a byte
inline constexpr int kMaxEntriesPerPart = 255;  // remove/add/move counts are bytes
inline constexpr int kMaxFrames = 32767;

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

enum class MatrixForm { Identity, Rotation, Full };

// An object's transform exactly as a move entry stores it: the matrix in one of its three forms
// and the translation, all in the file's integer units.
struct ObjectTransform {
    MatrixForm form = MatrixForm::Identity;
    std::int32_t rotation = 0;                // milliradians, Rotation form
    std::int32_t a = 0, b = 0, c = 0, d = 0;  // ×65536, Full form
    std::int32_t tx = 0, ty = 0;              // ×20

    bool operator==(const ObjectTransform&) const = default;
    bool needsLongTranslation() const;
    // The map the reader builds from these numbers (in the reader's convention, y of the
    // translation still to be turned by the drawing).
    Affine toAffine() const;
};

// Finds the stored transform under which the node draws the picture (width × height pixels)
// so that its pixel (x, y), y down from its top-left corner, lands on pictureToScreen(x, y) in
// the animation's rectangle, y down from its top. Rounding keeps the picture's centre exact.
ObjectTransform encodeObjectTransform(const Affine& pictureToScreen, double width, double height);

}  // namespace puppet

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sheetpack {

// A picture as PNG files hold it: 8-bit RGBA, straight alpha, rows from the top.
struct Picture {
    std::string name;  // its package path, the frame's name in the sheet
    // Whether its transparent margin may go; not for pictures whose users address rectangles
    // within them (font pages).
    bool trim = true;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A rectangle of pixels, y down.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

// Where a picture went: the kept rectangle on the sheet and where it lay in the picture.
struct Placement {
    int x = 0, y = 0;           // on the sheet
    int width = 0, height = 0;  // of the kept rectangle
    int trimX = 0, trimY = 0;   // its top-left corner in the picture
    bool opaque = false;        // every kept pixel has full alpha
};

struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::vector<Placement> placements;  // in the order of the pictures
    // Of each picture that is not opaque, areasOfAlpha 255 and 0: what it hides and where it
    // shows nothing, so that the engine need not draw there.
    std::vector<std::vector<Area>> opaqueAreas;
    std::vector<std::vector<Area>> clearAreas;
};

// The part of a picture that must be kept for it to draw exactly as the whole picture does: the
// pixels with any alpha and one transparent pixel around them (linear filtering reads that far),
// within the picture. A picture with no visible pixel keeps one pixel.
Placement keptRectangle(const Picture& picture, bool trim);

// The largest rectangles within `kept` (a rectangle of the picture) whose pixels all have the
// given alpha, at most `kMaxAreas`, none overlapping another and none under `kMinArea` pixels or
// thinner than `kMinSide`: a few large ones save nearly as much as many and cost the engine less.
// In the kept rectangle's pixels. Of alpha 255 they hide what lies beneath; of alpha 0 there is
// nothing to draw.
inline constexpr int kMaxAreas = 16;
inline constexpr int kMinArea = 64;
inline constexpr int kMinSide = 8;
std::vector<Area> areasOfAlpha(const Picture& picture, const Placement& kept, std::uint8_t alpha);

// Lays the kept rectangles out in shelves, tallest first, each with a border of `kBorder` pixels
// that repeats its edge pixels, so that sampling at an edge reads what clamping the picture's own
// texture would. Sheets are at most kMaxSide on a side (what every OpenGL ES 2 device takes);
// nullopt when the pictures do not fit.
inline constexpr int kBorder = 2;
inline constexpr int kMaxSide = 2048;
std::optional<Sheet> pack(const std::vector<Picture>& pictures);

bool readPng(const std::string& path, Picture& picture);
bool writePng(const std::string& path, const Sheet& sheet);
// The engine's sheet list: "texture" and "frames" (x, y, w, h, originalWidth, originalHeight,
// trimX, trimY, opaque, and opaqueAreas and clearAreas as arrays of x, y, w, h dictionaries when
// there are any),
// frames named by the pictures' package paths.
bool writeSheetList(const std::string& path, const std::string& textureName,
                    const std::vector<Picture>& pictures, const Sheet& sheet);

}  // namespace sheetpack

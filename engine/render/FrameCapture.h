#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The pixels of a frame: RGBA bytes, rows from the bottom up as GL stores them.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at pixel (x, y) counted from the bottom-left corner; inside the image only.
    Color4B pixel(int x, int y) const;
};

// Reads the director's frame from the bound framebuffer of the current GL context, as the game
// sees it: its part of the surface, upright also when it is shown turned. Null, with a log line,
// when there is no context or the read fails.
std::optional<FrameImage> captureFrame();
// Reads the whole surface as it is shown, border and all.
std::optional<FrameImage> captureSurface();

// How hard a PNG is compressed: a picture kept (a player's screenshot or photo) is small; one made to
// be looked at once (a script's or a test's) is written several times faster, as a larger file.
enum class PngCompression { Small, Fast };

// Writes the image as an opaque PNG, top row first. False, with a log line, on failure.
bool writePng(const FrameImage& image, const std::string& path,
              PngCompression compression = PngCompression::Small);

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/FrameCapture.h"
#include "engine/render/Image.h"

namespace photo {

// The screenshot as the host takes it: one opaque 0xAARRGGBB word per pixel, the frame's rows in
// the order GL reads them (bottom row first), each row right to left. The picture is therefore the
// screen turned by 180 degrees: its first word is the screen's bottom-right pixel.
std::vector<std::int32_t> screenshotPixels(const engine::FrameImage& frame);

// The screenshot copied into a picture, row r of the screenshot into row r from the top, on a
// canvas at least as large (the rest of the canvas is kept). A canvas that is too small in either
// direction, or none, is replaced by a transparent one of the needed size. Null when the sizes do
// not describe the pixels.
engine::Image* photoImage(const std::vector<std::int32_t>& pixels, int width, int height,
                          const engine::Image* canvas);

}  // namespace photo

/*
 * Turns a captured frame into the packed words the host takes, and such words into an engine
 * image. Both functions compare the sizes with the buffer before they index into it, and answer a
 * mismatch with a warning and an empty vector or a null pointer. The half turn that the first one
 * produces is kept by the second, so whoever draws the image has to rotate it by 180 degrees.
 */
#include "game/photo/PhotoPixels.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace photo {

std::vector<std::int32_t> screenshotPixels(const engine::FrameImage& frame) {
    std::vector<std::int32_t> pixels;
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgba.size() != static_cast<std::size_t>(frame.width) * frame.height * 4) {
        engine::logWarning("screenshot: a frame of %dx%d pixels with %zu bytes is no picture", frame.width,
                           frame.height, frame.rgba.size());
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(frame.width) * frame.height);
    for (int row = 0; row < frame.height; ++row) {
        for (int x = frame.width - 1; x >= 0; --x) {
            const engine::Color4B c = frame.pixel(x, row);
            // The frame's own alpha is dropped: a pixel with r 255, g 128 and b 0 becomes
            // 0xFFFF8000.
            pixels.push_back(static_cast<std::int32_t>(0xFF000000u | std::uint32_t{c.r} << 16 |
                                                       std::uint32_t{c.g} << 8 | c.b));
        }
    }
    return pixels;
}

engine::Image* photoImage(const std::vector<std::int32_t>& pixels, int width, int height,
                          const engine::Image* canvas) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        engine::logWarning("photo: %zu pixels make no %dx%d picture", pixels.size(), width, height);
        return nullptr;
    }
    const bool fits = canvas && canvas->width() >= width && canvas->height() >= height;
    if (canvas && !fits) {
        engine::logWarning("photo: the %dx%d canvas is smaller than the %dx%d screen; a larger one is made",
                           canvas->width(), canvas->height(), width, height);
    }
    // The output rows are as long as the canvas, not the screenshot: with a canvas 1024 wide and a
    // photo 720 wide, row 1 is read from word 720 and written at pixel 1024.
    const int stride = fits ? canvas->width() : width;
    const int rows = fits ? canvas->height() : height;
    std::vector<std::uint8_t> rgba =
        fits ? canvas->pixels() : std::vector<std::uint8_t>(static_cast<std::size_t>(stride) * rows * 4);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const auto word = static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(row) * width + x]);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(row) * stride + x) * 4];
            out[0] = static_cast<std::uint8_t>(word >> 16);
            out[1] = static_cast<std::uint8_t>(word >> 8);
            out[2] = static_cast<std::uint8_t>(word);
            out[3] = 255;
        }
    }
    return engine::Image::createWithPixels(stride, rows, std::move(rgba), true);
}

}  // namespace photo

/*
 * Copies the bound framebuffer into memory with glReadPixels and saves such a copy as a PNG
 * through libpng. The image keeps GL's bottom-up row order until it is written, when the rows are
 * flipped and alpha is dropped. Both steps log the cause of a failure and report it through their
 * return value.
 */
#include "engine/render/FrameCapture.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/director/Director.h"

namespace engine {

// Four bytes per pixel, row after row: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 +
// 3) * 4 = 92.
Color4B FrameImage::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

std::optional<FrameImage> captureFrame() {
    // Without a current context every GL call is a no-op and glGetString answers null.
    if (!glGetString(GL_VERSION)) {
        logError("cannot read the frame: no GL context");
        return std::nullopt;
    }
    const Size frame = Director::shared().frameSize();
    FrameImage image;
    image.width = static_cast<int>(std::lround(frame.width));
    image.height = static_cast<int>(std::lround(frame.height));
    if (image.width <= 0 || image.height <= 0) {
        logError("cannot read the frame: its size is %dx%d", image.width, image.height);
        return std::nullopt;
    }
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Empties the errors left by earlier GL calls, so that the check after the read reports the
    // read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Rows must follow each other without padding. An alignment of 8 would add 4 bytes to each row
    // of an odd width and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("reading the frame failed: GL error 0x%04x", error);
        return std::nullopt;
    }
    return image;
}

bool writePng(const FrameImage& image, const std::string& path) {
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    // The exact byte count is required because the copy below indexes by width and height without
    // further checks.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != pixels * 4) {
        logError("cannot write %s: the image is %dx%d with %zu bytes", path.c_str(), image.width,
                 image.height, image.rgba.size());
        return false;
    }
    // What a screen shows is opaque: drop alpha and put the top row first.
    std::vector<std::uint8_t> rgb(pixels * 3);
    // Output row 0 takes the last stored row: with a height of 3, the rows are read in the order
    // 2, 1, 0.
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* from =
            &image.rgba[static_cast<std::size_t>(image.height - 1 - row) * image.width * 4];
        std::uint8_t* to = &rgb[static_cast<std::size_t>(row) * image.width * 3];
        for (int x = 0; x < image.width; ++x, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // The row stride of 0 tells libpng that the rows are packed without gaps, as they are in
    // `rgb`.
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        logError("cannot write %s: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine

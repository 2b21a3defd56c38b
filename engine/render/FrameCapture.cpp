/*
 * Reads drawn pixels back from the bound framebuffer and writes images as PNG files. Both captures
 * take their rectangle from the director's placement and share one reader, and captureFrame() also
 * stands a turned frame upright. Images keep their rows bottom-up until writePng() flips them. A
 * capture needs the GL context current and the drawn picture still in the framebuffer.
 */
#include "engine/render/FrameCapture.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/director/Director.h"

namespace engine {

// Four bytes per pixel, rows without padding: in an image 10 wide, pixel (3, 2) starts at byte (2
// * 10 + 3) * 4 = 92.
Color4B FrameImage::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

namespace {

// The pixels of `area` (surface pixels from the bottom-left corner).
std::optional<FrameImage> readPixels(const Rect& area) {
    // Without a current context every GL call is a no-op and glGetString answers null.
    if (!glGetString(GL_VERSION)) {
        logError("cannot read the frame: no GL context");
        return std::nullopt;
    }
    FrameImage image;
    image.width = static_cast<int>(std::lround(area.size.width));
    image.height = static_cast<int>(std::lround(area.size.height));
    if (image.width <= 0 || image.height <= 0) {
        logError("cannot read the frame: its size is %dx%d", image.width, image.height);
        return std::nullopt;
    }
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // GL keeps earlier errors until they are asked for; draining them makes the check after the
    // read speak for that read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Asks for rows without padding, which is the layout the buffer was sized for. The setting
    // stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(std::lround(area.origin.x)),
                 static_cast<GLint>(std::lround(area.origin.y)), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("reading the frame failed: GL error 0x%04x", error);
        return std::nullopt;
    }
    return image;
}

// A frame shown a quarter anticlockwise, stood upright again.
FrameImage turnedUpright(const FrameImage& shown) {
    FrameImage upright;
    // Width and height trade places: a shown area of 3x2 becomes 2x3, and its bottom-right pixel
    // (2, 0) becomes the upright image's (0, 0).
    upright.width = shown.height;
    upright.height = shown.width;
    upright.rgba.resize(shown.rgba.size());
    for (int y = 0; y < upright.height; ++y) {
        for (int x = 0; x < upright.width; ++x) {
            // The frame's (x, y) shows at (frame height - 1 - y, x) of the turned area.
            const std::size_t from =
                (static_cast<std::size_t>(x) * shown.width + (upright.height - 1 - y)) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * upright.width + x) * 4;
            std::copy_n(&shown.rgba[from], 4, &upright.rgba[to]);
        }
    }
    return upright;
}

}  // namespace

std::optional<FrameImage> captureFrame() {
    const FramePlacement& placement = Director::shared().framePlacement();
    std::optional<FrameImage> image = readPixels(placement.frameArea());
    // A failed read skips the turning and is passed on as null.
    if (image && placement.isTurned()) return turnedUpright(*image);
    return image;
}

std::optional<FrameImage> captureSurface() {
    const Size surface = Director::shared().framePlacement().surfaceSize();
    return readPixels({0, 0, surface.width, surface.height});
}

bool writePng(const FrameImage& image, const std::string& path, PngCompression compression) {
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    // The copy loop below indexes by width and height without further checks, so the buffer must
    // match them exactly.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != pixels * 4) {
        logError("cannot write %s: the image is %dx%d with %zu bytes", path.c_str(), image.width,
                 image.height, image.rgba.size());
        return false;
    }
    // What a screen shows is opaque: drop alpha and put the top row first.
    std::vector<std::uint8_t> rgb(pixels * 3);
    // In an image 4 rows high, output row 0 is taken from stored row 3, the top one.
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
    // libpng checks this field and refuses the image if it does not match the library.
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (compression == PngCompression::Fast) png.flags = PNG_IMAGE_FLAG_FAST;
    // The first 0 asks for no conversion to 8 bits; the second is the row stride, where 0 means
    // tightly packed rows, as rgb holds them. The null is the colour map, which RGB does not use.
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        logError("cannot write %s: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine

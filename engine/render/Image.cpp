/*
 * Turns PNG bytes into the premultiplied RGBA pixels that an image holds. A PNG passes through
 * beginRead, which checks the signature and size, then through decodePng, which has libpng convert
 * it and multiplies the alpha in, and createFromDecoded, which logs a failure or builds the image.
 * Decoding works on local data, so it can run on another thread; the count of live bytes changes
 * in init and the destructor instead.
 */
#include "engine/render/Image.h"

#include <png.h>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

namespace engine {
namespace {

std::size_t gLiveBytes = 0;

// Adding 127 before dividing by 255 rounds to the nearest value: colour 200 at alpha 128 gives
// (25600 + 127) / 255 = 100. Run twice over the same pixels it would darken them again.
void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
}

// Reads the header of a PNG into `png` and the size and alpha into `decoded`; false, with
// `decoded.error` set and `png` freed, when it is no PNG or too large.
bool beginRead(std::string_view bytes, png_image& png, Image::Decoded& decoded) {
    // The length is tested first, since png_sig_cmp reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        decoded.error = "not a PNG file";
        return false;
    }
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        decoded.error = std::string("broken PNG (") + png.message + ")";
        png_image_free(&png);
        return false;
    }
    // A hostile header cannot ask for gigabytes: the size is checked before anything is decoded.
    const auto mostSide = static_cast<png_uint_32>(Image::kMaxSide);
    if (png.width == 0 || png.height == 0 || png.width > mostSide || png.height > mostSide) {
        decoded.error =
            "broken PNG (" + std::to_string(png.width) + "x" + std::to_string(png.height) + " is too large)";
        png_image_free(&png);
        return false;
    }
    // The file's alpha channel or transparent colour, before the format becomes RGBA.
    decoded.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    decoded.width = static_cast<int>(png.width);
    decoded.height = static_cast<int>(png.height);
    return true;
}

}  // namespace

Image* Image::createFromFile(const std::string& path) {
    const std::optional<std::string> bytes = FileUtils::shared().readFile(path);
    if (!bytes) {
        logWarning("picture %s: cannot read the file", path.c_str());
        return nullptr;
    }
    return createFromPng(*bytes, path);
}

Image* Image::createFromPng(std::string_view bytes, const std::string& origin) {
    return createFromDecoded(decodePng(bytes), origin);
}

Image::Decoded Image::readPngHeader(std::string_view bytes) {
    Decoded header;
    png_image png{};
    // On failure beginRead has freed `png` already; on success it stays open for the caller to
    // finish or free.
    if (beginRead(bytes, png, header)) png_image_free(&png);
    return header;
}

Image::Decoded Image::decodePng(std::string_view bytes, std::vector<std::uint8_t> pixels) {
    Decoded decoded;
    decoded.rgba = std::move(pixels);
    png_image png{};
    if (!beginRead(bytes, png, decoded)) return decoded;
    // Set after the header is read, because beginRead takes hasAlpha from the file's own format.
    png.format = PNG_FORMAT_RGBA;
    // A 16-bit picture is encoded as an 8-bit one is (libpng would take it for linear light).
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // PNG_IMAGE_SIZE is worked out from the width, height and format, so the format must be RGBA
    // by now.
    decoded.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, decoded.rgba.data(), 0, nullptr)) {
        decoded.error = std::string("broken PNG (") + png.message + ")";
        // A failed read may have filled part of the buffer; none of it is passed on.
        decoded.rgba.clear();
        decoded.width = decoded.height = 0;
        png_image_free(&png);
        return decoded;
    }
    premultiply(decoded.rgba);
    return decoded;
}

Image* Image::createFromDecoded(Decoded decoded, const std::string& origin) {
    if (!decoded.error.empty()) {
        logWarning("picture %s: %s", origin.c_str(), decoded.error.c_str());
        return nullptr;
    }
    return createWithPixels(decoded.width, decoded.height, std::move(decoded.rgba), decoded.hasAlpha);
}

Image* Image::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba, bool hasAlpha) {
    return createAutoreleased<Image>(width, height, std::move(rgba), hasAlpha);
}

bool Image::init(int width, int height, std::vector<std::uint8_t> rgba, bool hasAlpha) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    // The first factor is widened so that the product is taken in size_t; kMaxSide keeps it to at
    // most 8192 × 8192 × 4 = 268435456.
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    pixels_ = std::move(rgba);
    // Counted once init can no longer fail. An image refused above holds no pixels, so its
    // destructor subtracts 0 and the total stays right.
    gLiveBytes += pixels_.size();
    return true;
}

Image::~Image() { gLiveBytes -= pixels_.size(); }

std::size_t Image::liveBytes() { return gLiveBytes; }

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows lie from the top down, four bytes a pixel: in a picture 10 wide, pixel (3, 2) starts at
    // byte (2 × 10 + 3) × 4 = 92.
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine

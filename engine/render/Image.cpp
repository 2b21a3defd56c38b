#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

namespace engine {
namespace {

struct PngSource {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t offset;
};

struct PngErrors {
    char message[200] = "unknown error";
    std::jmp_buf jump;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) png_error(png, "file ends early");
    std::memcpy(out, source->bytes + source->offset, count);
    source->offset += count;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    std::longjmp(errors->jump, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

std::size_t gLiveBytes = 0;

// Decodes into `pixels`, always 8-bit RGBA. Nothing here but plain data lives across the
// jump out of libpng, so a failing file unwinds cleanly; the buffers belong to the caller.
bool decodeRgba(PngSource& source, PngErrors& errors, std::vector<std::uint8_t>& pixels,
                std::vector<png_bytep>& rows, Image::Decoded& decoded) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(errors.jump)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFromMemory);
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(png, info);

    const png_byte colorType = png_get_color_type(png, info);
    const bool transparentColor = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    decoded.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparentColor;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (png_get_bit_depth(png, info) < 8) png_set_expand(png);
    if (transparentColor) png_set_tRNS_to_alpha(png);
    png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColor)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    decoded.width = static_cast<int>(png_get_image_width(png, info));
    decoded.height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(decoded.width) * 4) {
        png_error(png, "unexpected pixel layout");
    }
    pixels.resize(static_cast<std::size_t>(decoded.width) * decoded.height * 4);
    rows.resize(static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < decoded.height; ++y)
        rows[y] = pixels.data() + static_cast<std::size_t>(y) * decoded.width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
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

Image::Decoded Image::decodePng(std::string_view bytes) {
    Decoded decoded;
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        decoded.error = "not a PNG file";
        return decoded;
    }
    PngSource source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    PngErrors errors;
    std::vector<png_bytep> rows;
    if (!decodeRgba(source, errors, decoded.rgba, rows, decoded)) {
        decoded.rgba.clear();
        decoded.error = std::string("broken PNG (") + errors.message + ")";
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
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    pixels_ = std::move(rgba);
    gLiveBytes += pixels_.size();
    return true;
}

Image::~Image() { gLiveBytes -= pixels_.size(); }

std::size_t Image::liveBytes() { return gLiveBytes; }

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine

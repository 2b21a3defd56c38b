#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

// A decoded picture: 8-bit RGBA with the alpha already multiplied into the colours, rows from the
// top down. Any PNG decodes to this (palette, grey, 16-bit, transparency chunks).
class Image : public Ref {
public:
    // Pictures wider or taller than this are refused: a hostile header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    // Path as FileUtils::fullPathForFilename takes it. Null, with one warning naming the file,
    // when it is missing or not a PNG that can be read.
    static Image* createFromFile(const std::string& path);
    // `origin` names the bytes in the warning.
    static Image* createFromPng(std::string_view bytes, const std::string& origin);

    // A PNG's pixels, as an image holds them, decoded without touching any engine object: any
    // thread may decode. `error` says why there are none.
    struct Decoded {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        std::vector<std::uint8_t> rgba;
        std::string error;
    };
    // `pixels`: memory to decode into, resized as needed.
    static Decoded decodePng(std::string_view bytes, std::vector<std::uint8_t> pixels = {});
    // Only the size and alpha of a PNG, as decodePng would give them, with no pixels: quick.
    static Decoded readPngHeader(std::string_view bytes);
    // The image of decoded pixels; null, with one warning naming `origin`, when they are none.
    static Image* createFromDecoded(Decoded decoded, const std::string& origin);
    // Pixels already premultiplied, width × height × 4 bytes; null when the sizes disagree.
    static Image* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                   bool hasAlpha = true);
    bool init(int width, int height, std::vector<std::uint8_t> rgba, bool hasAlpha);
    ~Image() override;

    // The decoded pixels that all live images hold, in bytes.
    static std::size_t liveBytes();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Whether the source had an alpha channel or a transparent colour; without one every alpha is 255.
    bool hasAlpha() const { return hasAlpha_; }
    // The pixel (x, y) counted from the top-left corner; transparent black outside the picture.
    Color4B pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine

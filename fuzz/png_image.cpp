// Pictures come from the package, but a damaged install or a hostile file must not bring the game
// down: whatever the bytes, decoding must not crash, and a picture it accepts must be whole (four
// bytes per pixel) and premultiplied (no colour brighter than its alpha).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const engine::Image* image = engine::Image::createFromPng(bytes, "fuzz input")) {
        const auto& pixels = image->pixels();
        if (pixels.size() != static_cast<std::size_t>(image->width()) * image->height() * 4) std::abort();
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            const std::uint8_t alpha = pixels[i + 3];
            if (pixels[i] > alpha || pixels[i + 1] > alpha || pixels[i + 2] > alpha) std::abort();
            if (!image->hasAlpha() && alpha != 255) std::abort();
        }
    }
    engine::AutoreleasePool::shared().drain();
    return 0;
}

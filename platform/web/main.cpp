// The browser's entry: the page (page/loader.js) puts the package and the saved folder in place,
// then runs main(), which starts the game and returns; the browser's frames and events drive it
// from then on. The exported functions are what the page calls afterwards.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/web/WebProgram.h"

EM_JS(char*, tobble_page_language, (), { return stringToNewUTF8(Module.tobblePage.language); });
EM_JS(double, tobble_page_dots_per_inch, (), { return Module.tobblePage.dotsPerInch; });
// A seed from the address, or -1 for none.
EM_JS(double, tobble_page_seed, (), { return Module.tobblePage.seed; });
EM_JS(void, tobble_page_failed, (const char* reason), { Module.tobblePage.failed(UTF8ToString(reason)); });

namespace {

// The page keeps its program until it goes.
web::WebProgram* gProgram = nullptr;

std::vector<std::uint8_t> gCapture;

web::PageSettings pageSettings() {
    web::PageSettings settings;
    char* language = tobble_page_language();
    settings.languageCode = language;
    std::free(language);
    settings.dotsPerInch = static_cast<float>(tobble_page_dots_per_inch());
    if (const double seed = tobble_page_seed(); seed >= 0) settings.seed = static_cast<long>(seed);
    return settings;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tobble_canvas_resized(int width, int height) {
    if (gProgram) gProgram->canvasResized(width, height);
}

EMSCRIPTEN_KEEPALIVE void tobble_page_closing() {
    if (gProgram) gProgram->pageClosing();
}

// The frame as the player sees it: width, height, then RGBA rows from the top down; null when no
// frame can be drawn. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tobble_capture_frame() {
    const std::optional<engine::FrameImage> frame = gProgram ? gProgram->captureFrame() : std::nullopt;
    if (!frame) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(frame->width) * 4;
    gCapture.resize(8 + frame->rgba.size());
    const std::int32_t size[2] = {frame->width, frame->height};
    std::memcpy(gCapture.data(), size, sizeof size);
    for (int row = 0; row < frame->height; ++row) {
        std::memcpy(gCapture.data() + 8 + row * rowBytes,
                    frame->rgba.data() + static_cast<std::size_t>(frame->height - 1 - row) * rowBytes,
                    rowBytes);
    }
    return gCapture.data();
}
}

int main() {
    gProgram = new web::WebProgram(pageSettings());
    if (!gProgram->start()) {
        tobble_page_failed("the game did not start (the console says why)");
        return 1;
    }
    return 0;
}

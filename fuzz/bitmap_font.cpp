// Bitmap fonts are files of the package that tools and people write: whatever the bytes, reading
// one must not crash, and a font it accepts must lay out any text, the file's own bytes included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::BitmapFont* font = engine::BitmapFont::parse(text, "fuzz/input.fnt")) {
        const std::u32string characters = engine::decodeUtf8(text.substr(0, 4096));
        for (auto alignment : {engine::TextAlignment::Left, engine::TextAlignment::Center}) {
            for (float width : {0.0f, 40.0f}) {
                engine::TextLayout layout = engine::layOutText(*font, characters, width, alignment);
                if (layout.glyphs.size() > characters.size()) std::abort();
                if (!characters.empty() && layout.size.height != layout.lineCount * font->lineHeight())
                    std::abort();
            }
        }
    }
    engine::AutoreleasePool::shared().drain();
    return 0;
}

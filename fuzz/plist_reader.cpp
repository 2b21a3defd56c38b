// Property lists come from files the player can edit or damage: whatever the bytes, the reader must
// not crash, and what it accepts must survive being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Value value = engine::plist::parse(text, "fuzz input");
    if (!value.isEmpty()) {
        std::optional<std::string> written = engine::plist::serialize(value);
        if (!written) std::abort();
        engine::Value reread = engine::plist::parse(*written, "rewritten fuzz input");
        if (!(reread == value)) std::abort();
        if (engine::plist::serialize(reread) != written) std::abort();
    }
    engine::AutoreleasePool::shared().drain();
    return 0;
}

// The desktop program's input scripts come from files anyone can write: parsing must never crash,
// and a refused one must name the script and the line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/desktop/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    desktop::ParsedScript script = desktop::parseScript(text, "fuzz");
    if (!script.ok() && script.error.rfind("script fuzz:", 0) != 0) std::abort();
    return 0;
}

// Puppet animation files come from the package but are read as outside data: whatever the bytes,
// the reader must not crash or read out of bounds, and what it accepts must be drawable: frames
// in ascending object order, sections inside the file, each ending before the next begins.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/animation/PuppetMainDef.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<Puppet::PuppetMainDef> def = Puppet::PuppetMainDef::parse(bytes);
    if (!def) return 0;

    const int frameCount = static_cast<int>(def->frames.size());
    if (def->endFrame != frameCount - 1) std::abort();
    for (const Puppet::PuppetFrame& frame : def->frames) {
        int previous = -1;
        for (const Puppet::PuppetObject& object : frame.list()) {
            if (object.objectNumber <= previous || object.objectNumber > 0x7FF) std::abort();
            if (object.imageIndex < 0 || object.imageIndex > 255) std::abort();
            previous = object.objectNumber;
        }
    }
    for (std::size_t i = 0; i < def->sections.size(); ++i) {
        const Puppet::PuppetLabel& section = def->sections[i];
        if (section.startFrame < 0 || section.startFrame >= frameCount) std::abort();
        const int expectedEnd =
            i + 1 < def->sections.size() ? def->sections[i + 1].startFrame - 1 : def->endFrame;
        if (section.endFrame != expectedEnd) std::abort();
        if (def->findSection(section.name) == nullptr) std::abort();
    }
    return 0;
}

// Scene files come from the package: whatever the bytes, reading one must not crash, and every
// tag of the tree it builds must be found again by a tag query.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReader.h"

namespace {

void checkTags(engine::Node* root, engine::Node* node) {
    engine::Node* found = engine::SceneReader::nodeByTag(root, node->tag());
    if (!found || found->tag() != node->tag()) std::abort();
    for (engine::Node* child : node->children()) checkTags(root, child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::Node* root = engine::SceneReader::read(text, "fuzz input")) checkTags(root, root);
    engine::AutoreleasePool::shared().drain();
    return 0;
}

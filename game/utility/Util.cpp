#include "game/utility/Util.h"

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/scene/Node.h"

namespace utility {

namespace {

constexpr int kWritablePathAttempts = 30;

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::string fullPathForFilename(const std::string& name) {
    return engine::FileUtils::shared().fullPathForFilename(name);
}

void anchorToCenter(engine::Node* node) {
    if (node) node->setAnchorPoint({0.5f, 0.5f});
}

void anchorToBottomLeft(engine::Node* node) {
    if (node) node->setAnchorPoint({0, 0});
}

engine::Node* Util::getChildByTag(int tag, engine::Node* root) {
    if (!root) return nullptr;
    if (engine::Node* direct = root->getChildByTag(tag)) return direct;
    for (engine::Node* child : root->children()) {
        if (engine::Node* found = getChildByTag(tag, child)) return found;
    }
    return nullptr;
}

std::tm Util::getTime() { return engine::Clock::localTime(engine::Clock::now()); }

const std::string& Util::getWritablePath() {
    static std::string path;
    if (isFolder(path)) return path;
    for (int attempt = 0; attempt < kWritablePathAttempts; ++attempt) {
        path = engine::FileUtils::shared().writablePath();
        if (isFolder(path)) return path;
    }
    engine::logError("the writable folder %s cannot be used", path.c_str());
    return path;
}

engine::Color4B Util::getColor(unsigned rgb) {
    return {static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
            static_cast<std::uint8_t>(rgb & 0xff), 255};
}

}  // namespace utility

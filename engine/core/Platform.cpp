/*
 * Holds one replaceable platform pointer that starts at a built-in default object.
 */
#include "engine/core/Platform.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
Platform gDefaultPlatform;
Platform* gPlatform = &gDefaultPlatform;
}  // namespace

void Platform::showMessageBox(const std::string& message, const std::string& title) {
    logError("message box \"%s\": %s", title.c_str(), message.c_str());
}

Platform& platform() { return *gPlatform; }
// The pointer is stored without ownership, so the object must stay alive while installed.
void setPlatform(Platform* platform) { gPlatform = platform ? platform : &gDefaultPlatform; }

}  // namespace engine

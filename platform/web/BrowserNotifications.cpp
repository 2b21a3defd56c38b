// The host's need notices on the web: a page may show a browser notification only where the player
// has allowed this site to; the game never asks, so elsewhere the notice goes to the console.
#include <emscripten.h>

#include "engine/core/Log.h"
#include "platform/host/DesktopNotifications.h"

// A critical notice stays until the player answers it.
EM_JS(bool, tobble_notify, (const char* title, const char* body, bool critical), {
    if (typeof Notification == 'undefined' || Notification.permission != 'granted') return false;
    new Notification(UTF8ToString(title), {body : UTF8ToString(body), requireInteraction : critical});
    return true;
});

namespace host {

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::post(const std::string& title, const std::string& body, Urgency urgency) {
    if (!tobble_notify(title.c_str(), body.c_str(), urgency == Urgency::Critical))
        engine::logInfo("notice: %s: %s", title.c_str(), body.c_str());
}

bool DesktopNotifications::hasSessionBus() { return false; }

}  // namespace host

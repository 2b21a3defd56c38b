/*
 * Hands notifications to the desktop through libnotify, which is initialised by the first post
 * that finds a session bus and released by the destructor; a notification that cannot be shown is
 * written to the log.
 */
#include "platform/host/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace host {

DesktopNotifications::~DesktopNotifications() {
    if (initialised_) notify_uninit();
}

bool DesktopNotifications::hasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The error_code overload keeps exists() from throwing; a path that cannot be checked counts
    // as no bus.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

void DesktopNotifications::post(const std::string& title, const std::string& body, Urgency urgency) {
    if (!hasSessionBus()) {
        engine::logInfo("notification (no session bus to post it on): %s: %s", title.c_str(), body.c_str());
        return;
    }
    // A failed notify_init() leaves the flag false, so the next post tries again.
    if (!initialised_) initialised_ = notify_init(kApplicationName);
    NotifyNotification* notification =
        initialised_ ? notify_notification_new(title.c_str(), body.c_str(), kIconName) : nullptr;
    if (notification) {
        notify_notification_set_hint(notification, "desktop-entry", g_variant_new_string(kDesktopEntry));
        notify_notification_set_urgency(
            notification, urgency == Urgency::Critical ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
    }
    // Must start null: it stays so when no notification could be made, and the warning then uses
    // its fallback text.
    GError* error = nullptr;
    if (notification && notify_notification_show(notification, &error)) {
        engine::logInfo("notification posted: %s: %s", title.c_str(), body.c_str());
    } else {
        engine::logWarning("notification not posted (%s): %s: %s",
                           error ? error->message : "the notification service is not there", title.c_str(),
                           body.c_str());
    }
    // The caller owns both the error and the notification object.
    if (error) g_error_free(error);
    if (notification) g_object_unref(notification);
}

}  // namespace host

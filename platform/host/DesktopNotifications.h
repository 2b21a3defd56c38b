#pragma once

#include <string>

namespace host {

// Puts a notification on the desktop through the session's freedesktop notification service.
// Without a session bus, or when the service refuses it, the notification goes to the log instead.
class DesktopNotifications {
public:
    static constexpr const char* kApplicationName = "Tobble";
    static constexpr const char* kIconName = "com.pexund.Tobble";

    DesktopNotifications() = default;
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void post(const std::string& title, const std::string& body);

    // A session bus is set in the environment or stands in its usual place.
    static bool hasSessionBus();

private:
    bool initialised_ = false;
};

}  // namespace host

#pragma once

#include <string>

namespace host {

// Puts a notification on the desktop through the session's freedesktop notification service,
// named by the game's desktop entry so that notification centres group it under the game's name
// and icon. Without a session bus, or when the service refuses it, the notification goes to the
// log instead.
class DesktopNotifications {
public:
    static constexpr const char* kApplicationName = "Tobble";
    // The desktop file's id, which is also the icon's name.
    static constexpr const char* kDesktopEntry = "com.pexund.Tobble";
    static constexpr const char* kIconName = kDesktopEntry;
    enum class Urgency { Normal, Critical };

    DesktopNotifications() = default;
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void post(const std::string& title, const std::string& body, Urgency urgency = Urgency::Normal);

    // A session bus is set in the environment or stands in its usual place.
    static bool hasSessionBus();

private:
    bool initialised_ = false;
};

}  // namespace host

#pragma once

#include <functional>
#include <iterator>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;

namespace desktop {

// Follows the desktop's screen locker on the session bus: a locked screen hides the game as a
// minimised window does. Lockers announce it with ActiveChanged on the freedesktop or the GNOME
// screensaver interface; only the owner of that interface's name is listened to. Without a
// session bus the watch stays silent.
class ScreenLockWatch {
public:
    using Handler = std::function<void(bool locked)>;

    explicit ScreenLockWatch(Handler onChange);
    ~ScreenLockWatch();
    ScreenLockWatch(const ScreenLockWatch&) = delete;
    ScreenLockWatch& operator=(const ScreenLockWatch&) = delete;

    // Hands what the bus said since the last call to the handler, without waiting; once a frame.
    void dispatch();

    bool isListening() const { return connection_ != nullptr; }

private:
    struct Locker {
        const char* name;
        const char* interface;
    };
    static constexpr Locker kLockers[] = {{"org.freedesktop.ScreenSaver", "org.freedesktop.ScreenSaver"},
                                          {"org.gnome.ScreenSaver", "org.gnome.ScreenSaver"}};

    Handler onChange_;
    GMainContext* context_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    unsigned subscriptions_[std::size(kLockers)] = {};
};

}  // namespace desktop

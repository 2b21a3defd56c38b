#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/ScreenLockWatch.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/SessionBus.h"

namespace {

using desktop::ScreenLockWatch;

// A peer on the test's bus that can send a screen locker's signal, owning the locker's name or not.
class BusPeer {
public:
    explicit BusPeer(const std::string& address) {
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }
    ~BusPeer() {
        if (connection_) g_object_unref(connection_);
    }
    bool connected() const { return connection_ != nullptr; }

    bool own(const char* name) { return call("RequestName", g_variant_new("(su)", name, 4u)); }

    // Sends ActiveChanged and waits until the bus has passed it on: the bus handles one peer's
    // messages in order, so its answer to a later call comes after.
    void sendActiveChanged(const char* interface, bool active) {
        g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/ScreenSaver", interface,
                                      "ActiveChanged", g_variant_new("(b)", active), nullptr);
        call("GetId", nullptr);
    }

private:
    bool call(const char* method, GVariant* parameters) {
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
            parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
        if (reply) g_variant_unref(reply);
        return reply != nullptr;
    }

    GDBusConnection* connection_ = nullptr;
};

// What the watch handed on, once it has handed on `count` changes (or ten seconds have passed).
std::vector<bool> heard(ScreenLockWatch& watch, const std::vector<bool>& changes, std::size_t count) {
    for (int tries = 0; tries < 1000 && changes.size() < count; ++tries) {
        watch.dispatch();
        if (changes.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return changes;
}

TEST(ScreenLockWatch, HearsTheLockerOfEitherDesktopAndNoOtherPeer) {
    for (const char* locker : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"}) {
        SCOPED_TRACE(locker);
        testing_support::SessionBus bus;
        ASSERT_TRUE(bus.isRunning());
        std::vector<bool> changes;
        ScreenLockWatch watch([&](bool locked) { changes.push_back(locked); });
        ASSERT_TRUE(watch.isListening());
        BusPeer lockerPeer(bus.address());
        BusPeer impostor(bus.address());
        ASSERT_TRUE(lockerPeer.connected() && impostor.connected());
        ASSERT_TRUE(lockerPeer.own(locker));

        impostor.sendActiveChanged(locker, true);
        lockerPeer.sendActiveChanged(locker, true);
        lockerPeer.sendActiveChanged(locker, false);
        EXPECT_EQ(heard(watch, changes, 2), (std::vector<bool>{true, false}));
    }
}

TEST(ScreenLockWatch, WithoutASessionBusItStaysSilent) {
    const testing_support::ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const testing_support::ScopedVariable noRuntimeFolder("XDG_RUNTIME_DIR", "/nonexistent");
    ScreenLockWatch watch([](bool) { ADD_FAILURE() << "nothing to hear"; });
    EXPECT_FALSE(watch.isListening());
    watch.dispatch();
}

}  // namespace

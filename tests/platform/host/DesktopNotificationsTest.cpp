/*
 * Checks how notifications leave the program, once with a session bus and once without. The
 * fixture starts a private bus and runs a fake notification service on a second thread with its
 * own GLib main loop, so D-Bus calls are answered while the test thread posts. What arrives is
 * kept in a list under a mutex, and the test reads a copy of it. The service has to be built
 * before a test body runs, and the loop stopped and the thread joined before either is freed.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/DesktopNotifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/SessionBus.h"

namespace {

using host::DesktopNotifications;

// GDBus checks incoming arguments and returned values against these signatures, so the tuples
// built in onCall must keep in step with them: Notify answers (u), GetServerInformation (ssss).
constexpr const char* kInterface = R"(<node><interface name='org.freedesktop.Notifications'>
  <method name='Notify'>
    <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
    <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
    <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>
  </method>
  <method name='GetCapabilities'><arg type='as' direction='out'/></method>
  <method name='GetServerInformation'>
    <arg type='s' direction='out'/><arg type='s' direction='out'/><arg type='s' direction='out'/>
    <arg type='s' direction='out'/>
  </method>
  <method name='CloseNotification'><arg type='u' direction='in'/></method>
</interface></node>)";

// A desktop's notification service on a private session bus of the test's own: it writes down
// what it is asked to show.
class FakeNotificationService {
public:
    struct Shown {
        std::string application, icon, summary, body;
        // The hints: the desktop entry ("" without one) and the urgency (-1 without one).
        std::string desktopEntry;
        // -1 lies outside what the hint's unsigned byte can hold, so a missing hint cannot pass
        // for urgency 0.
        int urgency = -1;
    };

    // Does not throw when connecting or taking the name fails: the message is left in problem_,
    // which the test checks before anything else.
    explicit FakeNotificationService(const std::string& address) {
        GError* error = nullptr;
        // A connection opened by address does not greet the bus by itself. The
        // MESSAGE_BUS_CONNECTION flag makes it send Hello and get a unique name, without which it
        // could not own a well-known one.
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (!connection_) {
            problem_ = error ? error->message : "no connection";
            if (error) g_error_free(error);
            return;
        }
        info_ = g_dbus_node_info_new_for_xml(kInterface, nullptr);
        static const GDBusInterfaceVTable vtable{&FakeNotificationService::onCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications", info_->interfaces[0],
                                          &vtable, this, nullptr, nullptr);
        // The name is asked for after the object is registered, so whoever finds the service by
        // name also finds its object in place.
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 0u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        if (reply) g_variant_unref(reply);
        if (error) {
            problem_ = error->message;
            g_error_free(error);
        }
    }
    ~FakeNotificationService() {
        if (connection_) {
            g_dbus_connection_close_sync(connection_, nullptr, nullptr);
            g_object_unref(connection_);
        }
        if (info_) g_dbus_node_info_unref(info_);
    }

    const std::string& problem() const { return problem_; }
    // Returns a copy made under the lock, since onCall appends from the service's thread.
    std::vector<Shown> shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }

private:
    static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakeNotificationService*>(data);
        const std::string name = method;
        if (name == "Notify") {
            const gchar *application = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            // The &s format lends pointers into parameters without copying; the strings are copied
            // when Shown is built. Child 1, the unsigned number, is passed over.
            g_variant_get_child(parameters, 0, "&s", &application);
            g_variant_get_child(parameters, 2, "&s", &icon);
            g_variant_get_child(parameters, 3, "&s", &summary);
            g_variant_get_child(parameters, 4, "&s", &body);
            Shown shown{application, icon, summary, body, "", -1};
            GVariant* hints = g_variant_get_child_value(parameters, 6);
            const gchar* entry = nullptr;
            if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) shown.desktopEntry = entry;
            guchar urgency = 0;
            // The lookup succeeds only for a byte, so an urgency sent as another integer type
            // leaves -1 and fails the test.
            if (g_variant_lookup(hints, "urgency", "y", &urgency)) shown.urgency = urgency;
            g_variant_unref(hints);
            {
                // The entry is stored before the reply goes out, so a caller that waits for the
                // reply can count on finding it in shown().
                std::lock_guard lock(self->mutex_);
                self->shown_.push_back(shown);
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
        } else if (name == "GetCapabilities") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new_parsed("(['body'],)"));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(ssss)", "fake", "tobble", "1", "1.2"));
        } else {
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    GDBusConnection* connection_ = nullptr;
    GDBusNodeInfo* info_ = nullptr;
    std::string problem_;
    std::mutex mutex_;
    std::vector<Shown> shown_;
};

// A session bus of the test's own, with the fake service answering on its own thread.
class DesktopNotificationsTest : public testing::Test {
protected:
    DesktopNotificationsTest() {
        context_ = g_main_context_new();
        loop_ = g_main_loop_new(context_, false);
        std::promise<void> ready;
        thread_ = std::thread([this, &ready] {
            // GDBus delivers calls to the context that is the thread's default at registration, so
            // this comes before the service is built; the loop below then dispatches them.
            g_main_context_push_thread_default(context_);
            service_ = std::make_unique<FakeNotificationService>(bus_.address());
            ready.set_value();
            g_main_loop_run(loop_);
            // Taken down on the thread that built it, after the loop has returned, so no onCall is
            // still running with a pointer to it.
            service_.reset();
            g_main_context_pop_thread_default(context_);
        });
        ready.get_future().wait();
    }
    ~DesktopNotificationsTest() override {
        g_main_loop_quit(loop_);
        thread_.join();
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }

    // Declared first, so it is destroyed last and the bus outlives its users.
    testing_support::SessionBus bus_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    std::thread thread_;
    std::unique_ptr<FakeNotificationService> service_;
};

TEST_F(DesktopNotificationsTest, ANotificationReachesTheDesktopsServiceOnTheSessionBus) {
    ASSERT_TRUE(bus_.isRunning());
    ASSERT_EQ(service_->problem(), "");
    testing_support::LogCapture log;
    {
        DesktopNotifications notifications;
        notifications.post("Тоббл", "Тоббл устал. Уложи его спать!");
        notifications.post("Tobble", "Tobble is sick.", DesktopNotifications::Urgency::Critical);
    }
    const std::vector<FakeNotificationService::Shown> shown = service_->shown();
    ASSERT_EQ(shown.size(), 2u) << "logged instead: " << log.contains("notification");
    EXPECT_EQ(shown[0].application, "Tobble");
    EXPECT_EQ(shown[0].icon, "com.pexund.Tobble");
    EXPECT_EQ(shown[0].summary, "Тоббл");
    EXPECT_EQ(shown[0].body, "Тоббл устал. Уложи его спать!");
    // Grouped under the game's desktop entry; a sick pet is critical (2), the rest normal (1).
    EXPECT_EQ(shown[0].desktopEntry, "com.pexund.Tobble");
    EXPECT_EQ(shown[0].urgency, 1);
    EXPECT_EQ(shown[1].desktopEntry, "com.pexund.Tobble");
    EXPECT_EQ(shown[1].urgency, 2);
    EXPECT_EQ(log.problemCount(), 0u);
}

TEST(DesktopNotificationsWithoutABus, TheNotificationGoesToTheLog) {
    // GIO looks for the bus in this variable and then for a socket in the runtime folder, so both
    // have to lead nowhere.
    const testing_support::ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const testing_support::ScopedVariable noRuntimeFolder("XDG_RUNTIME_DIR", "/nonexistent");
    testing_support::LogCapture log;
    DesktopNotifications().post("Tobble", "Tobble is hungry. Time for a snack!");
    EXPECT_TRUE(log.contains("no session bus"));
    EXPECT_TRUE(log.contains("Tobble is hungry. Time for a snack!"));
    // The fallback is an ordinary log entry, not one counted as a problem.
    EXPECT_EQ(log.problemCount(), 0u);
}

}  // namespace

#include "platform/desktop/ScreenLockWatch.h"

#include <gio/gio.h>

#include "engine/core/Log.h"
#include "platform/host/DesktopNotifications.h"

namespace desktop {
namespace {

void onActiveChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                     GVariant* parameters, gpointer handler) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) return;
    gboolean active = FALSE;
    g_variant_get(parameters, "(b)", &active);
    (*static_cast<ScreenLockWatch::Handler*>(handler))(active);
}

}  // namespace

ScreenLockWatch::ScreenLockWatch(Handler onChange) : onChange_(std::move(onChange)) {
    // With no bus named, GLib would ask dbus-launch to start one for the display.
    if (!host::DesktopNotifications::hasSessionBus()) return;
    GError* error = nullptr;
    // A connection of its own: GLib's shared one would end the program when the bus goes away.
    char* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (address) {
        connection_ = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        g_free(address);
    }
    if (!connection_) {
        engine::logWarning("a locked screen is not followed: %s", error ? error->message : "no session bus");
        if (error) g_error_free(error);
        return;
    }
    // The bus's messages for the watch wait in a context of its own until dispatch() takes them.
    context_ = g_main_context_new();
    g_main_context_push_thread_default(context_);
    for (std::size_t i = 0; i < std::size(kLockers); ++i) {
        subscriptions_[i] = g_dbus_connection_signal_subscribe(
            connection_, kLockers[i].name, kLockers[i].interface, "ActiveChanged", nullptr, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, onActiveChanged, &onChange_, nullptr);
    }
    g_main_context_pop_thread_default(context_);
}

ScreenLockWatch::~ScreenLockWatch() {
    if (!connection_) return;
    for (unsigned subscription : subscriptions_)
        g_dbus_connection_signal_unsubscribe(connection_, subscription);
    // Unsubscribing leaves a call to drop in the context.
    dispatch();
    g_main_context_unref(context_);
    g_object_unref(connection_);
}

void ScreenLockWatch::dispatch() {
    if (!context_) return;
    while (g_main_context_iteration(context_, FALSE)) {
    }
}

}  // namespace desktop

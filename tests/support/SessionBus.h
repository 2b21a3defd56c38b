#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A session bus of the test's own: a dbus-daemon on a socket in a folder of its own, named in
// DBUS_SESSION_BUS_ADDRESS while this lives (the name before it comes back afterwards).
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // False when the daemon did not start or its socket did not appear.
    bool isRunning() const { return daemon_ > 0 && std::filesystem::exists(socket_); }
    const std::string& address() const { return address_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path socket_;
    std::string address_;
    std::string previousAddress_;
    bool hadAddress_ = false;
    pid_t daemon_ = 0;
};

}  // namespace testing_support

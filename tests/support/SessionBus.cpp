#include "tests/support/SessionBus.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/ProgramRun.h"

namespace testing_support {

namespace fs = std::filesystem;

SessionBus::SessionBus() {
    static int made = 0;
    folder_ =
        fs::temp_directory_path() / ("tobble-bus-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::create_directories(folder_);
    socket_ = folder_ / "bus";
    address_ = "unix:path=" + socket_.string();
    daemon_ = std::atoi(
        runCommand("dbus-daemon --session --fork --print-pid=1 --address=" + address_).output.c_str());
    // Up to ten seconds for the socket: a loaded machine may be slow to start the daemon.
    for (int tries = 0; daemon_ > 0 && tries < 500 && !fs::exists(socket_); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        hadAddress_ = true;
        previousAddress_ = previous;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

SessionBus::~SessionBus() {
    if (daemon_ > 0) kill(daemon_, SIGTERM);
    // The daemon takes its socket away as it goes.
    std::error_code error;
    fs::remove_all(folder_, error);
    if (hadAddress_) {
        setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace testing_support

#pragma once

#include <functional>
#include <string>

namespace utility {

// Integer keys of the settings store. The host's updater service writes the same store from its own
// process, so a read is taken many times and the value seen most often wins.
class UserDefaults {
public:
    static constexpr int READ_COUNT = 100;

    // Writes, then flushes.
    static void setIntegerForKey(const std::string& key, int value);
    // The majority of READ_COUNT reads, each passing `defaultValue` for a missing key.
    static int getIntegerForKey(const std::string& key, int defaultValue);

    // Calls `readOnce` READ_COUNT times and returns the value it gave most often; among values
    // given equally often the smallest wins.
    static int majorityRead(const std::function<int()>& readOnce);
};

}  // namespace utility

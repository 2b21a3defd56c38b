#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// Wall-clock time as the game sees it. Tests fix it so that day changes and offline time are
// reproducible; the game never reads the system clock itself.
class Clock {
public:
    // Seconds since 1970.
    static std::int64_t now();
    static std::tm localTime(std::int64_t secondsSince1970);

    // Freezes the clock at `secondsSince1970` until `useSystemTime`.
    static void fix(std::int64_t secondsSince1970);
    static void advance(std::int64_t seconds);
    static void useSystemTime();
    static bool isFixed();
};

}  // namespace engine

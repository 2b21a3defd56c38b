/*
 * Answers from gFixedTime while it holds a value and from the system clock otherwise; advance has
 * an effect only on a fixed time.
 */
#include "engine/core/Clock.h"

#include <optional>

namespace engine {
namespace {
std::optional<std::int64_t> gFixedTime;
}

std::int64_t Clock::now() { return gFixedTime ? *gFixedTime : static_cast<std::int64_t>(std::time(nullptr)); }

std::tm Clock::localTime(std::int64_t secondsSince1970) {
    std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm result{};
    // localtime_r writes to the caller's buffer, where localtime would share a static one.
    localtime_r(&t, &result);
    return result;
}

void Clock::fix(std::int64_t secondsSince1970) { gFixedTime = secondsSince1970; }
void Clock::advance(std::int64_t seconds) {
    if (gFixedTime) *gFixedTime += seconds;
}
void Clock::useSystemTime() { gFixedTime.reset(); }
bool Clock::isFixed() { return gFixedTime.has_value(); }

}  // namespace engine

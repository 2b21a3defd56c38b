#pragma once

#include <cstdint>

namespace host_test {

// The updater's tests fix the clock on a Thursday morning and move it on by hours.
constexpr std::int64_t kStart = 1767261600;
constexpr std::int64_t kHour = 3600;

}  // namespace host_test

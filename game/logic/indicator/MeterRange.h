#pragma once

#include <algorithm>
#include <cmath>

namespace logic::indicator {

inline constexpr double METER_MINIMUM = 0.0;
inline constexpr double METER_MAXIMUM = 100.0;

// The one rule for a meter value read from the settings store, which the game and the host's
// updater service both write: within the range, and a value that is no number reads as full, as a
// meter never stored does.
inline double storedMeterValue(double stored, double minimum = METER_MINIMUM,
                               double maximum = METER_MAXIMUM) {
    if (std::isnan(stored)) return maximum;
    return std::max(minimum, std::min(maximum, stored));
}

}  // namespace logic::indicator

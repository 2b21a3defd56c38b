#include "platform/desktop/ShakeInput.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"

namespace desktop {

void MouseShakeDetector::begin(engine::Vec2 pixel, double /*seconds*/) {
    x_.begin(pixel.x);
    y_.begin(pixel.y);
}

bool MouseShakeDetector::moveTo(engine::Vec2 pixel, double seconds) {
    const bool shaken = x_.moveTo(pixel.x, seconds) || y_.moveTo(pixel.y, seconds);
    if (shaken) begin(pixel, seconds);
    return shaken;
}

void MouseShakeDetector::Axis::begin(float position) {
    direction = 0;
    anchor = extreme = position;
    reversals = 0;
}

bool MouseShakeDetector::Axis::moveTo(float position, double seconds) {
    if (direction == 0) {
        // The first stroke counts once it is long enough.
        if (std::abs(position - anchor) > kStrokePixels) {
            direction = position > anchor ? 1 : -1;
            extreme = position;
        }
        return false;
    }
    if ((position - extreme) * direction > 0) {
        extreme = position;
        return false;
    }
    if ((extreme - position) * direction <= kStrokePixels) return false;
    // Turned back far enough: a reversal at the old extreme.
    direction = -direction;
    extreme = position;
    // Keep the latest reversals, oldest first, dropping those that fell out of the window.
    if (reversals == reversalTimes.size()) {
        std::rotate(reversalTimes.begin(), reversalTimes.begin() + 1, reversalTimes.end());
        --reversals;
    }
    reversalTimes[reversals++] = seconds;
    return reversals == reversalTimes.size() && seconds - reversalTimes[0] <= kWindowSeconds;
}

void ShakeFeeder::feed(engine::Director& director, double timestamp) {
    if (!isActive()) return;
    engine::Acceleration reading = kSamples[next_++];
    reading.timestamp = timestamp;
    director.handleAcceleration(reading);
}

}  // namespace desktop

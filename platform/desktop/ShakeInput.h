#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Geometry.h"
#include "engine/input/DeviceEvents.h"

namespace engine {
class Director;
}

namespace desktop {

// Turns a quick back-and-forth of the mouse, with the button held, into a shake: three reversals
// of direction along one axis within `kWindowSeconds`, each stroke longer than `kStrokePixels`.
class MouseShakeDetector {
public:
    static constexpr float kStrokePixels = 40;
    static constexpr double kWindowSeconds = 0.4;
    static constexpr int kReversals = 3;

    // A new press: strokes start from here.
    void begin(engine::Vec2 pixel, double seconds);
    // The pointer moved with the button held; true when this movement completes a shake, after
    // which counting starts afresh.
    bool moveTo(engine::Vec2 pixel, double seconds);

private:
    // One axis: where the press began, the current stroke's direction and furthest point, and the
    // times of the latest reversals, oldest first.
    struct Axis {
        int direction = 0;
        float anchor = 0;
        float extreme = 0;
        std::array<double, kReversals> reversalTimes{};
        std::size_t reversals = 0;

        void begin(float position);
        bool moveTo(float position, double seconds);
    };

    Axis x_, y_;
};

// The accelerometer readings of one shake of the phone, fed to the director one per frame.
class ShakeFeeder {
public:
    static constexpr std::array<engine::Acceleration, 3> kSamples{{
        {2.5, 0, -1, 0},
        {-2.5, 0, -1, 0},
        {0, 0, -1, 0},
    }};

    // Starts (or restarts) a shake.
    void start() { next_ = 0; }
    bool isActive() const { return next_ < kSamples.size(); }
    // Sends the next reading, if a shake is under way.
    void feed(engine::Director& director, double timestamp);

private:
    std::size_t next_ = kSamples.size();
};

}  // namespace desktop

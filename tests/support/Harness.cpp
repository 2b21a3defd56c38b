/*
 * Turns test actions into calls on the shared director: touches, keys and acceleration go in at
 * once, and game time moves only when step() draws frames of kFrameTime. The waiting and gesture
 * methods are all built on step(). Since the director and the clock are global, the constructor
 * resets the one and the destructor resets both, so harnesses must not overlap.
 */
#include "tests/support/Harness.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace testing_support {

Harness::Harness(engine::Size frame, engine::ResolutionPolicy policy) {
    engine::Director& d = director();
    d.reset();
    d.setRenderer(nullptr);
    d.setSurfaceSize(frame);
    d.setDesignResolutionSize({540, 960}, policy);
    d.setContentScaleFactor(1);
    d.setAnimationInterval(kFrameTime);
}

Harness::~Harness() {
    director().reset();
    engine::Clock::useSystemTime();
}

void Harness::step(int frames) {
    // Each frame is cleared and drawn anew, so only the last one can be read: those before it go
    // through everything but the painting.
    for (int i = 0; i < frames; ++i) {
        // After at least one step the flag is left on, as the last frame sets it to true.
        director().setPaintsFrames(i == frames - 1);
        director().drawFrame(kFrameTime);
    }
}

void Harness::wait(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f))); }

void Harness::send(engine::TouchPhase phase, engine::Vec2 point, int finger) {
    director().handleTouches(phase, {engine::FrameTouch{finger, director().designToSurface(point)}});
}

void Harness::touchDown(engine::Vec2 point, int finger) { send(engine::TouchPhase::Began, point, finger); }
void Harness::touchMove(engine::Vec2 point, int finger) { send(engine::TouchPhase::Moved, point, finger); }
void Harness::touchUp(engine::Vec2 point, int finger) { send(engine::TouchPhase::Ended, point, finger); }
void Harness::touchCancel(engine::Vec2 point, int finger) {
    send(engine::TouchPhase::Cancelled, point, finger);
}

void Harness::tap(engine::Vec2 point, int finger) {
    touchDown(point, finger);
    step();
    touchUp(point, finger);
    step();
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, float seconds, int finger) {
    touchDown(from, finger);
    // At least one move is made, even for zero seconds; 0.1 s gives three, at 1/3, 2/3 and the
    // whole way.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameTime)));
    for (int i = 1; i <= frames; ++i) {
        step();
        touchMove(from + (to - from) * (static_cast<float>(i) / frames), finger);
    }
    touchUp(to, finger);
    step();
}

void Harness::backKey() { director().handleBackKey(); }

void Harness::accelerate(double x, double y, double z) { director().handleAcceleration({x, y, z, 0}); }

void Harness::shake() {
    accelerate(2.5, 0, -1);
    step();
    accelerate(-2.5, 0, -1);
    step();
    // Back to rest, so the push does not linger into later frames.
    accelerate(0, 0, -1);
    step();
}

void Harness::fixClock(std::int64_t secondsSince1970) { engine::Clock::fix(secondsSince1970); }

}  // namespace testing_support

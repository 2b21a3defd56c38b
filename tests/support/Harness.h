#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/director/Director.h"

namespace testing_support {

// Drives the engine with no window and no GL: a fresh director with a 540 × 960 design on the
// given frame, frames stepped with a fixed dt, fingers, the back key and shakes injected in design
// points, and the clock fixed. Tests of the whole game use it the same way.
class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 30;

    explicit Harness(engine::Size frame = {540, 960},
                     engine::ResolutionPolicy policy = engine::ResolutionPolicy::NoBorder);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Director& director() { return engine::Director::shared(); }

    // Only the last of the frames is painted: the others leave the pixels alone.
    void step(int frames = 1);
    // Steps whole frames until at least `seconds` have passed.
    void wait(float seconds);

    void touchDown(engine::Vec2 point, int finger = 0);
    void touchMove(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);
    void touchCancel(engine::Vec2 point, int finger = 0);
    // Down, one frame, up.
    void tap(engine::Vec2 point, int finger = 0);
    // Down at `from`, moves each frame for `seconds`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds, int finger = 0);

    void backKey();
    void accelerate(double x, double y, double z);
    // One quick shake of the device: a strong push to one side and back.
    void shake();

    void fixClock(std::int64_t secondsSince1970);

private:
    void send(engine::TouchPhase phase, engine::Vec2 point, int finger);
};

}  // namespace testing_support

#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Actions that change one property of their target over a duration. "To" actions end on the given
// value; "By" actions change the value the target has when the action starts, so a repeated By
// action keeps adding up.

// Waits; useful inside sequences.
class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds);
    void update(float) override {}
};

class MoveTo : public FiniteTimeAction {
public:
    static MoveTo* create(float seconds, Vec2 position);
    bool init(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, end_;
};

class MoveBy : public FiniteTimeAction {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    bool init(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, delta_;
};

// Turns to an angle in degrees (clockwise) the short way round: from 350 to 10 it turns 20 degrees
// forwards, not 340 back. It ends on exactly the given angle.
class RotateTo : public FiniteTimeAction {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float end_ = 0;
    float turn_ = 0;  // signed, at most half a turn
};

// Turns by an angle in degrees, clockwise when positive.
class RotateBy : public FiniteTimeAction {
public:
    static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0, delta_ = 0;
};

class ScaleTo : public FiniteTimeAction {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, end_;  // x and y scales
};

// Multiplies the scale the target has at the start by the factors.
class ScaleBy : public FiniteTimeAction {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, factor_;
};

// Changes the opacity from the one the target has at the start.
class FadeTo : public FiniteTimeAction {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0, end_ = 0;
};

// To full opacity from the current one (a node that should appear from nothing starts at 0).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
};

// To zero opacity from the current one.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
};

class TintTo : public FiniteTimeAction {
public:
    static TintTo* create(float seconds, Color3B color);
    bool init(float seconds, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B start_, end_;
};

// Adds signed amounts to each channel of the colour the target has at the start (kept within 0-255).
class TintBy : public FiniteTimeAction {
public:
    static TintBy* create(float seconds, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float seconds, int deltaRed, int deltaGreen, int deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B start_;
    int delta_[3] = {0, 0, 0};
};

// Hides and shows the target `times` times, evenly over the duration, each time hidden for the
// first half of its slice. The target gets back the visibility it had at the start when the
// action ends or is stopped. Zero times is refused.
class Blink : public FiniteTimeAction {
public:
    static Blink* create(float seconds, unsigned times);
    bool init(float seconds, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    unsigned times_ = 1;
    bool wasVisible_ = true;
};

}  // namespace engine

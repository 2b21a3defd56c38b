#pragma once

#include "engine/core/Color.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that can take touches, the back key and the accelerometer while it is in the
// running scene. Touches come either all at once (multi-touch delegate) or one by one
// (single-touch delegate, which may swallow the touches it claims).
class Layer : public Node,
              public MultiTouchDelegate,
              public SingleTouchDelegate,
              public BackKeyDelegate,
              public AccelerometerDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;
    // Even a layer freed without leaving the stage gets no more events.
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows);
    // Registers with the touch dispatcher as the mode and priority say; subclasses may register
    // differently. Called when touches are enabled while running, or on entering with them on.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool enabled);
    void keyBackClicked() override {}

    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    void didAccelerate(const Acceleration& /*acceleration*/) override {}

    void onEnter() override;
    void onExit() override;

private:
    void reregisterTouches();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

// A layer filled with one colour (opacity from the colour's alpha).
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) override;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "platform/jni/PhonePlatform.h"

namespace phone {

// Where the game finds its files and what the device is like, as the host tells it.
struct Environment {
    std::string packageRoot;   // the application package's files
    std::string writablePath;  // the saved state
    std::string languageCode;  // "en", "ru", ...
    float dotsPerInch = 160;
};

// The game inside the phone's host: what the host's renderer and activity ask of the library. All
// of it runs on the host's GL thread, which is the engine's thread. One at a time per process.
class PhoneRuntime {
public:
    // The host's key code of the back key.
    static constexpr int kBackKeyCode = 4;
    static constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";

    PhoneRuntime() = default;
    ~PhoneRuntime();
    PhoneRuntime(const PhoneRuntime&) = delete;
    PhoneRuntime& operator=(const PhoneRuntime&) = delete;

    // Before the first surface.
    void setEnvironment(const Environment& environment);

    // A drawing surface of width × height pixels was created and a new GL context is current.
    // The first time the game starts on it; after that the surface was lost with its context
    // (the activity was paused), and the engine's GL objects are made again in the new context
    // and "event_come_to_foreground" is posted.
    void surfaceCreated(int width, int height);
    bool hasStarted() const { return application_ != nullptr; }

    // One frame after `dt` seconds; none before the start, while paused or once the game ended.
    void drawFrame(float dt);
    // Fingers by the host's pointer ids, in pixels from the surface's top-left corner.
    void touches(engine::TouchPhase phase, const std::vector<engine::FrameTouch>& fingers);
    // True when the key went to the game (the back key does).
    bool keyDown(int keyCode);

    // The activity was paused or resumed; nothing before the start.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

private:
    void start(int width, int height);

    std::unique_ptr<PhonePlatform> platform_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Application> application_;
    bool paused_ = false;
};

}  // namespace phone

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "platform/embedded/EmbeddedPlatform.h"

namespace embedded {

// Where the game finds its files and what the device is like, as the host tells it.
struct Environment {
    std::string packageRoot;   // the application package's files
    std::string writablePath;  // the saved state
    std::string languageCode;  // "en", "ru", ...
    float dotsPerInch = 160;
};

// The game inside a host that owns the drawing surface and the event loop (the phone's activity,
// the browser's page): what the host's renderer and lifecycle ask of the library. All of it runs
// on the host's GL thread, which is the engine's thread. One at a time per process.
class EmbeddedRuntime {
public:
    // The phone's key code of the back key; other hosts pass it for their own back keys.
    static constexpr int kBackKeyCode = 4;
    static constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";

    EmbeddedRuntime() = default;
    ~EmbeddedRuntime();
    EmbeddedRuntime(const EmbeddedRuntime&) = delete;
    EmbeddedRuntime& operator=(const EmbeddedRuntime&) = delete;

    // Before the first surface.
    void setEnvironment(const Environment& environment);

    // A drawing surface of width × height pixels was created and a new GL context is current.
    // The first time the game starts on it; after that the surface was lost with its context
    // (the activity was paused), and the engine's GL objects are made again in the new context
    // and "event_come_to_foreground" is posted.
    void surfaceCreated(int width, int height);
    bool hasStarted() const { return application_ != nullptr; }
    // The surface took a new size in pixels (a turned phone, a resized browser window).
    void surfaceChanged(int width, int height);

    // One frame after `dt` seconds; none before the start, while paused or once the game ended.
    void drawFrame(float dt);
    // Fingers by the host's pointer ids, in pixels from the surface's top-left corner.
    void touches(engine::TouchPhase phase, const std::vector<engine::FrameTouch>& fingers);
    // True when the key went to the game (the back key does).
    bool keyDown(int keyCode);

    // The activity was paused or resumed (the page hidden or shown); nothing before the start.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

private:
    void start(int width, int height);

    std::unique_ptr<EmbeddedPlatform> platform_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Application> application_;
    bool paused_ = false;
};

}  // namespace embedded

#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Script.h"
#include "platform/desktop/ScreenLockWatch.h"
#include "platform/desktop/SdlMixerAudioEngine.h"
#include "platform/desktop/ShakeInput.h"
#include "platform/host/DesktopHost.h"

namespace desktop {

enum class LifecycleChange { None, Background, Foreground };
// What a window event means for the game, given the window's flags after it: a minimised or
// hidden window is the background, its coming back into sight the foreground unless the screen is
// locked; the focus alone changes nothing.
LifecycleChange lifecycleChangeFor(Uint8 windowEvent, Uint32 windowFlags, bool screenLocked);
// What the screen locker's news means: a locked screen is the background, its unlocking the
// foreground when the window is in sight.
LifecycleChange lifecycleChangeForLock(bool locked, Uint32 windowFlags);

// Everything around the game on the desktop: SDL, the window with its OpenGL ES 2.0 context,
// the renderer, sound, the platform services, the host services, the game's application object
// and its lifecycle.
// Headless it draws into an offscreen surface with a fixed frame time, which is also how tests
// drive the whole game: start() it, then play scripts or step frames through the ScriptHost calls.
// One at a time per process.
class DesktopProgram : public ScriptHost {
public:
    // The window's icon in the package: the application icon, drawn from the same source.
    static constexpr const char* kWindowIcon = "host/WindowIcon.png";
    static constexpr int kMostIconSide = 128;
    // The widest frame that window fitting shows: the phone's 540 x 960.
    static constexpr float kPhoneShape = 9.0f / 16;

    explicit DesktopProgram(Options options);
    ~DesktopProgram() override;
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Opens everything and launches the game; false (logged) when any of it fails.
    bool start();
    // The window's loop until the game ends or the window is closed; the exit status.
    int runWindow();
    // Plays the script, then the frames that the options ask for, saves the screenshot and closes
    // the game as closing the window would; the exit status.
    int runHeadless(const std::vector<ScriptCommand>& script);

    // What closing the window does: the background, then the end of the game.
    void close();
    bool isInBackground() const { return inBackground_; }

    // --- ScriptHost: headless frames of ScriptPlayer::kFrameSeconds; none while in the background,
    // where only the host's updater service wakes when it is due.
    void stepFrame() override;
    void enterBackground() override;
    void enterForeground() override;
    bool saveScreenshot(const std::string& path) override;

private:
    // A message box in a window, one log line headless.
    void tellAlreadyRunning(const std::string& folder) const;
    // The language the options ask for, else the desktop's.
    std::string chosenLanguage() const;
    bool openWindow();
    void setWindowIcon();
    void updateFrameSize();
    // Turns a portrait window to landscape while a sideways game is on, and back after it.
    void followSideways();
    void drawFrame(float dt);
    void stepGame();
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindowEvent(const SDL_WindowEvent& window);
    void handleScreenLock(bool locked);
    void follow(LifecycleChange change);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void shakePhone(const char* cause);
    engine::Vec2 windowToPixels(int x, int y) const;
    double secondsSinceStart() const;

    Options options_;
    DataFolderLock dataFolderLock_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<SdlMixerAudioEngine> audio_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Retained<host::DesktopHost> host_;
    std::unique_ptr<engine::Application> application_;
    Uint64 startCounter_ = 0;

    bool inBackground_ = false;
    bool screenLocked_ = false;
    std::unique_ptr<ScreenLockWatch> screenLock_;
    bool windowTurned_ = false;
    bool musicPausedForBackground_ = false;

    bool mouseDown_ = false;
    MouseShakeDetector mouseShake_;
    ShakeFeeder shake_;
    // SDL's finger ids mapped to the engine's small ones; 0 is the mouse.
    std::map<SDL_FingerID, int> fingers_;

    // Frames stepped, and the seconds they moved the game's clock on, with Options::clocked.
    std::int64_t clockedFrames_ = 0;
    std::int64_t clockedSeconds_ = 0;

    // The frame being drawn is saved here when set.
    std::string screenshotPath_;
    engine::PngCompression screenshotCompression_ = engine::PngCompression::Small;
    bool screenshotSaved_ = false;
};

}  // namespace desktop

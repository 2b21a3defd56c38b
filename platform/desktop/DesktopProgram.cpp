#include "platform/desktop/DesktopProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Image.h"
#include "game/main/GameLibrary.h"
#include "platform/host/DesktopNotifications.h"

namespace desktop {
namespace {

// Longest step of game time for one frame, so that a stalled window does not throw timers and
// actions far ahead.
constexpr double kLongestFrameSeconds = 0.25;

engine::Director& director() { return engine::Director::shared(); }

// The package of an installed program, under its prefix; empty when the program is not installed
// or the environment names another package.
std::string installedPackageFolder() {
    if (const char* fromEnvironment = std::getenv("TOBBLE_PACKAGE"); fromEnvironment && *fromEnvironment)
        return {};
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder =
        (program.parent_path() / TOBBLE_INSTALLED_PACKAGE).lexically_normal();
    return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

bool inSight(Uint32 windowFlags) { return !(windowFlags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

std::string screenshotName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "tobble-%Y%m%d-%H%M%S.png", &local);
    return name;
}

}  // namespace

DesktopProgram::DesktopProgram(Options options) : options_(std::move(options)) {}

DesktopProgram::~DesktopProgram() {
    // The host's panel lives in the running scene: the host goes first.
    host_.reset();
    if (application_) director().reset();
    application_.reset();
    director().setRenderer(nullptr);
    renderer_.reset();
    if (audio_) engine::AudioEngine::setShared(nullptr);
    audio_.reset();
    engine::setPlatform(nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL video and the GL driver stay up until the process ends (see start()).
    if (options_.clocked) engine::Clock::useSystemTime();
}

bool DesktopProgram::start() {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string packageDir =
        options_.packageDir.empty() ? installedPackageFolder() : options_.packageDir;
    if (!packageDir.empty()) files.setPackageRoot(packageDir);
    if (!options_.dataDir.empty()) files.setWritablePath(options_.dataDir);
    // Before the game reads anything of the saved game and before any window opens.
    if (!dataFolderLock_.acquire(files.writablePath())) {
        tellAlreadyRunning(files.writablePath());
        return false;
    }
    // The game's work ahead runs while SDL loads the GL driver and opens the window.
    application_ = tobble::createApplication();
    if (application_) application_->applicationWillLaunch();

    if (options_.headless) {
        // Mesa's software GL through EGL, no display needed; Ctrl-C ends the run at once.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The window's class is the desktop file's id, so that a desktop puts the window under the
    // game's launcher, name and icon (a user's own setting stays).
    setenv("SDL_VIDEO_X11_WMCLASS", host::DesktopNotifications::kDesktopEntry, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", host::DesktopNotifications::kDesktopEntry, 0);
    // Touches and the mouse stay apart: each finger is reported once.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::logError("cannot start SDL video: %s", SDL_GetError());
            return false;
        }
        // Holds the GL driver for the rest of the process; SDL would unload it with the last
        // window, stranding the driver's own allocations.
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            engine::logError("cannot load OpenGL ES: %s", SDL_GetError());
            return false;
        }
    }
    startCounter_ = SDL_GetPerformanceCounter();
    if (!openWindow()) return false;

    platform_ = std::make_unique<DesktopPlatform>(chosenLanguage());
    platform_->setWindow(options_.headless ? nullptr : window_);
    engine::setPlatform(platform_.get());

    if (!options_.headless) {
        audio_ = SdlMixerAudioEngine::open();
        if (audio_) engine::AudioEngine::setShared(audio_.get());
    }

    director().setWidestFrameShape(options_.fit == Fit::Window ? kPhoneShape : 0);
    updateFrameSize();
    renderer_ = std::make_unique<engine::Renderer>();
    director().setRenderer(renderer_.get());
    // The phone's defaults, which the game's launch may change.
    director().setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
    director().setAnimationInterval(1.0 / 30);

    // Before the host's updater service makes up for the time the game was closed.
    if (options_.clocked) engine::Clock::fix(options_.clockStart);
    // The phone's host services, in place before the game asks for them.
    host_ = host::DesktopHost::create(host::DesktopHost::defaultFolders());
    if (!host_) {
        engine::logError("the desktop host did not start");
        return false;
    }
    host_->showStandInPanels(options_.standInPanels);
    // Headless runs have no desktop to post on or browse with: their notifications and web
    // addresses go to the log.
    if (!options_.headless) {
        host_->postNotificationsToTheDesktop();
        host_->openAddressesWith([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            engine::logWarning("cannot open %s in the browser: %s", url.c_str(), SDL_GetError());
            return false;
        });
    }
    host_->start();

    if (options_.seeded) {
        engine::random::seedArc4random(static_cast<std::uint64_t>(options_.seed));
        engine::random::srand48(options_.seed);
    }
    if (!application_ || !application_->applicationDidFinishLaunching()) {
        engine::logError("the game did not start");
        return false;
    }
    return true;
}

std::string DesktopProgram::chosenLanguage() const {
    return options_.language.empty() ? languageFromEnvironment() : options_.language;
}

void DesktopProgram::tellAlreadyRunning(const std::string& folder) const {
    const bool russian = chosenLanguage() == "ru";
    // Line by line in the box, which does not wrap a long folder name; on one line in the log.
    auto message = [&](const char* gap) {
        return russian ? std::string("Tobble уже открыта с этой сохранённой игрой:") + gap + folder + gap +
                             "Закройте другую копию и попробуйте снова."
                       : std::string("Tobble is already running on this saved game:") + gap + folder + gap +
                             "Close the other copy and try again.";
    };
    if (options_.headless ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tobble", message("\n").c_str(), nullptr) != 0) {
        engine::logError("%s", message(" ").c_str());
    }
}

bool DesktopProgram::openWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options_.width, height = options_.height;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options_.headless) {
        // Shown once it has its icon, so that a desktop never sees it without one.
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        // A smaller display gets a smaller window of the same shape, leaving room for its frame.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const double scale = std::min({1.0, 0.95 * usable.w / width, 0.92 * usable.h / height});
            width = std::max(1, static_cast<int>(width * scale));
            height = std::max(1, static_cast<int>(height * scale));
        }
    }
    window_ =
        SDL_CreateWindow("Tobble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        engine::logError("cannot open the window: %s", SDL_GetError());
        return false;
    }
    if (!options_.headless) {
        setWindowIcon();
        SDL_ShowWindow(window_);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        engine::logError("cannot get an OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Frames are paced by the animation interval; vertical sync only avoids tearing.
    SDL_GL_SetSwapInterval(options_.headless ? 0 : 1);
    return true;
}

void DesktopProgram::setWindowIcon() {
    engine::Retained<engine::Image> icon = engine::Image::createFromFile(kWindowIcon);
    if (!icon) return;
    int side = icon->width();
    std::vector<std::uint8_t> pixels = icon->pixels();
    if (icon->height() != side) {
        engine::logWarning("no window icon: %s is not square", kWindowIcon);
        return;
    }
    // X servers refuse a property as large as a 256-pixel icon: halved (a box filter over the
    // premultiplied pixels) down to 128.
    while (side > kMostIconSide && side % 2 == 0) {
        const int half = side / 2;
        std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half) * half * 4);
        for (int y = 0; y < half; ++y) {
            for (int x = 0; x < half; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    auto at = [&](int dx, int dy) {
                        return pixels[(static_cast<std::size_t>(2 * y + dy) * side + 2 * x + dx) * 4 +
                                      channel];
                    };
                    smaller[(static_cast<std::size_t>(y) * half + x) * 4 + channel] =
                        static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
                }
            }
        }
        pixels = std::move(smaller);
        side = half;
    }
    // SDL takes straight alpha; the engine's pictures carry it multiplied in.
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
        const int alpha = pixels[at + 3];
        for (std::size_t channel = 0; channel < 3 && alpha > 0; ++channel) {
            pixels[at + channel] =
                static_cast<std::uint8_t>(std::min(255, pixels[at + channel] * 255 / alpha));
        }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        engine::logWarning("no window icon: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void DesktopProgram::updateFrameSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width > 0 && height > 0) {
        director().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
    }
}

void DesktopProgram::followSideways() {
    const bool sideways = director().framePlacement().isSideways();
    if (sideways == windowTurned_ || options_.headless) return;
    windowTurned_ = sideways;
    // A full-screen or maximised window keeps its shape: a landscape one turns the frame itself.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (sideways ? width < height : width > height) SDL_SetWindowSize(window_, height, width);
}

double DesktopProgram::secondsSinceStart() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopProgram::drawFrame(float dt) {
    shake_.feed(director(), secondsSinceStart());
    director().setPaintsFrames(!options_.headless || !screenshotPath_.empty());
    director().drawFrame(dt);
    followSideways();
    if (!screenshotPath_.empty()) {
        // Read before the swap: the back buffer is undefined afterwards.
        const std::optional<engine::FrameImage> image = engine::captureSurface();
        screenshotSaved_ = image && engine::writePng(*image, screenshotPath_, screenshotCompression_);
        if (screenshotSaved_) engine::logInfo("screenshot saved to %s", screenshotPath_.c_str());
        screenshotPath_.clear();
    }
    SDL_GL_SwapWindow(window_);
    // Nothing paces a headless run: without a wait the software GL queues frame after frame, and
    // the memory of a long run grows with them.
    if (options_.headless) glFinish();
}

void DesktopProgram::shakePhone(const char* cause) {
    engine::logInfo("shaking the phone (%s)", cause);
    shake_.start();
}

// --- lifecycle

void DesktopProgram::enterBackground() {
    if (inBackground_ || !application_) return;
    inBackground_ = true;
    engine::logInfo("the game goes to the background");
    mouseDown_ = false;
    fingers_.clear();
    director().cancelAllTouches();
    application_->applicationDidEnterBackground();
    host_->updaterService().setGameHidden(true);
    director().stopAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.pauseAllEffects();
    // Music the game paused itself stays paused when the program comes back.
    musicPausedForBackground_ = audio.isBackgroundMusicPlaying();
    if (musicPausedForBackground_) audio.pauseBackgroundMusic();
}

void DesktopProgram::enterForeground() {
    if (!inBackground_ || !application_) return;
    inBackground_ = false;
    engine::logInfo("the game comes back to the foreground");
    host_->updaterService().setGameHidden(false);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.resumeAllEffects();
    if (musicPausedForBackground_) audio.resumeBackgroundMusic();
    musicPausedForBackground_ = false;
    director().startAnimation();
    application_->applicationWillEnterForeground();
}

void DesktopProgram::close() {
    if (!application_ || director().hasEnded()) return;
    enterBackground();
    director().end();
    // The end takes effect in the director's next frame, drawn or not.
    director().drawFrame(0);
}

// --- headless

void DesktopProgram::stepFrame() {
    if (options_.clocked) {
        // The frame's time is on the clock before the game sees it, in whole seconds as the
        // frames fill them: the game's clock holds no fractions.
        ++clockedFrames_;
        const auto seconds =
            static_cast<std::int64_t>(static_cast<double>(clockedFrames_) * ScriptPlayer::kFrameSeconds);
        engine::Clock::advance(seconds - clockedSeconds_);
        clockedSeconds_ = seconds;
    }
    stepGame();
}

void DesktopProgram::stepGame() {
    if (director().hasEnded()) return;
    if (!director().isAnimating()) {
        host_->updaterService().wakeIfDue();
        return;
    }
    drawFrame(ScriptPlayer::kFrameSeconds);
}

bool DesktopProgram::saveScreenshot(const std::string& path) {
    if (director().hasEnded() || !director().isAnimating()) {
        engine::logError("cannot save %s: no frame is drawn while the game is %s", path.c_str(),
                         director().hasEnded() ? "over" : "in the background");
        return false;
    }
    screenshotPath_ = path;
    screenshotCompression_ = engine::PngCompression::Fast;
    screenshotSaved_ = false;
    drawFrame(ScriptPlayer::kFrameSeconds);
    return screenshotSaved_;
}

int DesktopProgram::runHeadless(const std::vector<ScriptCommand>& script) {
    ScriptPlayer player(*this, director());
    bool succeeded = player.play(script);
    const long frames = std::max(options_.frames, 0L);
    for (long frame = 1; frame < frames; ++frame) stepFrame();
    // The last frame is the one saved.
    if (!options_.screenshotPath.empty()) {
        succeeded = saveScreenshot(options_.screenshotPath) && succeeded;
    } else if (frames > 0) {
        stepFrame();
    }
    close();
    return succeeded ? 0 : 1;
}

// --- window

int DesktopProgram::runWindow() {
    screenLock_ = std::make_unique<ScreenLockWatch>([this](bool locked) { handleScreenLock(locked); });
    double lastFrame = secondsSinceStart();
    double nextFrame = lastFrame;
    while (!director().hasEnded()) {
        SDL_Event event;
        // In the background nothing is drawn: sleep until something happens.
        if (!director().isAnimating() && SDL_WaitEventTimeout(&event, 250)) handleEvent(event);
        while (SDL_PollEvent(&event)) handleEvent(event);
        screenLock_->dispatch();
        if (director().hasEnded()) break;
        const double now = secondsSinceStart();
        if (!director().isAnimating()) {
            host_->updaterService().wakeIfDue();
            lastFrame = nextFrame = now;
            continue;
        }
        if (now < nextFrame) {
            SDL_Delay(static_cast<Uint32>(std::max(1.0, (nextFrame - now) * 1000)));
            continue;
        }
        const double interval = std::clamp(director().animationInterval(), 1.0 / 240, 1.0);
        // A late frame moves the deadline on instead of drawing a burst to catch up.
        nextFrame = std::max(nextFrame + interval, now);
        drawFrame(static_cast<float>(std::min(now - lastFrame, kLongestFrameSeconds)));
        lastFrame = now;
    }
    return 0;
}

engine::Vec2 DesktopProgram::windowToPixels(int x, int y) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const engine::Size surface = director().framePlacement().surfaceSize();
    if (windowWidth <= 0 || windowHeight <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {x * surface.width / windowWidth, y * surface.height / windowHeight};
}

void DesktopProgram::handleEvent(const SDL_Event& event) {
    using engine::TouchPhase;
    switch (event.type) {
        case SDL_QUIT: close(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                !mouseDown_ && !inBackground_) {
                mouseDown_ = true;
                const engine::Vec2 pixel = windowToPixels(event.button.x, event.button.y);
                mouseShake_.begin(pixel, secondsSinceStart());
                director().handleTouches(TouchPhase::Began, {{0, pixel}});
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                const engine::Vec2 pixel = windowToPixels(event.motion.x, event.motion.y);
                director().handleTouches(TouchPhase::Moved, {{0, pixel}});
                if (mouseShake_.moveTo(pixel, secondsSinceStart())) shakePhone("the mouse");
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                director().handleTouches(TouchPhase::Ended,
                                         {{0, windowToPixels(event.button.x, event.button.y)}});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        default: break;
    }
}

void DesktopProgram::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: director().handleBackKey(); break;
        case SDLK_s: shakePhone("the S key"); break;
        case SDLK_F11: {
            const bool fullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        }
        case SDLK_F12:
            screenshotPath_ = screenshotName();
            screenshotCompression_ = engine::PngCompression::Small;
            break;
        default: break;
    }
}

LifecycleChange lifecycleChangeFor(Uint8 windowEvent, Uint32 windowFlags, bool screenLocked) {
    switch (windowEvent) {
        // Only a window out of sight is the background: a visible one keeps playing while another
        // window has the focus, as a phone's game does under a notification shade.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return LifecycleChange::Background;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            return inSight(windowFlags) && !screenLocked ? LifecycleChange::Foreground : LifecycleChange::None;
        default: return LifecycleChange::None;
    }
}

LifecycleChange lifecycleChangeForLock(bool locked, Uint32 windowFlags) {
    if (locked) return LifecycleChange::Background;
    return inSight(windowFlags) ? LifecycleChange::Foreground : LifecycleChange::None;
}

void DesktopProgram::handleWindowEvent(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize();
    follow(lifecycleChangeFor(window.event, SDL_GetWindowFlags(window_), screenLocked_));
}

void DesktopProgram::handleScreenLock(bool locked) {
    if (locked == screenLocked_) return;
    screenLocked_ = locked;
    engine::logInfo(locked ? "the screen is locked" : "the screen is unlocked");
    follow(lifecycleChangeForLock(locked, SDL_GetWindowFlags(window_)));
}

void DesktopProgram::follow(LifecycleChange change) {
    switch (change) {
        case LifecycleChange::Background: enterBackground(); break;
        case LifecycleChange::Foreground: enterForeground(); break;
        case LifecycleChange::None: break;
    }
}

void DesktopProgram::handleFinger(const SDL_TouchFingerEvent& finger) {
    using engine::TouchPhase;
    if (inBackground_) return;
    const engine::Size surface = director().framePlacement().surfaceSize();
    const engine::Vec2 pixel{finger.x * surface.width, finger.y * surface.height};
    auto known = fingers_.find(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        if (known != fingers_.end()) return;
        // The smallest id that no finger holds; the mouse keeps 0.
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& held) { return held.second == id; })) {
            ++id;
        }
        fingers_[finger.fingerId] = id;
        director().handleTouches(TouchPhase::Began, {{id, pixel}});
        return;
    }
    if (known == fingers_.end()) return;
    const int id = known->second;
    if (finger.type == SDL_FINGERUP) fingers_.erase(known);
    director().handleTouches(finger.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved,
                             {{id, pixel}});
}

}  // namespace desktop

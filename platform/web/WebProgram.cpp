/*
 * Runs the game inside a web page: it connects the canvas, the browser's events and the page's
 * script functions to the embedded runtime. Starting goes in a fixed order: context, environment,
 * write observer, audio, host services, optional seed, then the runtime's surface, and the event
 * callbacks last. After that nothing here loops by itself; animation frames, input events and a
 * timer call back with the program as user data. Touch and mouse events are scaled to canvas
 * pixels and both reach the runtime as touches. The hidden and lost-context flags hold back
 * drawing while the frame loop stays alive, and the game's end stops it.
 */
#include "platform/web/WebProgram.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/FrameCapture.h"
#include "game/app/PlatformBridge.h"
#include "game/main/GameLibrary.h"
#include "platform/embedded/FrameClock.h"
#include "platform/host/HostRegistry.h"

// The page's side of things (page/loader.js).
EM_JS(void, tobble_page_saved_file, (const char* path),
      { Module.tobblePage.savedFileChanged(UTF8ToString(path)); });
EM_JS(void, tobble_page_game_ended, (), { Module.tobblePage.gameEnded(); });
EM_JS(void, tobble_page_open_url, (const char* url), { Module.tobblePage.openUrl(UTF8ToString(url)); });
EM_JS(void, tobble_canvas_origin, (double* left, double* top), {
    const box = Module.canvas.getBoundingClientRect();
    HEAPF64[left >> 3] = box.left;
    HEAPF64[top >> 3] = box.top;
});
// Levels 0 and 1 go to the plain log, 2 to warnings, and 3 or more to errors, which matches the
// order of the names in the log sink.
EM_JS(void, tobble_console, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level >= 3)
        console.error(line);
    else if (level == 2)
        console.warn(line);
    else
        console.log(line);
});

namespace web {
namespace {

engine::Director& director() { return engine::Director::shared(); }

// How often a hidden page lets the host's updater service see whether it is due.
constexpr double kHiddenWakeMilliseconds = 1000;
// A frame that comes this much early is still drawn: the browser's frames do not fall exactly on
// the game's interval.
constexpr double kFrameSlackMilliseconds = 4;

WebProgram* program(void* userData) { return static_cast<WebProgram*>(userData); }

}  // namespace

// The shared audio pointer and the write observer are global and would outlive this object. Both
// are cleared here because audio_ itself is freed only after this body has run. When start()
// failed before making the audio, the shared engine is left as it was.
WebProgram::~WebProgram() {
    host_.reset();
    if (audio_) engine::AudioEngine::setShared(nullptr);
    engine::FileUtils::shared().setWriteObserver(nullptr);
}

bool WebProgram::start() {
    engine::setLogSink([](engine::LogLevel level, const std::string& text) {
        static const char* const names[] = {"debug", "info", "warning", "error"};
        // Clamped so that a level outside the four names cannot index past the table.
        const int index = std::clamp(static_cast<int>(level), 0, 3);
        const std::string line = std::string("[tobble ") + names[index] + "] " + text;
        tobble_console(index, line.c_str());
    });
    if (!createContext()) return false;

    runtime_.setEnvironment({kPackageRoot, kSavedFolder, settings_.languageCode, settings_.dotsPerInch});
    // Read after the environment has been given the saved folder, and copied into the observer,
    // which runs long after start() has returned.
    const std::string savedFolder = engine::FileUtils::shared().writablePath();
    engine::FileUtils::shared().setWriteObserver([savedFolder](const std::string& path) {
        // Writes elsewhere, such as the host's own files, are not reported to the page.
        if (path.starts_with(savedFolder)) tobble_page_saved_file(path.c_str());
    });
    audio_ = std::make_unique<WebAudioEngine>();
    engine::AudioEngine::setShared(audio_.get());

    const std::string hostFolder = kHostFolder;
    host_ = host::DesktopHost::create({hostFolder, hostFolder + "/Pictures", hostFolder + "/Share"});
    if (!host_) {
        engine::logError("the host services did not start");
        return false;
    }
    host_->registry().add({bridge::kHostClassSlashed, "openURL", "(Ljava/lang/String;)V"},
                          [](host::HostRegistry::Arguments arguments) {
                              tobble_page_open_url(std::get<std::string>(arguments[0]).c_str());
                              return false;
                          });
    host_->postNotificationsToTheDesktop();
    // The updater service makes up for the time the page was closed before the game reads the meters.
    host_->start();

    // Seeding comes before surfaceCreated(), after which the game is expected to have started, so
    // its first random draws already follow the seed. Without a seed the frame clock is not given
    // a fixed step.
    if (settings_.seed) {
        engine::random::seedArc4random(static_cast<std::uint64_t>(*settings_.seed));
        engine::random::srand48(*settings_.seed);
        // The same frames give the same game, however busy the browser is.
        embedded::FrameClock::shared().fixStep(static_cast<float>(director().animationInterval()));
    }
    // Fitted as the phone on a portrait window and as the desktop's window on a landscape one: the
    // design's shape at full height with a border, sideways games turned upright.
    director().setWidestFrameShape(tobble::GameApplication::DESIGN_WIDTH / tobble::GameApplication::DESIGN_HEIGHT);
    runtime_.surfaceCreated(width_, height_);
    if (!runtime_.hasStarted()) return false;
    // Last, so a start that failed at an earlier step leaves no callback registered.
    listen();
    return true;
}

bool WebProgram::createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Without an alpha channel the page behind the canvas cannot show through what the game draws.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten returns a handle above zero on success; zero or a negative value is a failure.
    if (context_ <= 0) {
        engine::logError("this browser gives the page no WebGL");
        return false;
    }
    // GL calls go to the current context, so this must come before the runtime makes its surface.
    emscripten_webgl_make_context_current(context_);
    // This is the size of the drawing buffer in pixels, not the CSS size; canvasPixel() converts
    // between the two.
    emscripten_get_canvas_element_size(kCanvas, &width_, &height_);
    return true;
}

// Each callback gets this object as its user data, so it must stay at the same address for as long
// as events can arrive. For input events, returning EM_TRUE keeps the browser from its default
// action and EM_FALSE leaves it.
void WebProgram::listen() {
    auto touch = [](int type, const EmscriptenTouchEvent* event, void* self) -> EM_BOOL {
        return program(self)->fingers(type, *event);
    };
    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, touch);
    auto mouse = [](int type, const EmscriptenMouseEvent* event, void* self) -> EM_BOOL {
        return program(self)->mouse(type, *event);
    };
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, mouse);
    // Held down, the mouse is followed outside the canvas too, and let go anywhere.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, mouse);

    emscripten_set_keydown_callback(
        EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
        [](int, const EmscriptenKeyboardEvent* event, void* self) -> EM_BOOL {
            const bool back =
                std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "Backspace") == 0;
            // A held back key is swallowed but passed on once: Escape kept down gives one keyDown
            // however many repeats follow. Other keys stay with the browser.
            if (!back || event->repeat) return back;
            program(self)->runtime_.keyDown(embedded::EmbeddedRuntime::kBackKeyCode);
            return EM_TRUE;
        });

    emscripten_set_visibilitychange_callback(
        this, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
            program(self)->setHidden(event->hidden);
            return EM_FALSE;
        });

    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE,
                                             [](int, const void*, void* self) -> EM_BOOL {
                                                 engine::logInfo("the WebGL context was lost");
                                                 program(self)->contextLost_ = true;
                                                 // Kept from the default, which would give the context up for
                                                 // good.
                                                 return EM_TRUE;
                                             });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE,
                                                 [](int, const void*, void* self) -> EM_BOOL {
                                                     WebProgram& web = *program(self);
                                                     web.contextLost_ = false;
                                                     emscripten_webgl_make_context_current(web.context_);
                                                     // The context handle stays the same but its GL
                                                     // objects are gone, so the runtime is told of a new
                                                     // surface just as in start(), with the latest size
                                                     // canvasResized() kept.
                                                     web.runtime_.surfaceCreated(web.width_, web.height_);
                                                     return EM_TRUE;
                                                 });

    // Browsers hold back animation frames on a hidden page, so the updater is woken from a timer
    // instead.
    emscripten_set_interval(
        [](void* self) {
            WebProgram& web = *program(self);
            if (web.hidden_ && web.host_) web.host_->updaterService().wakeIfDue();
        },
        kHiddenWakeMilliseconds, this);

    emscripten_request_animation_frame_loop(
        [](double milliseconds, void* self) -> EM_BOOL {
            return program(self)->animationFrame(milliseconds);
        },
        this);
}

// The result tells Emscripten whether to ask for another frame: EM_FALSE ends the loop for good,
// so it is returned only once the game has ended.
bool WebProgram::animationFrame(double milliseconds) {
    if (director().hasEnded()) {
        if (!endReported_) {
            endReported_ = true;
            tobble_page_game_ended();
        }
        return EM_FALSE;
    }
    // Skipped frames still return EM_TRUE; otherwise drawing would not come back when the page is
    // shown or the context restored.
    if (contextLost_ || hidden_) return EM_TRUE;
    // Kept between 1/240 s and 1 s, then turned into milliseconds: an interval of 0 becomes about
    // 4.17 and one of 5 s becomes 1000.
    const double interval = std::clamp(director().animationInterval(), 1.0 / 240, 1.0) * 1000;
    // With a 20 ms interval and the last frame at 1000, a callback at 1017 is drawn, since 17 + 4
    // reaches 20, and the mark moves to 1020 rather than 1017, which keeps the rhythm. After a
    // stall until 1500 the mark becomes 1480, not 1040, so the next frame is due from 1496.
    if (milliseconds - lastFrameMilliseconds_ + kFrameSlackMilliseconds < interval) return EM_TRUE;
    // A late frame moves the next one on instead of drawing a burst to catch up.
    lastFrameMilliseconds_ = std::max(lastFrameMilliseconds_ + interval, milliseconds - interval);
    runtime_.drawFrame(embedded::FrameClock::shared().secondsSincePreviousFrame());
    return EM_TRUE;
}

void WebProgram::setHidden(bool hidden) {
    // The visibility event and pageClosing() can both report the same change; the second one does
    // nothing.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    engine::logInfo(hidden ? "the page is hidden: the game goes to the background"
                           : "the page is shown: the game comes back to the foreground");
    // Presses held across the change are forgotten: later moves or releases of them are ignored
    // until a new press begins.
    mouseDown_ = false;
    fingerIds_.clear();
    if (hidden) {
        runtime_.pause();
        embedded::FrameClock::shared().restart();
    } else {
        runtime_.resume();
    }
    host_->updaterService().setGameHidden(hidden);
}

void WebProgram::pageClosing() {
    if (hidden_) return;
    setHidden(true);
}

void WebProgram::canvasResized(int width, int height) {
    // An empty size is dropped, so width_ and height_ keep the last usable one for scaling input
    // and for a restored context.
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    runtime_.surfaceChanged(width, height);
}

// Scales a point in the canvas's CSS pixels to its drawing buffer. For a buffer 800 wide shown at
// 400 CSS pixels, x = 100 becomes 200. A canvas with no CSS size gives the point back unscaled,
// which avoids dividing by zero.
engine::Vec2 WebProgram::canvasPixel(double cssX, double cssY) const {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    if (cssWidth <= 0 || cssHeight <= 0) return {static_cast<float>(cssX), static_cast<float>(cssY)};
    return {static_cast<float>(cssX * width_ / cssWidth), static_cast<float>(cssY * height_ / cssHeight)};
}

bool WebProgram::fingers(int eventType, const EmscriptenTouchEvent& event) {
    using engine::TouchPhase;
    const TouchPhase phase = eventType == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::Began
                             : eventType == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                             : eventType == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchPhase::Ended
                                                                       : TouchPhase::Cancelled;
    std::vector<engine::FrameTouch> changed;
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        // The event also lists fingers that are down but did not change; they are not sent again.
        if (!point.isChanged) continue;
        auto known = fingerIds_.find(point.identifier);
        if (phase == TouchPhase::Began) {
            if (known != fingerIds_.end()) continue;
            // The smallest id that no finger holds; the mouse keeps 0.
            int id = 1;
            // Say browser touches 7 and 9 hold ids 1 and 2. When 7 lifts, id 1 is free, and a new
            // touch 12 gets 1 rather than 3.
            while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                               [&](const auto& held) { return held.second == id; }))
                ++id;
            known = fingerIds_.emplace(point.identifier, id).first;
        } else if (known == fingerIds_.end()) {
            // A finger whose start was not recorded, or was forgotten when the page changed
            // visibility, has no id and is ignored.
            continue;
        }
        changed.push_back({known->second, canvasPixel(point.targetX, point.targetY)});
        // Erased only after its id was copied into the list, so the runtime still learns which
        // finger left.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingerIds_.erase(known);
    }
    // The browser makes no mouse events of its own out of these touches.
    if (changed.empty()) return EM_TRUE;
    runtime_.touches(phase, changed);
    return EM_TRUE;
}

bool WebProgram::mouse(int eventType, const EmscriptenMouseEvent& event) {
    using engine::TouchPhase;
    // The button field names the button that changed, which means nothing for a move, so moves
    // pass here and mouseDown_ decides about them.
    if (event.button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    double left = 0, top = 0;
    tobble_canvas_origin(&left, &top);
    // Moves and releases are listened for on the window, so the position is taken from the
    // viewport and the canvas's corner subtracted. Outside the canvas the result can be negative
    // or beyond its size.
    const engine::Vec2 pixel = canvasPixel(event.clientX - left, event.clientY - top);
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (mouseDown_) return EM_TRUE;
        mouseDown_ = true;
        runtime_.touches(TouchPhase::Began, {{0, pixel}});
        return EM_TRUE;
    }
    // Plain hovering, and releases of a press that did not begin on the canvas, stay with the
    // browser.
    if (!mouseDown_) return EM_FALSE;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) mouseDown_ = false;
    runtime_.touches(eventType == EMSCRIPTEN_EVENT_MOUSEUP ? TouchPhase::Ended : TouchPhase::Moved,
                     {{0, pixel}});
    return EM_TRUE;
}

std::optional<engine::FrameImage> WebProgram::captureFrame() {
    if (!runtime_.hasStarted() || contextLost_ || director().hasEnded()) return std::nullopt;
    // Drawn again right before reading, because WebGL by default does not keep the drawing buffer
    // once the browser has shown it.
    director().drawFrame(0);
    return engine::captureFrame();
}

}  // namespace web

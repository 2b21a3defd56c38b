#pragma once

#include <emscripten/html5.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/FrameCapture.h"
#include "platform/embedded/EmbeddedRuntime.h"
#include "platform/host/DesktopHost.h"
#include "platform/web/WebAudioEngine.h"

namespace web {

// What the page tells the game when it starts it (page/loader.js).
struct PageSettings {
    std::string languageCode;  // "en" or "ru", from the browser's languages or the address
    float dotsPerInch = 96;    // of the canvas's pixels
    std::optional<long> seed;  // the address's "seed": chance replays the same way
};

// The game in the browser: the canvas's WebGL 1 context filling the page, the embedded runtime that the phone uses
// too, the desktop's host services (with web addresses opened in a new tab), Web Audio, input
// through Emscripten's html5 events (fingers by their ids, the mouse as one more finger, Escape
// and Backspace as the back key), a hidden page as the background, a lost WebGL context made
// again as the phone's, and the saved folder copied to IndexedDB after every file written there.
// One per page; it lives as long as the page.
class WebProgram {
public:
    // Where the page has put the package and mounted the saved folder (page/loader.js).
    static constexpr const char* kPackageRoot = "/package";
    static constexpr const char* kSavedFolder = "/save";
    // The host's own files (analytics, shared pictures) stay in the page's memory.
    static constexpr const char* kHostFolder = "/host";
    static constexpr const char* kCanvas = "#canvas";

    explicit WebProgram(PageSettings settings) : settings_(std::move(settings)) {}
    ~WebProgram();
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    // The GL context, the services and the game; then frames at the browser's pace.
    bool start();

    // The page laid the canvas out again at this size in pixels.
    void canvasResized(int width, int height);
    // The page is going away: the game saves as when it goes to the background.
    void pageClosing();
    // Draws one frame now, with no game time passing, and reads it back (rows from the bottom up).
    std::optional<engine::FrameImage> captureFrame();

private:
    bool createContext();
    void listen();
    bool animationFrame(double milliseconds);
    void setHidden(bool hidden);
    bool fingers(int eventType, const EmscriptenTouchEvent& event);
    bool mouse(int eventType, const EmscriptenMouseEvent& event);
    engine::Vec2 canvasPixel(double cssX, double cssY) const;

    PageSettings settings_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    int width_ = 0;
    int height_ = 0;
    embedded::EmbeddedRuntime runtime_;
    std::unique_ptr<WebAudioEngine> audio_;
    engine::Retained<host::DesktopHost> host_;
    double lastFrameMilliseconds_ = 0;
    bool contextLost_ = false;
    bool hidden_ = false;
    bool endReported_ = false;
    bool mouseDown_ = false;
    // The browser's touch identifiers mapped to the engine's small ids; 0 is the mouse.
    std::map<long, int> fingerIds_;
};

}  // namespace web

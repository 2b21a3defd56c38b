#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "platform/desktop/ShakeInput.h"

namespace engine {
class Director;
}

namespace desktop {

// One line of an input script. Points are design points of the 540 x 960 screen from its
// bottom-left corner, on every screen (also those that lay themselves out in the frame's pixels);
// tap-px takes pixels of the picture the program shows, from its top-left corner, as a screenshot
// shows them.
struct ScriptCommand {
    enum class Kind {
        Tap,
        TapPixels,
        Drag,
        Down,
        Move,
        Up,
        Wait,
        Back,
        Shake,
        Background,
        Foreground,
        Screenshot
    };

    Kind kind = Kind::Wait;
    engine::Vec2 point;  // tap, tap-px, down, move, up; where a drag starts
    engine::Vec2 to;     // where a drag ends
    int finger = 0;
    float seconds = 0;  // wait, drag
    std::string path;   // screenshot
    int line = 0;
};

// A whole script, or the first reason it is not one ("script FILE:LINE: message").
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Lines: tap X Y | tap-px X Y | drag X1 Y1 X2 Y2 SECONDS | down X Y [FINGER] | move X Y [FINGER] |
// up X Y [FINGER] | wait SECONDS | back | shake | background | foreground | screenshot FILE.
// "#" starts a comment; blank lines are skipped. `name` is the file name used in messages.
ParsedScript parseScript(std::string_view text, const std::string& name);
ParsedScript loadScript(const std::string& path);

// What a script drives: the program's frames, its lifecycle and its screen.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Advances the program by one frame of ScriptPlayer::kFrameSeconds.
    virtual void stepFrame() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Draws one frame and saves it as a PNG; false (logged) when that failed.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

// Plays commands against a host and the director: every touch, key and shake is followed by a
// frame, a tap is a press and a release a frame apart, a drag moves once per frame.
class ScriptPlayer {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;

    ScriptPlayer(ScriptHost& host, engine::Director& director);

    // Runs the commands in order; false when a screenshot failed (the rest still runs).
    bool play(const std::vector<ScriptCommand>& commands);
    bool play(const ScriptCommand& command);

    static int framesFor(float seconds);
    // Where a point of the 540 x 960 screen lies on the surface: through the director's design when
    // that is the screen, else as the rooms fit it, so that a screen of another design size takes
    // the tap where a mouse click on the same spot lands.
    static engine::Vec2 screenPointToSurface(engine::Vec2 point, const engine::Director& director);
    // The other way: the point of the 540 x 960 screen that a surface pixel shows.
    static engine::Vec2 surfaceToScreenPoint(engine::Vec2 pixel, const engine::Director& director);

private:
    static constexpr engine::Size kScreen{540, 960};

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger);
    void touchPixel(engine::TouchPhase phase, engine::Vec2 pixel, int finger);
    void step(int frames = 1);

    ScriptHost& host_;
    engine::Director& director_;
    ShakeFeeder shake_;
    int framesPlayed_ = 0;
};

}  // namespace desktop

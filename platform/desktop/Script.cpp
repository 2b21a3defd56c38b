/*
 * Turns the text of an input script into commands and plays them as touches, keys and shakes on
 * the director, with frames in between. loadScript() reads a file and hands its text to
 * parseScript(), which cuts it into lines and lets a table of command forms check them one by one.
 * Parsing is all or nothing, so a script with a bad line yields an error and no commands.
 * ScriptPlayer then carries out the commands in order, converting screen points to surface pixels
 * on the way, and counts the frames it steps, which serve as its clock.
 */
#include "platform/desktop/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/director/Director.h"

namespace desktop {
namespace {

using Kind = ScriptCommand::Kind;

// Bounds each wait and drag: at 30 frames a second, 3600 seconds are 108000 frames.
constexpr float kMostSeconds = 3600;
constexpr int kMostFinger = 9;
// 1 << 20 bytes is 1 MiB; a file of exactly that size is still accepted. The limit matters because
// loadScript() holds the whole text in memory.
constexpr std::uintmax_t kMostScriptBytes = 1 << 20;

// How a command is written: its name, what it is, how many numbers it takes, which of them are
// optional (a trailing finger) and how to show it in a message.
struct Syntax {
    const char* name;
    Kind kind;
    // Counts the required numbers only; an optional finger comes on top of it.
    int numbers;
    bool optionalFinger;
    const char* usage;
};

// A new command needs a row here and a case in ScriptPlayer::play(), and one in parseLine()'s
// switch if it takes numbers. The row for screenshot has 0 numbers, but that count isn't
// consulted, since parseLine() takes its file name before counting.
constexpr Syntax kSyntax[] = {
    {"tap", Kind::Tap, 2, false, "tap X Y"},
    {"tap-px", Kind::TapPixels, 2, false, "tap-px X Y"},
    {"drag", Kind::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"down", Kind::Down, 2, true, "down X Y [FINGER]"},
    {"move", Kind::Move, 2, true, "move X Y [FINGER]"},
    {"up", Kind::Up, 2, true, "up X Y [FINGER]"},
    {"wait", Kind::Wait, 1, false, "wait SECONDS"},
    {"back", Kind::Back, 0, false, "back"},
    {"shake", Kind::Shake, 0, false, "shake"},
    {"background", Kind::Background, 0, false, "background"},
    {"foreground", Kind::Foreground, 0, false, "foreground"},
    {"screenshot", Kind::Screenshot, 0, false, "screenshot FILE"},
};

// The words are views into `text`, so they are valid only as long as its characters are. "\r"
// counts as a blank, which lets files with CRLF line ends parse like the others.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r", at);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole word must be a number: "12x" stops short of the end and is refused. from_chars ignores
// the locale, so the decimal sign is a point everywhere, and it takes no leading "+". It does read
// "inf" and "nan", which is why the value must also be finite.
std::optional<float> parseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// Fills `command` from one line without its comment; returns the problem, or "" when the line
// is good.
std::string parseLine(std::string_view line, ScriptCommand& command) {
    // The line must hold at least one word, because words[0] is read unchecked; parseScript()
    // skips blank lines before calling.
    const std::vector<std::string_view> words = splitWords(line);
    const Syntax* syntax = nullptr;
    for (const Syntax& candidate : kSyntax) {
        if (words[0] == candidate.name) syntax = &candidate;
    }
    if (!syntax) {
        std::string known;
        for (const Syntax& candidate : kSyntax)
            known += std::string(known.empty() ? "" : ", ") + candidate.name;
        return "unknown command " + quoted(words[0]) + " (known: " + known + ")";
    }
    command.kind = syntax->kind;
    const std::string expected = std::string("expected \"") + syntax->usage + "\"";

    if (syntax->kind == Kind::Screenshot) {
        // The file name is the rest of the line, so it may hold spaces.
        const std::string_view rest = trim(trim(line).substr(words[0].size()));
        if (rest.empty()) return expected;
        command.path = std::string(rest);
        return {};
    }

    const int given = static_cast<int>(words.size()) - 1;
    // For "down 10 20 3" given is 3 and numbers is 2, which passes because down may take a finger;
    // "tap 10 20 3" is refused.
    if (given != syntax->numbers && !(syntax->optionalFinger && given == syntax->numbers + 1))
        return expected;
    std::vector<float> numbers;
    for (int i = 1; i <= syntax->numbers; ++i) {
        const std::optional<float> number = parseNumber(words[i]);
        if (!number) return quoted(words[i]) + " is not a number; " + expected;
        numbers.push_back(*number);
    }
    if (given > syntax->numbers) {
        const std::string_view word = words.back();
        int finger = -1;
        // Parsed as an int, so "1.5" stops at the point and is refused, while "-1" parses and
        // fails the range check.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), finger);
        if (error != std::errc() || end != word.data() + word.size() || finger < 0 || finger > kMostFinger) {
            return "FINGER must be a whole number from 0 to " + std::to_string(kMostFinger) + ", not " +
                   quoted(word);
        }
        command.finger = finger;
    }

    switch (syntax->kind) {
        case Kind::Drag:
            // A drag's end and duration are numbers 2 to 4; its start is numbers 0 and 1, as for
            // the other touches, hence the fall through.
            command.to = {numbers[2], numbers[3]};
            command.seconds = numbers[4];
            [[fallthrough]];
        case Kind::Tap:
        case Kind::TapPixels:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: command.point = {numbers[0], numbers[1]}; break;
        case Kind::Wait: command.seconds = numbers[0]; break;
        default: break;
    }
    // Commands without a duration keep the default 0 and pass. For wait and drag SECONDS is the
    // last word, so words.back() is the one to quote.
    if (command.seconds < 0 || command.seconds > kMostSeconds) {
        return "SECONDS must be from 0 to " + std::to_string(static_cast<int>(kMostSeconds)) + ", not " +
               quoted(words.back());
    }
    return {};
}

}  // namespace

ParsedScript parseScript(std::string_view text, const std::string& name) {
    ParsedScript parsed;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Steps over the newline. After a last line without one, start lies past the end and the
        // loop stops.
        start = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line an editor
        // shows.
        ++lineNumber;

        line = line.substr(0, line.find('#'));
        if (trim(line).empty()) continue;
        // Checked after the comment is cut off, so a NUL inside a comment does no harm.
        if (line.find('\0') != std::string_view::npos) {
            parsed.error =
                "script " + name + ":" + std::to_string(lineNumber) + ": the line holds a NUL byte";
            break;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (std::string problem = parseLine(line, command); !problem.empty()) {
            parsed.error = "script " + name + ":" + std::to_string(lineNumber) + ": " + problem;
            break;
        }
        parsed.commands.push_back(std::move(command));
    }
    // Drops the good lines read before the bad one, so that half a script can't be played.
    if (!parsed.ok()) parsed.commands.clear();
    return parsed;
}

ParsedScript loadScript(const std::string& path) {
    ParsedScript parsed;
    std::error_code error;
    const bool isFile = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t size = isFile ? std::filesystem::file_size(path, error) : 0;
    std::ifstream file;
    if (isFile && !error && size <= kMostScriptBytes) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        parsed.error = "script " + path + ": " +
                       (!isFile                   ? "no such file"
                        : size > kMostScriptBytes ? "larger than 1 MiB"
                                                  : "cannot open it");
        return parsed;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        parsed.error = "script " + path + ": cannot read it";
        return parsed;
    }
    return parseScript(text, path);
}

// --- playing

ScriptPlayer::ScriptPlayer(ScriptHost& host, engine::Director& director) : host_(host), director_(director) {}

// Rounds a part of a frame up: 0.05 seconds are 1.5 frames and become 2. The small amount taken
// off first keeps float noise just above a whole number from adding a frame; 0 seconds stay 0
// frames.
int ScriptPlayer::framesFor(float seconds) {
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4f));
}

void ScriptPlayer::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        host_.stepFrame();
        ++framesPlayed_;
    }
}

namespace {

// The rooms' fitting of the 540 x 960 screen onto a frame: it fills the frame and crops the longer
// side evenly; frame pixels per screen point.
float screenScale(engine::Size frame, engine::Size screen) {
    // The larger ratio fills the frame. For a frame of 1080 x 2400 the ratios are 2 and 2.5; at
    // 2.5 the width shows 432 of the 540 points, so 54 are cropped on each side.
    return std::max(frame.width / screen.width, frame.height / screen.height);
}

}  // namespace

engine::Vec2 ScriptPlayer::screenPointToSurface(engine::Vec2 point, const engine::Director& director) {
    if (director.designResolutionSize() == kScreen) return director.designToSurface(point);
    const engine::Size frame = director.frameSize();
    const float scale = screenScale(frame, kScreen);
    // Measured from the centre, which the even cropping leaves in place. The sign of y turns
    // because points count up from the bottom and frame pixels down from the top: in a 1080 x 2400
    // frame the point (270, 960) gives (540, 0). A point in the cropped part falls outside the
    // frame.
    const engine::Vec2 framePixel{frame.width / 2 + (point.x - kScreen.width / 2) * scale,
                                  frame.height / 2 - (point.y - kScreen.height / 2) * scale};
    return director.framePlacement().framePointToSurface(framePixel);
}

// Must stay the exact inverse of screenPointToSurface(), with the same steps undone in reverse
// order; change both together.
engine::Vec2 ScriptPlayer::surfaceToScreenPoint(engine::Vec2 pixel, const engine::Director& director) {
    if (director.designResolutionSize() == kScreen) return director.surfaceToDesign(pixel);
    const engine::Size frame = director.frameSize();
    const float scale = screenScale(frame, kScreen);
    const engine::Vec2 framePixel = director.framePlacement().surfacePointToFrame(pixel);
    return {(framePixel.x - frame.width / 2) / scale + kScreen.width / 2,
            (frame.height / 2 - framePixel.y) / scale + kScreen.height / 2};
}

void ScriptPlayer::touch(engine::TouchPhase phase, engine::Vec2 point, int finger) {
    // Converts anew for each touch, so the director's current design and frame count, even when
    // they changed during a drag.
    touchPixel(phase, screenPointToSurface(point, director_), finger);
}

void ScriptPlayer::touchPixel(engine::TouchPhase phase, engine::Vec2 pixel, int finger) {
    director_.handleTouches(phase, {engine::FrameTouch{finger, pixel}});
}

bool ScriptPlayer::play(const std::vector<ScriptCommand>& commands) {
    bool allSaved = true;
    // play() stands before the && so that it still runs after a screenshot has failed.
    for (const ScriptCommand& command : commands) allSaved = play(command) && allSaved;
    return allSaved;
}

bool ScriptPlayer::play(const ScriptCommand& command) {
    using engine::TouchPhase;
    switch (command.kind) {
        case Kind::Tap:
        case Kind::TapPixels: {
            // Worked out once, so the release lands on the pixel of the press even if the frame
            // between them changes the screen's layout.
            const engine::Vec2 pixel = command.kind == Kind::TapPixels
                                           ? command.point
                                           : screenPointToSurface(command.point, director_);
            touchPixel(TouchPhase::Began, pixel, command.finger);
            step();
            touchPixel(TouchPhase::Ended, pixel, command.finger);
            step();
            break;
        }
        case Kind::Drag: {
            touch(TouchPhase::Began, command.point, command.finger);
            // At least one frame, so a drag of 0 seconds still moves to its end. A drag of 0.5
            // seconds makes 15 moves, the last with progress 1, and the release follows that move
            // without a frame between them.
            const int frames = std::max(1, static_cast<int>(std::lround(command.seconds / kFrameSeconds)));
            for (int i = 1; i <= frames; ++i) {
                step();
                const float progress = static_cast<float>(i) / frames;
                touch(TouchPhase::Moved, command.point + (command.to - command.point) * progress,
                      command.finger);
            }
            touch(TouchPhase::Ended, command.to, command.finger);
            step();
            break;
        }
        case Kind::Down:
            // The finger stays down over the following commands until an up with the same finger
            // number.
            touch(TouchPhase::Began, command.point, command.finger);
            step();
            break;
        case Kind::Move:
            touch(TouchPhase::Moved, command.point, command.finger);
            step();
            break;
        case Kind::Up:
            touch(TouchPhase::Ended, command.point, command.finger);
            step();
            break;
        case Kind::Wait: step(framesFor(command.seconds)); break;
        case Kind::Back:
            director_.handleBackKey();
            step();
            break;
        case Kind::Shake:
            shake_.start();
            while (shake_.isActive()) {
                // The time comes from the frames played, not from a real clock, so it moves on
                // only through the step() after each feed.
                shake_.feed(director_, framesPlayed_ * kFrameSeconds);
                step();
            }
            break;
        case Kind::Background: host_.enterBackground(); break;
        case Kind::Foreground: host_.enterForeground(); break;
        case Kind::Screenshot: return host_.saveScreenshot(command.path);
    }
    return true;
}

}  // namespace desktop

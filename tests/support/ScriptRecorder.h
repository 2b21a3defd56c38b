#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "platform/desktop/Script.h"
#include "tests/support/program/ScriptCommands.h"

namespace testing_support {

// Drives a program in-process like a script does and writes down what it played, so that the run
// can be kept as a script and replayed by the program with the same seed. Points are taken in the
// running screen's design, as tests pick them from live nodes, and played and written as the
// script's points of the 540 x 960 screen, rounded to what the written line says, so that the
// replay touches exactly where this run did.
class ScriptRecorder {
public:
    using Kind = desktop::ScriptCommand::Kind;

    explicit ScriptRecorder(desktop::ScriptHost& host) : player_(host, engine::Director::shared()) {}

    void tap(engine::Vec2 point) {
        desktop::ScriptCommand command;
        command.kind = Kind::Tap;
        command.point = point;
        play(command);
    }
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
        desktop::ScriptCommand command;
        command.kind = Kind::Drag;
        command.point = from;
        command.to = to;
        command.seconds = seconds;
        play(command);
    }
    void back() {
        desktop::ScriptCommand command;
        command.kind = Kind::Back;
        play(command);
    }
    void wait(float seconds) {
        desktop::ScriptCommand command;
        command.kind = Kind::Wait;
        command.seconds = seconds;
        play(command);
    }
    // One frame; frames in a row are written down as one wait.
    void frame() {
        desktop::ScriptCommand command;
        command.kind = Kind::Wait;
        command.seconds = desktop::ScriptPlayer::kFrameSeconds;
        player_.play(command);
        ++pendingFrames_;
    }
    void play(desktop::ScriptCommand command) {
        writePendingFrames();
        command = inScreenPoints(command);
        command.point = written(command.point);
        command.to = written(command.to);
        player_.play(command);
        lines_.push_back(line(command));
    }
    // A line written down as it stands (a comment), or a command played and not written down.
    void note(const std::string& text) {
        writePendingFrames();
        lines_.push_back(text);
    }
    void replay(const desktop::ScriptCommand& command) { player_.play(command); }
    const std::vector<std::string>& lines() {
        writePendingFrames();
        return lines_;
    }

    static std::string line(const desktop::ScriptCommand& command) {
        char text[128];
        switch (command.kind) {
            case Kind::Tap:
                std::snprintf(text, sizeof text, "tap %.2f %.2f", command.point.x, command.point.y);
                return text;
            case Kind::Drag:
                std::snprintf(text, sizeof text, "drag %.2f %.2f %.2f %.2f %.6f", command.point.x,
                              command.point.y, command.to.x, command.to.y, command.seconds);
                return text;
            case Kind::Wait: std::snprintf(text, sizeof text, "wait %.6f", command.seconds); return text;
            case Kind::Back: return "back";
            default: return "";
        }
    }

private:
    static engine::Vec2 written(engine::Vec2 point) {
        return {std::round(point.x * 100) / 100, std::round(point.y * 100) / 100};
    }
    void writePendingFrames() {
        if (pendingFrames_ == 0) return;
        desktop::ScriptCommand command;
        command.kind = Kind::Wait;
        command.seconds = static_cast<float>(pendingFrames_) / 30;
        lines_.push_back(line(command));
        pendingFrames_ = 0;
    }

    desktop::ScriptPlayer player_;
    std::vector<std::string> lines_;
    int pendingFrames_ = 0;
};

}  // namespace testing_support

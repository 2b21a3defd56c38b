#pragma once

#include "engine/core/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "platform/desktop/Script.h"

namespace testing_support {

// Script lines made in code, for tests that choose their taps from the live game.
inline desktop::ScriptCommand tapCommand(engine::Vec2 point) {
    desktop::ScriptCommand command;
    command.kind = desktop::ScriptCommand::Kind::Tap;
    command.point = point;
    return command;
}

// A command whose points were picked from the running screen's design (a live node's place), as
// a script says them: in points of the 540 x 960 screen.
inline desktop::ScriptCommand inScreenPoints(desktop::ScriptCommand command) {
    const engine::Director& director = engine::Director::shared();
    auto screenPoint = [&](engine::Vec2 designPoint) {
        return desktop::ScriptPlayer::surfaceToScreenPoint(director.designToSurface(designPoint), director);
    };
    command.point = screenPoint(command.point);
    command.to = screenPoint(command.to);
    return command;
}

// Where a live node stands in the running screen's design: the point a tap on it is picked at.
inline engine::Vec2 worldPointOf(const engine::Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

inline desktop::ScriptCommand waitCommand(float seconds) {
    desktop::ScriptCommand command;
    command.kind = desktop::ScriptCommand::Kind::Wait;
    command.seconds = seconds;
    return command;
}

}  // namespace testing_support

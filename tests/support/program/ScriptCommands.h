#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/Script.h"

namespace testing_support {

// Script lines made in code, for tests that choose their taps from the live game.
inline desktop::ScriptCommand tapCommand(engine::Vec2 point) {
    desktop::ScriptCommand command;
    command.kind = desktop::ScriptCommand::Kind::Tap;
    command.point = point;
    return command;
}

inline desktop::ScriptCommand waitCommand(float seconds) {
    desktop::ScriptCommand command;
    command.kind = desktop::ScriptCommand::Kind::Wait;
    command.seconds = seconds;
    return command;
}

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"

namespace testing_support {

// The whole game in the test's own process, headless, on the saved game of a GameFolder with the
// build's package. While it lives the working directory is the folder (where a script's
// screenshots land) and the engine's clock stands at `clockStart`; both come back when it goes,
// also when an assertion ends the test early.
class InProcessGame {
public:
    // `options` says the rest (language, seed, size); its folders are set here.
    InProcessGame(const GameFolder& folder, std::int64_t clockStart, desktop::Options options = {});
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    // A new program on the saved game as it is on disk now; false when it did not start. A program
    // started before is closed first, as a player's restart would.
    bool start();
    desktop::DesktopProgram& program() { return *program_; }

    using AfterCommand = std::function<void(const desktop::ScriptCommand&)>;
    // Plays every command of `script`, expecting each to succeed; `afterEach` looks at the game
    // between them.
    void play(const desktop::ParsedScript& script, const AfterCommand& afterEach = {});
    // What closing the window does; the destructor does it too.
    void close();

private:
    desktop::Options options_;
    std::filesystem::path previousDirectory_;
    std::unique_ptr<desktop::DesktopProgram> program_;
};

}  // namespace testing_support

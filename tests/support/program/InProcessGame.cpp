/*
 * Runs the desktop program inside the test and plays scripts against it. start() has to come
 * before play(), and may be called again for a restart with the same options.
 */
#include "tests/support/program/InProcessGame.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/director/Director.h"

namespace testing_support {

InProcessGame::InProcessGame(const GameFolder& folder, std::int64_t clockStart, desktop::Options options)
    : options_(std::move(options)), previousDirectory_(std::filesystem::current_path()) {
    // Set after the caller's options are taken over, so these three override them.
    options_.headless = true;
    options_.dataDir = folder.data().string();
    options_.packageDir = TOBBLE_PACKAGE_DIR;
    std::filesystem::current_path(folder.path());
    engine::Clock::fix(clockStart);
}

InProcessGame::~InProcessGame() {
    // Closed first, while the clock is still fixed and the folder is still the working directory.
    close();
    engine::Clock::useSystemTime();
    std::filesystem::current_path(previousDirectory_);
}

bool InProcessGame::start() {
    close();
    program_ = std::make_unique<desktop::DesktopProgram>(options_);
    return program_->start();
}

void InProcessGame::play(const desktop::ParsedScript& script, const AfterCommand& afterEach) {
    // A failed ASSERT leaves play() only; the calling test goes on.
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_TRUE(program_) << "the program is not started";
    desktop::ScriptPlayer player(*program_, engine::Director::shared());
    for (const desktop::ScriptCommand& command : script.commands) {
        // A failed command is reported and the rest still play.
        EXPECT_TRUE(player.play(command)) << "line " << command.line;
        if (afterEach) afterEach(command);
    }
}

void InProcessGame::close() {
    if (!program_) return;
    program_->close();
    program_.reset();
}

}  // namespace testing_support

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "game/app/SavedState.h"
#include "platform/desktop/DesktopProgram.h"
#include "tests/support/GameFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/InProcessGame.h"

namespace {

constexpr std::int64_t kStart = 1767261600;

std::size_t linesWith(const testing_support::LogCapture& log, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                  [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// The whole program, headless: hidden, it tells of the pet's sad need in its log; shown, it does not.
TEST(HiddenGameNotification, TheProgramTellsOfASadNeedOnlyWhileTheGameIsHidden) {
    const testing_support::GameFolder folder("hidden");
    ASSERT_TRUE(testing_support::SavedGame()
                    .needsAgedAt(kStart)
                    .set(savedstate::SATIETY_INDICATOR, 60)
                    .set(savedstate::SERVICE_UPDATE_PERIOD, 1000)
                    .writeTo(folder.data()));
    desktop::Options options;
    options.language = "en";
    testing_support::InProcessGame game(folder, kStart, options);
    ASSERT_TRUE(game.start());
    desktop::DesktopProgram& program = game.program();
    testing_support::LogCapture log;
    const std::string hungry = "Tobble is hungry. Time for a snack!";

    // Shown, satiety falls below 51 within two hours: nothing is told.
    engine::Clock::advance(2 * 3600);
    // A second's wake of the service is due within 40 frames.
    for (int frame = 0; frame < 40; ++frame) program.stepFrame();
    EXPECT_FALSE(log.contains(hungry));

    // Hidden, the next wake tells it, once.
    program.enterBackground();
    engine::Clock::advance(60);
    program.stepFrame();
    EXPECT_TRUE(log.contains(hungry));
    EXPECT_EQ(linesWith(log, hungry), 1u);
    engine::Clock::advance(3600);
    program.stepFrame();
    EXPECT_EQ(linesWith(log, hungry), 1u);
}

}  // namespace

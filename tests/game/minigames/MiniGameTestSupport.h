#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/minigames/BloppoGrid.h"
#include "game/minigames/MiniGame.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace minigame_test {

// Records what a game reports.
class RecordingReferee : public MiniGameReferee {
public:
    void MessageFromGame(int message) override { messages.push_back(message); }
    void SaveHighScore() override { ++saves; }
    std::vector<int> messages;
    int saves = 0;
};

// Colours a grid from rows of palette indexes written top row first, as they look on screen.
inline void paint(BloppoGrid& grid, std::initializer_list<std::vector<int>> rowsTopFirst) {
    int row = static_cast<int>(rowsTopFirst.size()) - 1;
    for (const std::vector<int>& line : rowsTopFirst) {
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            Bloppo& bloppo = grid.at(row, column);
            bloppo.colourIndex = line[static_cast<std::size_t>(column)];
            bloppo.Show(grid.palette());
        }
        --row;
    }
}

// Where one of the pet's meters stands now.
inline double meterValue(common::indicator::IndicatorType type) {
    return logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->getValue();
}

// A headless engine on a fresh saved game, with a running scene to put screens in.
class MiniGameTest : public testing::Test {
protected:
    explicit MiniGameTest(engine::Size frame = {540, 960}) : harness(frame) {
        engine::random::seedArc4random(7);
        localization::LocalizationManager::shared()->initWithLanguageType(
            localization::LanguageType::ENGLISH);
        logic::Coins::shared()->set(0);
        scene = engine::Scene::create();
        harness.director().runWithScene(scene.get());
        harness.step();
    }

    testing_support::SavedStateSandbox sandbox;
    testing_support::Harness harness;
    engine::Retained<engine::Scene> scene;
};

}  // namespace minigame_test

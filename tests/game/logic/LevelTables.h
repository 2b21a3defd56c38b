#pragma once

#include <string>

#include "engine/data/FileUtils.h"
#include "game/logic/LevelData.h"

// Loads the shared LevelData from an empty store with the tables of a fixture package, then puts
// the build's package back for everything else (fonts, pictures).
inline logic::LevelData& levelsWithTablesOf(const std::string& fixture) {
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPackageRoot(std::string(TOBBLE_TEST_FIXTURES) + "/" + fixture);
    logic::LevelData& levels = *logic::LevelData::shared();
    levels.loadData();
    files.setPackageRoot(TOBBLE_PACKAGE_DIR);
    return levels;
}

/*
 * Gathers the separate saves into one call and keeps the single hook through which a mini-game
 * takes part.
 */
#include "game/logic/PetState.h"

#include "game/logic/CharacterData.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"

namespace logic {
namespace {

// Created on first use, so it is ready however early a saver is set. Setting a new one replaces
// the last.
std::function<void()>& miniGameStateSaver() {
    static std::function<void()> saver;
    return saver;
}

}  // namespace

void saveMiniGameState() {
    // Calling an empty std::function throws, and no saver is set before a mini-game registers one.
    if (miniGameStateSaver()) miniGameStateSaver()();
}

void setMiniGameStateSaver(std::function<void()> saver) { miniGameStateSaver() = std::move(saver); }

void savePetState() {
    saveMiniGameState();
    Coins::shared()->saveData();
    LevelData::shared()->saveData();
    // A fresh profile reads what is stored and writes it back.
    CharacterData().saveData();
    indicator::IndicatorManager::shared()->saveData();
}

}  // namespace logic

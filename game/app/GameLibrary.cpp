#include "game/app/GameLibrary.h"

#include "engine/core/Log.h"

namespace tobble {

engine::Scene* createFirstScene() {
    engine::logWarning("the game has no scene yet");
    return nullptr;
}

}  // namespace tobble

#pragma once

#include <functional>

namespace logic {

// Pauses a running mini-game and keeps its best score; the mini-games say how when they open.
void saveMiniGameState();
void setMiniGameStateSaver(std::function<void()> saver);

// Everything the player would lose if the process ended now, in this order: the running
// mini-game, the coins, the levels, the pet's profile and the meters. The back key and the move to
// the background both save through it.
void savePetState();

}  // namespace logic

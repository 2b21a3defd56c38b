/*
 * Runs the factory when there is one, otherwise opens packageId's page if set; callers must accept
 * null.
 */
#include "game/minigames/MiniGameEntry.h"

#include "game/app/PlatformBridge.h"
#include "game/minigames/MiniGame.h"

MiniGame* MiniGameEntry::Create() {
    if (factory) {
        MiniGame* game = factory();
        if (game) game->name = title();
        return game;
    }
    if (!packageId.empty()) OpenURLsClass().OpenURLForPackage(packageId.c_str());
    return nullptr;
}

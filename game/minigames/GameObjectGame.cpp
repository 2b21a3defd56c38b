// GameObject's game-making part lives with the games it makes: the menu entry itself is a UI-kit
// widget and knows nothing of games or of the platform.
#include "game/app/PlatformBridge.h"
#include "game/minigames/MiniGame.h"
#include "game/ui/GameObject.h"

MiniGame* GameObject::Create() {
    if (factory) {
        MiniGame* game = factory();
        if (game) game->name = title();
        return game;
    }
    if (!packageId.empty()) OpenURLsClass().OpenURLForPackage(packageId.c_str());
    return nullptr;
}

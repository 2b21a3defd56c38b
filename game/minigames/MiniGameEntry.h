#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "game/ui/GameObject.h"

class MiniGame;

// A menu entry of the mini-games: a GameObject that makes its game, or, for an entry that promotes
// another application, opens that application's store page.
class MiniGameEntry : public GameObject {
public:
    using Factory = std::function<MiniGame*()>;

    MiniGameEntry(const std::string& title, engine::Node* owner) : GameObject(title, owner) {}

    // The entry's game, named after the title; none for an entry without a game, and for one that
    // promotes another application, whose store page opens instead.
    MiniGame* Create();

    Factory factory;
    std::string packageId;
};

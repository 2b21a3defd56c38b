#pragma once

#include "engine/scene/Scene.h"
#include "game/app/LayerType.h"

// The first scene: the room the player last used, or the room where the first-run tutorial stands.
// The navigation stack starts empty under it. A room that is not built yet leaves the scene with the
// shop background alone, so that the program still runs.
class MainScene : public engine::Scene {
public:
    static MainScene* create();
    bool init() override;

    // From "tutorialCompleted" and then "LAST_LOCATION" (1 living room, 2 bedroom, 3 bathroom,
    // 4 kitchen; anything else the living room), else from "tutorialStage" (0, 1, 7, 8 and unknown
    // stages the living room, 2 the bathroom, 3 and 4 the kitchen, 5 and 6 the bedroom).
    static layer::LayerType firstRoom();
};

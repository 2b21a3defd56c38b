/*
 * Builds the first scene around one room: the saved game decides which, the navigation controller
 * creates its screen, and the shop background takes its place when the controller returns null.
 */
#include "game/main/MainScene.h"

#include "engine/core/Ref.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/SavedState.h"
#include "game/location/RoomTable.h"
#include "game/utility/UI.h"

namespace {

layer::LayerType roomOfTutorialStage(int stage) {
    switch (stage) {
        case 2: return layer::LayerType::BATHROOM;
        case 3:
        case 4: return layer::LayerType::KITCHEN;
        case 5:
        case 6: return layer::LayerType::BEDROOM;
        default: return layer::LayerType::LIVING_ROOM;
    }
}

}  // namespace

MainScene* MainScene::create() { return engine::createAutoreleased<MainScene>(); }

bool MainScene::init() {
    if (!engine::Scene::init()) return false;
    if (engine::Layer* room = layer::LayerNavigationController::createScreen(firstRoom())) {
        addChild(room);
    } else {
        utility::UI::addShopBackground(this);
    }
    return true;
}

layer::LayerType MainScene::firstRoom() {
    // Once the tutorial is completed its saved stage no longer counts; until then the last
    // location is ignored.
    if (savedstate::get(savedstate::TUTORIAL_COMPLETED)) {
        return location::roomOfLastLocation(savedstate::get(savedstate::LAST_LOCATION));
    }
    return roomOfTutorialStage(savedstate::get(savedstate::TUTORIAL_STAGE));
}

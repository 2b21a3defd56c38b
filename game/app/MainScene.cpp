/*
 * Picks the first room from the saved state, by last location once the tutorial is done and by
 * tutorial stage before that, and adds that room's layer to the scene.
 */
#include "game/app/MainScene.h"

#include "engine/core/Ref.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/SavedState.h"
#include "game/utility/UI.h"

namespace {

// Values of "LAST_LOCATION".
constexpr int kLastLocationBedroom = 2;
constexpr int kLastLocationBathroom = 3;
constexpr int kLastLocationKitchen = 4;

layer::LayerType roomOfLastLocation(int location) {
    switch (location) {
        case kLastLocationBathroom: return layer::LayerType::BATHROOM;
        case kLastLocationKitchen: return layer::LayerType::KITCHEN;
        case kLastLocationBedroom: return layer::LayerType::BEDROOM;
        default: return layer::LayerType::LIVING_ROOM;
    }
}

// Stages 3 and 4 share the kitchen, 5 and 6 the bedroom; stages 0, 1, 7 and 8 and numbers out of
// range start in the living room.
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
    // A null layer is no failure: the scene then gets the shop background instead and init still
    // answers true.
    if (engine::Layer* room = layer::LayerNavigationController::createScreen(firstRoom())) {
        addChild(room);
    } else {
        utility::UI::addShopBackground(this);
    }
    return true;
}

layer::LayerType MainScene::firstRoom() {
    if (savedstate::get(savedstate::TUTORIAL_COMPLETED)) {
        return roomOfLastLocation(savedstate::get(savedstate::LAST_LOCATION));
    }
    return roomOfTutorialStage(savedstate::get(savedstate::TUTORIAL_STAGE));
}

/*
 * Turns one swipe into a change of room. `doTransition` picks the room's handler by the layer's
 * tag, the handler names its right and left neighbours, and `moveTo` chooses one by direction and
 * builds it. `doTransitionToLayer` then silences the old room and starts the fade. The four
 * neighbour pairs must mirror each other, or swiping back would not return to the same room.
 */
#include "game/location/TransitionController.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/location/LocationLayer.h"

namespace {
using layer::LayerType;

constexpr float kFadeSeconds = 0.5f;
}  // namespace

void TransitionController::doTransition() {
    if (!layer_) return;
    processLayerForDirection();
}

void TransitionController::processLayerForDirection() {
    switch (layer_->tag()) {
        case 100: processDirectionForBathroomLayer(); break;
        case 101: processDirectionForBedroomLayer(); break;
        case 102: processDirectionForKitchenLayer(); break;
        case 103: processDirectionForLivingRoomLayer(); break;
        default: break;
    }
}

void TransitionController::processDirectionForBathroomLayer() {
    moveTo(LayerType::KITCHEN, LayerType::BEDROOM);
}

void TransitionController::processDirectionForBedroomLayer() {
    moveTo(LayerType::BATHROOM, LayerType::LIVING_ROOM);
}

void TransitionController::processDirectionForKitchenLayer() {
    moveTo(LayerType::LIVING_ROOM, LayerType::BATHROOM);
}

void TransitionController::processDirectionForLivingRoomLayer() {
    moveTo(LayerType::BEDROOM, LayerType::KITCHEN);
}

// The order of the arguments matters: right first, then left. The direction must equal one of the
// two constants.
void TransitionController::moveTo(LayerType right, LayerType left) {
    LayerType target;
    if (direction_ == engine::kSwipeDirectionRight) {
        target = right;
    } else if (direction_ == engine::kSwipeDirectionLeft) {
        target = left;
    } else {
        return;
    }
    // Without a new screen the old room is left untouched, its swipes still working.
    if (engine::Layer* coming = layer::LayerNavigationController::createScreen(target)) {
        doTransitionToLayer(layer_, coming);
    }
}

void TransitionController::doTransitionToLayer(engine::Layer* leaving, engine::Layer* coming) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(coming);
    if (auto* swipe = dynamic_cast<engine::GestureRecognizer*>(
            leaving->getChildByTag(LocationLayer::TAG_SWIPE_RECOGNIZER))) {
        // Done before the fade starts, so that a second swipe on the leaving room cannot begin
        // another move.
        swipe->setEnabled(false);
    }
    if (engine::Node* oldScene = leaving->parent()) oldScene->cleanup();
    engine::Director::shared().replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
}

#pragma once

#include "game/app/LayerType.h"

namespace engine {
class Layer;
}
class LocationLayer;

// Moves between the rooms. They form a ring, and each swipe direction leads to a fixed neighbour:
// swiping right goes living room, bedroom, bathroom, kitchen and back to the living room; swiping
// left goes the other way. Made for one swipe; the back stack is left alone.
class TransitionController {
public:
    // `layer` is the room that was swiped (not owned); `direction` as the swipe reported it.
    TransitionController(LocationLayer* layer, unsigned direction) : layer_(layer), direction_(direction) {}

    // Builds the neighbouring room and moves there; nothing for an unknown room or a direction
    // other than right or left.
    void doTransition();
    void processLayerForDirection();
    void processDirectionForBathroomLayer();
    void processDirectionForBedroomLayer();
    void processDirectionForKitchenLayer();
    void processDirectionForLivingRoomLayer();

    // A new scene holding `coming` fades in over half a second; the leaving room's swipes stop at
    // once and its scene's actions and timers end.
    static void doTransitionToLayer(engine::Layer* leaving, engine::Layer* coming);

private:
    void moveTo(layer::LayerType right, layer::LayerType left);

    LocationLayer* layer_;
    unsigned direction_;
};

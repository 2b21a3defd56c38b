#pragma once

#include <span>

#include "game/app/LayerType.h"
#include "game/logic/indicator/IndicatorType.h"

namespace location {

// What the game knows of each room in one place: its node tag, the meter that leads to it, the
// value it leaves under "LAST_LOCATION", and the wishes the pet waits in it with.
struct RoomInfo {
    layer::LayerType type;
    int tag;
    // The need whose meter leads here, and the tutorial stage at which that meter already does.
    common::indicator::IndicatorType need;
    int meterTag;
    int meterTutorialStage;
    int lastLocation;
    // Besides no wish at all, the pet's wishes (IndicatorMonitor demands) served in this room.
    std::span<const int> demands;
};

// The four rooms in the order of their screen types.
std::span<const RoomInfo> rooms();
// Null for a screen that is not a room.
const RoomInfo* roomInfo(layer::LayerType type);
// The room whose "LAST_LOCATION" value this is; the living room for any other.
layer::LayerType roomOfLastLocation(int lastLocation);
// Whether the pet, coming back from elsewhere with `demand`, shows itself in `room`: with no wish
// in every room, with a wish in the room that serves it, and in the living room while the
// tutorial has not started.
bool petShowsOnEntry(layer::LayerType room, int demand, int tutorialStage);
// The room the meter of `need` leads to.
const RoomInfo* roomServingNeed(common::indicator::IndicatorType need);
// Where the pet waits with `demand`; nothing for no wish.
const RoomInfo* roomServing(int demand);

}  // namespace location

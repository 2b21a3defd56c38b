#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/app/LayerType.h"
#include "game/logic/indicator/IndicatorType.h"

namespace location {

// A step of the first-run tutorial in a room with a consumable stock (the bathroom's potion, the
// kitchen's food). Entered at `stage` (or again at `stage` + 1 on a later visit), it gives the
// gift, empties `need` and points the arrow and a caption at the item; when the item is given it
// moves to `stage` + 2, fills `need`, empties `nextNeed` and points at the meter of the next room.
struct ConsumableLesson {
    layer::LayerType room;
    int stage;
    int giftIndex;
    int giftCount;
    common::indicator::IndicatorType need;
    common::indicator::IndicatorType nextNeed;
    // Shown meters in the order fun, satiety, health, energy.
    std::array<bool, 4> metersDuring;
    std::array<bool, 4> metersAfter;
    // The arrow's corner from the item's position, and its turn.
    engine::Vec2 arrowOffset;
    float arrowRotation;
    const char* caption;
    float captionHeight;
    const char* nextCaption;
    float nextCaptionHeight;
};

// The lesson of the bathroom or the kitchen (the bathroom's for any other room).
const ConsumableLesson& consumableLessonOf(layer::LayerType room);

}  // namespace location

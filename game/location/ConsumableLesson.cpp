#include "game/location/ConsumableLesson.h"

#include "game/location/BathroomLayer.h"
#include "game/location/KitchenLayer.h"

namespace location {
namespace {

using common::indicator::IndicatorType;
using layer::LayerType;

// The healing leads from the health meter (stage 1) on to the satiety meter, the feeding from the
// satiety meter (stage 3) on to the energy meter. A row: the room, the stage, the gift (good,
// count), the need and the next one, the meters shown (fun, satiety, health, energy) during and
// after, the arrow (offset, turn), the captions (text, height) during and after.
// clang-format off
constexpr ConsumableLesson kLessons[] = {
    {LayerType::BATHROOM, 1, BathroomLayer::TUTORIAL_POTION_INDEX, BathroomLayer::TUTORIAL_GIFT, IndicatorType::HEALTH,
     IndicatorType::SATIETY, {false, false, true, false}, {false, true, true, false}, {50, 50}, 90, "Tutorial_10", 0.5f, "Tutorial_9", 0.5f},
    {LayerType::KITCHEN, 3, KitchenLayer::TUTORIAL_FOOD_INDEX, KitchenLayer::TUTORIAL_GIFT, IndicatorType::SATIETY,
     IndicatorType::ENERGY, {false, true, true, false}, {false, true, true, true}, {-70, 35}, 0, "Tutorial_5", 0.7f, "Tutorial_4", 0.6f},
};
// clang-format on

}  // namespace

const ConsumableLesson& consumableLessonOf(LayerType room) {
    for (const ConsumableLesson& lesson : kLessons) {
        if (lesson.room == room) return lesson;
    }
    return kLessons[0];
}

}  // namespace location

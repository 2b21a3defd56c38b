/*
 * Answers questions about the rooms from one constant table, each lookup scanning it by a
 * different column. Returned pointers and spans refer to that static table, so callers neither own
 * nor free them. A room added to the table is found by every lookup here.
 */
#include "game/location/RoomTable.h"

#include <algorithm>
#include <array>

#include "game/app/RoomEntry.h"
#include "game/logic/indicator/IndicatorMonitor.h"

namespace location {
namespace {

using common::indicator::IndicatorType;
using layer::LayerType;
using logic::indicator::IndicatorMonitor;

// The table's spans only point at these lists, so they need static storage and cannot be
// temporaries.
constexpr int kBathroomDemands[] = {IndicatorMonitor::DEMAND_WASH, IndicatorMonitor::DEMAND_TOILET,
                                    IndicatorMonitor::DEMAND_SICK};
constexpr int kBedroomDemands[] = {IndicatorMonitor::DEMAND_TIRED};
constexpr int kKitchenDemands[] = {IndicatorMonitor::DEMAND_HUNGRY};
constexpr int kLivingRoomDemands[] = {IndicatorMonitor::DEMAND_BORED};

// Tags 108 to 111 are the fun, satiety, health and energy meters.
const std::array<RoomInfo, 4> kRooms{{
    {LayerType::BATHROOM, layer::BATHROOM_TAG, IndicatorType::HEALTH, 110, 1, 3, kBathroomDemands},
    {LayerType::BEDROOM, layer::BEDROOM_TAG, IndicatorType::ENERGY, 111, 5, 2, kBedroomDemands},
    {LayerType::KITCHEN, layer::KITCHEN_TAG, IndicatorType::SATIETY, 109, 3, 4, kKitchenDemands},
    {LayerType::LIVING_ROOM, layer::LIVING_ROOM_TAG, IndicatorType::FUN, 108, 7, 1, kLivingRoomDemands},
}};

bool serves(const RoomInfo& room, int demand) {
    return std::find(room.demands.begin(), room.demands.end(), demand) != room.demands.end();
}

}  // namespace

std::span<const RoomInfo> rooms() { return kRooms; }

const RoomInfo* roomInfo(LayerType type) {
    for (const RoomInfo& room : kRooms) {
        if (room.type == type) return &room;
    }
    return nullptr;
}

LayerType roomOfLastLocation(int lastLocation) {
    for (const RoomInfo& room : kRooms) {
        if (room.lastLocation == lastLocation) return room.type;
    }
    // A value that no room carries, such as 0, also ends here, so the caller always gets a real
    // room.
    return LayerType::LIVING_ROOM;
}

bool petShowsOnEntry(LayerType type, int demand, int tutorialStage) {
    // Tested before the table, so without a wish the answer is yes even for a screen that is not a
    // room. With DEMAND_HUNGRY at stage 0, the kitchen and the living room give true and the
    // bedroom false.
    if (demand == IndicatorMonitor::DEMAND_NONE) return true;
    if (type == LayerType::LIVING_ROOM && tutorialStage == 0) return true;
    const RoomInfo* room = roomInfo(type);
    return room && serves(*room, demand);
}

const RoomInfo* roomServingNeed(IndicatorType need) {
    for (const RoomInfo& room : kRooms) {
        if (room.need == need) return &room;
    }
    return nullptr;
}

// Each demand is listed under a single room, so the order of the table does not affect the answer.
const RoomInfo* roomServing(int demand) {
    for (const RoomInfo& room : kRooms) {
        if (serves(room, demand)) return &room;
    }
    return nullptr;
}

}  // namespace location

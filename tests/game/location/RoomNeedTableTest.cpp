/*
 * Checks where the pet shows itself for each pairing of room and wish, against a table written by
 * hand. The test sets a wish in the saved state or the meters, waits until the monitor reports it,
 * then marks the pet as away and changes room. The result is compared with both the room on screen
 * and the petShowsOnEntry rule, so the two cannot drift apart. Two further tests call the room
 * table directly, without launching the game.
 */
#include "game/location/RoomTable.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

using logic::indicator::IndicatorMonitor;

// The pet's wishes and how a saved game comes to hold each.
struct Wish {
    const char* name;
    int demand;
};
// The order matters: the columns of kShown and the second test parameter are indices into this
// array.
constexpr Wish kWishes[] = {
    {"None", IndicatorMonitor::DEMAND_NONE},     {"Wash", IndicatorMonitor::DEMAND_WASH},
    {"Toilet", IndicatorMonitor::DEMAND_TOILET}, {"Hungry", IndicatorMonitor::DEMAND_HUNGRY},
    {"Tired", IndicatorMonitor::DEMAND_TIRED},   {"Bored", IndicatorMonitor::DEMAND_BORED},
    {"Sick", IndicatorMonitor::DEMAND_SICK}};

struct RoomCase {
    const char* name;
    LayerType room;
};
// The order matters here as well, for the rows of kShown and the first test parameter.
constexpr RoomCase kRooms[] = {{"Bathroom", LayerType::BATHROOM},
                               {"Bedroom", LayerType::BEDROOM},
                               {"Kitchen", LayerType::KITCHEN},
                               {"LivingRoom", LayerType::LIVING_ROOM}};

// Where the pet waits with each wish, written out by hand: rows are the rooms in the order above,
// columns the wishes in the order above.
constexpr bool kShown[4][7] = {
    //         none  wash   toilet hungry tired  bored  sick
    /* bath */ {true, true, true, false, false, false, true},
    /* bed  */ {true, false, false, false, true, false, false},
    /* kit  */ {true, false, false, true, false, false, false},
    /* liv  */ {true, false, false, false, false, true, false},
};

// Causes a wish through the state that the monitor reads, not by setting the demand itself. The
// other meters keep the 80 from setUpFinishedTutorial, so the one lowered to 5 decides. No wish
// needs no change and falls to the default.
void giveWish(int demand) {
    switch (demand) {
        case IndicatorMonitor::DEMAND_WASH: savedstate::set(savedstate::DIRTINESS_STATE, 1); break;
        case IndicatorMonitor::DEMAND_TOILET: savedstate::set(savedstate::RESTROOM_WANT, true); break;
        case IndicatorMonitor::DEMAND_HUNGRY: meter(IndicatorType::SATIETY).setValue(5); break;
        case IndicatorMonitor::DEMAND_TIRED: meter(IndicatorType::ENERGY).setValue(5); break;
        case IndicatorMonitor::DEMAND_BORED: meter(IndicatorType::FUN).setValue(5); break;
        case IndicatorMonitor::DEMAND_SICK: meter(IndicatorType::HEALTH).setValue(5); break;
        default: break;
    }
}

// The parameters are a room index and a wish index, so 0 and 2 mean the bathroom and the toilet
// wish, for which the table expects a visible pet.
class RoomByWish : public RoomTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RoomByWish, ThePetComingBackShowsItselfOnlyInTheRoomThatServesItsWish) {
    const auto [roomIndex, wishIndex] = GetParam();
    const RoomCase& place = kRooms[roomIndex];
    const Wish& wish = kWishes[wishIndex];
    // The pet is met in another room first.
    setUpFinishedTutorial(place.room == LayerType::LIVING_ROOM ? LayerType::KITCHEN : LayerType::LIVING_ROOM);
    // The same stage is passed to petShowsOnEntry below; the two must agree, since the rule also
    // depends on the stage.
    savedstate::set(savedstate::TUTORIAL_STAGE, 8);
    launch();
    giveWish(wish.demand);
    harness.wait(1.1f);  // the monitor reads the meters about once a second
    ASSERT_EQ(IndicatorMonitor::shared()->getCharacterDemand(), wish.demand);

    // Set after the launch, because the first room may already have shown the pet and cleared the
    // flag. The room entered next has to decide anew.
    LocationLayer::mustHideCharacter = true;
    layer::LayerNavigationController::doTransitionToLayer(room(), place.room, false);
    harness.step(2);
    ASSERT_EQ(room()->getType(), place.room);
    const bool shown = kShown[roomIndex][wishIndex];
    EXPECT_EQ(pet()->isVisible(), shown);
    EXPECT_EQ(LocationLayer::mustHideCharacter, !shown) << "the pet is found once it shows itself";
    EXPECT_EQ(location::petShowsOnEntry(place.room, wish.demand, 8), shown);
    // A hidden pet shows where it waits: the meter of that room has a halo.
    const engine::Node* halo = room()->getChildByTag(LocationLayer::TAG_WAITING_HINT);
    EXPECT_EQ(halo != nullptr, !shown);
    if (halo && !shown) {
        // Looking up the serving room needs a real wish. That holds here: without a wish the pet
        // shows in every room, so this branch is not reached.
        const engine::Node* meter = room()->getChildByTag(location::roomServing(wish.demand)->meterTag);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(halo->position(), meter->position());
        EXPECT_LT(halo->localZOrder(), meter->localZOrder()) << "behind the meter, which stays tappable";
    }
    // Apart from no wish, each column of the table has a single true entry, and it must be the
    // room that roomServing names. For hunger that is the kitchen.
    if (wish.demand != IndicatorMonitor::DEMAND_NONE) {
        EXPECT_EQ(location::roomServing(wish.demand)->type == place.room, shown);
    }
}

// Covers 4 rooms times 7 wishes, 28 cases, with names such as BathroomToilet. The ranges have to
// grow with the arrays.
INSTANTIATE_TEST_SUITE_P(Table, RoomByWish, testing::Combine(testing::Range(0, 4), testing::Range(0, 7)),
                         [](const auto& info) {
                             return std::string(kRooms[std::get<0>(info.param)].name) +
                                    kWishes[std::get<1>(info.param)].name;
                         });

// At stage 0 the living room shows the pet whatever it wants, while the kitchen keeps to its own
// wish: a hungry pet shows there, a tired one does not.
TEST(RoomTable, ThePetAlwaysGreetsThePlayerInTheLivingRoomBeforeTheTutorialStarts) {
    for (const Wish& wish : kWishes) {
        EXPECT_TRUE(location::petShowsOnEntry(LayerType::LIVING_ROOM, wish.demand, 0)) << wish.name;
        if (wish.demand == IndicatorMonitor::DEMAND_NONE) continue;
        EXPECT_EQ(location::petShowsOnEntry(LayerType::KITCHEN, wish.demand, 0),
                  wish.demand == IndicatorMonitor::DEMAND_HUNGRY)
            << wish.name;
    }
}

TEST(RoomTable, LastLocationsMapBothWaysAndAnUnknownOneIsTheLivingRoom) {
    for (const location::RoomInfo& info : location::rooms()) {
        EXPECT_EQ(location::roomOfLastLocation(info.lastLocation), info.type);
        // Compares addresses, so the lookup must return this very row of the table. Two rows with
        // the same need could not both pass.
        EXPECT_EQ(location::roomServingNeed(info.need), &info);
    }
    // The rooms use the numbers 1 to 4; 0 and 9 lie on either side of them and fall back to the
    // living room.
    EXPECT_EQ(location::roomOfLastLocation(0), LayerType::LIVING_ROOM);
    EXPECT_EQ(location::roomOfLastLocation(9), LayerType::LIVING_ROOM);
}

}  // namespace
}  // namespace room_test

/*
 * Follows the tutorial by its stored stage number, from the greeting at stage 0 to the television
 * that completes it at stage 8. Tests that begin later store a stage before launch(), because the
 * stage decides where the game opens and what it shows; stage 5, for one, opens the bedroom. They
 * then tap controls and read back the stage, the meters and the room. After a move between rooms,
 * room() and shown() are asked again rather than relying on pointers into the old room.
 */
#include "game/location/LivingRoomLayer.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

constexpr int kGreeting = 1233;

// Treats an absent node like a hidden one. Where absence itself matters, the tests compare shown()
// with nullptr instead.
bool isShown(const engine::Node* node) { return node && node->isVisible(); }

}  // namespace

TEST_F(RoomTest, TheFirstStartGreetsInTheLivingRoomWithOnlyTheHealthMeter) {
    launch();
    ASSERT_NE(room(), nullptr);
    // Room tags as the MeterTap cases pair them: 100 bathroom, 101 bedroom, 102 kitchen, 103
    // living room.
    EXPECT_EQ(room()->tag(), 103);
    EXPECT_NE(shown(kGreeting), nullptr);
    EXPECT_TRUE(isShown(shown(LocationLayer::TAG_HEALTH_INDICATOR)));
    for (int tag : {LocationLayer::TAG_FUN_INDICATOR, LocationLayer::TAG_SATIETY_INDICATOR,
                    LocationLayer::TAG_ENERGY_INDICATOR}) {
        EXPECT_FALSE(isShown(shown(tag))) << tag;
    }
    // These must not exist at all yet, while the meters above may exist as long as they are
    // hidden.
    for (int tag : {LocationLayer::TAG_PHOTO_BUTTON, LocationLayer::TAG_COIN_BUTTON,
                    LocationLayer::TAG_LEVEL_BAR, LocationLayer::TAG_SHOP_BUTTON}) {
        EXPECT_EQ(shown(tag), nullptr) << tag;
    }
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 0);
    // The fallback of -1 makes a missing key fail too.
    EXPECT_EQ(store().getInteger("LAST_LOCATION", -1), 1);
}

TEST_F(RoomTest, TheGreetingsOkStartsStageOneAtTheHealthMeter) {
    launch();
    // GREETING_BUTTON_HEIGHT is a fraction of the height, turned here into a point on a screen 960
    // high.
    harness.tap({270, LivingRoomLayer::GREETING_BUTTON_HEIGHT * 960});
    EXPECT_EQ(shown(kGreeting), nullptr);
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 1);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::HEALTH).getValue(), 0);
    Puppet::PuppetNode* arrow = room()->getTutorialArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->rotation(), 180);
    EXPECT_EQ(host.count("sendFlurryEvent TapOnCharacter"), 0) << "the button took the tap";
}

struct MeterCase {
    const char* name;
    int stage;  // -1: the tutorial is completed
    int meterTag;
    int roomTag;  // where the tap leads
};

class MeterTap : public RoomTest, public testing::WithParamInterface<MeterCase> {};

TEST_P(MeterTap, LeadsToItsRoomOnlyWhenAllowed) {
    const MeterCase& c = GetParam();
    // A negative stage takes the finished setup; otherwise only the stage is stored and the
    // tutorial is still running.
    if (c.stage < 0) {
        setUpFinishedTutorial();
    } else {
        savedstate::set(savedstate::TUTORIAL_STAGE, c.stage);
    }
    launch();
    ASSERT_EQ(room()->tag(), 103);
    harness.tap(shown(c.meterTag)->position());
    // The move to another room takes time, so the room is read only after it has settled.
    settle();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->tag(), c.roomTag);
    // A room takes the place of the one before it, so nothing is left on the stack to return to.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
}

// The last two cases differ only in the stage: the same tap on the health meter stays in 103 at
// stage 0 and leads to 100 at stage 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeterTap,
    testing::Values(MeterCase{"SatietyToKitchen", -1, LocationLayer::TAG_SATIETY_INDICATOR, 102},
                    MeterCase{"HealthToBathroom", -1, LocationLayer::TAG_HEALTH_INDICATOR, 100},
                    MeterCase{"EnergyToBedroom", -1, LocationLayer::TAG_ENERGY_INDICATOR, 101},
                    MeterCase{"FunHereStays", -1, LocationLayer::TAG_FUN_INDICATOR, 103},
                    MeterCase{"HealthBeforeItsStage", 0, LocationLayer::TAG_HEALTH_INDICATOR, 103},
                    MeterCase{"HealthAtStageOne", 1, LocationLayer::TAG_HEALTH_INDICATOR, 100}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, TheTelevisionWaitsForStageEightThenCompletesTheTutorialAndOpensTheGames) {
    // The games screen has to be registered before the tap that opens it. It is no room, which is
    // why a null room() at the end shows that it opened.
    const layer::ScreenRegistration games(LayerType::MINI_GAME, [] { return StandInScreen::create(); });
    savedstate::set(savedstate::TUTORIAL_STAGE, 7);
    launch();
    // Opening the living room is what raises stage 7 to 8; the bedroom lesson below ends the same
    // way.
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 8);
    for (int tag : {LocationLayer::TAG_FUN_INDICATOR, LocationLayer::TAG_SATIETY_INDICATOR,
                    LocationLayer::TAG_HEALTH_INDICATOR, LocationLayer::TAG_ENERGY_INDICATOR}) {
        EXPECT_TRUE(isShown(shown(tag))) << tag;
    }
    // Wound back by hand after launch() has raised it, which shows that the television looks at
    // the stage when it is tapped.
    savedstate::set(savedstate::TUTORIAL_STAGE, 6);
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    ASSERT_NE(room(), nullptr) << "inert before stage 8";
    savedstate::set(savedstate::TUTORIAL_STAGE, 8);
    // Completion refills the meters first, so a tired pet still gets to the games.
    meter(IndicatorType::ENERGY).setValue(5);
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    EXPECT_TRUE(savedstate::get(savedstate::TUTORIAL_COMPLETED));
    // The energy of 5 set above must read 60 like the other needs, so completion raised it before
    // the games could open.
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        EXPECT_DOUBLE_EQ(meter(type).getValue(), 60);
    }
    EXPECT_EQ(room(), nullptr) << "the games opened in the same tap";
}

TEST_F(RoomTest, TheBedroomLessonSpeedsUpSleepThenEndsWithTheLight) {
    savedstate::set(savedstate::TUTORIAL_STAGE, 5);
    launch();
    ASSERT_EQ(room()->tag(), 101);
    auto* bedroom = static_cast<BedroomLayer*>(room());
    // Opening the bedroom at stage 5 moves the stage on to 6 and empties the energy meter, so that
    // the pet has a reason to sleep.
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 6);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::ENERGY).getValue(), 0);
    EXPECT_FALSE(isShown(shown(LocationLayer::TAG_FUN_INDICATOR)));
    EXPECT_NE(shown(BedroomLayer::TAG_CAPTION_LAMP), nullptr);

    // Read once for both taps: the first puts the pet to sleep, the second wakes it.
    const engine::Vec2 lamp = bedroom->lampMenu()->position();
    harness.tap(lamp);
    auto* monitor = logic::indicator::IndicatorMonitor::shared();
    EXPECT_TRUE(monitor->isCharacterSleeping());
    // Sleep in the lesson uses a coefficient of 1200 and a period of 1000, against 10 and 30000
    // after waking. The second tap has to put both back, or later sleep would keep the lesson's
    // pace.
    EXPECT_FLOAT_EQ(monitor->getSleepCoefficient(), 1200);
    EXPECT_EQ(monitor->getServiceUpdatePeriod(), 1000);
    EXPECT_EQ(host.count("startUpdaterService"), 1);
    EXPECT_EQ(shown(BedroomLayer::TAG_CAPTION_LAMP), nullptr);
    EXPECT_EQ(host.count("showOfferWall"), 0) << "not during the tutorial";

    // The host's service would fill the meter; once rested the pet fears the dark and says so.
    meter(IndicatorType::ENERGY).setValue(100);
    // Stops at the first frame that shows the caption and gives up after 600; the check below
    // tells the two apart.
    for (int frame = 0; frame < 600 && !shown(BedroomLayer::TAG_CAPTION_RESTED); ++frame) harness.step();
    EXPECT_NE(shown(BedroomLayer::TAG_CAPTION_RESTED), nullptr);

    harness.tap(lamp);
    EXPECT_FALSE(monitor->isCharacterSleeping());
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 7);
    EXPECT_FLOAT_EQ(monitor->getSleepCoefficient(), 10);
    EXPECT_EQ(monitor->getServiceUpdatePeriod(), 30000);
    EXPECT_EQ(shown(BedroomLayer::TAG_CAPTION_RESTED), nullptr);
    EXPECT_NE(shown(BedroomLayer::TAG_CAPTION_BORED), nullptr);
    EXPECT_TRUE(isShown(shown(LocationLayer::TAG_FUN_INDICATOR)));

    // From the bedroom the fun meter leads to the living room, whereas MeterTap shows that it does
    // nothing there.
    harness.tap(shown(LocationLayer::TAG_FUN_INDICATOR)->position());
    settle();
    EXPECT_EQ(room()->tag(), 103);
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 8);
}

}  // namespace room_test

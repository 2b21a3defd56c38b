/*
 * Drives the bedroom lamp and the pet's sleep by touch in the headless game. A lamp tap flips the
 * sleeping state, and the tests check that the shade, the two lamp pictures and the host events
 * follow it. A trip to the shop must carry that state over to a newly built bedroom, while a swipe
 * to another room must wake the pet. Call openBedroom first, because the other helpers look up the
 * room on the running scene.
 */
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

class BedroomTest : public RoomTest {
protected:
    BedroomLayer* openBedroom() {
        setUpFinishedTutorial(LayerType::BEDROOM);
        launch();
        return static_cast<BedroomLayer*>(room());
    }
    BedroomLayer* bedroom() const { return dynamic_cast<BedroomLayer*>(room()); }
    void tapLamp() { harness.tap(bedroom()->lampMenu()->position()); }
    bool sleeping() const { return logic::indicator::IndicatorMonitor::shared()->isCharacterSleeping(); }
    bool lampLit() const { return shown(BedroomLayer::TAG_LAMP_ON)->isVisible(); }
    // Leaves for the shop and comes back to a bedroom built afresh, as its close button does.
    void visitTheShop() {
        // The registration is a local object, so it stays in place for the whole visit and ends
        // with this function.
        const layer::ScreenRegistration shop(LayerType::SHOP_MAIN, [] { return StandInScreen::create(); });
        harness.tap(shown(LocationLayer::TAG_SHOP_BUTTON)->position());
        settle();
        ASSERT_EQ(room(), nullptr);
        layer::LayerNavigationController::doTransitionToLayer(nullptr, LayerType::BEDROOM, true);
        settle();
        ASSERT_NE(bedroom(), nullptr);
    }
};

TEST_F(BedroomTest, TheLampPutsThePetToSleepUnderTheShadeAndWakesIt) {
    openBedroom();
    EXPECT_FALSE(bedroom()->isShadeShown());
    EXPECT_TRUE(lampLit());
    tapLamp();
    EXPECT_TRUE(sleeping());
    EXPECT_TRUE(bedroom()->isShadeShown());
    EXPECT_FALSE(lampLit());
    EXPECT_TRUE(shown(BedroomLayer::TAG_LAMP_OFF)->isVisible());
    EXPECT_EQ(host.count("sendFlurryEvent LampOff"), 1);
    EXPECT_EQ(host.count("showOfferWall"), 1) << "a player's tap after the tutorial";
    EXPECT_FALSE(room()->characterRectContainsPoint(petPlace())) << "a sleeping pet takes nothing";
    tapLamp();
    EXPECT_FALSE(sleeping());
    EXPECT_FALSE(bedroom()->isShadeShown());
    EXPECT_TRUE(lampLit());
    EXPECT_EQ(host.count("sendFlurryEvent LampOn"), 1);
}

struct WakeCase {
    const char* name;
    double energy;
    const char* section;
};

class WakingUp : public BedroomTest, public testing::WithParamInterface<WakeCase> {};

TEST_P(WakingUp, ATiredPetTurnsTheLightOnItselfARestedOneSmiles) {
    openBedroom();
    tapLamp();
    // Set while the pet sleeps, so that the second tap, which wakes it, meets this energy.
    meter(IndicatorType::ENERGY).setValue(GetParam().energy);
    tapLamp();
    EXPECT_EQ(section(), GetParam().section);
}

INSTANTIATE_TEST_SUITE_P(Energy, WakingUp,
                         testing::Values(WakeCase{"Tired", 40, "BedroomTurnLightsON"},
                                         WakeCase{"Rested", 80, "Smile"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BedroomTest, APetAsleepWhenTheShopOpensIsStillAsleepOnReturn) {
    openBedroom();
    tapLamp();
    visitTheShop();
    EXPECT_TRUE(sleeping());
    EXPECT_TRUE(bedroom()->isShadeShown());
    EXPECT_FALSE(lampLit());
    EXPECT_TRUE(pet()->isVisible());
    // The one call comes from tapLamp before the visit; putting the pet back to sleep on return
    // adds none.
    EXPECT_EQ(host.count("showOfferWall"), 1) << "the room's own switch asks for no offer wall";
    EXPECT_FALSE(BedroomLayer::sHadShopOpened);
}

TEST_F(BedroomTest, APetAwakeWhenTheShopOpensIsAwakeOnReturn) {
    openBedroom();
    visitTheShop();
    EXPECT_FALSE(sleeping());
    EXPECT_FALSE(bedroom()->isShadeShown());
    EXPECT_TRUE(lampLit());
}

TEST_F(BedroomTest, LeavingForAnotherRoomWakesThePet) {
    openBedroom();
    tapLamp();
    // Height 120 is clear of the pet's middle, so the swipe changes the room: left from the
    // bedroom (101) leads to the living room (103).
    swipe(engine::kSwipeDirectionLeft, 120);
    settle();
    EXPECT_EQ(room()->tag(), 103);
    EXPECT_FALSE(sleeping());
}

}  // namespace
}  // namespace room_test

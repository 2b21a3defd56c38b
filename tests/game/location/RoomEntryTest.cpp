#include "engine/data/Dictionary.h"
#include "engine/data/Value.h"
#include "engine/scene/Label.h"
#include "game/location/LivingRoomLayer.h"
#include "game/logic/shop/ShopItemManager.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {

// The number is the one saved for the room, and it has to agree with lastLocationOf in the test
// support, which uses the same numbers to choose the starting room.
struct EntryCase {
    const char* name;
    LayerType room;
    int lastLocation;
};

class Entry : public RoomTest, public testing::WithParamInterface<EntryCase> {};

// The finished tutorial is deliberately not set up here, so the location has to be written while
// the tutorial is still running.
TEST_P(Entry, EveryRoomWritesItsLastLocationOnEntryEvenDuringTheTutorial) {
    const EntryCase& c = GetParam();
    launch();
    // No room uses 99, so the number read at the end can only come from entering the room after
    // this line. The launch has already written its own.
    store().setInteger("LAST_LOCATION", 99);
    layer::LayerNavigationController::doTransitionToLayer(room(), c.room, false);
    harness.step(2);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), c.room);
    // After a restart only flushed values are left. A value that was set but never flushed would
    // show here as an old number, or as -1 if there was none.
    sandbox.restart();
    EXPECT_EQ(store().getInteger("LAST_LOCATION", -1), c.lastLocation) << "written and flushed";
}

INSTANTIATE_TEST_SUITE_P(Rooms, Entry,
                         testing::Values(EntryCase{"Bathroom", LayerType::BATHROOM, 3},
                                         EntryCase{"Bedroom", LayerType::BEDROOM, 2},
                                         EntryCase{"Kitchen", LayerType::KITCHEN, 4},
                                         EntryCase{"LivingRoom", LayerType::LIVING_ROOM, 1}),
                         [](const auto& info) { return info.param.name; });

// The coins and experience are changed after the launch, so finding them after the restart shows
// that the back key saved the current state and not the one loaded at the start.
TEST_F(RoomTest, TheBackKeySavesThePetAndEndsTheGame) {
    setUpFinishedTutorial();
    launch();
    logic::Coins::shared()->set(1234);
    logic::LevelData::shared()->setExp(40);
    harness.backKey();
    harness.step();
    EXPECT_TRUE(harness.director().hasEnded());
    sandbox.restart();
    EXPECT_EQ(savedstate::get(savedstate::COIN_AMOUNT), 1234);
    EXPECT_EQ(savedstate::get(savedstate::EXP), 40);
}

struct TelevisionCase {
    const char* name;
    double energy;
    LayerType opens;
};

class Television : public RoomTest, public testing::WithParamInterface<TelevisionCase> {};

TEST_P(Television, OpensTheGamesUnlessThePetIsTooTired) {
    const layer::ScreenRegistration games(LayerType::MINI_GAME, [] { return StandInScreen::create(); });
    const layer::ScreenRegistration lowEnergy(LayerType::LOW_ENERGY, [] {
        StandInScreen* screen = StandInScreen::create();
        screen->setTag(24);
        return screen;
    });
    setUpFinishedTutorial();
    LocationLayer::mustHideCharacter = false;
    meter(IndicatorType::ENERGY).setValue(GetParam().energy);
    launch();
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    settle();
    engine::Scene* scene = harness.director().runningScene();
    // One child means that the fade is over and the room has been taken out of the scene.
    ASSERT_EQ(scene->childrenCount(), 1u);
    EXPECT_EQ(scene->children()[0]->tag() == 24, GetParam().opens == LayerType::LOW_ENERGY);
    EXPECT_TRUE(location::InformationCloud::mustSetupVisibility);
    // The living room stays on the stack as the place to return to.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->getTopLayer(), LayerType::LIVING_ROOM);
}

// The limit itself still counts as too tired: 13.0 opens the low-energy screen and 13.1 the games.
INSTANTIATE_TEST_SUITE_P(Energy, Television,
                         testing::Values(TelevisionCase{"AtTheLimit", 13.0, LayerType::LOW_ENERGY},
                                         TelevisionCase{"JustAbove", 13.1, LayerType::MINI_GAME}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, TheShopButtonLeavesTheRoomAndMarksThePetAway) {
    const layer::ScreenRegistration shop(LayerType::SHOP_MAIN, [] { return StandInScreen::create(); });
    setUpFinishedTutorial(LayerType::KITCHEN);
    launch();
    // The test base starts with this flag raised. It is lowered here so that finding it raised
    // below proves that leaving the room did it.
    location::InformationCloud::mustSetupVisibility = false;
    harness.tap(shown(LocationLayer::TAG_SHOP_BUTTON)->position());
    settle();
    EXPECT_EQ(room(), nullptr);
    EXPECT_TRUE(LocationLayer::mustHideCharacter);
    EXPECT_TRUE(location::InformationCloud::mustSetupVisibility);
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->getTopLayer(), LayerType::KITCHEN);
}

// No screen is registered for the level bar's target, so the tap must change nothing: the same
// room object stays and nothing is left on the stack, which would otherwise send a later return to
// the wrong place.
TEST_F(RoomTest, AShopThatIsNotThereYetLeavesTheRoomAsItWas) {
    setUpFinishedTutorial();
    launch();
    LocationLayer* livingRoom = room();
    // The shop's own screens are built; the menu behind the level bar is not yet.
    harness.tap(shown(LocationLayer::TAG_LEVEL_BAR)->position());
    settle();
    EXPECT_EQ(room(), livingRoom);
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
}

TEST_F(RoomTest, TheBarsShowTheBalanceAsItChangesAndAStarForAnyNewItem) {
    setUpFinishedTutorial();
    logic::Coins::shared()->set(0);
    logic::shop::ShopItemManager::shared()->loadAllData();
    // One item of a single category is marked as new, and saved before the launch so that the room
    // finds it when it builds its bars. The star has to appear although the item belongs to just
    // one kind of interior.
    engine::Dictionary* paintings =
        logic::shop::ShopItemManager::shared()->getInteriorDictionaryForType("INTERIOR_LR_PAINTING");
    engine::Dictionary* items = paintings->dictionaryForKey("ItemDictionary");
    items->begin()->value.asDictionary()->set("IsNewItem", engine::Value("true"));
    logic::shop::ShopItemManager::shared()->saveAllData();
    launch();
    // The label is fetched once and read again after the payment, so the badge must update this
    // label in place.
    auto* balance = dynamic_cast<engine::Label*>(shown(LocationLayer::TAG_COIN_BUTTON)->children().at(0));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->string(), "0");
    logic::Coins::shared()->increase(500);
    harness.step();
    EXPECT_EQ(balance->string(), "500") << "the badge follows the wallet while the room is shown";
    EXPECT_EQ(shown(LocationLayer::TAG_SHOP_BUTTON)->childrenCount(), 1u) << "the new-item star";
}

// The photo event is sent even though no picture can be taken. After that failure the room, its
// playing pet and the empty stack must be as they were.
TEST_F(RoomTest, ThePhotoButtonIsCountedAndWithNoPictureToReadKeepsTheRoom) {
    setUpFinishedTutorial();
    launch();
    LocationLayer* livingRoom = room();
    harness.tap(shown(LocationLayer::TAG_PHOTO_BUTTON)->position());
    harness.wait(0.2f);
    EXPECT_EQ(host.count("sendFlurryEvent EnterInPhoto"), 1);
    EXPECT_EQ(room(), livingRoom) << "no GL here: the frame cannot be read";
    EXPECT_EQ(pet()->playState(), Puppet::PuppetNode::PLAY_STATE_PLAYING);
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
}

}  // namespace room_test

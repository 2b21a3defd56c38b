/*
 * Sends swipes, drags, strokes, taps and shakes to the running game and checks which of them reach
 * the room and which reach the pet. Where a swipe passes decides its effect: clear of the pet it
 * changes the room, over the pet's middle it may play an animation instead. Results are read from
 * the room's tag, the active animation section and the calls written down by the recording host.
 * Most tests finish the tutorial before launch, because swipes do nothing during it.
 */
#include <algorithm>
#include <ostream>

#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

// Searching backwards from position 0 can match just at the start, so this is a prefix test.
bool isPurring(const std::string& section) { return section.rfind("PurPur", 0) == 0; }

}  // namespace

struct RingCase {
    const char* name;
    unsigned direction;
    std::vector<int> roomTags;  // after each swipe, from the living room
};

class SwipeRing : public RoomTest, public testing::WithParamInterface<RingCase> {};

TEST_P(SwipeRing, FourSwipesOneWayVisitEveryRoomAndComeBack) {
    setUpFinishedTutorial();
    launch();
    // The fade has to finish before the next swipe, and room() is asked again because the swipe
    // has put another layer on the screen.
    for (int expected : GetParam().roomTags) {
        swipe(GetParam().direction, 120);
        settle();
        ASSERT_NE(room(), nullptr);
        EXPECT_EQ(room()->tag(), expected);
    }
    // A swipe replaces the room and stacks nothing, so after a full round there is no room to go
    // back to.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SwipeRing,
    testing::Values(RingCase{"Right", engine::kSwipeDirectionRight, {101, 100, 102, 103}},
                    RingCase{"Left", engine::kSwipeDirectionLeft, {102, 100, 101, 103}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, SwipesOverThePetsMiddleNeverChangeRoom) {
    setUpFinishedTutorial();
    launch();
    LocationLayer* livingRoom = room();
    swipe(engine::kSwipeDirectionLeft, petPlace().y);
    settle();
    EXPECT_EQ(room(), livingRoom);
    // The pet's band reaches a quarter of its height above its position, and one point less is
    // still inside.
    swipe(engine::kSwipeDirectionRight, petPlace().y + pet()->contentSize().height / 4 - 1);
    // The roll has several variants, so one of three sections may be playing.
    EXPECT_TRUE(section() == "Left-to-right_firstTime" || section() == "Left-to-Right_ThirdTime" ||
                section() == "RollingAway")
        << section();
    settle();
    EXPECT_EQ(room(), livingRoom);
}

TEST_F(RoomTest, TheBedroomPetIgnoresRightSwipesOverIt) {
    setUpFinishedTutorial(LayerType::BEDROOM);
    launch();
    const std::string before = section();
    swipe(engine::kSwipeDirectionRight, petPlace().y);
    EXPECT_EQ(section(), before);
    EXPECT_EQ(room()->tag(), 101);
}

TEST_F(RoomTest, SwipesDuringTheTutorialDoNothing) {
    // Without setUpFinishedTutorial the tutorial still counts as unfinished.
    launch();
    LocationLayer* livingRoom = room();
    swipe(engine::kSwipeDirectionRight, 120);
    settle();
    EXPECT_EQ(room(), livingRoom);
}

TEST_F(RoomTest, AFastDragDownPlaysTheDragDownSectionsAndUpDoesNot) {
    setUpFinishedTutorial();
    launch();
    // y grows upwards, so this is the drag up. It comes first because the section left by a drag
    // down would spoil the check.
    harness.drag({270, 300}, {270, 700}, 0.1f);
    EXPECT_NE(section(), "DragDown");
    harness.drag({270, 700}, {270, 300}, 0.1f);
    EXPECT_EQ(section(), "DragDown");
}

TEST_F(RoomTest, StrokingThePetPurrsAndVibratesEachSlowMoveThenIdles) {
    setUpFinishedTutorial();
    launch();
    const engine::Vec2 middle = petPlace();
    harness.touchDown(middle);
    constexpr int kMoves = 12;
    // Twelve moves of 3 points, one frame apart, end 36 points to the right. Each is slow enough
    // to count as a stroke and vibrates once.
    for (int i = 1; i <= kMoves; ++i) {
        harness.step();
        harness.touchMove(middle + engine::Vec2{3.0f * i, 0});
    }
    EXPECT_TRUE(isPurring(section())) << section();
    EXPECT_EQ(host.count("vibrate 300"), kMoves);
    harness.touchUp(middle + engine::Vec2{3.0f * kMoves, 0});
    harness.step();
    EXPECT_FALSE(isPurring(section())) << section();
}

TEST_F(RoomTest, StrokesBesideThePetOrOnASleepingPetDoNothing) {
    setUpFinishedTutorial();
    launch();
    // The pet can be stroked up to a quarter of its width to either side; 2 points more is just
    // outside.
    const engine::Vec2 beside = petPlace() + engine::Vec2{pet()->contentSize().width / 4 + 2, 0};
    harness.drag(beside, beside + engine::Vec2{0, 6}, 0.2f);
    logic::indicator::IndicatorMonitor::shared()->setIsCharacterSleeping(true);
    harness.drag(petPlace(), petPlace() + engine::Vec2{0, 6}, 0.2f);
    EXPECT_EQ(host.count("vibrate 300"), 0);
}

TEST_F(RoomTest, OnlyAPositiveSpikeShakesThePet) {
    setUpFinishedTutorial();
    launch();
    // The sign matters, not the strength: -3 does nothing, while 1.01 on a single axis is enough.
    harness.accelerate(-2.5, -3, -1.5);
    harness.step();
    EXPECT_NE(section(), "Dizzy");
    harness.accelerate(0, 1.01, 0);
    EXPECT_EQ(section(), "Dizzy");
}

TEST_F(RoomTest, OneTapActsOnEveryTaggedChildUnderIt) {
    setUpFinishedTutorial();
    const layer::ScreenRegistration games(LayerType::MINI_GAME, [] { return StandInScreen::create(); });
    launch();
    engine::Node* tv = shown(LocationLayer::TAG_TV);
    ASSERT_NE(tv, nullptr);
    // Puts the pet on the television, so that one point lies on both.
    pet()->setPosition(tv->position());
    harness.tap(tv->position());
    EXPECT_EQ(host.count("sendFlurryEvent TapOnCharacter"), 1);
    EXPECT_EQ(room(), nullptr) << "the television opened the games";
    // The stack holds the room to come back to, not the screen opened over it.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->getTopLayer(), LayerType::LIVING_ROOM);
}

struct FlowerSpot {
    const char* name;
    float x, y;  // fractions of the flower's picture from its lower left corner
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlowerSpot. Without it a failing case would print the struct's raw bytes.
void PrintTo(const FlowerSpot& spot, std::ostream* out) { *out << spot.name; }

class KitchenFlower : public RoomTest, public testing::WithParamInterface<FlowerSpot> {};

// The whole flower is the button, the daisy as well as its pot.
TEST_P(KitchenFlower, OpensTheEggGameWhereverItsPictureIsTapped) {
    setUpFinishedTutorial(LayerType::KITCHEN);
    const layer::ScreenRegistration eggs(LayerType::EGGS, [] { return StandInScreen::create(); });
    launch();
    const engine::Node* flower = shown(LocationLayer::TAG_FLOWER);
    ASSERT_NE(flower, nullptr);
    const engine::Rect box = flower->boundingBox();
    // The fractions become a point inside the picture: 0.5 and 0.85 give the middle of its width,
    // 85 percent of the way up.
    harness.tap({box.minX() + GetParam().x * box.size.width, box.minY() + GetParam().y * box.size.height});
    EXPECT_EQ(host.count("sendFlurryEvent TapOnFlower"), 1);
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->getTopLayer(), LayerType::KITCHEN);
}

INSTANTIATE_TEST_SUITE_P(Spots, KitchenFlower,
                         testing::Values(FlowerSpot{"Daisy", 0.5f, 0.85f}, FlowerSpot{"Stem", 0.5f, 0.6f},
                                         FlowerSpot{"Pot", 0.5f, 0.15f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, TapsWhileAPopUpIsOpenAreIgnored) {
    setUpFinishedTutorial();
    launch();
    // Setting the flag is enough to stand for an open pop-up. The fixture's constructor clears it
    // again for the next test.
    LocationLayer::isShowingDialog = true;
    harness.tap(petPlace());
    EXPECT_EQ(host.count("sendFlurryEvent TapOnCharacter"), 0);
}

}  // namespace room_test

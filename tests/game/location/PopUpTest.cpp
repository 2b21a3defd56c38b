/*
 * Checks what appears over a room: the level-up and daily reward pop-ups and the cloud that shows
 * the pet's wish. Saved state set before launch decides what the first frame shows, while
 * experience added later raises a level-up in the running room. Both pop-ups pay when they appear
 * and not when they are closed, so coins are compared before and after the OK tap. While one is
 * open, LocationLayer::isShowingDialog is true. The last tests repeat the layout checks in two
 * languages.
 */
#include <cmath>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/app/LocalizationManager.h"
#include "game/location/DailyRewardElement.h"
#include "game/location/LevelUpElement.h"
#include "game/location/RoomLayout.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

// Searches the room's direct children and returns the first of the wanted type, or null, which the
// tests read as "no such pop-up". The room itself must not be null.
template <typename Element>
Element* popUp(LocationLayer* room) {
    for (engine::Node* child : room->children()) {
        if (auto* found = dynamic_cast<Element*>(child)) return found;
    }
    return nullptr;
}

// Where a pop-up's OK button is on the screen.
engine::Vec2 okButton(location::CelebrationElement* element, engine::Vec2 inElement) {
    // The point is given in the element's own coordinates, and harness.tap needs it on the screen.
    return element->convertToWorldSpace(inElement);
}

int coins() { return logic::Coins::shared()->getCoinAmount(); }

// Reads the coin button's first child, which is its label. The fallback text makes a missing badge
// readable in a failed comparison.
std::string badge(const LocationLayer* room) {
    engine::Node* button = room->getChildByTag(LocationLayer::TAG_COIN_BUTTON);
    auto* label = button ? dynamic_cast<engine::Label*>(button->children().at(0)) : nullptr;
    return label ? label->string() : "(no badge)";
}

}  // namespace

TEST_F(RoomTest, ALevelUpShowsItsPopUpAndPaysOnce) {
    setUpFinishedTutorial();
    launch();
    const int before = coins();
    logic::LevelData::shared()->increaseExp(20);  // level 2 begins at 15
    // The pop-up does not come at once; this wait gives it time to appear.
    harness.wait(0.6f);
    auto* element = popUp<location::LevelUpElement>(room());
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(LocationLayer::isShowingDialog);
    EXPECT_EQ(coins(), before + 60);
    EXPECT_EQ(host.count("showVideoInterstitial"), 1);
    // With the pop-up still open, two more seconds must not pay a second time.
    harness.wait(2);
    EXPECT_EQ(coins(), before + 60);

    EXPECT_EQ(badge(room()), std::to_string(before + 60)) << "the badge shows the pay with the pop-up";

    harness.tap(okButton(element, {200, 50}));
    EXPECT_EQ(popUp<location::LevelUpElement>(room()), nullptr);
    EXPECT_FALSE(LocationLayer::isShowingDialog);
    // The level has been celebrated, so waiting on must bring neither another pop-up nor another
    // payment.
    harness.wait(1);
    EXPECT_EQ(coins(), before + 60);
    EXPECT_EQ(popUp<location::LevelUpElement>(room()), nullptr);
}

TEST_F(RoomTest, TheLevelUpStarsTwinkleWithinTheirSeventhOfTheSign) {
    setUpFinishedTutorial();
    launch();
    logic::LevelData::shared()->increaseExp(20);
    harness.wait(0.6f);
    auto* element = popUp<location::LevelUpElement>(room());
    ASSERT_NE(element, nullptr);
    // Sixty frames are sampled because the stars change their place and picture as they twinkle.
    for (int frame = 0; frame < 60; ++frame) {
        harness.step();
        for (int star = 0; star < location::CelebrationElement::STAR_COUNT; ++star) {
            const engine::Rect slice = element->starSlice(star);
            const engine::Sprite* shown = nullptr;
            // A star is a set of pictures; the visible one tells where it is now. A star with none
            // visible is skipped for this frame.
            for (engine::Sprite* sprite : element->starFrames(star)) {
                if (sprite->isVisible()) shown = sprite;
            }
            if (!shown) continue;
            const engine::Vec2 at = shown->position();
            // Both limits are rounded down, so a slice from 10.6 to 20.4 accepts whole positions
            // from 10 to 20.
            EXPECT_GE(at.x, std::floor(slice.minX()));
            EXPECT_LE(at.x, std::floor(slice.maxX()));
            EXPECT_GE(at.y, std::floor(slice.minY()));
            EXPECT_LE(at.y, std::floor(slice.maxY()));
        }
    }
}

struct RewardCase {
    const char* name;
    bool tutorialCompleted;
    int lastGiftDaysAgo;
    bool levelUpPending;
    int paid;  // 0: no pop-up
};

class DailyReward : public RoomTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(DailyReward, PaysOnANewDayAfterTheTutorialUnlessALevelUpComesFirst) {
    const RewardCase& c = GetParam();
    setUpFinishedTutorial();
    // These values overwrite what setUpFinishedTutorial stored, so they must come after it, and
    // before launch, which decides on the reward.
    savedstate::set(savedstate::TUTORIAL_COMPLETED, c.tutorialCompleted);
    // 0 days gives kNow itself, the same day; 1 day gives noon on the day before.
    savedstate::set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, kNow - c.lastGiftDaysAgo * kDay);
    // The level is stored as 1, so a last level of 0 leaves a level-up that has not been
    // celebrated yet.
    if (c.levelUpPending) savedstate::set(savedstate::LAST_LEVEL, 0);
    launch();
    // Read after launch, so a gift is already included. That is why the payment is compared with
    // the default amount, and this value just shows that closing adds nothing.
    const int before = coins();
    auto* element = popUp<location::DailyRewardElement>(room());
    EXPECT_EQ(element != nullptr, c.paid > 0);
    if (!element) return;
    // The gift is in the wallet from the moment it shows; closing it changes nothing.
    EXPECT_EQ(coins(), savedstate::COIN_AMOUNT.defaultValue + c.paid);
    // storedOnDisk answers -1 for a missing entry, so an amount held in memory alone would fail
    // here.
    EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), coins()) << "kept with the day it was given on";
    // The badge catches up with the wallet in the next frame.
    harness.step();
    EXPECT_EQ(badge(room()), std::to_string(coins())) << "the badge shows the gift with the pop-up";
    harness.tap(okButton(element, {250, 50}));
    EXPECT_FALSE(LocationLayer::isShowingDialog);
    EXPECT_EQ(coins(), before);
    // Entering another room is a new occasion to offer the gift, and the day's gift has already
    // been given.
    swipe(engine::kSwipeDirectionRight, 120);
    settle();
    EXPECT_EQ(popUp<location::DailyRewardElement>(room()), nullptr) << "once a day";
}

// NextDay meets all conditions and pays 50; each of the other cases breaks exactly one of them and
// shows no pop-up.
INSTANTIATE_TEST_SUITE_P(Cases, DailyReward,
                         testing::Values(RewardCase{"NextDay", true, 1, false, 50},
                                         RewardCase{"SameDay", true, 0, false, 0},
                                         RewardCase{"DuringTheTutorial", false, 1, false, 0},
                                         RewardCase{"LevelUpFirst", true, 1, true, 0}),
                         [](const auto& info) { return info.param.name; });

// Back on a pop-up closes it as its OK does; the game goes on, and the next back leaves it.
TEST_F(RoomTest, BackClosesALevelUpOrDailyRewardPopUpAndKeepsTheGameRunning) {
    setUpFinishedTutorial();
    // A gift from the day before makes the daily reward open at launch.
    savedstate::set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, kNow - kDay);
    launch();
    ASSERT_NE(popUp<location::DailyRewardElement>(room()), nullptr);
    harness.backKey();
    harness.step();
    EXPECT_FALSE(harness.director().hasEnded());
    EXPECT_EQ(popUp<location::DailyRewardElement>(room()), nullptr);
    EXPECT_FALSE(LocationLayer::isShowingDialog);

    // 20 points pass the 15 at which level 2 begins, so the second kind of pop-up opens in the
    // same session.
    logic::LevelData::shared()->increaseExp(20);
    harness.wait(0.6f);
    ASSERT_NE(popUp<location::LevelUpElement>(room()), nullptr);
    harness.backKey();
    harness.step();
    EXPECT_FALSE(harness.director().hasEnded());
    EXPECT_EQ(popUp<location::LevelUpElement>(room()), nullptr);
    EXPECT_FALSE(LocationLayer::isShowingDialog);

    harness.backKey();
    harness.step();
    EXPECT_TRUE(harness.director().hasEnded()) << "with nothing open back leaves the game";
}

// The pet's state before launch and the one icon that should win. Several wishes may hold at once,
// which is how the order among them is tested.
struct WishCase {
    const char* name;
    bool wantsToilet;
    int dirt;
    double health, satiety, energy, fun;
    const char* icon;  // null: no cloud
};

class Wish : public RoomTest, public testing::WithParamInterface<WishCase> {};

TEST_P(Wish, TheCloudShowsTheWishThatMattersMost) {
    const WishCase& c = GetParam();
    setUpFinishedTutorial();
    // The player never left: the pet stays in this room whatever it wants.
    LocationLayer::mustHideCharacter = false;
    // Set before launch, because the cloud is checked right after the first frame.
    savedstate::set(savedstate::RESTROOM_WANT, c.wantsToilet);
    savedstate::set(savedstate::DIRTINESS_STATE, c.dirt);
    meter(IndicatorType::HEALTH).setValue(c.health);
    meter(IndicatorType::SATIETY).setValue(c.satiety);
    meter(IndicatorType::ENERGY).setValue(c.energy);
    meter(IndicatorType::FUN).setValue(c.fun);
    launch();
    location::InformationCloud* cloud = room()->getInformationCloud();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->isVisible(), c.icon != nullptr);
    EXPECT_EQ(cloud->iconPicture(), c.icon ? c.icon : "");
}

using location::InformationCloud;
// The order of wishes is fixed and does not follow the lowest meter: health at 10 beats satiety at
// 5, and energy at 2 beats fun at 1. With 14 in all four meters the pet wishes for nothing, while
// satiety at 12.5 already asks for food.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wish,
    testing::Values(WishCase{"ToiletBeforeWash", true, 1, 80, 80, 80, 80, InformationCloud::TOILET_ICON},
                    WishCase{"DirtyPet", false, 2, 80, 80, 80, 80, InformationCloud::SHOWER_ICON},
                    WishCase{"CleanAndWell", false, 0, 14, 14, 14, 14, nullptr},
                    WishCase{"HealthBeforeFood", false, 0, 10, 5, 80, 80, InformationCloud::HEALTH_ICON},
                    WishCase{"Food", false, 0, 80, 12.5, 80, 80, InformationCloud::FOOD_ICON},
                    WishCase{"Sleep", false, 0, 80, 80, 2, 1, InformationCloud::SLEEP_ICON},
                    WishCase{"Play", false, 0, 80, 80, 80, 0, InformationCloud::PLAY_ICON}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, ATappedCloudPuffsAwayAndStaysAwayWhileItsWishChanges) {
    setUpFinishedTutorial();
    LocationLayer::mustHideCharacter = false;
    savedstate::set(savedstate::DIRTINESS_STATE, 1);
    launch();
    InformationCloud* cloud = room()->getInformationCloud();
    ASSERT_TRUE(cloud->isVisible());
    // Taken before the tap, because the puff is added to the room as a child and must be gone
    // again afterwards.
    const std::size_t children = room()->childrenCount();
    harness.tap({105, 485});
    EXPECT_FALSE(cloud->isVisible());
    EXPECT_EQ(room()->childrenCount(), children + 1) << "the puff";
    harness.wait(0.5f);
    EXPECT_EQ(room()->childrenCount(), children) << "the puff is over";

    // A new wish alone does not bring back a cloud that was tapped away.
    savedstate::set(savedstate::RESTROOM_WANT, true);
    cloud->setupVisibility();
    EXPECT_FALSE(cloud->isVisible());

    // This flag lets the cloud show again, and the toilet wish comes before the dirt that is still
    // there.
    InformationCloud::mustSetupVisibility = true;
    cloud->setupVisibility();
    EXPECT_EQ(cloud->iconPicture(), InformationCloud::TOILET_ICON);
    // With the toilet wish gone, the dirtiness of 1 set at the start is the wish that remains.
    savedstate::set(savedstate::RESTROOM_WANT, false);
    cloud->setupVisibility();
    EXPECT_EQ(cloud->iconPicture(), InformationCloud::SHOWER_ICON);
    // The button has a picture for each of its three states, and each carries its own icon. After
    // the changes from shower to toilet and back, exactly one icon must be left on each.
    for (engine::Node* picture :
         {cloud->getMenuItemSprite()->normalImage(), cloud->getMenuItemSprite()->selectedImage(),
          cloud->getMenuItemSprite()->disabledImage()}) {
        int icons = 0;
        // The comparison adds 1 for a child with the icon's tag and 0 for another.
        for (engine::Node* child : picture->children()) icons += child->tag() == InformationCloud::ICON_TAG;
        EXPECT_EQ(icons, 1);
    }
}

}  // namespace room_test

namespace room_test {
namespace {

class PopUpInLanguage : public RoomTest, public testing::WithParamInterface<localization::LanguageType> {
protected:
    // The language is shared by the whole process, so it is set back even when a test fails;
    // otherwise later tests would run in Russian.
    ~PopUpInLanguage() override {
        localization::LocalizationManager::shared()->initWithLanguageType(
            localization::LanguageType::ENGLISH);
    }
};

// The amount row, the title and the OK button stand inside the panel, which the title narrows.
void expectInsideItsPanel(location::CelebrationElement* element, const char* what) {
    // A failed ASSERT leaves just this helper, so the test goes on to its next step.
    ASSERT_NE(element, nullptr) << what;
    const engine::Rect panel = location::screenBox(element->panel());
    const engine::Node* row = element->getChildByTag(location::CelebrationElement::AMOUNT_ROW_TAG);
    ASSERT_NE(row, nullptr) << what;
    // The shift is the move that would bring the row into the panel; zero means that it already
    // fits.
    EXPECT_EQ(location::shiftInto(location::screenBox(row), panel), (engine::Vec2{0, 0}))
        << what << ": the amount sticks out of the panel";
    EXPECT_EQ(location::shiftInto(panel, location::visibleArea()), (engine::Vec2{0, 0}))
        << what << " on screen";
}

TEST_P(PopUpInLanguage, BothPopUpsKeepTheirAmountInsideTheirPanel) {
    setUpFinishedTutorial();
    launch();
    // The start-up takes the device's language; the player's is set after it.
    localization::LocalizationManager::shared()->initWithLanguageType(GetParam());
    // The setup stored today's gift, so launch showed no reward. Moving the date back now makes
    // the next room offer one, built in the language just set.
    savedstate::set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, kNow - kDay);
    layer::LayerNavigationController::doTransitionToLayer(room(), LayerType::KITCHEN, false);
    harness.step(2);
    expectInsideItsPanel(popUp<location::DailyRewardElement>(room()), "the daily reward");
    harness.tap(okButton(popUp<location::DailyRewardElement>(room()), {250, 50}));
    logic::LevelData::shared()->increaseExp(20);
    harness.wait(0.6f);
    expectInsideItsPanel(popUp<location::LevelUpElement>(room()), "the level-up");
}

INSTANTIATE_TEST_SUITE_P(Languages, PopUpInLanguage,
                         testing::Values(localization::LanguageType::ENGLISH,
                                         localization::LanguageType::RUSSIAN),
                         [](const auto& info) {
                             // GoogleTest needs a different name for each case, so a language
                             // added to the values also needs its own name here.
                             return info.param == localization::LanguageType::RUSSIAN ? "Russian" : "English";
                         });

}  // namespace
}  // namespace room_test

/*
 * Plays the feeding game in the kitchen through simulated touches and checks stock, satiety and
 * the food on show. A test first writes the stock through a Rotator of its own, then opens the
 * kitchen, which reads it, and afterwards checks the stored counts through another new Rotator.
 * Feeding depends on time as well as place: the food must be carried slowly for the pet to take
 * it. The constructor puts the game in a state where no pop-up can catch the touches.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/location/KitchenLayer.h"
#include "game/logic/LevelData.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using common::indicator::IndicatorType;

// Gives direct access to the shared meter, so a value set here is the one the kitchen sees.
logic::indicator::Indicator& meter(IndicatorType type) {
    return *logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
}

// Serves as both the fixed clock time and the time of the last gift, which makes the gift count as
// already given today.
constexpr int kNow = 1700000000;

class KitchenLayerTest : public testing::Test {
protected:
    // Runs after the sandbox and harness members are constructed, so everything it stores goes
    // into the sandbox.
    KitchenLayerTest() {
        // Today's gift was collected and the level is known: no pop-up stands in the way.
        harness.fixClock(kNow);
        logic::LevelData::shared()->check();
        logic::LevelData::shared()->updateLevelHistoryData();
        engine::SettingsStore::shared().setInteger("SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN", kNow);
        engine::SettingsStore::shared().setBool("tutorialCompleted", true);
        // Leaves plenty of room to eat, so a meal can be seen as a rise above 40.
        meter(IndicatorType::SATIETY).setValue(40);
    }

    // Adds to what is stored instead of replacing it, so the counts are exact only in a sandbox
    // with no stock yet. The keys are food indexes across all food categories.
    void setStock(const std::map<int, int>& counts) {
        auto rotator = Rotator::createWithConsumableType(Goods::CONSUMABLE_FOOD);
        for (const auto& [index, count] : counts) rotator->increaseConsumable(count, index);
    }
    // A new Rotator takes the count from the saved settings, which shows that the kitchen really
    // stored the change.
    int stock(int index) {
        return Rotator::createWithConsumableType(Goods::CONSUMABLE_FOOD)->consumableCount(index);
    }

    // May be called again within a test. Each call builds another kitchen and moves the pointer to
    // it, and the step lets the new scene start before it is touched.
    KitchenLayer* open() {
        kitchen = KitchenLayer::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(kitchen);
        harness.director().runWithScene(scene);
        harness.step();
        return kitchen;
    }
    engine::Vec2 foodPlace() { return kitchen->foodPager().homePosition(); }
    engine::Vec2 petPlace() { return kitchen->getCharacterNode()->position(); }

    // Carries the food onto the pet in small steps, so that it follows the finger and the pet
    // notices it, then lets go there.
    void feedSlowly() {
        harness.touchDown(foodPlace());
        harness.step();
        // Both places are read once before the movement, so the path stays a straight line even if
        // the pet moves.
        const engine::Vec2 from = foodPlace(), to = petPlace();
        // Ten times as many frames as in the quick throw below, which is what separates a meal
        // from a throw.
        constexpr int kSteps = 80;
        for (int i = 1; i <= kSteps; ++i) {
            harness.touchMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            harness.step();
        }
        harness.touchUp(to);
        harness.step();
    }

    testing_support::SavedStateSandbox sandbox;
    testing_support::Harness harness;
    KitchenLayer* kitchen = nullptr;
};

TEST_F(KitchenLayerTest, AQuickThrowOntoThePetFeedsNothingAndTheFoodGoesHome) {
    setStock({{10, 3}});
    open();
    harness.touchDown(foodPlace());
    harness.step();
    const engine::Vec2 from = foodPlace(), to = petPlace();
    // Eight frames cover the whole distance, so the food arrives before the pet has had time to
    // notice it.
    for (int i = 1; i <= 8; ++i) {
        harness.touchMove(from + (to - from) * (i / 8.0f));
        harness.step();
    }
    // Makes sure the food did reach the pet. Otherwise the unchanged stock would prove only that
    // it was dropped somewhere else.
    ASSERT_LT(kitchen->foodPager().item()->position().distance(to), 1.0f) << "the food followed the finger";
    harness.touchUp(to);
    harness.step();
    EXPECT_EQ(stock(10), 3);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::SATIETY).getValue(), 40);
    EXPECT_EQ(kitchen->foodPager().item()->position(), foodPlace());
}

TEST_F(KitchenLayerTest, ASlowHoldThenReleaseFeedsAndLowersTheStock) {
    setStock({{10, 3}});
    open();
    feedSlowly();
    EXPECT_EQ(stock(10), 2);
    EXPECT_GT(meter(IndicatorType::SATIETY).getValue(), 40);
}

TEST_F(KitchenLayerTest, AFullPetRefusesAndKeepsTheStock) {
    setStock({{10, 3}});
    // Slightly below full on purpose: the pet refuses before the meter reaches 100, and the
    // unchanged 99.5 shows that nothing was added.
    meter(IndicatorType::SATIETY).setValue(99.5);
    open();
    feedSlowly();
    EXPECT_EQ(stock(10), 3);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::SATIETY).getValue(), 99.5);
}

TEST_F(KitchenLayerTest, EatingTheLastUnitPagesLeftFirstThenShowsTheBuyButton) {
    // One unit each of three foods, so every meal empties its item and forces the kitchen to
    // choose another.
    setStock({{2, 1}, {5, 1}, {8, 1}});
    open();
    Rotator& rotator = kitchen->foodPager().rotator();
    EXPECT_EQ(rotator.getConsumableIndex(), 2) << "opens on the first food in stock";
    kitchen->foodPager().pageRight();
    ASSERT_EQ(rotator.getConsumableIndex(), 5);
    // Food 5 runs out and 2 lies to its left, so that is shown next. When 2 runs out nothing is
    // left on that side, and the choice falls on 8.
    feedSlowly();
    EXPECT_EQ(rotator.getConsumableIndex(), 2);
    feedSlowly();
    EXPECT_EQ(rotator.getConsumableIndex(), 8);
    EXPECT_EQ(kitchen->getChildByTag(KitchenLayer::TAG_BUTTON_BUY_FOOD), nullptr);
    feedSlowly();
    // With no stock at all there is no food to drag, and the buy button takes over.
    EXPECT_EQ(kitchen->foodPager().item(), nullptr);
    EXPECT_NE(kitchen->getChildByTag(KitchenLayer::TAG_BUTTON_BUY_FOOD), nullptr);
}

TEST_F(KitchenLayerTest, EveryKitchenBeforeTheTutorialEndsGivesTwoBananas) {
    engine::SettingsStore::shared().setBool("tutorialCompleted", false);
    open();
    open();
    // Two openings with two bananas each make four. The gift is tied to opening a kitchen, not to
    // the player.
    EXPECT_EQ(stock(KitchenLayer::TUTORIAL_FOOD_INDEX), 4);
    engine::SettingsStore::shared().setBool("tutorialCompleted", true);
    // The third opening comes after the tutorial and must leave the count alone.
    open();
    EXPECT_EQ(stock(KitchenLayer::TUTORIAL_FOOD_INDEX), 4);
}

}  // namespace

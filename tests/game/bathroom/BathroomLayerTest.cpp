/*
 * Drives a whole bathroom screen through touches and frame steps, and checks washing, drying,
 * potions and the toilet by their marks in the settings store, the health meter, the stock and the
 * active animation section. The fixture fixes the clock, settles the daily gift and the level and
 * loads the catalogue before a test calls open(), which makes the bathroom. Whether the pet is
 * foamy is a static flag outside the layer, so the tests set it directly.
 */
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/location/BathroomLayer.h"
#include "game/logic/LevelData.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/logic/shop/ShopItemManager.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using common::indicator::IndicatorType;
using logic::animation::AnimationPlayer;
using logic::indicator::IndicatorMonitor;

// Used both as the fixed time and as the time of the last gift, so the two fall on the same day.
constexpr int kNow = 1700000000;
constexpr int kHealingPotion = 1;

logic::indicator::Indicator& meter(IndicatorType type) {
    return *logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
}

class BathroomLayerTest : public testing::Test {
protected:
    BathroomLayerTest() {
        // Today's gift was collected and the level is known: no pop-up stands in the way.
        harness.fixClock(kNow);
        logic::LevelData::shared()->check();
        logic::LevelData::shared()->updateLevelHistoryData();
        store().setInteger("SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN", kNow);
        store().setBool("tutorialCompleted", true);
        // The soap, the shower head and the toilet are furniture from the catalogue.
        logic::shop::ShopItemManager::shared()->loadAllData();
        // Starts low enough for a potion's 50 points to show in full: 30 + 50 = 80.
        meter(IndicatorType::HEALTH).setValue(30);
    }
    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    int potionStock() {
        return Rotator::createWithConsumableType(Goods::CONSUMABLE_POTIONS)->consumableCount(kHealingPotion);
    }
    // Adds to the stock, so count becomes the new stock only if there was none before.
    void setPotionStock(int count) {
        Rotator::createWithConsumableType(Goods::CONSUMABLE_POTIONS)
            ->increaseConsumable(count, kHealingPotion);
    }

    // Each call makes a new bathroom in a new scene and moves the bathroom pointer to it, so
    // pointers taken from an earlier one should not be used further.
    BathroomLayer* open() {
        bathroom = BathroomLayer::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(bathroom);
        harness.director().runWithScene(scene);
        harness.step();
        return bathroom;
    }
    // The handle's lower end: the wish cloud may cover the head.
    engine::Vec2 showerPlace() {
        engine::Node* shower = bathroom->getChildByTag(BathroomLayer::TAG_SHOWER);
        return {shower->position().x, shower->boundingBox().minY() + 10};
    }
    std::string section() { return bathroom->getAnimationPlayer()->getActiveSection(); }

    // Carries the potion onto the pet in small steps, so that the pet notices it, and lets go there.
    void givePotionSlowly() {
        const engine::Vec2 from = bathroom->potionPager().homePosition();
        const engine::Vec2 to = bathroom->getCharacterNode()->position();
        harness.touchDown(from);
        harness.step();
        constexpr int kSteps = 80;
        for (int i = 1; i <= kSteps; ++i) {
            // The share runs from 1/80 to exactly 1, so the last move ends on the target. Without
            // the cast, integer division would give 0 until the last step and the potion would
            // jump.
            harness.touchMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            harness.step();
        }
        harness.touchUp(to);
        harness.step();
    }

    testing_support::SavedStateSandbox sandbox;
    testing_support::Harness harness;
    BathroomLayer* bathroom = nullptr;
};

TEST_F(BathroomLayerTest, ASprayOfExactlyThreeSecondsDoesNotWashAndTheNextFrameDoes) {
    store().setInteger("DIRTINESS_STATE", 2);
    open();
    AnimationPlayer::sIsCharacterSoapy = true;
    harness.touchDown(showerPlace());
    ASSERT_NE(bathroom->getChildByTag(BathroomLayer::TAG_WATER), nullptr) << "the water runs while held";
    // No step comes between the touch and this point, since its frame time would push the 3.0 s
    // below over the limit. Reaching the limit is not enough: 3.0 does not wash, 3.0 plus one
    // frame does.
    ASSERT_EQ(bathroom->showerTime(), 0);
    bathroom->update(3.0f);
    EXPECT_TRUE(AnimationPlayer::sIsCharacterSoapy);
    EXPECT_EQ(store().getInteger("DIRTINESS_STATE", -1), 2);
    bathroom->update(testing_support::Harness::kFrameTime);
    EXPECT_FALSE(AnimationPlayer::sIsCharacterSoapy);
    EXPECT_EQ(store().getInteger("DIRTINESS_STATE", -1), 0);
    EXPECT_EQ(section(), "BathWashAway") << "the clean-up sequence begins";
}

TEST_F(BathroomLayerTest, SprayingACleanPetLongerThanTheDryingTimeShakesItDryOnRelease) {
    store().setInteger("DIRTINESS_STATE", 2);
    struct Case {
        float seconds;
        bool shakes;
    };
    // A step before the timed update adds one frame to each spray. The drying time thus lies
    // between the two cases, and a new bathroom for each one keeps their times apart.
    for (Case c : {Case{0.5f, false}, Case{0.85f, true}}) {
        open();
        harness.touchDown(showerPlace());
        harness.step();
        bathroom->update(c.seconds);
        harness.touchUp(showerPlace());
        harness.step();
        EXPECT_EQ(bathroom->getChildByTag(BathroomLayer::TAG_WATER), nullptr) << "the water stops on release";
        EXPECT_EQ(section() == "BathSpin", c.shakes) << c.seconds << " s of spray, section " << section();
        EXPECT_FALSE(BathroomLayer::sCharacterWasShowered);
        EXPECT_EQ(store().getInteger("DIRTINESS_STATE", -1), 2) << "only a foamy pet is washed";
    }
}

TEST_F(BathroomLayerTest, APotionHeldOverThePetIsDrunkUnlessThePetIsFoamy) {
    setPotionStock(2);
    open();
    AnimationPlayer::sIsCharacterSoapy = true;
    givePotionSlowly();
    EXPECT_EQ(potionStock(), 2);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::HEALTH).getValue(), 30);

    AnimationPlayer::sIsCharacterSoapy = false;
    givePotionSlowly();
    EXPECT_EQ(potionStock(), 1);
    EXPECT_DOUBLE_EQ(meter(IndicatorType::HEALTH).getValue(), 80);
}

TEST_F(BathroomLayerTest, TheToiletActsOnlyWhenThePetWantsIt) {
    open();
    const engine::Vec2 toilet = bathroom->getChildByTag(4005)->position();
    const std::string before = section();
    harness.tap(toilet);
    harness.step();
    EXPECT_EQ(section(), before);

    IndicatorMonitor::shared()->setIsCharacterWantsRestroom(true);
    harness.tap(toilet);
    harness.step();
    EXPECT_EQ(section(), "ToiletStatisfied01");
    // Using the toilet clears the wish, so a single wish is served once.
    EXPECT_FALSE(IndicatorMonitor::shared()->isCharacterWantsRestroom());
}

TEST_F(BathroomLayerTest, EveryBathroomBeforeTheTutorialEndsGivesTwoHealingPotions) {
    store().setBool("tutorialCompleted", false);
    open();
    open();
    // Two openings give 2 + 2 = 4; the third, with the tutorial finished, adds nothing.
    EXPECT_EQ(potionStock(), 4);
    store().setBool("tutorialCompleted", true);
    open();
    EXPECT_EQ(potionStock(), 4);
}

}  // namespace

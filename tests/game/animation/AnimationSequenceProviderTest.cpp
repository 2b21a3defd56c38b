/*
 * Checks which animation sequence the provider answers for a given pet state, with the clock and
 * the random draws under the test's control. Tests set the meters and flags through PetState,
 * build a provider and compare its answers with literal section names or with the alternatives in
 * its static tables. The moment of construction matters: it starts the wait for idle variations
 * and seeds the draws. The swipe counter is shared by all providers, so tests compare it with a
 * value read beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/logic/animation/AnimationSequenceProvider.h"
#include "tests/game/animation/PetState.h"

namespace {

using logic::animation::AnimationSequence;
using logic::animation::AnimationSequenceProvider;
using logic::animation::AnimationTable;
using Provider = AnimationSequenceProvider;

// The whole sequence has to equal one table entry, section by section. A sequence with extra
// sections around an alternative therefore does not count as that alternative, which the tests use
// to tell wrapped indications from bare ones.
bool isAlternativeOf(const AnimationTable& table, const AnimationSequence& sequence) {
    return std::find(table.begin(), table.end(), sequence) != table.end();
}

// Googletest builds a new fixture for each test, so the clock is back at PetState::kStart every
// time. Providers are made inside the tests because the time of their construction counts.
class AnimationSequenceProviderTest : public testing::Test {
protected:
    PetState pet;
};

TEST_F(AnimationSequenceProviderTest, SleepingPetIsAfraidOfTheDarkOnlyWhenFullyRested) {
    pet.monitor()->setIsCharacterSleeping(true);
    // The toilet flag is set as well, so the expected bedroom names also show that sleep is
    // decided before the toilet.
    pet.monitor()->setIsCharacterWantsRestroom(true);
    // The limit is strictly above 99: 99.01 still gives the fear of the dark, while exactly 99.0
    // gives the sleep loop.
    const std::pair<double, const char*> cases[] = {{100, "BedroomAfraidOfDark"},
                                                    {99.01, "BedroomAfraidOfDark"},
                                                    {99.0, "BedroomSleepLoop"},
                                                    {5, "BedroomSleepLoop"}};
    for (const auto& [energy, expected] : cases) {
        pet.setMeters(100, 100, 100, energy);
        Provider provider;
        EXPECT_EQ(provider.getIdleAnimationSequence(), AnimationSequence{expected}) << energy;
    }
    pet.monitor()->setIsCharacterSleeping(false);
}

TEST_F(AnimationSequenceProviderTest, ToiletWinsOverSoapAndSoapOverIdle) {
    pet.setMeters(100, 100, 100, 100);
    Provider provider;
    // Both flags are set after the provider was built, so it has to read them at the time of the
    // call. Clearing only the toilet flag below then uncovers the soap answer.
    logic::animation::AnimationPlayer::sIsCharacterSoapy = true;
    pet.monitor()->setIsCharacterWantsRestroom(true);
    EXPECT_EQ(
        provider.getIdleAnimationSequence(),
        (AnimationSequence{"NeedToiletAttention", "NeedToilet", "NeedToilet", "NeedToilet", "NeedToilet"}));
    pet.monitor()->setIsCharacterWantsRestroom(false);
    EXPECT_EQ(provider.getIdleAnimationSequence(), AnimationSequence{"BathInFoam"});
}

TEST_F(AnimationSequenceProviderTest, VariationsComeOnlyMoreThanSixSecondsApart) {
    pet.setMeters(100, 100, 100, 100);
    Provider provider;
    // The wait counts from construction at kStart. Six seconds is not more than six, so the plain
    // loop stays; one more second makes seven and allows a variation.
    engine::Clock::advance(6);
    EXPECT_EQ(provider.getIdleAnimationSequence(), AnimationSequence{"IdleBreathLoop"});

    engine::Clock::advance(1);
    EXPECT_TRUE(
        isAlternativeOf(Provider::ANIMATION_SEQUENCES_IDLE_ADDITIONAL, provider.getIdleAnimationSequence()));
    // Showing a variation restarts the wait at kStart + 7. The next call comes zero seconds later
    // and so falls back to the breathing loop.
    EXPECT_EQ(provider.lastSpecialTime(), PetState::kStart + 7);
    EXPECT_EQ(provider.getIdleAnimationSequence(), AnimationSequence{"IdleBreathLoop"});
}

TEST_F(AnimationSequenceProviderTest, NeedyPetShowsItsLowMeterInFiftyOneDrawsOfAHundred) {
    pet.setMeters(40, 100, 100, 100);
    Provider provider;
    engine::Clock::advance(7);

    // Seeding has to follow the provider's construction, which seeds the same generator with the
    // time. Draws 0 to 50 are the fifty-one that show the low meter, so 50 is the last of them and
    // 51, tried below, the first that gives a variation.
    PetState::seedNextDraw(100, [](long draw) { return draw == 50; });
    AnimationSequence shown = provider.getIdleAnimationSequence();
    // A wrapped indication has an opening section, at least one section of the alternative and a
    // closing one. Stopping here on a shorter answer also keeps the iterator range below valid.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "FunLowLevelTransform");
    EXPECT_EQ(shown.back(), "FunLow_to_Normal");
    EXPECT_TRUE(isAlternativeOf(Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_FUN,
                                AnimationSequence(shown.begin() + 1, shown.end() - 1)));

    // Another seven seconds have to pass, since the indication just shown counts as the last
    // special animation.
    engine::Clock::advance(7);
    PetState::seedNextDraw(100, [](long draw) { return draw == 51; });
    EXPECT_TRUE(
        isAlternativeOf(Provider::ANIMATION_SEQUENCES_IDLE_ADDITIONAL, provider.getIdleAnimationSequence()));
}

TEST_F(AnimationSequenceProviderTest, IndicationOfALowMeterWrapsOnlyFunAndHealthInTheirLooks) {
    struct Case {
        double fun, satiety, health, energy;
        const char* first;
        const char* last;
    };
    // Satiety and energy begin and end with the same section, having no separate look to enter and
    // leave, while fun and health change into a low look and back.
    const Case cases[] = {
        {40, 100, 100, 100, "FunLowLevelTransform", "FunLow_to_Normal"},
        {100, 40, 100, 100, "HungerWaveHand", "HungerWaveHand"},
        {100, 100, 40, 100, "HealthLowTransformation", "HealthLow_to_Normal"},
        {100, 100, 100, 40, "SleepyYawn", "SleepyYawn"},
    };
    for (const Case& c : cases) {
        pet.setMeters(c.fun, c.satiety, c.health, c.energy);
        Provider provider;
        std::optional<AnimationSequence> shown = provider.getIdleIndicationAnimationSequence();
        ASSERT_TRUE(shown) << c.first;
        EXPECT_EQ(shown->front(), c.first);
        EXPECT_EQ(shown->back(), c.last);
    }
    // A meter at 51 no longer counts as low, so with all four there the optional is empty.
    pet.setMeters(51, 51, 51, 51);
    EXPECT_FALSE(Provider().getIdleIndicationAnimationSequence());
}

TEST_F(AnimationSequenceProviderTest, CriticalPetStaysInItsLowLookAndOnlyAsksToBePicked) {
    // The counter outlives each provider and may already have moved in other tests, so only the
    // difference means anything. A swipe answered with PickHim must not advance it.
    const int swipesBefore = Provider::leftToRightCount();
    pet.setMeters(100, 100, 10, 100);
    Provider provider;
    EXPECT_EQ(provider.getTapAnimationSequence(), AnimationSequence{"PickHim"});
    EXPECT_EQ(provider.getDragDownAnimationSequence(), AnimationSequence{"PickHim"});
    EXPECT_EQ(provider.getLeftToRightAnimationSequence(), AnimationSequence{"PickHim"});
    EXPECT_EQ(Provider::leftToRightCount(), swipesBefore);
    EXPECT_EQ(provider.getBasicIdleAnimationSequence(), AnimationSequence{"SickBreath"});
    // The alternative is drawn at random, so several draws are checked. Each must be a bare table
    // entry: a critical pet is already in its low look and needs no transformation around it.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(isAlternativeOf(Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH,
                                    *provider.getIdleIndicationAnimationSequence()));
    }
    engine::Clock::advance(7);
    EXPECT_TRUE(isAlternativeOf(Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH,
                                provider.getIdleAnimationSequence()));
}

TEST_F(AnimationSequenceProviderTest, CriticalMetersChooseTheIdleAndIndicationInTheirOrder) {
    struct Case {
        double fun, satiety, health, energy;
        const char* basicIdle;
        const AnimationTable* indication;
    };
    // Critical means below 13: energy 12.99 is, energy 13 is not. When several meters are critical
    // the indication goes to health, then satiety, then energy, then fun, so the third row shows
    // energy although fun is at 5. The idle is SickBreath for health and FunLowBreath for the
    // other rows with a critical meter.
    const Case cases[] = {
        {5, 5, 5, 5, "SickBreath", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH},
        {5, 5, 100, 5, "FunLowBreath", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY},
        {5, 100, 100, 12.99, "FunLowBreath", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY},
        {0, 100, 100, 13, "FunLowBreath", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_FUN},
        {13, 100, 100, 100, "IdleBreathLoop", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_FUN},
    };
    for (const Case& c : cases) {
        pet.setMeters(c.fun, c.satiety, c.health, c.energy);
        Provider provider;
        EXPECT_EQ(provider.getBasicIdleAnimationSequence(), AnimationSequence{c.basicIdle}) << c.basicIdle;
        std::optional<AnimationSequence> shown = provider.getIdleIndicationAnimationSequence();
        ASSERT_TRUE(shown);
        // Fun 13 is low, not critical: its indication returns to the normal look.
        const bool critical = std::string(c.basicIdle) != "IdleBreathLoop";
        EXPECT_EQ(isAlternativeOf(*c.indication, *shown), critical) << c.basicIdle;
    }
}

TEST_F(AnimationSequenceProviderTest, StaleCriticalStateKeepsTheLastLowLook) {
    pet.setMeters(100, 100, 10, 100);
    Provider provider;
    ASSERT_EQ(provider.getBasicIdleAnimationSequence(), AnimationSequence{"SickBreath"});
    // The meters recover but the monitor has not refreshed yet.
    pet.setMeters(100, 100, 10, 100);
    using common::indicator::IndicatorType;
    // Writing the meter directly leaves out the checkIndicators call that setMeters makes, so the
    // monitor still reports critical health while the meter reads 100.
    logic::indicator::IndicatorManager::shared()->getIndicatorForType(IndicatorType::HEALTH)->setValue(100);
    EXPECT_EQ(provider.getBasicIdleAnimationSequence(), AnimationSequence{"SickBreath"});
    // No meter is low any more, so there is nothing to indicate. The idle call below then repeats
    // the low look and leaves the special time at kStart.
    EXPECT_FALSE(provider.getIdleIndicationAnimationSequence());
    engine::Clock::advance(7);
    EXPECT_EQ(provider.getIdleAnimationSequence(), AnimationSequence{"SickBreath"});
    EXPECT_EQ(provider.lastSpecialTime(), PetState::kStart);
}

TEST_F(AnimationSequenceProviderTest, LeftToRightSwipesRunInACycleOfSix) {
    pet.setMeters(100, 100, 100, 100);
    Provider provider;
    const int start = Provider::leftToRightCount();
    // Thirteen swipes cover two full cycles and one more, whatever the counter starts at. The
    // expectation uses the count before the swipe: 6 and 12 roll away, 3 and 9 are the third-time
    // answer, and the rest are the first-time one.
    for (int i = 0; i < 13; ++i) {
        const int count = start + i;
        const char* expected = count % 6 == 0   ? "RollingAway"
                               : count % 3 == 0 ? "Left-to-Right_ThirdTime"
                                                : "Left-to-right_firstTime";
        EXPECT_EQ(provider.getLeftToRightAnimationSequence(), AnimationSequence{expected}) << count;
    }
    EXPECT_EQ(Provider::leftToRightCount(), start + 13);
}

TEST_F(AnimationSequenceProviderTest, FixedAnswersNameTheirSectionsExactly) {
    pet.setMeters(100, 100, 100, 100);
    Provider provider;
    // The answers are all fetched while this array is built, with no critical meter, so dragging
    // down gives its own sections instead of PickHim. Names are compared as exact strings,
    // spelling and case included.
    const std::pair<AnimationSequence, AnimationSequence> cases[] = {
        {provider.getDrinkAnimationSequence(), {"KitchenGetsADrink"}},
        {provider.getEatAnimationSequence(), {"KitchenGetsFood"}},
        {provider.getDontWantAnimationSequence(),
         {"KitchenDon'tWannaEat", "Don'tWanna01", "Don'tWanna02", "Don'tWanna03", "Don'tWanna_to_Idle"}},
        {provider.getToiletSatisfiedAnimationSequence(), {"ToiletStatisfied01"}},
        {provider.getPurrAnimationSequence(), {"PurPur00", "PurPur01", "PurPur02", "PurPur02_to_01"}},
        {provider.getWaitingForFoodStartAnimationSequence(),
         {"KitchenWaitngForFood", "KitchenWaitingForFoodBlink"}},
        {provider.getWaitingForFoodAnimationSequence(),
         {"KitchenWaitingForFoodBlink", "KitchenWaitingForFoodBlink"}},
        {provider.getDizzyAnimationSequence(), {"Dizzy"}},
        {provider.getSoapingAnimationSequence(), {"BathSoaping"}},
        {provider.getBathCleanAnimationSequence(), {"BathWashAway"}},
        {provider.getBathSpinAnimationSequence(), {"BathSpin"}},
        {provider.getSmileAnimationSequence(), {"Smile"}},
        {provider.getThumbsUpAnimationSequence(), {"ThumbsUp"}},
        {provider.getTurnLightsOnAnimationSequence(), {"BedroomTurnLightsON"}},
        {provider.getDragDownAnimationSequence(), {"DragDown", "LetGo"}},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected) << expected.front();
}

// The clock stands still between the two providers, so the second one seeds with the same time and
// repeats both draws in order. Without seeding at construction it would go on with the third draw.
TEST_F(AnimationSequenceProviderTest, SeedsTheDrawsWithTheTime) {
    pet.setMeters(100, 100, 100, 100);
    Provider first;
    const AnimationSequence a = first.getTapAnimationSequence(), b = first.getTapAnimationSequence();
    Provider second;
    EXPECT_EQ(second.getTapAnimationSequence(), a);
    EXPECT_EQ(second.getTapAnimationSequence(), b);
}

}  // namespace

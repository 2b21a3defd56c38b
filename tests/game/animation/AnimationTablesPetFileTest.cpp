/*
 * Compares the section names the animation code can answer with against the sections of the real
 * pet file. The first test walks the static tables and name lists; the second puts the pet in one
 * mood after another and asks the provider for its answers, which also reaches sequences assembled
 * in code. Both go through expectInFile, which needs a parsed pet file, so each test asserts that
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "game/animation/PuppetMainDef.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/animation/AnimationSequenceProvider.h"
#include "tests/game/animation/PetState.h"

namespace {

using logic::animation::AnimationPlayer;
using logic::animation::AnimationSequence;
using logic::animation::AnimationSequenceProvider;
using logic::animation::AnimationTable;
using Provider = AnimationSequenceProvider;

// The pet file of the package, as the rooms load it.
std::optional<Puppet::PuppetMainDef> petFile() {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened yields an empty string, which parse refuses, so the caller gets an empty
    // optional.
    std::ifstream in(std::string(TOBBLE_PACKAGE_DIR) + "/character/Character50%.pup", std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Puppet::PuppetMainDef::parse(bytes);
}

class AnimationTablesPetFile : public testing::Test {
protected:
    // A non-fatal expectation is used so that one run reports every missing name. The lookup is
    // exact, including case, and pet must hold a value before this is called.
    void expectInFile(const std::string& name, const std::string& where) {
        EXPECT_NE(pet->findSection(name), nullptr)
            << where << " names \"" << name << "\", which the pet file lacks";
    }
    void expectInFile(const AnimationSequence& sequence, const std::string& where) {
        for (const std::string& name : sequence) expectInFile(name, where);
    }

    std::optional<Puppet::PuppetMainDef> pet = petFile();
    PetState state;
};

TEST_F(AnimationTablesPetFile, EveryTableAndListNamesSectionsOfThePackagesPetFile) {
    ASSERT_TRUE(pet.has_value());
    // The tables are listed by hand, so a new table in the provider is checked only once it has a
    // row here. The text beside each pointer serves just the failure message.
    const std::pair<const char*, const AnimationTable*> tables[] = {
        {"SMILE", &Provider::ANIMATION_SEQUENCES_SMILE},
        {"THUMBS_UP", &Provider::ANIMATION_SEQUENCES_THUMBS_UP},
        {"TURN_LIGHTS_ON", &Provider::ANIMATION_SEQUENCES_TURN_LIGHTS_ON},
        {"RESTROOM", &Provider::ANIMATION_SEQUENCES_RESTROOM},
        {"SLEEPING", &Provider::ANIMATION_SEQUENCES_SLEEPING},
        {"DONT_WANT", &Provider::ANIMATION_SEQUENCES_DONT_WANT},
        {"TOILET_SATISFIED", &Provider::ANIMATION_SEQUENCES_TOILET_SATISFIED},
        {"DRAG_DOWN", &Provider::ANIMATION_SEQUENCES_DRAG_DOWN},
        {"PURR", &Provider::ANIMATION_SEQUENCES_PURR},
        {"DIZZY", &Provider::ANIMATION_SEQUENCES_DIZZY},
        {"LEFT_TO_RIGHT", &Provider::ANIMATION_SEQUENCES_LEFT_TO_RIGHT},
        {"SOAPING", &Provider::ANIMATION_SEQUENCES_SOAPING},
        {"BATH_CLEAN", &Provider::ANIMATION_SEQUENCES_BATH_CLEAN},
        {"BATH_SPIN", &Provider::ANIMATION_SEQUENCES_BATH_SPIN},
        {"DRINK", &Provider::ANIMATION_SEQUENCES_DRINK},
        {"EAT", &Provider::ANIMATION_SEQUENCES_EAT},
        {"WAITING_FOR_FOOD", &Provider::ANIMATION_SEQUENCES_WAITING_FOR_FOOD},
        {"TAP", &Provider::ANIMATION_SEQUENCES_TAP},
        {"IDLE_ADDITIONAL", &Provider::ANIMATION_SEQUENCES_IDLE_ADDITIONAL},
        {"IDLE_INDICATION_FUN", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_FUN},
        {"IDLE_INDICATION_SATIETY", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY},
        {"IDLE_INDICATION_HEALTH", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH},
        {"IDLE_INDICATION_ENERGY", &Provider::ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY},
    };
    for (const auto& [name, table] : tables) {
        // An empty table would pass the loop below without checking anything, so it is a failure
        // of its own.
        EXPECT_FALSE(table->empty()) << name;
        for (const AnimationSequence& sequence : *table) expectInFile(sequence, name);
    }
    for (const std::string& name : AnimationPlayer::SECTIONS_ENDING_INTERACTION)
        expectInFile(name, "the sections ending an interaction");
    for (const std::string& name : AnimationPlayer::PURR_SECTIONS) expectInFile(name, "the purr sections");
    for (const char* name : {Provider::DEFAULT_ANIMATION_NAME, Provider::IDLE_CRITICAL_HEALTH_NAME,
                             Provider::IDLE_CRITICAL_FUN_NAME})
        expectInFile(name, "a named idle");
}

// The answers that are built in the provider's code rather than drawn from a table, over the pet's
// moods: fine, each meter low, each meter critical, asleep, soapy and wanting the toilet.
TEST_F(AnimationTablesPetFile, EveryAnswerOfTheProviderInEveryMoodIsInThePetFile) {
    ASSERT_TRUE(pet.has_value());
    // The moods run in this order and build on each other, since flags and meters stay as the
    // previous mood left them. Moving or inserting one means checking what it inherits.
    const std::function<void()> moods[] = {
        [&] { state.setMeters(100, 100, 100, 100); },
        [&] { state.setMeters(40, 100, 100, 100); },
        [&] { state.setMeters(100, 40, 100, 100); },
        [&] { state.setMeters(100, 100, 40, 100); },
        [&] { state.setMeters(100, 100, 100, 40); },
        [&] { state.setMeters(5, 100, 100, 100); },
        [&] { state.setMeters(100, 5, 100, 100); },
        [&] { state.setMeters(100, 100, 5, 100); },
        [&] { state.setMeters(100, 100, 100, 5); },
        [&] {
            // The meters go back to 100 because the mood before left energy at 5. Full energy also
            // selects the fear of the dark rather than the sleep loop.
            state.setMeters(100, 100, 100, 100);
            state.monitor()->setIsCharacterSleeping(true);
        },
        [&] {
            // Sleep has to end first, or it could go on deciding the idle answer and hide the
            // soapy one. The meters are still at 100 from the mood before.
            state.monitor()->setIsCharacterSleeping(false);
            AnimationPlayer::sIsCharacterSoapy = true;
        },
        [&] {
            AnimationPlayer::sIsCharacterSoapy = false;
            state.monitor()->setIsCharacterWantsRestroom(true);
        },
    };
    // The number in a failure message is the position in the list above, from zero: mood 3 is
    // health at 40 and mood 7 is health at 5.
    int mood = 0;
    for (const auto& enter : moods) {
        enter();
        const std::string where = "mood " + std::to_string(mood++);
        // Answers are drawn at random, so each mood is tried twelve times. In the first mood that
        // also makes twelve swipes, two whole cycles of six, so each of the swipe answers comes
        // up.
        for (long seed = 1; seed <= 12; ++seed) {
            engine::random::srand48(seed);
            Provider provider;
            // From the second seed on, this puts the clock 100 seconds past the provider's
            // construction, well over the six seconds an idle variation waits for.
            engine::Clock::fix(PetState::kStart + 100 * seed);
            expectInFile(provider.getIdleAnimationSequence(), where + " idle");
            expectInFile(provider.getBasicIdleAnimationSequence(), where + " basic idle");
            // Moods without a low meter have no indication, so an empty optional is normal here.
            if (auto indication = provider.getIdleIndicationAnimationSequence())
                expectInFile(*indication, where + " indication");
            // Asking for the variation directly covers it even when the idle call above chose
            // something else.
            expectInFile(provider.getIdleAdditionalAnimationSequence(), where + " idle variation");
            // The braced list calls the provider in the written order and holds all the answers
            // before the first is checked, so they belong to the same mood and the same seed.
            for (const AnimationSequence& answer :
                 {provider.getTapAnimationSequence(), provider.getDragDownAnimationSequence(),
                  provider.getLeftToRightAnimationSequence(), provider.getDrinkAnimationSequence(),
                  provider.getEatAnimationSequence(), provider.getDontWantAnimationSequence(),
                  provider.getToiletSatisfiedAnimationSequence(), provider.getPurrAnimationSequence(),
                  provider.getWaitingForFoodStartAnimationSequence(),
                  provider.getWaitingForFoodAnimationSequence(), provider.getDizzyAnimationSequence(),
                  provider.getSoapingAnimationSequence(), provider.getBathCleanAnimationSequence(),
                  provider.getBathSpinAnimationSequence(), provider.getSmileAnimationSequence(),
                  provider.getThumbsUpAnimationSequence(), provider.getTurnLightsOnAnimationSequence()}) {
                expectInFile(answer, where);
            }
        }
    }
}

}  // namespace

/*
 * Checks which animation section the pet's player starts for each request, what follows it, and
 * when further requests are refused. Requests go to the player, which queues sections and plays
 * them on a puppet node; the end of a section comes back through OnAnimSectionEnd and moves the
 * queue on. Some tests let the node report that end by stepping the harness, others call it by
 * hand. Experience, sounds and the blocking flag are read as side effects. Random choices are made
 * repeatable by seeding right before the request.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/scene/Scene.h"
#include "game/animation/PuppetNode.h"
#include "game/logic/LevelData.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "tests/game/animation/PetState.h"
#include "tests/support/LogCapture.h"

namespace {

using logic::animation::AnimationPlayer;
using logic::animation::AnimationSequence;

const std::string kSections = std::string(TOBBLE_TEST_FIXTURES) + "/sections.pup";

// The tap alternatives in table order.
enum TapAlternative { kJumpToHands, kJumpAndHitLegs, kShowsTongue, kBoo, kSmile, kThumbsUp };

// Sets up a pet with full meters, a silent audio engine that records effects, and a player joined
// to a puppet node in a running scene. The node takes the player as its listener when created, and
// the player is given the node only after the scene has started.
class AnimationPlayerTest : public testing::Test {
protected:
    AnimationPlayerTest() {
        engine::AudioEngine::setShared(&audio);
        pet.setMeters(100, 100, 100, 100);
        scene = engine::Scene::create();
        node = Puppet::PuppetNode::create(kSections, 0, &player);
        scene->addChild(node);
        pet.harness.director().runWithScene(scene);
        pet.harness.step(0);
        player.setPuppetNode(node);
    }
    ~AnimationPlayerTest() override {
        // Sleep is the only pet flag cleared here; a test that sets the restroom wish clears it
        // itself.
        pet.monitor()->setIsCharacterSleeping(false);
        // Runs before the members are destroyed, so the shared pointer does not outlive the audio
        // engine it refers to.
        engine::AudioEngine::setShared(nullptr);
    }

    // Tests compare this total before and after a request instead of expecting a fixed value.
    static int exp() { return logic::LevelData::shared()->getExp(); }
    void tapAnswered(TapAlternative alternative) {
        // The seed must be set directly before the request, since another draw in between would
        // use up the chosen value. Six is the number of tap alternatives, and the enum's order has
        // to match the draw.
        PetState::seedNextDraw(6, [=](long draw) { return draw == alternative; });
        player.playTapAnimation();
    }
    void enterBedroom() {
        engine::Node* bedroom = engine::Node::create();
        // The player is told nothing directly: the child with tag 101 in the scene is what marks
        // the bedroom.
        scene->addChild(bedroom, 0, 101);
    }
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> paths;
        for (const auto& effect : audio.playedEffects()) paths.push_back(effect.path);
        return paths;
    }

    PetState pet;
    engine::SilentAudioEngine audio;
    AnimationPlayer player;
    engine::Scene* scene = nullptr;
    Puppet::PuppetNode* node = nullptr;
};

// Follows one tap through JumpToHands, UpsideDown and JumpToLegs. The block set by the first
// section holds until the last has ended, and the pet is then idle and takes taps again.
TEST_F(AnimationPlayerTest, TapsAreRefusedWhileThePetIsHeldUntilItLandsOnItsLegs) {
    tapAnswered(kJumpToHands);
    EXPECT_EQ(player.getActiveSection(), "JumpToHands");
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(node->handler().sectionName, "JumpToHands");

    // Refused because of the block: the active section does not change, although the draw was
    // seeded for a smile.
    tapAnswered(kSmile);
    EXPECT_EQ(player.getActiveSection(), "JumpToHands");
    // The node's own section ends drive the rest of the sequence.
    pet.harness.step(2);
    EXPECT_EQ(player.getActiveSection(), "UpsideDown");
    pet.harness.step(2);
    EXPECT_EQ(player.getActiveSection(), "JumpToLegs");
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    pet.harness.step(2);
    EXPECT_FALSE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(player.getActiveSection(), "IdleBreathLoop");

    tapAnswered(kShowsTongue);
    EXPECT_EQ(player.getActiveSection(), "ShowsTongue");
    EXPECT_FALSE(player.mustBlockInteractiveAnimation());
}

TEST_F(AnimationPlayerTest, DragDownOfACriticalPetAsksToBePickedUntilThatEnds) {
    // Only the third meter is lowered, and that is enough to change the answer to a drag from
    // DragDown to PickHim.
    pet.setMeters(100, 100, 10, 100);
    const int before = exp();
    player.playDragDownAnimation();
    EXPECT_EQ(player.getActiveSection(), "PickHim");
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(exp(), before + 1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound/YouCrazy.mp3"});
    // Ending the section by hand lifts the block. The meter is still at 10, so the pet falls back
    // to SickBreath and not to its usual idle breathing.
    player.OnAnimSectionEnd(0, "PickHim");
    EXPECT_FALSE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(player.getActiveSection(), "SickBreath");
}

// Runs every request in the table against the same player and checks its first section, the
// experience gained and whether it blocks. A new request is added as one more row.
TEST_F(AnimationPlayerTest, RequestsGiveTheirExperienceAndBlockAsTheirTableSays) {
    struct Case {
        const char* name;
        // Takes both member function pointers and lambdas, which lets the tap row seed its draw
        // before it makes the request.
        std::function<void(AnimationPlayer&)> request;
        const char* first;
        int experience;
        bool blocks;
    };
    const Case cases[] = {
        {"drag down", &AnimationPlayer::playDragDownAnimation, "DragDown", 1, true},
        {"purr", &AnimationPlayer::playPurrAnimation, "PurPur00", 0, true},
        {"dizzy", &AnimationPlayer::playDizzyAnimation, "Dizzy", 0, false},
        {"soaping", &AnimationPlayer::playSoapingAnimation, "BathSoaping", 0, true},
        {"bath spin", &AnimationPlayer::playBathSpinAnimation, "BathSpin", 1, true},
        {"bath clean", &AnimationPlayer::playBathCleanAnimation, "BathWashAway", 1, true},
        {"waiting start", &AnimationPlayer::playWaitingForFoodStartAnimation, "KitchenWaitngForFood", 0,
         true},
        {"waiting", &AnimationPlayer::playWaitingForFoodAnimation, "KitchenWaitingForFoodBlink", 0, true},
        {"eat", &AnimationPlayer::playEatAnimation, "KitchenGetsFood", 1, false},
        {"drink", &AnimationPlayer::playDrinkAnimation, "KitchenGetsADrink", 1, false},
        {"don't want", &AnimationPlayer::playDontWantAnimation, "KitchenDon'tWannaEat", 0, false},
        {"toilet", &AnimationPlayer::playToiletSatisfied, "ToiletStatisfied01", 2, false},
        {"smile", &AnimationPlayer::playSmileAnimation, "Smile", 0, false},
        {"thumbs up", &AnimationPlayer::playThumbsUpAnimation, "ThumbsUp", 0, false},
        {"lights on", &AnimationPlayer::playTurnLightsOnAnimation, "BedroomTurnLightsON", 0, false},
        {"tap", [this](AnimationPlayer&) { tapAnswered(kSmile); }, "Smile", 1, false},
    };
    // The toilet row is refused without this wish.
    pet.monitor()->setIsCharacterWantsRestroom(true);
    for (const Case& c : cases) {
        // Many rows leave the block set, which would make the player refuse the next row. The
        // section left by the previous row needs no clearing, because an accepted request replaces
        // it.
        player.setMustBlockInteractiveAnimation(false);
        const int before = exp();
        c.request(player);
        EXPECT_EQ(player.getActiveSection(), c.first) << c.name;
        EXPECT_EQ(exp() - before, c.experience) << c.name;
        EXPECT_EQ(player.mustBlockInteractiveAnimation(), c.blocks) << c.name;
    }
    pet.monitor()->setIsCharacterWantsRestroom(false);
}

TEST_F(AnimationPlayerTest, LeftToRightSwipesBlockAndEndTheirInteraction) {
    player.playLeftToRightAnimation();
    // The swipe's section is read from the player and not written here, so the test holds
    // whichever swipe is chosen.
    const std::string swipe = player.getActiveSection();
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    player.OnAnimSectionEnd(0, swipe);
    EXPECT_FALSE(player.mustBlockInteractiveAnimation());
}

// Sleep refuses only the first list of requests, while a block refuses both lists. The player is
// tested asleep without a block first, then awake with one.
TEST_F(AnimationPlayerTest, SleepOrABlockIgnoresRequestsThatTheyGuard) {
    using Request = void (AnimationPlayer::*)();
    const Request guardedBySleep[] = {
        &AnimationPlayer::playTapAnimation,           &AnimationPlayer::playDragDownAnimation,
        &AnimationPlayer::playLeftToRightAnimation,   &AnimationPlayer::playPurrAnimation,
        &AnimationPlayer::playDizzyAnimation,         &AnimationPlayer::playSoapingAnimation,
        &AnimationPlayer::playBathSpinAnimation,      &AnimationPlayer::playWaitingForFoodStartAnimation,
        &AnimationPlayer::playWaitingForFoodAnimation};
    const Request awakeOrAsleep[] = {
        &AnimationPlayer::playEatAnimation,      &AnimationPlayer::playDrinkAnimation,
        &AnimationPlayer::playDontWantAnimation, &AnimationPlayer::playSmileAnimation,
        &AnimationPlayer::playThumbsUpAnimation, &AnimationPlayer::playTurnLightsOnAnimation};
    const int swipes = logic::animation::AnimationSequenceProvider::leftToRightCount();
    pet.monitor()->setIsCharacterSleeping(true);
    const int before = exp();
    for (Request request : guardedBySleep) {
        (player.*request)();
        // Nothing has been queued on this new player yet, so an empty name means that the request
        // was dropped.
        EXPECT_EQ(player.getActiveSection(), "");
    }
    EXPECT_EQ(exp(), before);
    // A refused swipe must not use up a turn of the swipe counter either.
    EXPECT_EQ(logic::animation::AnimationSequenceProvider::leftToRightCount(), swipes);
    for (Request request : awakeOrAsleep) {
        // Ending a section with nothing queued makes the player choose one for a sleeping pet.
        // That gives each request a known section to replace, whatever the previous one left
        // behind.
        player.OnAnimSectionEnd(0, "");
        const std::string sleeping = player.getActiveSection();
        (player.*request)();
        EXPECT_NE(player.getActiveSection(), sleeping);
    }

    pet.monitor()->setIsCharacterSleeping(false);
    // With the wish set, the block is what refuses the toilet request below, and not a missing
    // wish.
    pet.monitor()->setIsCharacterWantsRestroom(true);
    player.setMustBlockInteractiveAnimation(true);
    // Gives the blocked player an active section to compare with. The block set just before stays
    // in force, as this section end does not lift it.
    player.OnAnimSectionEnd(0, "");
    const std::string blockedOn = player.getActiveSection();
    for (Request request : guardedBySleep) (player.*request)();
    for (Request request : awakeOrAsleep) (player.*request)();
    player.playToiletSatisfied();
    EXPECT_EQ(player.getActiveSection(), blockedOn);
    // Washing the pet clean is never refused.
    player.playBathCleanAnimation();
    EXPECT_EQ(player.getActiveSection(), "BathWashAway");
    pet.monitor()->setIsCharacterWantsRestroom(false);
}

TEST_F(AnimationPlayerTest, ToiletSatisfactionNeedsTheToiletWish) {
    const int before = exp();
    player.playToiletSatisfied();
    EXPECT_EQ(player.getActiveSection(), "");
    EXPECT_EQ(exp(), before);
}

// A second player without a node still queues, blocks and moves from DragDown to LetGo. The same
// requests on a player with a node would give experience, and the tongue would be heard.
TEST_F(AnimationPlayerTest, WithoutANodeTheQueueRunsButNothingIsGivenOrHeard) {
    AnimationPlayer alone;
    const int before = exp();
    PetState::seedNextDraw(6, [](long draw) { return draw == kShowsTongue; });
    alone.playTapAnimation();
    alone.playDragDownAnimation();
    EXPECT_EQ(alone.getActiveSection(), "DragDown");
    EXPECT_TRUE(alone.mustBlockInteractiveAnimation());
    alone.OnAnimSectionEnd(0, "DragDown");
    EXPECT_EQ(alone.getActiveSection(), "LetGo");
    EXPECT_EQ(exp(), before);
    EXPECT_TRUE(audio.playedEffects().empty());
}

TEST_F(AnimationPlayerTest, ASoapyPetGoesBackToItsFoam) {
    // The flag is static and so shared by all players; it has to be false again before the test
    // ends.
    AnimationPlayer::sIsCharacterSoapy = true;
    player.playIdleAnimation();
    EXPECT_EQ(player.getActiveSection(), "BathInFoam");
    // Foam follows foam for as long as the flag is set. Once it is cleared, the next section end
    // leads to normal idling.
    player.OnAnimSectionEnd(0, "BathInFoam");
    EXPECT_EQ(player.getActiveSection(), "BathInFoam");
    AnimationPlayer::sIsCharacterSoapy = false;
    player.OnAnimSectionEnd(0, "BathInFoam");
    EXPECT_EQ(player.getActiveSection(), "IdleBreathLoop");
}

TEST_F(AnimationPlayerTest, InTheBedroomThePetIsNeitherThrownNorLooksAround) {
    enterBedroom();
    // Forty seeds cover many draws in place of one chosen draw, since the claim is that certain
    // sections never come up. The block is cleared each time so that every tap really makes a
    // choice.
    for (long seed = 0; seed < 40; ++seed) {
        engine::random::srand48(seed);
        player.setMustBlockInteractiveAnimation(false);
        player.playTapAnimation();
        EXPECT_NE(player.getActiveSection(), "JumpToHands") << seed;
        EXPECT_NE(player.getActiveSection(), "JumpAndHitLegs") << seed;
    }
    for (long seed = 0; seed < 40; ++seed) {
        // The clock moves by the same 7 that precedes looking around in the test outside the
        // bedroom, so the time passed is not what keeps LookLeft away here.
        engine::Clock::advance(7);
        engine::random::srand48(seed);
        player.OnAnimSectionEnd(0, player.getActiveSection());
        EXPECT_NE(player.getActiveSection(), "LookLeft") << seed;
    }
}

TEST_F(AnimationPlayerTest, OutsideTheBedroomLookingAroundPlaysItsWholeSequence) {
    engine::Clock::advance(7);
    // Looking around is the first of five idle choices, so the seed is picked to draw 0.
    PetState::seedNextDraw(5, [](long draw) { return draw == 0; });
    player.playIdleAnimation();
    EXPECT_EQ(player.getActiveSection(), "LookLeft");
    // Each section end must lead to the next name in this list, and the last one returns the pet
    // to idle breathing.
    const char* rest[] = {"LookLeft_to_right", "LookRight_to_Idle", "LookUp",
                          "LookUpBlink",       "LookUp_to_Idle",    "IdleBreathLoop"};
    for (const char* next : rest) {
        player.OnAnimSectionEnd(0, player.getActiveSection());
        EXPECT_EQ(player.getActiveSection(), next);
    }
}

TEST_F(AnimationPlayerTest, SoundsFollowTheSectionsThatHaveThem) {
    tapAnswered(kShowsTongue);
    tapAnswered(kSmile);
    tapAnswered(kBoo);
    player.playTurnLightsOnAnimation();
    // Four requests give three sounds, because the smile between the tongue and the scare is
    // silent.
    const std::vector<std::string> expected{"sound/PokazivaetYazik.mp3", "sound/ZakrivaetGlazaPugaet.mp3",
                                            "sound/Razbudili.mp3"};
    EXPECT_EQ(soundsPlayed(), expected);
    EXPECT_FALSE(audio.playedEffects().back().loop);
}

TEST_F(AnimationPlayerTest, IdleRequestEndsPurringButNotOtherInteractions) {
    player.playPurrAnimation();
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    // Capture starts after the purr request, so the entry checked below comes from the idle
    // request.
    testing_support::LogCapture log;
    player.playIdleAnimation();
    EXPECT_FALSE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(player.getActiveSection(), "IdleBreathLoop");
    // The log names the section due next, not the active one: PurPur01 comes after PurPur00, just
    // as LetGo comes after DragDown.
    EXPECT_TRUE(log.contains("sectionName PurPur01"));

    player.playDragDownAnimation();
    // Here the idle request changes nothing: the drag keeps both its block and its section,
    // whereas purring gave up both.
    player.playIdleAnimation();
    EXPECT_TRUE(player.mustBlockInteractiveAnimation());
    EXPECT_EQ(player.getActiveSection(), "DragDown");
    EXPECT_TRUE(log.contains("sectionName LetGo"));
}

}  // namespace

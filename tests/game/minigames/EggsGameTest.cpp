/*
 * Plays the egg game from its stored progress to the prize: taps lower a count, each tenth of the
 * needed taps brings a crack, and the last one opens the egg and gives a coloured wearable.
 * Progress lives in static members of EggsGame and in a property list file, so tests write the
 * file before they open the screen and read it back to see what was saved. The fixture gives the
 * screen a kitchen to return to and sets meters and experience to known values. Handlers are
 * called directly in place of the buttons. Opening needs frame updates, which openEgg supplies
 * after the last tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/data/Array.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Touch.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/minigames/EggsGame.h"
#include "game/utility/Util.h"
#include "tests/game/minigames/MiniGameTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Devices.h"

namespace {

using common::indicator::IndicatorType;
using layer::LayerType;
using minigame_test::meterValue;

// An empty layer that takes the kitchen's place, so leaving the egg screen needs none of the real
// room.
class StandInKitchen : public engine::Layer {
public:
    static StandInKitchen* create() { return engine::createAutoreleased<StandInKitchen>(); }
};

class EggsGameTest : public minigame_test::MiniGameTest {
protected:
    // The kitchen is registered in the initialiser list because the body pushes it, and by then
    // its factory must be known.
    explicit EggsGameTest(engine::Size frame = {540, 960})
        : MiniGameTest(frame), kitchen(LayerType::KITCHEN, [] { return StandInKitchen::create(); }) {
        // The navigation controller, the meters and the level data are shared by all tests in the
        // process, so each of them is set here instead of being taken as found.
        logic::shop::ShopItemManager::shared()->loadAllData();
        auto* navigation = layer::LayerNavigationController::sharedController();
        while (navigation->stackSize() > 0) navigation->popLayer();
        navigation->pushLayer(LayerType::KITCHEN);
        for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES)
            logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->setValue(50);
        logic::LevelData::shared()->setExp(0);
    }
    ~EggsGameTest() override {
        // Some tests let go of the screen themselves, hence the check.
        if (game) game->removeFromParent();
        // The pointer is static and would outlive the screen, so the next test would start with
        // this one's progress.
        EggsGame::Dictoinary = nullptr;
    }

    std::string dataPath() const { return engine::FileUtils::shared().writablePath() + EggsGame::DATA_FILE; }
    void store(int egg, int count, int most) {
        // The three numbers are stored as strings, the same form in which the tests read them
        // back.
        storeValues(std::to_string(egg), std::to_string(count), std::to_string(most));
    }
    void storeValues(engine::Value egg, engine::Value count, engine::Value most) {
        engine::Retained<engine::Dictionary> progress = engine::Dictionary::create();
        progress->set(EggsGame::CurrentEggKey, egg);
        progress->set(EggsGame::CurrentCountKey, count);
        progress->set(EggsGame::CurrentMaxCountKey, most);
        // A failed ASSERT leaves only this helper, so the calling test carries on after the
        // failure is recorded.
        ASSERT_TRUE(engine::plist::writeToFile(engine::Value(progress.get()), dataPath()));
    }
    // An integer of the settings store's file as a kill would leave it.
    int storedSetting(const char* key) const {
        // Reads the file and not the store in memory, so a value that was set but never written
        // shows up as -1 or as its old number.
        engine::Retained<engine::Dictionary> settings =
            engine::plist::dictionaryFromFile(engine::SettingsStore::shared().filePath());
        const engine::Value* value = settings ? settings->find(key) : nullptr;
        return value ? value->asInt() : -1;
    }
    std::string stored(const char* key) const {
        engine::Retained<engine::Dictionary> progress = engine::plist::dictionaryFromFile(dataPath());
        // The word "none" stands for a file that is absent or cannot be read, so such a case
        // cannot be mistaken for a stored number.
        return progress ? progress->stringForKey(key) : "none";
    }
    void open() {
        // Progress is read from the file when the screen is made, so store() has to come before
        // open().
        game = EggsGame::create();
        ASSERT_TRUE(game);
        scene->addChild(game.get());
    }
    engine::Vec2 eggCentre() const { return game->egg()->whole()->position(); }
    // A finger down on the point and up again.
    void tap(engine::Vec2 point, int finger = 0) {
        engine::Touch touch(finger, point);
        game->touchesBegan({&touch});
        game->touchesEnded({&touch});
    }
    void taps(int n) {
        // The centre is asked for again before each tap, so the finger follows the egg if its
        // position changes.
        for (int i = 0; i < n; ++i) tap(eggCentre());
    }
    // Plays frames until the egg has opened.
    void openEgg() {
        // Locked is how the game shows that the egg has opened and the prize is out. Six hundred
        // frames allow twenty seconds for it.
        for (int frame = 0; frame < 600 && !game->locked(); ++frame) game->update(1.0f / 30);
        ASSERT_TRUE(game->locked());
    }

    layer::ScreenRegistration kitchen;
    engine::Retained<EggsGame> game;
};

// Walks a whole egg of 1000 taps. It has ten stages of 100: the first nine bring cracks 0 to 8 and
// the tenth opens it.
TEST_F(EggsGameTest, TheFirstVisitStoresAThousandTapsAndACrackComesEveryHundred) {
    open();
    EXPECT_EQ(stored(EggsGame::CurrentEggKey), "0");
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "1000");
    EXPECT_EQ(stored(EggsGame::CurrentMaxCountKey), "1000");
    EXPECT_FALSE(game->armed()) << "the start panel comes first";
    taps(2);
    EXPECT_EQ(EggsGame::CurrentCount, 1000) << "a touch beside the panel's buttons does not reach the egg";
    // Pressing play puts the start panel away and lets taps reach the egg. The null sender takes
    // the button's place.
    game->playHandler(nullptr);
    EXPECT_FLOAT_EQ(game->tapsPerStage(), 100);
    taps(99);
    EXPECT_EQ(game->egg()->crackIndex(), -1);
    taps(1);
    EXPECT_EQ(game->egg()->crackIndex(), 0);
    EXPECT_TRUE(game->egg()->crack(0)->isVisible());
    EXPECT_EQ(game->counterLabel->string(), "900");
    taps(800);
    // With 900 taps made, nine stages are done. Only the newest crack shows, so number 7 is hidden
    // again.
    EXPECT_EQ(game->egg()->crackIndex(), 8);
    EXPECT_FALSE(game->egg()->crack(7)->isVisible());
    taps(99);
    EXPECT_FALSE(game->egg()->opening());
    taps(1);
    EXPECT_TRUE(game->egg()->opening());
    EXPECT_FALSE(game->egg()->whole()->isVisible());
    EXPECT_TRUE(game->egg()->leftHalf()->isVisible());
    // An opening egg has no current crack, so the index goes back to -1 as on an untouched one.
    EXPECT_EQ(game->egg()->crackIndex(), -1);
}

TEST_F(EggsGameTest, AHalfBrokenEggComesBackWithItsCrackAndTheTapsOfItsStage) {
    store(1, 650, 1000);
    open();
    // 1000 less 650 means 350 taps were made: three full stages give crack index 2, and 50 taps
    // count towards the fourth.
    EXPECT_EQ(game->egg()->crackIndex(), 2);
    EXPECT_TRUE(game->egg()->crack(2)->isVisible());
    EXPECT_FLOAT_EQ(game->tapProgress(), 50);
    EXPECT_EQ(game->counterLabel->string(), "650");
    // The file is replaced before the old screen goes, so this also relies on removal not writing
    // the 650 back.
    store(7, 1000, 1000);
    game->removeFromParent();
    open();
    EXPECT_EQ(game->egg()->crackIndex(), -1) << "a design above 2 builds design 0, untouched";
}

TEST_F(EggsGameTest, AnUnreadableProgressFileIsKeptAsideAndTheFirstEggOffered) {
    // The text breaks off in the middle of a key. The stream is a temporary that closes at the end
    // of this statement, so the file is complete when the screen reads it.
    std::ofstream(dataPath()) << "<plist><dict><key>CurrentCount";
    open();
    EXPECT_EQ(EggsGame::CurrentMaxCount, 1000);
    // A fresh file takes the damaged one's place at once, while the old text survives under the
    // longer name.
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "1000");
    std::ifstream aside(dataPath() + ".unreadable");
    std::string text;
    std::getline(aside, text);
    EXPECT_EQ(text, "<plist><dict><key>CurrentCount");
}

// Only the first finger down is judged, and a new tap becomes possible once it has been lifted.
// That makes 999 after two fingers on the egg, and still 999 after a miss with a second finger on
// it.
TEST_F(EggsGameTest, ATouchCountsOnceHoweverManyFingersAndAMissUsesItUp) {
    open();
    game->playHandler(nullptr);
    engine::Touch held(0, eggCentre()), second(1, eggCentre());
    game->touchesBegan({&held});
    game->touchesBegan({&second});
    game->touchesEnded({&second});
    game->touchesEnded({&held});
    EXPECT_EQ(EggsGame::CurrentCount, 999);

    // The point (1, 1) is in the corner of the screen, outside the egg.
    engine::Touch miss(0, {1, 1}), onEgg(1, eggCentre());
    game->touchesBegan({&miss});
    game->touchesBegan({&onEgg});
    EXPECT_EQ(EggsGame::CurrentCount, 999);
    game->touchesEnded({&onEgg});
    game->touchesEnded({&miss});
    taps(1);
    EXPECT_EQ(EggsGame::CurrentCount, 998);
}

// Saving goes by stages and not by taps: after 99 taps the file still says 1000, and the hundredth
// brings it to 900. A game that is killed therefore loses less than one stage.
TEST_F(EggsGameTest, TheTapsAreKeptAtEveryCrack) {
    store(0, 1000, 1000);
    open();
    game->playHandler(nullptr);
    taps(99);
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "1000") << "no crack yet";
    taps(1);
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "900");
    taps(100);
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "800");
}

// A stored count that is no whole number would break the egg in a few taps or never.
TEST_F(EggsGameTest, MalformedProgressIsReportedAndTheFirstEggsValuesTaken) {
    struct Case {
        engine::Value egg, count, most;
        int expectedEgg, expectedCount, expectedMost;
    };
    // Each value is judged by itself. A bad count falls back to the number needed, so "12abc" of
    // 6000 gives 6000, and a bad number needed falls back to 1000. In the last case only the
    // design is wrong, so the 300 is kept.
    for (const Case& c : {Case{"0", "nan", "1000", 0, 1000, 1000}, Case{"1", "12abc", "6000", 1, 6000, 6000},
                          Case{"2", engine::Value(engine::Dictionary::create()), "1e9", 2, 1000, 1000},
                          Case{"-4", "300", "1000", 0, 300, 1000}}) {
        SCOPED_TRACE(c.count.asString() + " of " + c.most.asString());
        storeValues(c.egg, c.count, c.most);
        // The log is captured after the file is written, so the problems counted come from opening
        // the screen.
        testing_support::LogCapture log;
        open();
        EXPECT_EQ(EggsGame::CurrentEgg, c.expectedEgg);
        EXPECT_EQ(EggsGame::CurrentCount, c.expectedCount);
        EXPECT_EQ(EggsGame::CurrentMaxCount, c.expectedMost);
        EXPECT_GE(log.problemCount(), 1u);
        game->removeFromParent();
        // Cleared along with the screen, so the next case reads its own file instead of finding
        // this one's progress in memory.
        EggsGame::Dictoinary = nullptr;
    }
}

// Starts with one tap to go, so the rewards of two eggs can be checked without playing thousands
// of taps. The number needed grows by 5000 with each egg: 1000, 6000, 11000.
TEST_F(EggsGameTest, TheFirstEggPaysAHundredAndAPrizeTheSecondTwoHundred) {
    store(0, 1, 1000);
    open();
    game->playHandler(nullptr);
    taps(1);
    openEgg();
    EXPECT_EQ(logic::LevelData::shared()->getExp(), 100);
    EXPECT_EQ(storedSetting(savedstate::EXP.name), 100) << "kept with the next egg and the prize";
    EXPECT_EQ(EggsGame::CurrentMaxCount, 6000);
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "6000");
    EXPECT_EQ(stored(EggsGame::CurrentMaxCountKey), "6000");
    // The next design is drawn by chance, so only its range can be checked.
    const int design = std::stoi(stored(EggsGame::CurrentEggKey));
    EXPECT_TRUE(design >= 0 && design <= 2);
    // The label keeps the 0 of the finished egg while the count already belongs to the next one.
    EXPECT_EQ(game->counterLabel->string(), "0");
    EXPECT_TRUE(game->congratulationSign->isVisible());
    EXPECT_TRUE(game->okItem->isVisible());
    taps(5);
    EXPECT_EQ(EggsGame::CurrentCount, 6000) << "taps stay off while the prize shows";

    const EggPrize& prize = game->prize();
    ASSERT_TRUE(prize.found());
    EXPECT_TRUE(game->putOnItem->isVisible());
    using namespace logic::shop;
    // The item and both of its chosen colours have to be unlocked, since a prize with one of them
    // still locked could not be worn.
    EXPECT_FALSE(isFlagSet(prize.item(), KEY_IS_LOCKED));
    const engine::Dictionary* base =
        prize.item()->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)->dictionaryForKey(prize.baseColorKey());
    const engine::Dictionary* pattern =
        prize.item()->dictionaryForKey(KEY_PATTERN_COLOR_DICTIONARY)->dictionaryForKey(prize.patternColorKey());
    ASSERT_TRUE(base && pattern);
    EXPECT_FALSE(isFlagSet(base, KEY_IS_LOCKED));
    EXPECT_FALSE(isFlagSet(pattern, KEY_IS_LOCKED));
    ASSERT_TRUE(game->characterNode());
    // The first pattern's picture takes the base colour, so its tint shows that the creature
    // really wears the prize.
    const engine::Dictionary* first = prize.item()->arrayForKey(KEY_PATTERNS)->at(0).asDictionary();
    EXPECT_EQ(game->characterNode()->getColorForSprite(first->stringForKey(KEY_PUPPET_SPRITE_NAME)),
              prize.baseColor());

    game->OKHandler(nullptr);
    EXPECT_FALSE(game->characterNode());
    EXPECT_FALSE(game->congratulationSign->isVisible());
    EXPECT_TRUE(game->armed());
    // The new egg needs 6000 taps, and a tenth of that makes a stage.
    EXPECT_FLOAT_EQ(game->tapsPerStage(), 600);
    game->keyBackClicked();
    // The second egg with one tap to go.
    store(2, 1, 6000);
    open();
    EXPECT_EQ(game->egg()->crackIndex(), 8);
    game->playHandler(nullptr);
    taps(1);
    openEgg();
    // The 100 of the first egg and 200 for the second.
    EXPECT_EQ(logic::LevelData::shared()->getExp(), 300);
    EXPECT_EQ(stored(EggsGame::CurrentMaxCountKey), "11000");
}

// Wearables with several pictures per colour: a glove has a paw and two overlays for each of three
// poses, a boot a foot and two shafts, a hat its top and two ears. Every picture a colour names must
// show that colour.
TEST_F(EggsGameTest, APrizeTintsEveryPictureItsColoursName) {
    using namespace logic::shop;
    for (const char* wanted : {"WEARABLE_GLOVES", "WEARABLE_BOOTS", "WEARABLE_HAT"}) {
        SCOPED_TRACE(wanted);
        // Loading again brings back the catalogue as it was, so the locks set for one kind do not
        // carry over to the next.
        ShopItemManager::shared()->loadAllData();
        // Owning every colour of the other kinds and none of this one makes this kind the prize.
        for (const char* type : EggPrize::TYPES) {
            const bool locked = std::string(type) == wanted;
            for (const auto& item : *ShopItemManager::shared()->getWearableDictionaryForType(type)->dictionaryForKey(
                     KEY_ITEM_DICTIONARY)) {
                for (const char* colours : {KEY_BASE_COLOR_DICTIONARY, KEY_PATTERN_COLOR_DICTIONARY}) {
                    for (const auto& entry : *item.value.asDictionary()->dictionaryForKey(colours))
                        setFlag(entry.value.asDictionary(), KEY_IS_LOCKED, locked);
                }
            }
        }
        store(0, 1, 1000);
        open();
        game->playHandler(nullptr);
        taps(1);
        openEgg();
        const EggPrize& prize = game->prize();
        ASSERT_TRUE(prize.found());
        ASSERT_TRUE(game->characterNode());
        const std::pair<const char*, const std::string&> chosen[] = {
            {KEY_BASE_COLOR_DICTIONARY, prize.baseColorKey()}, {KEY_PATTERN_COLOR_DICTIONARY, prize.patternColorKey()}};
        std::size_t tinted = 0;
        for (const auto& [colours, key] : chosen) {
            const engine::Array* named =
                prize.item()->dictionaryForKey(colours)->dictionaryForKey(key)->arrayForKey(KEY_COLOR_ARRAY);
            // Adds up the pictures named by both colours, so the check after the loop can tell
            // that the data really had several to look at.
            tinted += named->size();
            for (const engine::Value& value : *named) {
                const engine::Dictionary* colour = value.asDictionary();
                const std::string sprite = colour->stringForKey(KEY_PUPPET_SPRITE_NAME);
                // Colours are stored as hexadecimal text, hence base 16.
                const unsigned rgb = std::stoul(colour->stringForKey(KEY_COLOR_HEXADECIMAL), nullptr, 16);
                const engine::Color4B shown = game->characterNode()->getColorForSprite(sprite);
                EXPECT_EQ(shown, utility::Util::getColor(rgb)) << colours << " " << sprite;
            }
        }
        EXPECT_GT(tinted, 2u) << "more pictures than the first two patterns";
        game->OKHandler(nullptr);
        game->keyBackClicked();
        game->removeFromParent();
        // The screen is dropped completely, so the next kind gets a new egg and a new draw.
        game = nullptr;
    }
}

TEST_F(EggsGameTest, PuttingThePrizeOnTakesTheOthersOfItsKindOffAndLeaves) {
    store(0, 1, 1000);
    open();
    game->playHandler(nullptr);
    taps(1);
    openEgg();
    const EggPrize& prize = game->prize();
    ASSERT_TRUE(prize.found());
    // The handler below leaves the screen, so the test keeps its own hold on the dictionaries it
    // inspects afterwards.
    engine::Retained<engine::Dictionary> item = prize.item();
    engine::Retained<engine::Dictionary> items = prize.items();
    game->shopHandler(nullptr);
    using namespace logic::shop;
    for (const auto& entry : *items) {
        // Dictionaries are compared by address, so exactly the prize's own entry may be enabled
        // and the others of its kind must be off.
        EXPECT_EQ(isFlagSet(entry.value.asDictionary(), KEY_IS_ENABLED), entry.value.asDictionary() == item.get())
            << entry.key;
    }
    EXPECT_TRUE(isFlagSet(item->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)->dictionaryForKey(prize.baseColorKey()),
                          KEY_IS_ENABLED));
    EXPECT_FALSE(EggsGame::Dictoinary) << "the screen was left";
}

// Follows the angle of the halves: out beyond 100, back below 68, and out again until 84 is passed
// a second time.
TEST_F(EggsGameTest, TheHalvesStopOnTheFrameTheyPassEightyFourDegreesTheSecondTime) {
    open();
    Egg& egg = *game->egg();
    // Ten calls stand for ten finished stages: nine cracks, and then the opening.
    for (int stage = 0; stage < 10; ++stage) egg.crash();
    ASSERT_TRUE(egg.opening());
    float widest = 0, narrowest = 1000, previous = 0;
    bool ended = false;
    for (int frame = 0; frame < 1000 && !ended; ++frame) {
        previous = egg.angle();
        ended = egg.update(0.5f);
        widest = std::max(widest, egg.angle());
        // The inward swing is measured only after 100 has been passed, otherwise the small angles
        // at the start would count as the narrowest.
        if (widest > 100) narrowest = std::min(narrowest, egg.angle());
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(egg.swings(), 3);
    EXPECT_GT(widest, 100);
    EXPECT_LT(narrowest, 68);
    EXPECT_GT(egg.angle(), 84);
    // The frame before was still at or below 84, so the halves stop on the very frame that crosses
    // it.
    EXPECT_LE(previous, 84);
    EXPECT_FALSE(egg.update(0.5f)) << "an opened egg stays";
}

class EggOnScreen : public EggsGameTest, public testing::WithParamInterface<engine::Size> {
protected:
    // Hands the size under test to the egg fixture, which otherwise uses 540 by 960.
    EggOnScreen() : EggsGameTest(GetParam()) {}
};

// The halves open in the egg's own measure: on a narrow screen they flew off its sides, on a wide
// one they stayed on each other. The prize stands between them, as big as in the rooms.
TEST_P(EggOnScreen, TheHalvesLieOpenInsideTheFrameOnEitherSideOfThePrize) {
    const engine::Size frame = GetParam();
    open();
    Egg& egg = *game->egg();
    for (int stage = 0; stage < 10; ++stage) egg.crash();
    // The frames run through the game and not through the egg alone, because the prize checked
    // below comes from the game.
    openEgg();
    const engine::Rect screen{0, 0, frame.width, frame.height};
    const engine::Rect left = egg.leftHalf()->boundingBox(), right = egg.rightHalf()->boundingBox();
    for (const engine::Rect& half : {left, right}) {
        EXPECT_GE(half.minX(), screen.minX());
        EXPECT_LE(half.maxX(), screen.maxX());
        EXPECT_GE(half.minY(), screen.minY());
        EXPECT_LE(half.maxY(), screen.maxY());
    }
    EXPECT_LE(left.maxX(), right.minX()) << "the halves lie apart";
    ASSERT_NE(game->characterNode(), nullptr);
    // The larger of the two ratios wins. A frame of 768 by 1024 would give about 1.42 for the
    // width and 1.07 for the height, so the scale would be 1.42.
    const float roomScale = std::max(frame.width / 540, frame.height / 960);
    EXPECT_FLOAT_EQ(game->characterNode()->scaleX(), roomScale);
    // The table keeps its shape and covers the screen.
    const engine::Node* table = game->background();
    EXPECT_FLOAT_EQ(table->scaleX(), table->scaleY());
    // A bounding box is upright, so containing two opposite corners of the screen means that it
    // covers the whole of it.
    EXPECT_TRUE(table->boundingBox().containsPoint({0, 0}));
    EXPECT_TRUE(table->boundingBox().containsPoint({frame.width, frame.height}));
}

INSTANTIATE_TEST_SUITE_P(Frames, EggOnScreen,
                         testing::ValuesIn(testing_support::SCREEN_FRAMES),
                         testing_support::frameTestName);

// Restart sets the count back to the number needed, here from 700 to 1000, and saves it at once.
// It also closes the panel, so taps work without pressing play.
TEST_F(EggsGameTest, RestartGivesUpTheTapsMadeButNotTheCountNeeded) {
    store(1, 700, 1000);
    open();
    game->restartHandler(nullptr);
    EXPECT_EQ(EggsGame::CurrentCount, 1000);
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "1000");
    EXPECT_EQ(stored(EggsGame::CurrentMaxCountKey), "1000");
    EXPECT_EQ(game->egg()->crackIndex(), -1);
    EXPECT_FALSE(game->lockPanel->isVisible());
    EXPECT_TRUE(game->armed());
}

TEST_F(EggsGameTest, FiftySecondsOnTheScreenGiveTenFunAndTakeATenthOfEnergyOnLeaving) {
    open();
    game->playHandler(nullptr);
    taps(3);
    // A single long frame stands for fifty seconds of play.
    game->update(50);
    game->keyBackClicked();
    // The fixture set the meters to 50, so fun rises by 10 and energy falls by 0.1.
    EXPECT_NEAR(meterValue(IndicatorType::FUN), 60, 1e-6);
    EXPECT_NEAR(meterValue(IndicatorType::ENERGY), 49.9, 1e-6);
    // Three taps bring no crack, so it is leaving that wrote this number.
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "997");
    EXPECT_FALSE(EggsGame::Dictoinary);
    EggsGame::saveResults();
    EXPECT_EQ(stored(EggsGame::CurrentCountKey), "997") << "nothing is written once the screen is left";
    EXPECT_EQ(engine::Director::shared().designResolutionSize().width, 540);
    // Only the kitchen was pushed, as the egg screen was added to the scene by hand, so leaving
    // takes that single entry off.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
}

}  // namespace

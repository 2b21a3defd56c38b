/*
 * Covers the start of the game and its way to the background and back. The first tests create
 * MainScene on prepared saved states and look at the room it picks; the next launch a whole
 * GameApplication and check resolution, volumes and language. The lifecycle tests launch first,
 * put scenes of their own on the director, then send the background and foreground calls in that
 * order. Saved state, audio engine, platform and several managers are shared objects, so settings
 * must be written before the scene or application that reads them is created.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/core/Platform.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "game/main/GameLibrary.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/main/MainScene.h"
#include "game/app/SavedState.h"
#include "game/location/InformationCloud.h"
#include "game/location/LivingRoomLayer.h"
#include "game/location/LocationLayer.h"
#include "game/logic/CharacterData.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/utility/Util.h"
#include "tests/game/navigation/FakeScreens.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using common::indicator::IndicatorType;
using layer::LayerType;
using navigation_test::FakeRoom;
using navigation_test::FakeScreen;

// Overrides just the language code, which is what the launch needs to choose its texts.
class RussianDevice : public engine::Platform {
public:
    std::string languageCode() const override { return "ru"; }
};

// Installs a silent audio engine whose volumes can be read back. The shared pointer refers to a
// member, so the destructor clears it before that member goes.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() {
        navigation_test::emptyNavigationStack();
        screens.addAll();
        engine::AudioEngine::setShared(&audio);
    }
    ~StartUpTest() override {
        engine::AudioEngine::setShared(nullptr);
        engine::setPlatform(nullptr);
    }

    // The scene's only screen.
    FakeScreen* shownScreen() {
        engine::Scene* scene = harness.director().runningScene();
        // Any other number of children gives null, so a test using this also proves that nothing
        // else was added to the scene.
        if (!scene || scene->childrenCount() != 1) return nullptr;
        return dynamic_cast<FakeScreen*>(scene->children().front());
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    // Starts with another policy than the launch is expected to set, so finding NoBorder later
    // shows that the launch changed it.
    testing_support::Harness harness{{540, 960}, engine::ResolutionPolicy::ShowAll};
    navigation_test::FakeScreens screens;
    engine::SilentAudioEngine audio;
};

TEST_F(StartUpTest, TheFirstRoomFollowsTheTutorialOrTheLastRoomEntered) {
    struct Case {
        bool tutorialCompleted;
        std::optional<int> lastLocation;
        std::optional<int> tutorialStage;
        LayerType room;
    };
    // With the tutorial completed, the last location decides: 2, 3 and 4 give bedroom, bathroom
    // and kitchen, and anything else the living room. Before that only the stage counts: location
    // 4 with stage 0 still opens the living room, and location 4 with stage 2 opens the kitchen
    // only once the tutorial is completed.
    const Case cases[] = {
        {false, {}, {}, LayerType::LIVING_ROOM},  // the very first start
        {true, {}, {}, LayerType::LIVING_ROOM},  {true, 1, {}, LayerType::LIVING_ROOM},
        {true, 2, {}, LayerType::BEDROOM},       {true, 3, {}, LayerType::BATHROOM},
        {true, 4, 2, LayerType::KITCHEN},        {true, 0, {}, LayerType::LIVING_ROOM},
        {true, 5, {}, LayerType::LIVING_ROOM},   {true, -1, {}, LayerType::LIVING_ROOM},
        {false, 4, 0, LayerType::LIVING_ROOM},   {false, {}, 1, LayerType::LIVING_ROOM},
        {false, {}, 2, LayerType::BATHROOM},     {false, {}, 3, LayerType::KITCHEN},
        {false, {}, 4, LayerType::KITCHEN},      {false, {}, 5, LayerType::BEDROOM},
        {false, 4, 6, LayerType::BEDROOM},       {false, {}, 7, LayerType::LIVING_ROOM},
        {false, 3, 8, LayerType::LIVING_ROOM},   {false, {}, 9, LayerType::LIVING_ROOM},
    };
    engine::SettingsStore& store = engine::SettingsStore::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "completed " << c.tutorialCompleted << ", last location "
                     << c.lastLocation.value_or(-99) << ", stage " << c.tutorialStage.value_or(-99));
        store.reload();
        for (const char* key : {savedstate::TUTORIAL_COMPLETED.name, savedstate::LAST_LOCATION.name,
                                savedstate::TUTORIAL_STAGE.name}) {
            // An empty optional must mean a missing key, not a stored default, so what the
            // previous case wrote is removed first.
            store.removeKey(key);
        }
        if (c.tutorialCompleted) savedstate::set(savedstate::TUTORIAL_COMPLETED, true);
        if (c.lastLocation) savedstate::set(savedstate::LAST_LOCATION, *c.lastLocation);
        if (c.tutorialStage) savedstate::set(savedstate::TUTORIAL_STAGE, *c.tutorialStage);

        engine::Retained<MainScene> scene = MainScene::create();
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->childrenCount(), 1u);
        // The rooms are fakes of a more special kind than other screens, so the cast also checks
        // that a room was built.
        auto* room = dynamic_cast<FakeRoom*>(scene->children().front());
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->type, c.room);
    }
}

TEST_F(StartUpTest, ARoomNotBuiltYetLeavesTheShopBackground) {
    screens.remove(LayerType::LIVING_ROOM);
    testing_support::LogCapture log;
    engine::Retained<MainScene> scene = MainScene::create();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(log.contains("screen 3 (living room) is not built yet"));
    // The background takes the place of the missing room, so the scene is not left empty.
    ASSERT_EQ(scene->childrenCount(), 1u);
    auto* background = dynamic_cast<engine::Sprite*>(scene->children().front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->contentSize(), engine::Size(540, 960));
    // Half of 540 by 960, so a centred picture of that size covers the design exactly.
    EXPECT_EQ(background->position(), engine::Vec2(270, 480));
}

TEST_F(StartUpTest, LaunchSetsUpTheEngineAndOpensTheFirstRoom) {
    tobble::GameApplication application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    harness.step();
    engine::Director& director = harness.director();
    EXPECT_EQ(director.designResolutionSize(), engine::Size(540, 960));
    EXPECT_EQ(director.resolutionPolicy(), engine::ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 1.0f);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 30);
    EXPECT_NE(dynamic_cast<MainScene*>(director.runningScene()), nullptr);
    ASSERT_NE(shownScreen(), nullptr);
    EXPECT_EQ(shownScreen()->type, LayerType::LIVING_ROOM);
    // The first room is opened without a stack entry, since there is no earlier screen to go back
    // to.
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->stackSize(), 0);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.75f);
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.75f);
}

TEST_F(StartUpTest, LaunchAppliesTheSoundSwitches) {
    struct Case {
        bool soundsOn, musicOn;
        float effects, music;
    };
    // Each switch silences its own channel and leaves the other at 0.75. The case with both on is
    // covered by the launch test above.
    for (const Case& c :
         {Case{false, true, 0.0f, 0.75f}, Case{true, false, 0.75f, 0.0f}, Case{false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "sounds " << c.soundsOn << ", music " << c.musicOn);
        // Written before the launch, as the volumes are checked straight after it without a step.
        savedstate::set(savedstate::SOUNDS_ON, c.soundsOn);
        savedstate::set(savedstate::MUSIC_ON, c.musicOn);
        tobble::GameApplication application;
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.effects);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), c.music);
    }
}

TEST_F(StartUpTest, LaunchReadsTheTextsOfTheDeviceLanguage) {
    // The expected text is read from the package's own file, so the test holds no translation that
    // could go out of date.
    engine::Retained<engine::Dictionary> russian =
        engine::plist::dictionaryFromFile(utility::fullPathForFilename("localization/ru_RU.plist"));
    ASSERT_TRUE(russian);
    const engine::Value* menu = russian->find("Menu_1");
    ASSERT_NE(menu, nullptr);
    RussianDevice device;
    // Must be in place before the launch, which is when the language is asked for.
    engine::setPlatform(&device);
    tobble::GameApplication application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    EXPECT_EQ(localization::LocalizationManager::shared()->getLocalizedString("Menu_1"), menu->asString());
}

// The background and the foreground, with the game launched on an empty store.
class LifecycleTest : public StartUpTest {
protected:
    LifecycleTest() {
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and so
        // cannot be used in a constructor.
        EXPECT_TRUE(application.applicationDidFinishLaunching());
        harness.step();
    }

    void showScene(std::initializer_list<engine::Node*> screens) {
        engine::Scene* scene = engine::Scene::create();
        for (engine::Node* screen : screens) {
            // A screen may still sit in the scene of an earlier call, and a node can have one
            // parent only. A caller that uses a screen again must hold it in a Retained, or
            // detaching could destroy it.
            screen->removeFromParent();
            scene->addChild(screen);
        }
        harness.director().replaceScene(scene);
        harness.step();
    }

    tobble::GameApplication application;
};

TEST_F(LifecycleTest, GoingToTheBackgroundSavesCoinsLevelsNameAndMetersWhateverIsOpen) {
    // A shop screen is open, not a room, so the saving cannot depend on a room being there to do
    // it.
    showScene({FakeScreen::create(LayerType::SHOP_WEARABLE)});
    logic::Coins::shared()->set(1234);
    logic::LevelData::shared()->setExp(60);
    logic::indicator::IndicatorManager* meters = logic::indicator::IndicatorManager::shared();
    // Indexed by the indicator type's number. The values differ from each other, so two meters
    // swapped in saving would show.
    const double values[] = {12.5, 34, 56.25, 78};
    engine::SettingsStore& store = engine::SettingsStore::shared();
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        meters->getIndicatorForType(type)->setValue(values[static_cast<int>(type)]);
        // Removed after the value is set, and flushed below, so a key found later can only have
        // been written by going to the background.
        store.removeKey(logic::indicator::IndicatorManager::keyForType(type));
    }
    store.flush();

    application.applicationDidEnterBackground();
    EXPECT_FALSE(harness.director().isAnimating());
    EXPECT_TRUE(audio.backgroundMusic().empty() || audio.isBackgroundMusicPaused());

    // What a new run reads back from the file.
    sandbox.restart();
    // New objects are made here instead of using the shared ones, so the values come from the
    // store and not from memory.
    EXPECT_EQ(logic::Coins().getCoinAmount(), 1234);
    EXPECT_EQ(savedstate::get(savedstate::EXP), 60);
    // Only the experience was set. Its 60 points are past the 50 that level 3 starts from, so the
    // level saved with it must be 3.
    EXPECT_EQ(savedstate::get(savedstate::LEVEL), 3);
    EXPECT_EQ(logic::CharacterData().getName(), "Tobble");
    EXPECT_TRUE(store.hasKey(savedstate::CHARACTER_NAME.name));
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        // The default of -1 is none of the expected values, so a missing key fails the check.
        EXPECT_DOUBLE_EQ(store.getDouble(logic::indicator::IndicatorManager::keyForType(type), -1),
                         values[static_cast<int>(type)]);
    }

    // Coming back must keep the values in memory as well as restart the animation.
    application.applicationWillEnterForeground();
    EXPECT_TRUE(harness.director().isAnimating());
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 1234);
    EXPECT_EQ(logic::LevelData::shared()->getLevel(), 3);
}

TEST_F(LifecycleTest, GoingToTheBackgroundPausesTheMiniGameAndResetsTheRoomsFlags) {
    int miniGameSaves = 0;
    // The saver refers to a local counter, so it is replaced by an empty one before the test ends.
    LivingRoomLayer::setMiniGameStateSaver([&] { ++miniGameSaves; });
    // Both flags are static. They start as false here so that finding them true shows that going
    // to the background set them.
    location::InformationCloud::mustSetupVisibility = false;
    LocationLayer::mustHideCharacter = false;
    application.applicationDidEnterBackground();
    LivingRoomLayer::setMiniGameStateSaver({});
    EXPECT_EQ(miniGameSaves, 1);
    EXPECT_TRUE(location::InformationCloud::mustSetupVisibility);
    EXPECT_TRUE(LocationLayer::mustHideCharacter);
}

TEST_F(LifecycleTest, ComingBackRunsTheEntryOfTheOpenRoomOnly) {
    engine::Retained<FakeRoom> livingRoom = FakeRoom::create(LayerType::LIVING_ROOM);
    engine::Retained<FakeRoom> kitchen = FakeRoom::create(LayerType::KITCHEN);
    // The living room is looked for first, also deeper in the scene.
    engine::Layer* holder = engine::Layer::create();
    holder->addChild(livingRoom);
    // The kitchen is the scene's direct and first child, yet the living room one level down must
    // win: one entry for it and none for the kitchen.
    showScene({kitchen.get(), holder});
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_EQ(livingRoom->entries, 1);
    EXPECT_EQ(kitchen->entries, 0);

    // The living room is no longer in the running scene, so the search goes on to the kitchen. The
    // counters are not reset between the parts of this test.
    showScene({kitchen.get()});
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_EQ(kitchen->entries, 1);

    // A shop screen carries no room tag; a node with a room's tag that is no room is left alone.
    engine::Layer* notARoom = engine::Layer::create();
    // The tag alone would match a bedroom, so the type has to be checked too before the node is
    // treated as a room.
    notARoom->setTag(layer::BEDROOM_TAG);
    showScene({FakeScreen::create(LayerType::SHOP_MAIN), notARoom});
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    // Both counts are unchanged from the earlier parts: rooms outside the running scene are not
    // entered.
    EXPECT_EQ(kitchen->entries, 1);
    EXPECT_EQ(livingRoom->entries, 1);
}

}  // namespace

/*
 * Plays the menu, settings and low energy screens through taps and the back key, then looks at
 * which screen is on top, the navigation stack, the store on disk and the sound device. Screens
 * are found by their type, and controls by tag or, for the big picture buttons, by size.
 * Transitions need time, so a test lets the harness settle or step before it looks again, and
 * fetches the new screen rather than keep a pointer to the old one. The four meters are shared
 * between screens, so a screen made outside the director has to give them back by hand.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/location/BathroomLayer.h"
#include "game/location/LowEnergyLayer.h"
#include "game/location/MenuLayer.h"
#include "game/location/Rotator.h"
#include "game/location/SettingsLayer.h"
#include "game/logic/Goods.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/location/RoomTestSupport.h"

namespace room_test {
namespace {

using layer::LayerNavigationController;
using utility::UI;

LayerNavigationController& navigation() { return *LayerNavigationController::sharedController(); }

// Holds the screens that Back leads to, not the one showing: settings opened from the menu over
// the kitchen give KITCHEN, MENU. In a room reached by closing everything it is empty.
std::vector<LayerType> stack() { return navigation().stack(); }

// Where a node's middle is on the screen.
engine::Vec2 middleOf(const engine::Node* node) {
    // A bounding box is in the parent's coordinates, so the parent converts it. The node must
    // therefore have a parent.
    const engine::Rect box = node->boundingBox();
    return node->parent()->convertToWorldSpace({box.midX(), box.midY()});
}

// Every label's text under `root`, depth first.
void collectTexts(engine::Node* root, std::vector<std::string>& texts) {
    for (engine::Node* child : root->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->string());
        collectTexts(child, texts);
    }
}

// The picture button under `root` of the size of `picture`: the screens' big buttons differ in size.
engine::Node* buttonOf(engine::Node* root, const char* picture) {
    // Accepts null, so the result of screenOnTop can be passed straight in; tapOn then reports the
    // missing button.
    if (!root) return nullptr;
    // Made only to measure the picture and never added to a scene. Retained keeps it alive through
    // the search and releases it at the end.
    engine::Retained<engine::Sprite> sample = engine::Sprite::create(utility::fullPathForFilename(picture));
    if (!sample) return nullptr;
    for (engine::Node* child : root->children()) {
        // Sizes must match exactly, and the first match in depth first order wins. Two buttons of
        // equal size on one screen could not be told apart this way.
        if (dynamic_cast<engine::MenuItemSprite*>(child) && child->contentSize() == sample->contentSize()) return child;
        if (engine::Node* found = buttonOf(child, picture)) return found;
    }
    return nullptr;
}

// Looks only at the scene's direct children. Null means that there is no scene or that no screen
// of this type is in it, so the tests also use it to learn whether a transition took place.
template <typename Screen>
Screen* screenOnTop() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<Screen*>(child)) return found;
    }
    return nullptr;
}

// The game from its launch with a silent sound device whose volumes the tests read.
class MenuScreensTest : public RoomTest {
protected:
    // In place before the test body calls launch(), so the game's volume changes reach this
    // device.
    MenuScreensTest() { engine::AudioEngine::setShared(&audio); }
    ~MenuScreensTest() override {
        // The meters are shared sprites: the last screen gives them back.
        if (engine::Director::shared().runningScene()) engine::Director::shared().reset();
        // The device is a member and is destroyed after this body, so the shared pointer must let
        // go of it first.
        engine::AudioEngine::setShared(nullptr);
    }

    // The ASSERT leaves only this helper: with a null node the test is marked as failed but
    // carries on without the tap.
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        harness.tap(middleOf(node));
    }
    // A control of the screen on top, found by its tag.
    engine::Node* control(int tag) const {
        return utility::Util::getChildByTag(tag, engine::Director::shared().runningScene());
    }

    engine::SilentAudioEngine audio;
};

TEST_F(MenuScreensTest, AFreshStoreShowsNotificationsAndMusicOnAndSoundsAsTheEffectsVolumeStands) {
    launch();
    // Silence and a part volume: the sound picture has to follow the device, so any volume above 0
    // shows the on button.
    for (float volume : {0.0f, 0.75f}) {
        SCOPED_TRACE(volume);
        audio.setEffectsVolume(volume);
        // Created directly and never shown by the director, so only its buttons' first state is
        // looked at.
        engine::Retained<SettingsLayer> settings = SettingsLayer::create();
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->notificationOnButton->isVisible());
        EXPECT_FALSE(settings->notificationOffButton->isVisible());
        EXPECT_TRUE(settings->musicOnButton->isVisible());
        EXPECT_FALSE(settings->musicOffButton->isVisible());
        EXPECT_EQ(settings->soundOnButton->isVisible(), volume > 0);
        EXPECT_EQ(settings->soundOffButton->isVisible(), volume == 0);
        // Hands the shared meters back by their four consecutive tags, so that the next round's
        // screen can take them.
        for (int tag = UI::FIRST_INDICATOR_TAG; tag < UI::FIRST_INDICATOR_TAG + 4; ++tag)
            settings->removeChildByTag(tag);
    }
}

// One row per setting runs the same round: tap to off, restart, check, then tap to on, restart,
// check. Each restart makes storedOn read what was flushed to disk, not what is merely in memory.
TEST_F(MenuScreensTest, EachToggleSwitchesAtOnceStoresFlushedAndShowsTheOtherPicture) {
    launch();
    struct Row {
        const char* name;
        std::function<engine::MenuItemSprite*(SettingsLayer&)> on, off;
        // What the store on disk and the sound device say while the setting is on or off.
        std::function<bool()> storedOn;
        // Empty for notifications, which have no volume; the checks below test it before calling.
        std::function<float()> volume;
    };
    const Row rows[] = {
        {"notifications", [](SettingsLayer& s) { return s.notificationOnButton; },
         [](SettingsLayer& s) { return s.notificationOffButton; },
         [] { return savedstate::get(savedstate::NOTIFICATION_STATE) == 1; }, nullptr},
        {"sounds", [](SettingsLayer& s) { return s.soundOnButton; }, [](SettingsLayer& s) { return s.soundOffButton; },
         [] { return savedstate::get(savedstate::SOUNDS_ON); }, [this] { return audio.effectsVolume(); }},
        {"music", [](SettingsLayer& s) { return s.musicOnButton; }, [](SettingsLayer& s) { return s.musicOffButton; },
         [] { return savedstate::get(savedstate::MUSIC_ON); }, [this] { return audio.backgroundMusicVolume(); }},
    };
    // Puts a room beneath the settings, as if the player had come from there.
    navigation().pushLayer(LayerType::LIVING_ROOM);
    LayerNavigationController::doTransitionToLayer(room(), LayerType::SETTINGS, false);
    harness.step(2);
    SettingsLayer* settings = screenOnTop<SettingsLayer>();
    ASSERT_NE(settings, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tapOn(row.on(*settings));
        EXPECT_FALSE(row.on(*settings)->isVisible());
        EXPECT_TRUE(row.off(*settings)->isVisible());
        // Without a flush at the tap the change would be lost here, and storedOn would still say
        // on.
        sandbox.restart();
        EXPECT_FALSE(row.storedOn()) << "stored and flushed";
        if (row.volume) {
            EXPECT_FLOAT_EQ(row.volume(), 0);
        }

        tapOn(row.off(*settings));
        EXPECT_TRUE(row.on(*settings)->isVisible());
        EXPECT_FALSE(row.off(*settings)->isVisible());
        sandbox.restart();
        EXPECT_TRUE(row.storedOn());
        if (row.volume) {
            // Switching on sets this fixed volume rather than bringing back the one from before
            // the tap.
            EXPECT_FLOAT_EQ(row.volume(), tobble::GameApplication::SWITCHED_ON_VOLUME) << "as the launch sets it";
        }
    }
    // Compares pointers, so it has to be the same screen object and not a rebuilt one. The rows
    // above rely on that as they go on using it.
    EXPECT_EQ(screenOnTop<SettingsLayer>(), settings) << "toggling stays on the screen";
}

TEST_F(MenuScreensTest, TheMenuShowsTheLevelTheBalanceAndTheMetersCutToWholeNumbers) {
    setUpFinishedTutorial();
    logic::Coins::shared()->set(4321);
    // Values for which cutting and rounding differ: 59.9 must show 59, not 60, and 13.999 must
    // show 13, not 14. The 0.5 becomes 0, and 100 stays whole.
    meter(IndicatorType::FUN).setValue(59.9);
    meter(IndicatorType::SATIETY).setValue(0.5);
    meter(IndicatorType::HEALTH).setValue(100);
    meter(IndicatorType::ENERGY).setValue(13.999);
    launch();
    engine::Retained<MenuLayer> menu = MenuLayer::create();
    ASSERT_TRUE(menu);
    std::vector<std::string> texts;
    collectTexts(menu.get(), texts);
    // Each text must match a whole label, so "Fun: 59" is not satisfied by a label reading "Fun:
    // 59.9".
    for (const char* expected : {"Menu", "Level: 1", "Coins: 4321", "Fun: 59", "Food: 0", "Health: 100",
                                 "Energy: 13", "Settings"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    for (int tag = UI::FIRST_INDICATOR_TAG; tag < UI::FIRST_INDICATOR_TAG + 4; ++tag) menu->removeChildByTag(tag);
}

// Follows the stack on the way in and out: KITCHEN with the menu open, KITCHEN and MENU with the
// settings open, KITCHEN again after Back, and empty once the menu is closed.
TEST_F(MenuScreensTest, TheLevelBarOpensTheMenuWhichLeadsToTheSettingsAndBackAndClosesToTheRoom) {
    setUpFinishedTutorial(LayerType::KITCHEN);
    launch();
    harness.tap(shown(LocationLayer::TAG_LEVEL_BAR)->position());
    settle();
    ASSERT_NE(screenOnTop<MenuLayer>(), nullptr);
    EXPECT_EQ(stack(), std::vector<LayerType>{LayerType::KITCHEN});

    tapOn(buttonOf(screenOnTop<MenuLayer>(), MenuLayer::SETTINGS_PICTURE));
    settle();
    ASSERT_NE(screenOnTop<SettingsLayer>(), nullptr);
    EXPECT_EQ(stack(), (std::vector<LayerType>{LayerType::KITCHEN, LayerType::MENU}));

    harness.backKey();
    settle();
    ASSERT_NE(screenOnTop<MenuLayer>(), nullptr);
    EXPECT_EQ(stack(), std::vector<LayerType>{LayerType::KITCHEN});

    tapOn(control(UI::CLOSE_BUTTON_TAG));
    settle();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), LayerType::KITCHEN);
    EXPECT_TRUE(stack().empty());
}

TEST_F(MenuScreensTest, TheCoinButtonsAskForTheCoinPacksAndAreRefusedWhileTheyAreNotThere) {
    setUpFinishedTutorial();
    launch();
    for (LayerType screen : {LayerType::MENU, LayerType::SETTINGS}) {
        SCOPED_TRACE(layer::layerTypeName(screen));
        navigation().pushLayer(LayerType::LIVING_ROOM);
        // There is no room to leave here, so null is passed; the living room pushed above is what
        // the screen would lead back to.
        LayerNavigationController::doTransitionToLayer(nullptr, screen, false);
        harness.step(2);
        {
            // Registers the coin packs with an empty factory for the length of this block, so the
            // screen cannot be made and the tap has to be refused.
            const layer::ScreenRegistration missing(LayerType::SHOP_COINS_LIST, {});
            tapOn(control(UI::COINS_BUTTON_TAG));
            settle();
            EXPECT_EQ(stack(), std::vector<LayerType>{LayerType::LIVING_ROOM}) << "refused: the stack leads back";
        }
        {
            const layer::ScreenRegistration coinPacks(LayerType::SHOP_COINS_LIST, [] { return StandInScreen::create(); });
            tapOn(control(UI::COINS_BUTTON_TAG));
            settle();
            EXPECT_NE(screenOnTop<StandInScreen>(), nullptr);
            EXPECT_EQ(stack(), (std::vector<LayerType>{LayerType::LIVING_ROOM, screen}));
        }
        while (navigation().stackSize() > 0) navigation().popLayer();
    }
    // Two screens with two taps each make 4, so a refused tap is reported as well.
    EXPECT_EQ(host.count("sendFlurryEvent CoinsPlusButton"), 4);
}

struct CureCase {
    const char* name;
    const char* picture;
    LayerType room;
};

class LowEnergyCure : public MenuScreensTest, public testing::WithParamInterface<CureCase> {};

TEST_P(LowEnergyCure, TheTiredPetsCureLeavesAnEmptyStackSoTheBackKeyInTheRoomQuits) {
    setUpFinishedTutorial();
    // Low enough that a tap on the TV leads to the low energy screen.
    meter(IndicatorType::ENERGY).setValue(10);
    launch();
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    settle();
    LowEnergyLayer* lowEnergy = screenOnTop<LowEnergyLayer>();
    ASSERT_NE(lowEnergy, nullptr);
    EXPECT_TRUE(lowEnergy->isOpenedByNavigation());
    // The living room waits on the stack at this point. The cure leads to another room and has to
    // clear it; otherwise the back key below would return there instead of quitting.
    EXPECT_EQ(stack(), std::vector<LayerType>{LayerType::LIVING_ROOM});

    engine::Node* cure = buttonOf(lowEnergy, GetParam().picture);
    tapOn(cure);
    settle();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), GetParam().room);
    EXPECT_TRUE(stack().empty());
    harness.backKey();
    // The back key takes effect in a step of the director, so the end shows only after one.
    harness.step();
    EXPECT_TRUE(harness.director().hasEnded()) << "back in the room reached quits";
}

INSTANTIATE_TEST_SUITE_P(Cures, LowEnergyCure,
                         testing::Values(CureCase{"Potion", LowEnergyLayer::POTION_PICTURE, LayerType::BATHROOM},
                                         CureCase{"Pillow", LowEnergyLayer::PILLOW_PICTURE, LayerType::BEDROOM}),
                         [](const auto& info) { return info.param.name; });

// How many pieces of each healing kind and of the energy potion are in stock, and whether the
// energy potion itself is then on show.
struct PotionStockCase {
    const char* name;
    int healing, energy;
    bool energyShown;  // else its buy button, in the energy potion's place
};

void PrintTo(const PotionStockCase& stock, std::ostream* out) { *out << stock.name; }

class TiredPetsPotion : public MenuScreensTest, public testing::WithParamInterface<PotionStockCase> {};

// The pet went to the bedroom to wait when it got tired; the potion sends it to the bathroom, where
// it stays through room changes, and the potion it came for is the first offered.
TEST_P(TiredPetsPotion, TakesThePetToTheBathroomAndOffersThatPotion) {
    setUpFinishedTutorial();
    {
        // Lives only inside this block, so the stock is written and the rotator gone before
        // launch(). The bathroom pages with a rotator of its own.
        const std::unique_ptr<Rotator> potions = Rotator::createWithConsumableType(Goods::CONSUMABLE_POTIONS);
        for (int index = 0; index < potions->containerSize(); ++index) {
            // The energy potion is known by the end of its picture path, so its place in the list
            // does not matter. Every other kind gets the healing amount.
            const bool energy =
                potions->getConsumableData(index)->picturePath.ends_with(LowEnergyLayer::POTION_PICTURE);
            potions->increaseConsumable(energy ? GetParam().energy : GetParam().healing, index);
        }
    }
    meter(IndicatorType::ENERGY).setValue(10);
    launch();
    harness.wait(1.5f);                       // the monitor sees the tired pet
    LocationLayer::mustHideCharacter = true;  // it waits in the bedroom
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    settle();
    tapOn(buttonOf(screenOnTop<LowEnergyLayer>(), LowEnergyLayer::POTION_PICTURE));
    settle();
    auto* bathroom = dynamic_cast<BathroomLayer*>(room());
    ASSERT_NE(bathroom, nullptr);
    // The flag set above hid the pet, so seeing it here means that the cure brought it back.
    EXPECT_TRUE(pet()->isVisible());
    location::ConsumablePager& pager = bathroom->potionPager();
    // Must hold even with none in stock: the pager stands on the potion the pet came for, not on
    // the first one available.
    EXPECT_TRUE(pager.rotator().getConsumableData()->picturePath.ends_with(LowEnergyLayer::POTION_PICTURE));
    EXPECT_EQ(pager.item() != nullptr, GetParam().energyShown);
    EXPECT_EQ(shown(BathroomLayer::TAG_BUTTON_BUY_ELIXIR) != nullptr, !GetParam().energyShown);
    // Arrows depend on the other kinds only. HealingOnly has arrows though the offered potion is
    // sold out, while Energy, with a single kind in stock, has none.
    const bool otherPotions = GetParam().healing > 0;
    EXPECT_EQ((pager.leftArrow() && pager.leftArrow()->isVisible()) ||
                  (pager.rightArrow() && pager.rightArrow()->isVisible()),
              otherPotions)
        << "the arrows lead to the potions in stock";

    // A swipe one way and then the other passes through a neighbouring room and back, which is why
    // the bathroom is expected at the end. Starting away from the pet keeps the gesture from
    // touching it.
    for (unsigned direction : {engine::kSwipeDirectionRight, engine::kSwipeDirectionLeft}) {
        swipe(direction, awayFromPet());
        settle();
        ASSERT_NE(room(), nullptr);
        EXPECT_TRUE(pet()->isVisible()) << "in room type " << static_cast<int>(room()->getType());
    }
    EXPECT_EQ(room()->getType(), LayerType::BATHROOM);
}

// Nothing in stock, only other potions, and only the energy potion: the first two must offer the
// buy button, the last the item.
INSTANTIATE_TEST_SUITE_P(Stock, TiredPetsPotion,
                         testing::Values(PotionStockCase{"None", 0, 0, false},
                                         PotionStockCase{"HealingOnly", 2, 0, false},
                                         PotionStockCase{"Energy", 0, 1, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuScreensTest, BackFromTheLowEnergyScreenIsTheLivingRoom) {
    setUpFinishedTutorial();
    meter(IndicatorType::ENERGY).setValue(10);
    launch();
    harness.tap(shown(LocationLayer::TAG_TV)->position());
    settle();
    ASSERT_NE(screenOnTop<LowEnergyLayer>(), nullptr);
    // Uses the screen's own back button. The living room has to be taken off the stack as it is
    // shown, which leaves the stack empty.
    tapOn(control(UI::BACK_BUTTON_TAG));
    settle();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), LayerType::LIVING_ROOM);
    EXPECT_TRUE(stack().empty());
}

}  // namespace
}  // namespace room_test

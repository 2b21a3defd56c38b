/*
 * Checks how the shared navigation controller swaps screens and keeps its stack of openers, using
 * fake screens in a headless engine. A typical test puts a tagged layer in a running scene, asks
 * for a change through doTransitionToLayer or a UI button handler, steps the harness, then looks
 * at the running scene, the stack, the build counts or the log. The current layer's tag and the
 * target together decide between an overlay beside a hidden screen, a return to that screen, and a
 * new scene. The mini-game tests register their own layer and head-up display, because the fakes
 * leave that screen type out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Transition.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/utility/UI.h"
#include "tests/game/navigation/FakeScreens.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;
using navigation_test::FakeScreen;

constexpr int kWardrobe = LayerNavigationController::WARDROBE_TAG;
constexpr int kCoinsOverWardrobe = LayerNavigationController::COINS_LIST_OVER_WARDROBE_TAG;
constexpr int kLockedOverlay = LayerNavigationController::LOCKED_ITEM_OVERLAY_TAG;
constexpr int kInteriorShop = LayerNavigationController::INTERIOR_ROOM_SHOP_TAG;

LayerNavigationController& controller() { return *LayerNavigationController::sharedController(); }

// The fake screen that a scene shows, looking through a fade to the incoming scene.
FakeScreen* screenShownBy(engine::Scene* scene) {
    // During a fade the running scene is the transition itself, so its own children are not the
    // screens to look at. A null scene passes through the cast as null and is caught by the next
    // check.
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) scene = fade->inScene();
    if (!scene || scene->childrenCount() == 0) return nullptr;
    // Looks at the first child alone. A plain layer, such as the one runScreen adds, gives null
    // here, so a non-null result means that a registered fake is on show.
    return dynamic_cast<FakeScreen*>(scene->children().front());
}

// Oldest entry first: after pushing KITCHEN and then SHOP_MAIN this gives {KITCHEN, SHOP_MAIN},
// with the top of the stack at the back.
std::vector<LayerType> stackContents() { return controller().stack(); }

class NavigationTest : public testing::Test {
protected:
    // The controller is shared by the whole process, so entries left by an earlier test have to go
    // before this one pushes its own.
    NavigationTest() {
        navigation_test::emptyNavigationStack();
        screens.addAll();
    }
    ~NavigationTest() override { navigation_test::emptyNavigationStack(); }

    // A running scene holding `screen` and, beside it, the hidden screen tagged `hiddenTag` (if any).
    engine::Node* runScreen(int tag, int hiddenTag = engine::kInvalidTag) {
        // Tests that loop over cases call this once per case. The scene is replaced each time,
        // while the hidden member changes only when a hidden tag is given.
        scene = engine::Scene::create();
        if (hiddenTag != engine::kInvalidTag) {
            hidden = engine::Layer::create();
            hidden->setTag(hiddenTag);
            hidden->setVisible(false);
            // Added before the visible screen, so it comes first among the scene's children.
            scene->addChild(hidden);
        }
        engine::Layer* screen = engine::Layer::create();
        screen->setTag(tag);
        scene->addChild(screen);
        harness.director().runWithScene(scene);
        harness.step();
        // The scene owns the layer, and a transition may take it out of the scene. Callers
        // therefore keep the result in a Retained if they use it afterwards.
        return screen;
    }

    // Members are destroyed in reverse order: the retained nodes go first, then the fake
    // registrations, then the engine harness, and the saved-state sandbox last.
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    navigation_test::FakeScreens screens;
    engine::Retained<engine::Scene> scene;
    engine::Retained<engine::Node> hidden;
};

// The current screen must stay in its scene, merely hidden, because going back shows that same
// node again. A fade is asked for in each case, yet the running scene has to remain the one the
// test made.
TEST_F(NavigationTest, OverlaysShowBesideTheHiddenScreenWithoutANewScene) {
    struct Case {
        const char* what;
        LayerType target;
        int currentTag;
        int overlayTag;
    };
    const Case cases[] = {
        {"coin packs from the wardrobe", LayerType::SHOP_COINS_LIST, kWardrobe, kCoinsOverWardrobe},
        {"locked item from the wardrobe", LayerType::SHOP_ITEM_LOCKED, kWardrobe, kLockedOverlay},
        {"locked item from an interior shop", LayerType::SHOP_ITEM_LOCKED, kInteriorShop, kLockedOverlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Retained<engine::Node> current = runScreen(c.currentTag);
        LayerNavigationController::doTransitionToLayer(current, c.target, true);
        harness.step();
        EXPECT_EQ(harness.director().runningScene(), scene.get());
        EXPECT_FALSE(current->isVisible());
        // The fakes for these two targets do not give themselves an overlay tag, since tagOf has
        // no case for them. Finding one by that tag shows that the transition set it.
        auto* overlay = dynamic_cast<FakeScreen*>(scene->getChildByTag(c.overlayTag));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->type, c.target);
        EXPECT_EQ(current->parent(), scene.get());
    }
}

// The reverse of opening an overlay: the overlay leaves the scene and the screen hidden beside it
// becomes visible, without a new scene.
TEST_F(NavigationTest, GoingBackFromAnOverlayShowsTheSameHiddenScreen) {
    struct Case {
        const char* what;
        LayerType target;
        int overlayTag;
        int hiddenTag;
    };
    const Case cases[] = {
        {"wardrobe under coin packs", LayerType::SHOP_WEARABLE, kCoinsOverWardrobe, kWardrobe},
        {"wardrobe under a locked item", LayerType::SHOP_WEARABLE, kLockedOverlay, kWardrobe},
        {"living-room shop under a locked item", LayerType::SHOP_INTERIOR_LIVING_ROOM, kLockedOverlay,
         kInteriorShop},
        {"kitchen shop under a locked item", LayerType::SHOP_INTERIOR_KITCHEN, kLockedOverlay, kInteriorShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Retained<engine::Node> overlay = runScreen(c.overlayTag, c.hiddenTag);
        // Counts add up over the cases. The wardrobe is the target of the first two, so its count
        // goes from 0 to 1 and then from 1 to 2; only the difference is the same for each case.
        const int buildsBefore = screens.builds(c.target);
        LayerNavigationController::doTransitionToLayer(overlay, c.target, true);
        harness.step();
        EXPECT_EQ(harness.director().runningScene(), scene.get());
        EXPECT_TRUE(hidden->isVisible());
        EXPECT_EQ(hidden->parent(), scene.get());
        // The overlay is out of the scene by now, and the Retained above is what keeps it alive
        // for this check.
        EXPECT_EQ(overlay->parent(), nullptr);
        // The restored screen was built anyway, then dropped.
        EXPECT_EQ(screens.builds(c.target), buildsBefore + 1);
        // One child means that both the overlay and the freshly built duplicate are absent,
        // leaving the restored screen alone.
        EXPECT_EQ(scene->childrenCount(), 1u);
    }
}

// The cases pair targets with current tags that do not lead to an overlay or back from one.
// SHOP_COINS_LIST, for example, is an overlay from the wardrobe but a new scene from a room or an
// interior shop. The cases with animated set to false must arrive without a fade.
TEST_F(NavigationTest, EveryOtherChangeFadesToANewSceneWithOnlyTheNewScreen) {
    struct Case {
        const char* what;
        LayerType target;
        int currentTag;
        bool animated;
    };
    const Case cases[] = {
        {"wardrobe from the shop main menu", LayerType::SHOP_WEARABLE, engine::kInvalidTag, true},
        {"wardrobe from the wardrobe", LayerType::SHOP_WEARABLE, kWardrobe, true},
        {"coin packs from a room", LayerType::SHOP_COINS_LIST, layer::LIVING_ROOM_TAG, true},
        {"coin packs from an interior shop", LayerType::SHOP_COINS_LIST, kInteriorShop, true},
        {"coin packs from the close button", LayerType::SHOP_COINS_LIST, utility::UI::CLOSE_BUTTON_TAG, true},
        {"locked item from a food list", LayerType::SHOP_ITEM_LOCKED, engine::kInvalidTag, true},
        {"an interior shop from the wardrobe", LayerType::SHOP_INTERIOR_BEDROOM, kWardrobe, false},
        {"the menu from a room, at once", LayerType::MENU, layer::BEDROOM_TAG, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Retained<engine::Node> current = runScreen(c.currentTag);
        LayerNavigationController::doTransitionToLayer(current, c.target, c.animated);
        harness.step();
        engine::Scene* running = harness.director().runningScene();
        // An ASSERT leaves the whole test body, so a failure here also skips the cases that
        // follow.
        ASSERT_NE(running, scene.get());
        auto* fade = dynamic_cast<engine::TransitionFade*>(running);
        EXPECT_EQ(fade != nullptr, c.animated);
        if (fade) {
            EXPECT_FLOAT_EQ(fade->duration(), LayerNavigationController::FADE_SECONDS);
        }
        FakeScreen* shown = screenShownBy(running);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->type, c.target);
        // With a fade the new screen sits in the incoming scene; without one it sits directly in
        // the running scene.
        EXPECT_EQ((fade ? fade->inScene() : running)->childrenCount(), 1u);
        // Hiding the old screen belongs to the overlay path. Here it stays visible, as it is left
        // behind with its scene.
        EXPECT_TRUE(current->isVisible());
    }
}

TEST_F(NavigationTest, TheCloseButtonPopsBackToTheRoomTheShopWasOpenedFrom) {
    engine::Retained<engine::Node> drinksList = runScreen(engine::kInvalidTag);
    // Pushed in the order a player would open them. Closing drops SHOP_FOOD_CATEGORIES and
    // SHOP_MAIN, then takes KITCHEN off as the target, so the stack ends at size 0.
    for (LayerType opener : {LayerType::KITCHEN, LayerType::SHOP_MAIN, LayerType::SHOP_FOOD_CATEGORIES}) {
        controller().pushLayer(opener);
    }
    utility::UI::onCloseButtonClick(drinksList);
    harness.step();
    FakeScreen* shown = screenShownBy(harness.director().runningScene());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, LayerType::KITCHEN);
    EXPECT_TRUE(dynamic_cast<engine::TransitionFade*>(harness.director().runningScene()));
    EXPECT_EQ(controller().stackSize(), 0);
}

// Two rooms are on the stack. The search runs from the top, passes SHOP_MAIN and stops at BEDROOM,
// which is removed too; the BATHROOM and SHOP_MAIN below it must survive.
TEST_F(NavigationTest, TheCloseButtonStopsAtTheNearestRoom) {
    engine::Retained<engine::Node> list = runScreen(engine::kInvalidTag);
    for (LayerType opener :
         {LayerType::BATHROOM, LayerType::SHOP_MAIN, LayerType::BEDROOM, LayerType::SHOP_MAIN}) {
        controller().pushLayer(opener);
    }
    utility::UI::onCloseButtonClick(list);
    harness.step();
    EXPECT_EQ(screenShownBy(harness.director().runningScene())->type, LayerType::BEDROOM);
    EXPECT_EQ(stackContents(), (std::vector<LayerType>{LayerType::BATHROOM, LayerType::SHOP_MAIN}));
}

// With nothing but a shop entry to pop, the search empties the stack, logs the problem and falls
// back to the living room.
TEST_F(NavigationTest, TheCloseButtonWithNoRoomOnTheStackClosesToTheLivingRoom) {
    engine::Retained<engine::Node> list = runScreen(engine::kInvalidTag);
    controller().pushLayer(LayerType::SHOP_MAIN);
    testing_support::LogCapture log;
    utility::UI::onCloseButtonClick(list);
    harness.step();
    EXPECT_EQ(screenShownBy(harness.director().runningScene())->type, LayerType::LIVING_ROOM);
    EXPECT_EQ(controller().stackSize(), 0);
    EXPECT_TRUE(log.contains("no room on the navigation stack"));
}

// Uses the same stack as the first close button test, but here a single entry is popped and shown
// even though it is not a room.
TEST_F(NavigationTest, TheBackButtonGoesOneScreenBack) {
    engine::Retained<engine::Node> drinksList = runScreen(engine::kInvalidTag);
    for (LayerType opener : {LayerType::KITCHEN, LayerType::SHOP_MAIN, LayerType::SHOP_FOOD_CATEGORIES}) {
        controller().pushLayer(opener);
    }
    utility::UI::onBackButtonClick(drinksList);
    harness.step();
    EXPECT_EQ(screenShownBy(harness.director().runningScene())->type, LayerType::SHOP_FOOD_CATEGORIES);
    EXPECT_EQ(stackContents(), (std::vector<LayerType>{LayerType::KITCHEN, LayerType::SHOP_MAIN}));
}

// A refusal must leave the player on the current scene with a stack that matches it, whether the
// change was opening a screen or going back to one.
TEST_F(NavigationTest, AScreenNotBuiltIsRefusedAndTheStackStillLeadsBack) {
    screens.remove(LayerType::SHOP_MAIN);
    screens.remove(LayerType::SETTINGS);
    engine::Retained<engine::Node> room = runScreen(layer::LIVING_ROOM_TAG);
    controller().pushLayer(LayerType::BEDROOM);

    testing_support::LogCapture log;
    // Opening: the room's own entry goes again.
    controller().pushLayer(LayerType::LIVING_ROOM);
    // The stack is {BEDROOM, LIVING_ROOM} at this point. The refusal has to take LIVING_ROOM off
    // again, or a later step back would lead to the room already on show.
    LayerNavigationController::doTransitionToLayer(room, LayerType::SHOP_MAIN, true);
    harness.step();
    EXPECT_TRUE(log.contains("screen 4 (shop main menu) is not built yet"));
    EXPECT_EQ(harness.director().runningScene(), scene.get());
    EXPECT_EQ(stackContents(), (std::vector<LayerType>{LayerType::BEDROOM}));

    // Going back to it: its entry comes back.
    controller().pushLayer(LayerType::SETTINGS);
    // The top is read before it is popped, as going back does. That leaves {BEDROOM}, and the
    // refusal must put SETTINGS back on top.
    const LayerType top = controller().getTopLayer();
    controller().popLayer();
    LayerNavigationController::doTransitionToLayer(room, top, true);
    harness.step();
    EXPECT_EQ(harness.director().runningScene(), scene.get());
    EXPECT_EQ(stackContents(), (std::vector<LayerType>{LayerType::BEDROOM, LayerType::SETTINGS}));
}

TEST_F(NavigationTest, AScreenWhoseSetUpFailsIsRefused) {
    // Takes the place of the fixture's fake while it lives. The factory exists but returns null,
    // which is logged with a different message from a screen that has no factory.
    const layer::ScreenRegistration failing(LayerType::SHOP_FREE_COINS,
                                            []() -> engine::Layer* { return nullptr; });
    engine::Retained<engine::Node> list = runScreen(engine::kInvalidTag);
    controller().pushLayer(LayerType::SHOP_COINS_LIST);
    testing_support::LogCapture log;
    LayerNavigationController::doTransitionToLayer(list, LayerType::SHOP_FREE_COINS, true);
    harness.step();
    EXPECT_TRUE(log.contains("screen 23 (free coins) could not be set up"));
    EXPECT_EQ(harness.director().runningScene(), scene.get());
    // The opener's SHOP_COINS_LIST entry is dropped, just as when the screen is not built.
    EXPECT_EQ(controller().stackSize(), 0);
}

TEST_F(NavigationTest, TheStackIsLastInFirstOut) {
    EXPECT_EQ(controller().stackSize(), 0);
    controller().pushLayer(LayerType::KITCHEN);
    controller().pushLayer(LayerType::SHOP_WEARABLE);
    EXPECT_EQ(controller().stackSize(), 2);
    EXPECT_EQ(controller().getTopLayer(), LayerType::SHOP_WEARABLE);
    controller().popLayer();
    EXPECT_EQ(controller().getTopLayer(), LayerType::KITCHEN);
    controller().popLayer();

    // Starts after the valid pops, so it counts only what the calls on an empty stack report.
    testing_support::LogCapture log;
    controller().popLayer();
    // An empty stack answers with the living room rather than failing. The extra pop and this read
    // together account for the two logged problems.
    EXPECT_EQ(controller().getTopLayer(), LayerType::LIVING_ROOM);
    EXPECT_EQ(controller().stackSize(), 0);
    EXPECT_EQ(log.problemCount(), 2u);
}

// The mini-game screen: the shared layer moves into a new scene with the head-up display.
class MiniGameScreenTest : public NavigationTest {
protected:
    // The first callable serves the shared layer. The second receives the new scene and the served
    // layer, adds the head-up display and returns it.
    MiniGameScreenTest()
        : miniGameLayer(engine::Layer::create()),
          headUpDisplay(engine::Layer::create()),
          registration(
              LayerType::MINI_GAME, [this]() -> engine::Layer* { return miniGameLayer.get(); },
              [this](engine::Scene* into, engine::Layer* served) -> engine::Layer* {
                  into->addChild(headUpDisplay);
                  servedLayer = served;
                  return headUpDisplay;
              }) {
        // The starting states are the opposite of what the test expects afterwards: the game layer
        // is hidden and the display takes touches and keys. The checks can then pass only if the
        // transition changes them.
        miniGameLayer->setVisible(false);
        headUpDisplay->setTouchEnabled(true);
        headUpDisplay->setKeypadEnabled(true);
        headUpDisplay->scheduleUpdate();
    }

    engine::Retained<engine::Layer> miniGameLayer;
    engine::Retained<engine::Layer> headUpDisplay;
    engine::Layer* servedLayer = nullptr;
    // Declared last, so it is destroyed first and the screen is unregistered before the layers its
    // callables use are released.
    layer::ScreenRegistration registration;
};

TEST_F(MiniGameScreenTest, RunsAtTheFramePixelsWithoutAFadeAndWithTheHiddenHeadUpDisplay) {
    harness.director().setSurfaceSize({720, 1280});
    engine::Retained<engine::Node> menu = runScreen(engine::kInvalidTag);
    // Shown last in the scene it came from.
    scene->addChild(miniGameLayer);
    // A fade is asked for on purpose: the mini-game must ignore it.
    LayerNavigationController::doTransitionToLayer(menu, LayerType::MINI_GAME, true);
    harness.step();

    engine::Director& director = harness.director();
    engine::Scene* running = director.runningScene();
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(running), nullptr);
    EXPECT_EQ(director.designResolutionSize(), engine::Size(720, 1280));
    EXPECT_EQ(director.resolutionPolicy(), engine::ResolutionPolicy::ShowAll);
    // The layer began as a child of the old scene, so this shows that it was moved out of there.
    // The test stops here if it was not.
    ASSERT_EQ(miniGameLayer->parent(), running);
    ASSERT_EQ(headUpDisplay->parent(), running);
    EXPECT_EQ(servedLayer, miniGameLayer.get());
    EXPECT_TRUE(miniGameLayer->isVisible());
    EXPECT_TRUE(miniGameLayer->isTouchEnabled());
    EXPECT_TRUE(miniGameLayer->isKeypadEnabled());
    EXPECT_FALSE(headUpDisplay->isVisible());
    EXPECT_FALSE(headUpDisplay->isTouchEnabled());
    EXPECT_FALSE(headUpDisplay->isKeypadEnabled());
}

TEST_F(MiniGameScreenTest, IsBuiltAtTheFramePixelsSoThatItLaysItselfOutInThem) {
    harness.director().setSurfaceSize({1080, 2400});
    engine::Size builtFor;
    const layer::ScreenRegistration measuring(LayerType::MINI_GAME, [&]() -> engine::Layer* {
        // Measured inside the factory, so the value shows that the resolution changes before the
        // screen is built, not just by the time it is shown.
        builtFor = harness.director().visibleSize();
        return miniGameLayer.get();
    });
    engine::Retained<engine::Node> room = runScreen(engine::kInvalidTag);
    LayerNavigationController::doTransitionToLayer(room, LayerType::MINI_GAME, false);
    // No step is needed first, because the factory runs during the transition call itself.
    EXPECT_EQ(builtFor, engine::Size(1080, 2400));
}

}  // namespace

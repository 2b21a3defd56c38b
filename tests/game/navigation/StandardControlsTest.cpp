/*
 * Checks where the shared meters and the standard buttons are placed, what they look like and how
 * they answer taps. The parameterised tests repeat their layout checks for two frame shapes and
 * compute the expected places from the visible area, while the plain ones use a default harness
 * and fixed numbers. The four meter sprites belong to the shared IndicatorManager and can sit on
 * one screen at a time, so tests that add them must also take them off.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/logic/Coins.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using utility::UI;

// Where a node's bottom-left corner is on the screen.
engine::Vec2 bottomLeftOf(const engine::Node* node) { return node->convertToWorldSpace({0, 0}); }

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The screen has an initialiser of its own and is declared after the harness, so it is ready when
// the constructor's body runs it as a scene. The destructor's body runs before the members go, so
// the meters can still be detached there.
class StandardControlsTest : public testing::TestWithParam<engine::Size> {
protected:
    StandardControlsTest() : harness(GetParam()) {
        harness.director().runWithScene(screen);
        harness.step();
    }
    ~StandardControlsTest() override {
        // The meters are shared: give them back.
        for (int tag = UI::FIRST_INDICATOR_TAG; tag < UI::FIRST_INDICATOR_TAG + 4; ++tag)
            screen->removeChildByTag(tag);
    }

    engine::Vec2 origin() const { return engine::Director::shared().visibleOrigin(); }
    engine::Size visible() const { return engine::Director::shared().visibleSize(); }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    engine::Retained<engine::Scene> screen = engine::Scene::create();
};

// A phone of the design's shape, and a squarer one whose top and bottom are cropped.
INSTANTIATE_TEST_SUITE_P(Frames, StandardControlsTest,
                         testing::Values(engine::Size(540, 960), engine::Size(1200, 1600)));

TEST_P(StandardControlsTest, TheMetersStandInARowUnderTheTopEdge) {
    UI::addIndicators(screen);
    // Meter pictures are 76 points square: the fun meter's centre 92.4 points past half a meter,
    // each next one a meter and 10 points further.
    const float centres[] = {130.4f, 216.4f, 302.4f, 388.4f};
    // Ten points of margin and half a meter below the visible top: 960 - 10 - 38 = 912 when the
    // full height shows. The x values need no origin, as neither frame crops the sides.
    const float y = origin().y + visible().height - 10 - 38;
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        engine::Node* meter = screen->getChildByTag(UI::FIRST_INDICATOR_TAG + index);
        ASSERT_NE(meter, nullptr);
        // Must be the manager's own sprite, not a copy. The index doubles as the indicator type,
        // so the row follows the order of that enumeration.
        EXPECT_EQ(meter, logic::indicator::IndicatorManager::shared()
                             ->getIndicatorForType(static_cast<common::indicator::IndicatorType>(index))
                             ->getSprite());
        EXPECT_EQ(meter->localZOrder(), UI::INDICATOR_Z_ORDER);
        EXPECT_EQ(meter->contentSize(), engine::Size(76, 76));
        expectNear(meter->position(), {centres[index], y});
    }
}

TEST_P(StandardControlsTest, GreyButtonsAndTheCoinsButtonSitInTheTopCorners) {
    UI::addCloseButton(screen, {});
    UI::addBackButton(screen, {});
    UI::addCoinsPlusButton(screen, {});
    engine::Node* close = utility::Util::getChildByTag(UI::CLOSE_BUTTON_TAG, screen);
    engine::Node* back = utility::Util::getChildByTag(UI::BACK_BUTTON_TAG, screen);
    engine::Node* coins = utility::Util::getChildByTag(UI::COINS_BUTTON_TAG, screen);
    ASSERT_TRUE(close && back && coins);
    // Grey buttons are 76 points square, the coins button 79.
    EXPECT_EQ(close->contentSize(), engine::Size(76, 76));
    EXPECT_EQ(coins->contentSize(), engine::Size(79, 79));
    const engine::Vec2 o = origin();
    const engine::Size v = visible();
    // Measured down from the visible top to the button's lower edge: with 960 points of height,
    // 960 - 20 - 152 - 2.5 = 785.5. The coins button ends at 960 - 10 - 79 = 871, above the close
    // button in the same corner.
    const float greyY = o.y + v.height - 20 - 2 * 76 - 2.5f;
    expectNear(bottomLeftOf(close), {o.x + v.width - 10 - 76, greyY});
    expectNear(bottomLeftOf(back), {o.x + 10, greyY});
    expectNear(bottomLeftOf(coins), {o.x + v.width - 10 - 79, o.y + v.height - 10 - 79});
    // The z-order is set on the node that holds the button, since that is what is ordered among
    // the screen's children.
    EXPECT_EQ(coins->parent()->localZOrder(), UI::COINS_BUTTON_Z_ORDER);
}

TEST(StandardControls, ButtonsCarryTheirIconsAndAnswerATap) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    engine::Scene* screen = engine::Scene::create();
    harness.director().runWithScene(screen);
    harness.step();
    std::vector<int> pressed;
    UI::addCloseButton(screen, [&](engine::MenuItem* sender) { pressed.push_back(sender->tag()); });
    UI::addBackButton(screen, [&](engine::MenuItem* sender) { pressed.push_back(sender->tag()); });

    auto* close =
        dynamic_cast<engine::MenuItemSprite*>(utility::Util::getChildByTag(UI::CLOSE_BUTTON_TAG, screen));
    ASSERT_NE(close, nullptr);
    engine::Node* icon = nullptr;
    // The icon is recognised by its z-order alone, so this also checks that it was given that
    // order.
    for (engine::Node* child : close->children()) {
        if (child->localZOrder() == UI::BUTTON_ICON_Z_ORDER) icon = child;
    }
    ASSERT_NE(icon, nullptr);
    // The middle of a button 76 points square.
    EXPECT_EQ(icon->position(), engine::Vec2(38, 38));

    // The back button's middle, then the close button's.
    harness.tap({10 + 38, 785.5f + 38});
    harness.tap({454 + 38, 785.5f + 38});
    EXPECT_EQ(pressed, (std::vector<int>{UI::BACK_BUTTON_TAG, UI::CLOSE_BUTTON_TAG}));
}

TEST(StandardControls, TheCoinsButtonShowsTheBalanceOfTheMomentItWasMade) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    engine::Retained<engine::Node> screen = engine::Node::create();
    logic::Coins::shared()->set(4321);
    UI::addCoinsPlusButton(screen, {});
    // The balance is now 4330, but the label must keep 4321: the text is written once, when the
    // button is made.
    logic::Coins::shared()->increase(9);
    auto* label = dynamic_cast<engine::Label*>(utility::Util::getChildByTag(UI::COINS_LABEL_TAG, screen));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "4321");
    EXPECT_FLOAT_EQ(label->scale(), 0.6f);
    // Across, the label is centred on the button, 79 / 2 = 39.5.
    EXPECT_EQ(label->position(), engine::Vec2(39.5f, 20));
    EXPECT_EQ(label->fontPath(), utility::fullPathForFilename(UI::COINS_FONT));
}

TEST(StandardControls, AMenuItemSpriteShowsThePictureInEveryStateWithTheIconOnTop) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    engine::Sprite* picture = engine::Sprite::create(utility::fullPathForFilename(UI::GREY_BUTTON_PICTURE));
    ASSERT_TRUE(picture);
    engine::Sprite* icon = engine::Sprite::create(utility::fullPathForFilename(UI::BACK_ICON_PICTURE));
    engine::MenuItemSprite* item = UI::createMenuItemSprite({}, picture, icon);
    ASSERT_NE(item, nullptr);
    engine::Node* states[] = {item->normalImage(), item->selectedImage(), item->disabledImage()};
    for (engine::Node* state : states) {
        auto* sprite = dynamic_cast<engine::Sprite*>(state);
        ASSERT_NE(sprite, nullptr);
        // The picture passed in serves as a pattern: each state is a separate sprite showing the
        // same frame, so scaling the selected one leaves the others as they are.
        EXPECT_NE(sprite, picture);
        EXPECT_EQ(sprite->displayFrame(), picture->displayFrame());
        EXPECT_LT(sprite->localZOrder(), icon->localZOrder());
    }
    EXPECT_NE(states[0], states[1]);
    EXPECT_NE(states[1], states[2]);
    EXPECT_FLOAT_EQ(item->selectedImage()->scale(), 0.9f);
    EXPECT_FLOAT_EQ(item->normalImage()->scale(), 1.0f);
    EXPECT_EQ(icon->parent(), item);

    // Without a picture there is nothing to show, and the caller gets null instead of an empty
    // item.
    EXPECT_EQ(UI::createMenuItemSprite({}, nullptr, nullptr), nullptr);
}

TEST(StandardControls, MetersStillOnAnotherScreenAreTakenFromIt) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    engine::Retained<engine::Node> first = engine::Node::create();
    engine::Retained<engine::Node> second = engine::Node::create();
    UI::addIndicators(first);
    testing_support::LogCapture log;
    // The first screen still holds the meters. They must move over rather than be refused, with
    // four problems logged for the four meters.
    UI::addIndicators(second);
    EXPECT_EQ(first->childrenCount(), 0u);
    EXPECT_EQ(second->childrenCount(), 4u);
    EXPECT_EQ(log.problemCount(), 4u);
    // Gives the shared meters back before this screen goes.
    second->removeAllChildren();
}

}  // namespace

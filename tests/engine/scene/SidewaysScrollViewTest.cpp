#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "tests/support/Harness.h"

namespace {

using engine::ScrollView;
using engine::Vec2;

constexpr Vec2 kCorner{50, 100};
constexpr engine::Size kStripWindow{400, 120};

// A sideways window onto a strip of `width` points with a 60 × 60 button every 100 points
// (centres at 50, 150, ...), each counting its presses.
struct Strip {
    testing_support::Harness harness;
    ScrollView* view = nullptr;
    std::vector<int> pressed;

    explicit Strip(float width) {
        engine::Scene* scene = engine::Scene::create();
        view = ScrollView::create(kStripWindow, ScrollView::Direction::Horizontal);
        view->setPosition(kCorner);
        view->setContainerSize({width, kStripWindow.height});
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        for (int n = 0; n * 100 < width; ++n) {
            engine::Node* picture = engine::Node::create();
            picture->setContentSize({60, 60});
            auto* button = engine::MenuItemSprite::create(
                picture, nullptr, nullptr, [this, n](engine::MenuItem*) { pressed.push_back(n); });
            button->setPosition(50 + 100 * static_cast<float>(n), 60);
            menu->addChild(button);
        }
        view->container()->addChild(menu);
        scene->addChild(view);
        harness.director().runWithScene(scene);
        harness.step();
    }
    // The screen x of button n as the strip stands now.
    float buttonX(int n) const {
        return kCorner.x + view->contentOffset() + 50 + 100 * static_cast<float>(n);
    }
};

TEST(SidewaysScrollView, FollowsTheFingerAcrossAndSpringsBackAtBothEnds) {
    Strip s(1000);
    EXPECT_FLOAT_EQ(s.view->maxOffset(), 0);
    EXPECT_FLOAT_EQ(s.view->minOffset(), kStripWindow.width - 1000);
    // Up and down do not move a sideways strip.
    s.harness.drag({250, 120}, {250, 200}, 0.2f);
    s.harness.wait(1);
    EXPECT_FLOAT_EQ(s.view->contentOffset(), 0);

    s.harness.touchDown({400, 160});
    s.harness.touchMove({390, 160});
    s.harness.touchMove({200, 160});
    s.harness.step();
    EXPECT_FLOAT_EQ(s.view->contentOffset(), -200);
    s.harness.touchUp({200, 160});
    s.harness.wait(3);
    // Thrown left near the right end: it goes beyond, then rests with the strip's end at the
    // window's right.
    s.view->setContentOffset(s.view->minOffset() + 40);
    s.harness.touchDown({300, 160});
    float furthest = 0;
    for (float x = 260; x >= 180; x -= 40) {
        s.harness.touchMove({x, 160});
        s.harness.step();
    }
    s.harness.touchUp({180, 160});
    for (int frame = 0; frame < 60; ++frame) {
        s.harness.step();
        furthest = std::min(furthest, s.view->contentOffset());
    }
    EXPECT_LT(furthest, s.view->minOffset() - 5);
    EXPECT_FALSE(s.view->isMoving());
    EXPECT_FLOAT_EQ(s.view->contentOffset(), s.view->minOffset());
    // Pulled right past the left end: it follows at half the finger's movement, then returns.
    s.view->setContentOffset(0);
    s.harness.touchDown({100, 160});
    s.harness.touchMove({110, 160});
    s.harness.touchMove({210, 160});
    s.harness.step();
    EXPECT_FLOAT_EQ(s.view->contentOffset(), 60);
    s.harness.touchUp({210, 160});
    s.harness.wait(2);
    EXPECT_FLOAT_EQ(s.view->contentOffset(), 0);

    // A strip narrower than its window stands at the window's left.
    Strip narrow(300);
    EXPECT_FLOAT_EQ(narrow.view->minOffset(), 0);
    narrow.harness.drag({300, 160}, {100, 160}, 0.2f);
    narrow.harness.wait(2);
    EXPECT_FLOAT_EQ(narrow.view->contentOffset(), 0);
}

TEST(SidewaysScrollView, AStillTapPressesAButtonAndADragAcrossItDoesNot) {
    Strip s(1000);
    s.harness.drag({s.buttonX(2), 160}, {s.buttonX(2) - 150, 160}, 0.2f);
    s.harness.wait(2);
    EXPECT_TRUE(s.pressed.empty());
    EXPECT_LT(s.view->contentOffset(), -100);
    s.harness.tap({s.buttonX(5), 160});
    EXPECT_EQ(s.pressed, std::vector<int>{5});
    // The part of a button that sticks out of the window is not there to press.
    s.view->setContentOffset(-150);
    s.harness.step();
    ASSERT_FLOAT_EQ(s.buttonX(1), kCorner.x);
    s.harness.tap({s.buttonX(1) - 20, 160});
    EXPECT_EQ(s.pressed, std::vector<int>{5});
    s.harness.tap({s.buttonX(1) + 20, 160});
    EXPECT_EQ(s.pressed, (std::vector<int>{5, 1}));
}

}  // namespace

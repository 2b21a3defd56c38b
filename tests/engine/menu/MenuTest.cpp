/*
 * Checks how menus turn touches into presses, by driving a running scene with simulated fingers
 * and reading back selection, visible images and callback counts. Tests that involve touches build
 * a fresh Screen, whose room sits behind the menu, so a touch the menu declines is counted there
 * and one it takes is not. The main button covers x 150 to 250 and y 275 to 325, and the touch
 * points below are chosen against those edges. The tests on alignment and child types use a bare
 * menu under a harness, without a running scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Vec2;

// Has a size but draws nothing, which is enough here because the tests look at layout, visibility
// and colour, not at pixels.
Node* picture(float width, float height) {
    Node* node = Node::create();
    node->setContentSize({width, height});
    return node;
}

// A full-screen layer behind the menus that counts the touches reaching it.
struct Room : engine::Layer {
    int touches = 0;
    // Adds the number of touches in the event rather than one per event, so two fingers landing
    // together would count as 2.
    void touchesBegan(const engine::TouchList& began) override { touches += static_cast<int>(began.size()); }
};

// A menu at the origin of the design area with one 100 × 50 button centred on (200, 300), over a room.
struct Screen {
    // Declared first because members are initialised in order: the harness is up before the scene,
    // room and menu below are created.
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    Room* room = engine::createAutoreleased<Room>();
    Menu* menu = Menu::create();
    engine::MenuItemSprite* button = nullptr;
    int presses = 0;

    Screen() {
        room->setTouchEnabled(true);
        scene->addChild(room);
        // The callback holds this Screen's address, so a Screen must stay where it was built and
        // not be copied or moved while its button can fire.
        button = makeButton([this](MenuItem*) { ++presses; });
        button->setPosition(200, 300);
        menu->setPosition(0, 0);
        menu->addChild(button);
        // The menu joins the scene after the room, which puts it in front and gives it the first
        // claim on a touch.
        scene->addChild(menu);
        harness.director().runWithScene(scene);
    }

    engine::MenuItemSprite* makeButton(engine::MenuCallback callback) {
        return engine::MenuItemSprite::create(picture(100, 50), picture(90, 45), picture(100, 50),
                                              std::move(callback));
    }
};

// Compares by address, so the image has to be one of the item's own three. Given any other node,
// the answer would be true when all three images are hidden.
bool showsOnly(const engine::MenuItemSprite* item, const Node* image) {
    for (const Node* each : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (each->isVisible() != (each == image)) return false;
    }
    return true;
}

TEST(Menu, PressedItemLooksSelectedWhileTheFingerIsOnItAndFiresOnceOnRelease) {
    Screen screen;
    // This point is 10 in from the left edge and 15 up from the bottom one, so it also shows that
    // the whole area takes touches, not just the centre.
    screen.harness.touchDown({160, 290});
    EXPECT_TRUE(screen.button->isSelected());
    EXPECT_TRUE(showsOnly(screen.button, screen.button->selectedImage()));
    screen.harness.touchMove({260, 300});  // off the right edge
    EXPECT_FALSE(screen.button->isSelected());
    EXPECT_TRUE(showsOnly(screen.button, screen.button->normalImage()));
    // The finger never lifted, so coming back inside selects the item again, and still without
    // firing.
    screen.harness.touchMove({240, 320});
    EXPECT_TRUE(screen.button->isSelected());
    EXPECT_EQ(screen.presses, 0);
    screen.harness.touchUp({240, 320});
    EXPECT_EQ(screen.presses, 1);
    EXPECT_FALSE(screen.button->isSelected());
    EXPECT_TRUE(showsOnly(screen.button, screen.button->normalImage()));
    EXPECT_EQ(screen.room->touches, 0);  // the menu swallowed it
}

TEST(Menu, ReleaseOutsideOrCancelFiresNothingAndUnselects) {
    using Finish = std::function<void(testing_support::Harness&)>;
    const std::vector<std::pair<std::string, Finish>> endings = {
        {"release outside",
         [](auto& h) {
             // 75 above the button's top edge at 325, so the item is already unselected when the
             // finger lifts.
             h.touchMove({200, 400});
             h.touchUp({200, 400});
         }},
        {"cancel",
         [](auto& h) {
             // The cancel arrives at the button's centre, where a release would fire. Only the
             // kind of event can keep the count at 0.
             h.touchCancel({200, 300});
         }},
    };
    for (const auto& [name, finish] : endings) {
        SCOPED_TRACE(name);
        // A new screen for each ending keeps the press counts separate, so the 0 and the 1 below
        // hold for each case on its own.
        Screen screen;
        screen.harness.touchDown({200, 300});
        finish(screen.harness);
        EXPECT_EQ(screen.presses, 0);
        EXPECT_FALSE(screen.button->isSelected());
        screen.harness.tap({200, 300});  // the menu is ready for the next touch
        EXPECT_EQ(screen.presses, 1);
    }
}

TEST(Menu, SelectionFollowsTheFingerAcrossItemsAndTheLastOneFires) {
    Screen screen;
    int otherPresses = 0;
    engine::MenuItemSprite* other = screen.makeButton([&](MenuItem*) { ++otherPresses; });
    // This button covers y 375 to 425, which leaves a gap of 50 above the first one. The move to y
    // 390 therefore lands on this item alone.
    other->setPosition(200, 400);
    screen.menu->addChild(other);
    screen.harness.touchDown({200, 300});
    screen.harness.touchMove({200, 390});
    EXPECT_FALSE(screen.button->isSelected());
    EXPECT_TRUE(other->isSelected());
    EXPECT_EQ(screen.menu->selectedItem(), other);
    screen.harness.touchUp({200, 390});
    // The item where the touch began gets nothing. The press belongs to whichever item is under
    // the finger at release.
    EXPECT_EQ(screen.presses, 0);
    EXPECT_EQ(otherPresses, 1);
}

TEST(Menu, TouchesMissingItemsOrMenusThatCannotTakeThemGoToTheLayerBehind) {
    using Block = std::function<void(Screen&)>;
    const std::vector<std::pair<std::string, Block>> cases = {
        {"miss", [](Screen&) {}},
        {"disabled item", [](Screen& s) { s.button->setEnabled(false); }},
        {"disabled menu", [](Screen& s) { s.menu->setEnabled(false); }},
        {"hidden item", [](Screen& s) { s.button->setVisible(false); }},
        {"hidden ancestor",
         [](Screen& s) {
             Node* holder = Node::create();
             // The menu and its button stay visible themselves and only their new parent is
             // hidden, so the menu has to look further up the tree than its own flag.
             s.scene->addChild(holder);
             s.menu->removeFromParent();
             holder->addChild(s.menu);
             holder->setVisible(false);
         }},
    };
    for (const auto& [name, block] : cases) {
        SCOPED_TRACE(name);
        Screen screen;
        // Keeps the menu alive in the hidden ancestor case, between leaving the scene and joining
        // the holder.
        engine::Retained<Menu> keep(screen.menu);
        block(screen);
        // Apart from the plain miss, each case taps the button's centre, so position cannot be the
        // reason that nothing fires.
        screen.harness.tap(name == "miss" ? Vec2{400, 100} : Vec2{200, 300});
        EXPECT_EQ(screen.presses, 0);
        EXPECT_EQ(screen.room->touches, 1);
    }
    Screen screen;
    screen.button->setEnabled(false);
    EXPECT_TRUE(showsOnly(screen.button, screen.button->disabledImage()));
}

TEST(Menu, HitTestFollowsTheTurnAndScaleOfAncestors) {
    Screen screen;
    Node* holder = Node::create();
    holder->setPosition(270, 480);
    holder->setRotation(45);
    holder->setScale(2);
    screen.scene->addChild(holder);
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    // Shares the counter with the screen's own button, but both taps land at x of about 327, well
    // right of that button's edge at 250, so they can only count for the bar.
    auto* bar = screen.makeButton([&](MenuItem*) { ++screen.presses; });  // 200 × 100 on screen
    menu->addChild(bar);
    holder->addChild(menu);
    // (50, 25) is the middle of the 100 × 50 bar in its own space. The check below confirms that
    // it lies on the holder's position before the taps are measured from it.
    const Vec2 centre = bar->convertToWorldSpace({50, 25});
    EXPECT_NEAR(centre.distance({270, 480}), 0, 1e-3);
    // 80 points from the centre across the bar: within its turned bounding box, off the bar itself.
    const float d = 80 / std::sqrt(2.0f);
    // d is about 56.6, so the tap is 80 from the centre along the bar's short side, where the bar
    // reaches only 50. The turned bounding box reaches (100 + 50) / √2, about 106, each way, so a
    // test against that box would wrongly hit.
    screen.harness.tap(centre + Vec2{d, d});
    EXPECT_EQ(screen.presses, 0);
    // 80 points along the bar: off the unturned box, on the bar.
    screen.harness.tap(centre + Vec2{d, -d});
    EXPECT_EQ(screen.presses, 1);
}

TEST(Menu, CallbackMayRemoveTheMenuItFiredFrom) {
    Screen screen;
    // Replaces the fixture's callback, so it has to count the press itself. The menu loses its
    // parent while it is still handling the release, and must get through the rest of that touch.
    screen.button->setCallback([&](MenuItem* sender) {
        ++screen.presses;
        EXPECT_EQ(sender, screen.button);
        screen.menu->removeFromParent();
    });
    screen.harness.tap({200, 300});
    EXPECT_EQ(screen.presses, 1);
    // Only the room is left in the scene.
    EXPECT_EQ(screen.scene->childrenCount(), 1u);
}

TEST(Menu, AlignStacksItemsAroundTheOriginWithPadding) {
    testing_support::Harness harness;
    MenuItem* small = MenuItem::create();
    small->setContentSize({40, 20});
    MenuItem* big = MenuItem::create();
    big->setContentSize({60, 40});
    big->setAnchorPoint({0, 0});  // placement goes by the box, whatever the anchor
    MenuItem* last = MenuItem::create();
    last->setContentSize({20, 20});
    Menu* menu = Menu::create({small, big, last});
    // Uses the middle of the bounding box because the position of an item anchored at (0, 0) is
    // its corner.
    auto centreOf = [](const Node* n) { return Vec2{n->boundingBox().midX(), n->boundingBox().midY()}; };
    // Heights 20 + 40 + 20 and two gaps of 5 make 90, so the stack starts at y 45. The first
    // centre is 45 - 10 = 35, the second item runs from 20 to -20, and the third centre is -25 -
    // 10 = -35.
    menu->alignItemsVertically(5);
    EXPECT_EQ(centreOf(small), (Vec2{0, 35}));
    EXPECT_EQ(centreOf(big), (Vec2{0, 0}));
    EXPECT_EQ(centreOf(last), (Vec2{0, -35}));
    // Widths 40 + 60 + 20 and two gaps of 10 make 140, so the row starts at x -70 and the centres
    // fall at -50, 10 and 60. The y values left by the vertical pass must return to 0.
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(centreOf(small), (Vec2{-50, 0}));
    EXPECT_EQ(centreOf(big), (Vec2{10, 0}));
    EXPECT_EQ(centreOf(last), (Vec2{60, 0}));
}

TEST(Menu, HoldsOnlyItems) {
    testing_support::Harness harness;
    testing_support::LogCapture log;
    Menu* menu = Menu::create();
    menu->addChild(Node::create());
    EXPECT_EQ(menu->childrenCount(), 0u);
    EXPECT_EQ(log.problemCount(), 1u);
}

TEST(MenuItemLabel, GrowsWhilePressedAndTakesTheDisabledColour) {
    Screen screen;
    Node* text = picture(80, 20);
    text->setColor({10, 200, 10});
    int presses = 0;
    auto* item = engine::MenuItemLabel::create(text, [&](MenuItem*) { ++presses; });
    item->setPosition(300, 600);
    item->setScale(0.5f);
    screen.menu->addChild(item);
    screen.harness.touchDown({300, 600});
    // The pressed size multiplies the item's own scale of 0.5 instead of replacing it, and the
    // release must bring back exactly 0.5.
    EXPECT_FLOAT_EQ(item->scale(), 0.5f * engine::MenuItemLabel::kSelectedScale);
    screen.harness.touchUp({300, 600});
    EXPECT_FLOAT_EQ(item->scale(), 0.5f);
    EXPECT_EQ(presses, 1);
    item->setEnabled(false);
    EXPECT_EQ(text->color(), (engine::Color3B{126, 126, 126}));
    item->setEnabled(true);
    // The colour set before the label was built returns, so disabling must not lose it.
    EXPECT_EQ(text->color(), (engine::Color3B{10, 200, 10}));
}

TEST(MenuItemToggle, EachTapShowsTheNextSubItemBeforeTheCallback) {
    Screen screen;
    MenuItem* on = MenuItem::create();
    on->setContentSize({50, 50});
    MenuItem* off = MenuItem::create();
    off->setContentSize({50, 50});
    std::vector<std::size_t> seen;
    auto* toggle = engine::MenuItemToggle::create({on, off}, [&](MenuItem* sender) {
        // The sender is the toggle itself, not the sub-item shown, which is what makes this cast
        // valid.
        seen.push_back(static_cast<engine::MenuItemToggle*>(sender)->selectedIndex());
    });
    toggle->setPosition(400, 800);
    screen.menu->addChild(toggle);
    for (int tap = 0; tap < 3; ++tap) screen.harness.tap({400, 800});
    // The toggle starts at index 0. Three taps give 1, then back round to 0, then 1, and the
    // callback already sees the new index each time.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), off);
    EXPECT_EQ(off->parent(), toggle);
    // Only the sub-item on show is a child. The other has no parent, yet it must stay alive for
    // later taps.
    EXPECT_EQ(on->parent(), nullptr);
}

}  // namespace

/*
 * Checks how VisualObject places and sizes sprites, labels, menu items and menus. The place comes
 * from fractions of the visible area, of a parent's content or of a sibling, or from a rectangle
 * given outright; the size follows by rescaling the node from the size it has now, uniformly or
 * per axis. Most expected scales rest on the 100 × 50 picture. A Harness has to exist before the
 * nodes, because a node reads the visible area when it is created.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Layer.h"
#include "game/ui/VisualObject.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using SpriteObject = VisualObject<engine::Sprite>;
using LabelObject = VisualObject<engine::Label>;
using ItemObject = VisualObject<engine::MenuItemImage>;
using MenuObject = VisualObject<engine::Menu>;

// A fully opaque 100 × 50 picture.
const std::string kBox = std::string(TOBBLE_TEST_FIXTURES) + "/box100x50.png";

struct Screen {
    engine::Size frame;
    engine::ResolutionPolicy policy;
    engine::Size visible;  // what the 540 × 960 design shows of it
};

// NoBorder scales the design by the larger of the two frame ratios and cuts off the rest: 480 ×
// 800 gives max(480/540, 800/960) = 0.889, so 540 × 900 stays visible; 1080 × 2400 gives 2.5, so
// the width is cut to 432. ShowAll takes the smaller ratio and keeps the whole design.
const Screen kScreens[] = {
    {{540, 960}, engine::ResolutionPolicy::NoBorder, {540, 960}},
    {{1080, 1920}, engine::ResolutionPolicy::NoBorder, {540, 960}},
    {{480, 800}, engine::ResolutionPolicy::NoBorder, {540, 900}},
    {{1080, 1728}, engine::ResolutionPolicy::NoBorder, {540, 864}},
    {{1080, 2400}, engine::ResolutionPolicy::NoBorder, {432, 960}},
    {{768, 1024}, engine::ResolutionPolicy::ShowAll, {540, 960}},
};

std::string describe(const Screen& s) {
    return std::to_string(int(s.frame.width)) + "x" + std::to_string(int(s.frame.height));
}

// Holds only the sandbox; each test builds its own harness, as the screen differs between them.
// The sandbox is a member and so outlives those harnesses.
class VisualObjectTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
};

TEST_F(VisualObjectTest, RelateToScreenFitsFractionsOfTheVisibleAreaOnEveryScreen) {
    for (const Screen& screen : kScreens) {
        testing_support::Harness harness(screen.frame, screen.policy);
        ASSERT_EQ(harness.director().visibleSize(), screen.visible) << describe(screen);
        const float w = screen.visible.width, h = screen.visible.height;
        engine::Node* root = engine::Node::create();

        SpriteObject* kept = SpriteObject::Sprite(root, kBox);
        ASSERT_NE(kept, nullptr);
        kept->RelateToScreen(0.25f, 0.75f, 0.5f, 0.2f, false);
        EXPECT_EQ(kept->position(), engine::Vec2(0.25f * w, 0.75f * h)) << describe(screen);
        // The tighter side decides. On 540 × 960 the area is 270 × 192, so min(2.7, 3.84) = 2.7
        // and the picture measures 270 × 135; fittedSize() still reports the whole 270 × 192 that
        // was asked for.
        const float fit = std::min(0.5f * w / 100, 0.2f * h / 50);
        EXPECT_FLOAT_EQ(kept->scaleX(), fit) << describe(screen);
        EXPECT_FLOAT_EQ(kept->scaleY(), fit) << describe(screen);
        EXPECT_EQ(kept->fittedSize(), engine::Size(0.5f * w, 0.2f * h));

        SpriteObject* stretched = SpriteObject::Sprite(root, kBox);
        stretched->RelateToScreen(0.5f, 0.5f, 1, 1, true);
        const engine::Size real = SpriteObject::GetRealSize(stretched);
        EXPECT_FLOAT_EQ(real.width, w) << describe(screen);
        EXPECT_FLOAT_EQ(real.height, h) << describe(screen);
        EXPECT_FLOAT_EQ(stretched->scaleXFactor(), w / 100);
        EXPECT_FLOAT_EQ(stretched->scaleYFactor(), h / 50);
    }
}

TEST_F(VisualObjectTest, FitKeepsAspectOrStretches) {
    testing_support::Harness harness;
    SpriteObject* kept = SpriteObject::Sprite(nullptr, kBox);
    kept->FitToRectangle({10, 20}, 50, 50, false);
    EXPECT_EQ(kept->position(), engine::Vec2(10, 20));
    EXPECT_EQ(SpriteObject::GetRealSize(kept), engine::Size(50, 25));

    SpriteObject* stretched = SpriteObject::Sprite(nullptr, kBox);
    stretched->FitToRectangle({10, 20}, 50, 50, true);
    EXPECT_EQ(SpriteObject::GetRealSize(stretched), engine::Size(50, 50));
    EXPECT_FLOAT_EQ(stretched->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(stretched->scaleY(), 1.0f);
}

TEST_F(VisualObjectTest, FitsComposeWithTheScaleTheNodeHasNow) {
    testing_support::Harness harness;
    SpriteObject* node = SpriteObject::Sprite(nullptr, kBox);
    node->RelateToScreen(0.5f, 0.5f, 0.1f, 0.1f, false);
    const engine::Vec2 place = node->position();
    const float scale = node->scaleX();
    // The node already fills its area, so the second fit multiplies its scale by 1. Layout can
    // therefore be repeated without the size drifting.
    node->RelateToScreen(0.5f, 0.5f, 0.1f, 0.1f, false);
    EXPECT_EQ(node->position(), place);
    EXPECT_FLOAT_EQ(node->scaleX(), scale);

    // 100 × 50 into 50 × 50 halves it; then into 200 × 200 doubles it back from 50 × 25.
    node->setScale(1);
    node->FitToRectangle({0, 0}, 50, 50, false);
    // From 50 × 25 the fit multiplies by min(200/50, 200/25) = 4, and 0.5 · 4 gives the factor 2.
    node->FitToRectangle({0, 0}, 200, 200, false);
    EXPECT_FLOAT_EQ(node->scaleXFactor(), 2.0f);
    // The argument multiplies the present scale: 2 · 0.25 = 0.5.
    node->AddScale(0.25f);
    EXPECT_EQ(SpriteObject::GetRealSize(node), engine::Size(50, 25));

    // A stretch composes per axis.
    node->FitToRectangle({0, 0}, 100, 100, true);
    // The first stretch leaves the scales at 1 and 2; this one multiplies them by 50/100 and
    // 200/100, giving 0.5 and 4.
    node->FitToRectangle({0, 0}, 50, 200, true);
    EXPECT_EQ(SpriteObject::GetRealSize(node), engine::Size(50, 200));
}

TEST_F(VisualObjectTest, RelatesToParentContentAndSiblingSize) {
    testing_support::Harness harness;
    engine::Node* parent = engine::Node::create();
    parent->setContentSize({200, 300});
    parent->setScale(3);  // the parent's own scale plays no part
    SpriteObject* child = SpriteObject::Sprite(parent, kBox);
    child->RelateToParent(parent, 0.5f, 0.25f, 1, 0.5f, true);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->position(), engine::Vec2(100, 75));
    EXPECT_EQ(SpriteObject::GetRealSize(child), engine::Size(200, 150));

    engine::Node* root = engine::Node::create();
    SpriteObject* object = SpriteObject::Sprite(root, kBox);
    object->setPosition(300, 400);
    object->setScale(2);  // real size 200 × 100
    struct Case {
        float fx, fy;
        engine::Vec2 centre;
    };
    // Fractions run from the object's bottom-left corner over its real size, so its own scale
    // counts here. It spans 200 × 100 from (200, 350), and the centre is (200 + 200 fx, 350 + 100
    // fy); fy = -0.15 gives 335, which is 15 below the bottom edge.
    const Case cases[] = {
        {0.5f, 0.5f, {300, 400}},    // centred on it
        {0, 1, {200, 450}},          // on its top-left corner
        {1, 0, {400, 350}},          // on its bottom-right corner
        {0.5f, -0.15f, {300, 335}},  // under it
    };
    for (const Case& c : cases) {
        SpriteObject* sibling = SpriteObject::Sprite(root, kBox);
        sibling->RelateToObject(object, c.fx, c.fy, 0.5f, 0.5f, false);
        EXPECT_EQ(sibling->position(), c.centre) << c.fx << "," << c.fy;
        EXPECT_EQ(SpriteObject::GetRealSize(sibling), engine::Size(100, 50));
    }

    SpriteObject* onTop = SpriteObject::Sprite(root, kBox);
    onTop->FitToObject(object, 0.5f, true);
    EXPECT_EQ(onTop->position(), engine::Vec2(300, 400));
    EXPECT_EQ(SpriteObject::GetRealSize(onTop), engine::Size(100, 50));
}

TEST_F(VisualObjectTest, MirrorXTakesTheMirrorPlaceAndTheObjectsSize) {
    for (const Screen& screen : kScreens) {
        testing_support::Harness harness(screen.frame, screen.policy);
        SpriteObject* object = SpriteObject::Sprite(nullptr, kBox);
        object->setPosition(40, 123);
        object->setScale(0.6f);
        SpriteObject* mirror = SpriteObject::Sprite(nullptr, kBox);
        // The mirror axis is the middle of the visible width, not of the design: x = 40 becomes
        // 500 where 540 is visible, but 392 on the screen that shows 432.
        mirror->MirrorX(object);
        EXPECT_EQ(mirror->position(), engine::Vec2(screen.visible.width - 40, 123)) << describe(screen);
        EXPECT_EQ(SpriteObject::GetRealSize(mirror), SpriteObject::GetRealSize(object));
    }
}

TEST_F(VisualObjectTest, NodeOfNoSizeIsOnlyMoved) {
    testing_support::Harness harness;
    SpriteObject* empty = SpriteObject::create();
    ASSERT_NE(empty, nullptr);
    // A sprite without a picture has no width or height to divide by, so the fit sets the place
    // and leaves the scale at 1.
    empty->FitToRectangle({5, 6}, 50, 50, false);
    EXPECT_EQ(empty->position(), engine::Vec2(5, 6));
    EXPECT_FLOAT_EQ(empty->scaleX(), 1.0f);
    EXPECT_EQ(SpriteObject::Sprite(nullptr, "no/such.png"), nullptr);
}

TEST_F(VisualObjectTest, AnchorPointPlacesTheNodeByThatPoint) {
    testing_support::Harness harness;
    SpriteObject* node = SpriteObject::Sprite(nullptr, kBox);
    node->setAnchorPoint({0, 0.5f});
    // The rectangle's point is where the anchor goes. With the anchor on the left edge the 50 × 25
    // box starts at x = 100; a centred anchor would start it at 75.
    node->FitToRectangle({100, 100}, 50, 50, false);
    const engine::Rect box = node->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 100);
    EXPECT_FLOAT_EQ(box.midY(), 100);
}

TEST_F(VisualObjectTest, LabelKeepsPlaceAndFactorsThroughTextAndPulse) {
    testing_support::Harness harness;
    engine::Node* root = engine::Node::create();
    LabelObject* label = LabelObject::BMLabel(root, "12", "fonts/Money.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), root);
    label->RelateToScreen(0.5f, 0.5f, 0.2f, 0.05f, false);
    const float factor = label->scaleXFactor();
    const engine::Vec2 place = label->position();
    // New text does not trigger a new fit: the scale stays, so a longer string is drawn wider.
    label->setString("12345");
    EXPECT_EQ(label->string(), "12345");
    EXPECT_EQ(label->position(), place);
    EXPECT_FLOAT_EQ(label->scaleX(), factor);

    // sin(10 t) at t = 0.05 is 0.479: a swing of 47 hundredths of the amplitude.
    label->Animation(0.05f, 0.5f);
    // The sine is cut to whole hundredths before the amplitude applies: 47 · 0.5 / 100 = 0.235 on
    // top of the factor.
    EXPECT_NEAR(label->scaleX(), factor * (1 + 47 * 0.5f / 100), 1e-5f);
    EXPECT_NEAR(label->scaleY(), label->scaleYFactor() * (1 + 47 * 0.5f / 100), 1e-5f);
    EXPECT_FLOAT_EQ(label->scaleXFactor(), factor);
    // At t = 0.3 the sine is negative; the swing counts by its size.
    label->Animation(0.25f, 1);
    // Time adds up over the calls, 0.05 + 0.25 = 0.3, and sin(3) is 0.141, hence 14 hundredths.
    // The swing starts from the unchanged factor, not from the last pulsed scale, so pulses do not
    // pile up.
    EXPECT_NEAR(label->scaleX(), factor * (1 + 14 / 100.0f), 1e-5f);
    // Setting the scale back to the stored factor ends a pulse at the fitted size.
    label->setScale(label->scaleXFactor());
    EXPECT_FLOAT_EQ(label->scaleX(), factor);
}

TEST_F(VisualObjectTest, MenuItemAndMenuFactories) {
    testing_support::Harness harness;
    int pressed = 0;
    ItemObject* item = ItemObject::MenuItem(kBox, [&](engine::MenuItem*) { ++pressed; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), engine::Size(100, 50));
    ASSERT_NE(item->selectedImage(), nullptr);
    ASSERT_NE(item->disabledImage(), nullptr);
    EXPECT_EQ(item->selectedImage()->contentSize(), engine::Size(100, 50));
    item->activate();
    EXPECT_EQ(pressed, 1);

    engine::Layer* layer = engine::Layer::create();
    // A null in the list is accepted, and the real item still becomes the menu's child.
    MenuObject* menu = MenuObject::Menu(layer, {item, nullptr});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), layer);
    EXPECT_EQ(menu->position(), engine::Vec2(0, 0));
    EXPECT_EQ(item->parent(), menu);
    // A scale set directly is stored as the factor too, so later pulses start from it.
    menu->setScale(0.5f);
    EXPECT_FLOAT_EQ(menu->scaleXFactor(), 0.5f);
}

TEST_F(VisualObjectTest, InitReadsDeviceAndVisibleAreaAtCreation) {
    // 480/540 is the larger ratio, so 800 / 0.889 = 900 points of height are visible and the
    // centre lies at (270, 450).
    testing_support::Harness harness({480, 800});
    SpriteObject* node = SpriteObject::Sprite(nullptr, kBox);
    EXPECT_EQ(node->visibleSize(), engine::Size(540, 900));
    EXPECT_EQ(node->defaultCentre(), engine::Vec2(270, 450));
    EXPECT_EQ(node->dpi(), static_cast<int>(engine::platform().dotsPerInch()));
    EXPECT_FLOAT_EQ(node->scaleXFactor(), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "game/ui/ExtSprite.h"
#include "game/ui/VisualObject.h"
#include "tests/support/Harness.h"

namespace {

// Fixtures, opaque shapes on transparent pictures (y down from the top row):
//   disc.png  41 × 41, a disc of radius 15 about (20, 20);
//   ring.png  41 × 41, a ring from radius 10 (exclusive) to 18 about (20, 20);
//   ell.png   40 × 40, an L: the columns x <= 9 and the rows y >= 30.
std::string fixture(const std::string& name) { return std::string(TOBBLE_TEST_FIXTURES) + "/" + name; }

class ExtSpriteTest : public testing::Test {
protected:
    ExtSprite* load(const std::string& name, engine::Vec2 position = {100, 100}) {
        ExtSprite* sprite = ExtSprite::create();
        EXPECT_TRUE(sprite->InitWithFile(fixture(name))) << name;
        sprite->setPosition(position);
        return sprite;
    }
    // The point at `distance` from the sprite's centre in a screen direction (clockwise from the right).
    static engine::Vec2 towards(const ExtSprite* sprite, float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180;
        return sprite->position() + engine::Vec2(std::cos(radians), -std::sin(radians)) * distance;
    }

    testing_support::Harness harness;
};

TEST_F(ExtSpriteTest, OutlineOfADiscIsItsRadiusEverywhere) {
    ExtSprite* disc = load("disc.png");
    EXPECT_EQ(disc->contentSize(), engine::Size(41, 41));
    EXPECT_EQ(disc->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Whole-pixel steps along each direction land a pixel either side of the true edge.
    EXPECT_FLOAT_EQ(disc->maxRadius(), 16);
    for (int degree = 0; degree < 360; ++degree) {
        EXPECT_GE(disc->radius(degree), 13) << degree;
        EXPECT_LE(disc->radius(degree), 16) << degree;
    }
    EXPECT_FLOAT_EQ(disc->radius(0), 15);
    EXPECT_FLOAT_EQ(disc->radius(270), 15);
    // The outline, not the bounding box: a point near the box's corner is outside.
    EXPECT_TRUE(disc->PointInSprite({110, 110}));
    EXPECT_FALSE(disc->PointInSprite({114, 114}));
    EXPECT_EQ(disc->GetBorderByAngle(0), engine::Vec2(115, 100));
    EXPECT_EQ(disc->GetBorderByAngle(270), engine::Vec2(100, 115));
}

TEST_F(ExtSpriteTest, RingCountsItsHoleInside) {
    ExtSprite* ring = load("ring.png");
    EXPECT_FLOAT_EQ(ring->radius(0), 18);
    EXPECT_TRUE(ring->PointInSprite({103, 102}));
    EXPECT_TRUE(ring->PointInSprite({117, 100}));
    EXPECT_FALSE(ring->PointInSprite({119.5f, 100}));
}

TEST_F(ExtSpriteTest, EllKeepsTheLongestSideWhereNoPixelIsAndMeasuresItsArms) {
    ExtSprite* ell = load("ell.png");
    // Right of the centre and above it the picture is empty; below reaches the bottom row, left
    // the first column.
    EXPECT_FLOAT_EQ(ell->radius(0), 40);
    EXPECT_FLOAT_EQ(ell->radius(270), 40);
    EXPECT_FLOAT_EQ(ell->radius(90), 19);
    EXPECT_FLOAT_EQ(ell->radius(180), 20);
    // Only directions that found a pixel count for the maximum (the far corners).
    EXPECT_FLOAT_EQ(ell->maxRadius(), 29);

    // Straight up or down (within a point sideways) uses 270 or 90.
    EXPECT_TRUE(ell->PointInSprite({100.5f, 130}));
    EXPECT_FALSE(ell->PointInSprite({100.5f, 75}));
    EXPECT_TRUE(ell->PointInSprite({99.5f, 82}));
    EXPECT_TRUE(ell->PointInSprite({81, 100}));
    EXPECT_FALSE(ell->PointInSprite({79, 100}));
}

TEST_F(ExtSpriteTest, RotationTurnsTheOutline) {
    ExtSprite* ell = load("ell.png");
    // A point at 120.5 degrees on the screen is seen at 121: with a turn of 30 the outline's 91 counts.
    ASSERT_GT(ell->radius(121), ell->radius(91) + 2);
    const engine::Vec2 between = towards(ell, 120.5f, (ell->radius(91) + ell->radius(121)) / 2);
    EXPECT_TRUE(ell->PointInSprite(between));
    ell->setRotation(30.7f);
    EXPECT_EQ(ell->rotationDegrees(), 30);
    EXPECT_FALSE(ell->PointInSprite(between));
    EXPECT_TRUE(ell->PointInSprite(towards(ell, 120.5f, ell->radius(91) - 0.5f)));
    // Turns past a whole circle wrap.
    ell->setRotation(390);
    EXPECT_FALSE(ell->PointInSprite(between));

    ell->setRotation(90);
    EXPECT_EQ(ell->GetBorderByAngle(180), engine::Vec2(100 - ell->radius(90), 100));
}

TEST_F(ExtSpriteTest, ScaleReshapesTheOutline) {
    ExtSprite* disc = load("disc.png");
    disc->setScale(2);
    EXPECT_FLOAT_EQ(disc->radius(0), 30);
    EXPECT_FLOAT_EQ(disc->maxRadius(), 32);
    EXPECT_TRUE(disc->PointInSprite({128, 100}));

    ExtSprite* wide = load("disc.png");
    wide->setScaleX(2);
    EXPECT_FLOAT_EQ(wide->radius(0), 30);
    EXPECT_FLOAT_EQ(wide->radius(90), 15);
    EXPECT_FLOAT_EQ(wide->scaleX(), 2);
    // The stretched outline still overlaps what it reaches: the quick rejection grew with it.
    ExtSprite* neighbour = load("disc.png", {140, 100});
    EXPECT_TRUE(wide->Intersect(neighbour));

    ExtSprite* tall = load("disc.png");
    tall->setScaleY(0.5f);
    EXPECT_FLOAT_EQ(tall->radius(90), 7.5f);
    EXPECT_FLOAT_EQ(tall->radius(0), 15);

    // Through the layout helpers a fit reaches the outline as one uniform scale.
    VisualObject<ExtSprite>* fitted = VisualObject<ExtSprite>::create();
    ASSERT_TRUE(fitted->InitWithFile(fixture("disc.png")));
    fitted->FitToRectangle({0, 0}, 82, 82, false);
    EXPECT_FLOAT_EQ(fitted->radius(0), 30);
    EXPECT_FLOAT_EQ(fitted->maxRadius(), 32);
}

TEST_F(ExtSpriteTest, OverlapTestsTheOtherOutlineAfterAQuickRejection) {
    ExtSprite* disc = load("disc.png");
    EXPECT_TRUE(disc->Intersect(load("ring.png", {132, 100})));
    EXPECT_FALSE(disc->Intersect(load("ring.png", {134, 100})));
    EXPECT_TRUE(disc->Intersect(load("ring.png", {120, 120})));

    // The L's empty side measures the longest side, so it would claim the disc's nearest point;
    // centres farther apart than both maximum radii never overlap all the same.
    ExtSprite* ell = load("ell.png");
    ExtSprite* far = load("disc.png");
    far->setPosition(100 + ell->maxRadius() + far->maxRadius() + 1, 100);
    ASSERT_TRUE(ell->PointInSprite(far->GetBorderByAngle(180)));
    EXPECT_FALSE(ell->Intersect(far));
}

TEST_F(ExtSpriteTest, CollisionPushesTheOtherOutTheCheaperWayKeepingItsSpeed) {
    ExtSprite* still = load("disc.png");
    ExtSprite* moving = load("disc.png", {124, 106});
    const engine::Vec2 start = moving->position();
    float vx = 0, vy = 0;
    ASSERT_TRUE(still->Collision(moving, -30, 0, vx, vy));
    EXPECT_NEAR(std::hypot(vx, vy), 30, 1e-3f);
    // Right and up are the shorter ways out.
    EXPECT_GT(vx, 0);
    EXPECT_GT(vy, 0);
    EXPECT_FALSE(still->Intersect(moving));
    const engine::Vec2 moved = moving->position() - start;
    EXPECT_GT(moved.length(), 0);
    EXPECT_NEAR(moved.x / moved.length(), vx / 30, 1e-3f);
    EXPECT_NEAR(moved.y / moved.length(), vy / 30, 1e-3f);

    // Apart: nothing changes.
    ExtSprite* apart = load("disc.png", {200, 100});
    vx = vy = 7;
    EXPECT_FALSE(still->Collision(apart, -30, 0, vx, vy));
    EXPECT_EQ(vx, 7);
    EXPECT_EQ(apart->position(), engine::Vec2(200, 100));

    // Without speed it cannot leave, and stays.
    ExtSprite* resting = load("disc.png", {110, 100});
    EXPECT_TRUE(still->Collision(resting, 0, 0, vx, vy));
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(resting->position(), engine::Vec2(110, 100));
}

TEST_F(ExtSpriteTest, SmoothingKeepsTheLowHarmonics) {
    ExtSprite* ell = load("ell.png");
    auto table = [](const ExtSprite* sprite) {
        std::vector<float> radii;
        for (int degree = 0; degree < 360; ++degree) radii.push_back(sprite->radius(degree));
        return radii;
    };
    auto largestStep = [](const std::vector<float>& radii) {
        float step = 0;
        for (std::size_t j = 1; j < radii.size(); ++j)
            step = std::max(step, std::abs(radii[j] - radii[j - 1]));
        return step;
    };
    const std::vector<float> raw = table(ell);
    const float mean = std::accumulate(raw.begin(), raw.end(), 0.0f) / 360;
    ASSERT_GT(largestStep(raw), 10);

    ell->SmoothigBorder(2, false);
    const std::vector<float> smooth = table(ell);
    EXPECT_LT(largestStep(smooth), 1);
    EXPECT_NEAR(std::accumulate(smooth.begin(), smooth.end(), 0.0f) / 360, mean, 1);
    EXPECT_GE(ell->maxRadius(), *std::max_element(smooth.begin(), smooth.end()));

    ExtSprite* flat = load("ell.png");
    flat->SmoothigBorder(0, false);
    for (float r : table(flat)) EXPECT_NEAR(r, mean, 1e-3f);
}

TEST_F(ExtSpriteTest, ShowingTheSmoothedOutlinePaintsIt) {
    ExtSprite* disc = load("disc.png");
    auto paintedPixels = [](const ExtSprite* sprite) {
        const engine::Image* shown = sprite->texture()->image();
        int count = 0;
        for (int y = 0; y < shown->height(); ++y) {
            for (int x = 0; x < shown->width(); ++x)
                count += shown->pixel(x, y) == engine::Color4B(255, 0, 0, 255);
        }
        return count;
    };
    ASSERT_EQ(paintedPixels(disc), 0);
    disc->SmoothigBorder(2, false);
    EXPECT_EQ(paintedPixels(disc), 0);
    disc->SmoothigBorder(2, true);
    EXPECT_GT(paintedPixels(disc), 40);
    EXPECT_EQ(disc->contentSize(), engine::Size(41, 41));
    EXPECT_EQ(disc->GetOpacity(20, 20), 255);
}

TEST_F(ExtSpriteTest, PixelReadsOutsideThePictureOrBeforeOneGiveNothing) {
    ExtSprite* disc = load("disc.png");
    EXPECT_EQ(disc->GetOpacity(20, 20), 255);
    EXPECT_EQ(disc->GetOpacity(0, 0), 0);
    EXPECT_EQ(disc->GetOpacity(-1, 20), 0);
    EXPECT_EQ(disc->GetOpacity(41, 20), 0);
    EXPECT_EQ(disc->GetOpacity(20, 41), 0);

    ExtSprite* empty = ExtSprite::create();
    EXPECT_FALSE(empty->hasPixels());
    EXPECT_EQ(empty->GetOpacity(0, 0), 0);
    EXPECT_FALSE(empty->PointInSprite(empty->position()));
    EXPECT_FALSE(empty->Intersect(disc));
    EXPECT_FALSE(disc->Intersect(empty));
    EXPECT_FALSE(empty->InitWithFile(fixture("missing.png")));
    EXPECT_FALSE(empty->hasPixels());
}

}  // namespace

/*
 * Checks how many pixels the renderer reports as painted, and through that number whether it
 * leaves out what later opaque pictures hide. Pictures are added from back to front, a frame is
 * drawn, and the reported count is compared with a sum of areas. Sampled colours then show that
 * leaving parts out does not change the look. The fixture switches measuring on before each test,
 * and a scene keeps its pictures from one frame to the next, so later sums include the earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class Coverage : public render_test::RenderTest {
protected:
    void SetUp() override {
        // The frame has the design's size, so a point is a pixel and areas in points can be
        // compared with the count directly.
        open({540, 960});
        gl_->renderer().setMeasuresCoverage(true);
    }
    engine::Sprite* square(float side, engine::Vec2 at) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture2D::create(
            engine::Image::createWithPixels(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255))));
        sprite->setScale(side / 4);
        sprite->setPosition(at);
        scene().addChild(sprite);
        return sprite;
    }
};

TEST_F(Coverage, CountsThePaintedPixelsOfEveryTriangleInsideTheFrame) {
    square(100, {270, 480});
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, 100 * 100, 1);
    // Half of a square beyond the left edge counts half; overdraw counts again.
    square(100, {0, 480});
    square(100, {270, 480});
    drawFrame();
    // The first square is still in the scene: 10000 + 5000 + 10000 = 25000.
    EXPECT_NEAR(stats().coveredPixels, 100 * 100 * 2.5, 1);
}

TEST_F(Coverage, IsNotMeasuredUnlessAsked) {
    gl_->renderer().setMeasuresCoverage(false);
    square(100, {270, 480});
    drawFrame();
    // Draw calls are counted all the same, which shows that the frame was really drawn.
    EXPECT_EQ(stats().coveredPixels, 0);
    EXPECT_EQ(stats().drawCalls, 1);
}

// An opaque picture of one colour, `width` by `height` points, centred at `at`.
engine::Sprite* opaquePicture(engine::Node& parent, engine::Color4B color, engine::Size size,
                              engine::Vec2 at) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, 255});
    // Unlike the squares of the fixture, which count again when stacked, pictures made this way
    // hide what lies under them; the last argument of createWithPixels is what differs.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        engine::Texture2D::create(engine::Image::createWithPixels(4, 4, std::move(rgba), false)));
    sprite->setScaleX(size.width / 4);
    sprite->setScaleY(size.height / 4);
    sprite->setPosition(at);
    parent.addChild(sprite);
    return sprite;
}

TEST_F(Coverage, LeavesOutWhatLaterOpaquePicturesHideAndDrawsTheSame) {
    constexpr double kScreen = 540.0 * 960;
    opaquePicture(scene(), render_test::kRed, {540, 960}, {270, 480});
    engine::Sprite* front = opaquePicture(scene(), render_test::kBlue, {100, 100}, {270, 480});
    drawFrame();
    // The red is left out under the blue, so the two add up to one screen rather than a screen and
    // 10000.
    EXPECT_NEAR(stats().coveredPixels, kScreen, 1);
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 480}), render_test::kBlue));
    // This point and the next lie 60 from the centre, 10 past the blue's edge, in the red strips
    // that must remain below and above it.
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 420}), render_test::kRed));
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 540}), render_test::kRed));
    // See-through, tinted the other way or turned, it hides nothing.
    front->setOpacity(128);
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, kScreen + 100 * 100, 1);
    // Each property is put back before the next one changes, so that a single cause is tested at a
    // time.
    front->setOpacity(255);
    front->setBlendFunc(engine::BlendFunc::additive());
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, kScreen + 100 * 100, 1);
    front->setBlendFunc(engine::BlendFunc::premultiplied());
    front->setRotation(45);
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, kScreen + 100 * 100, 1);
    // Turned by a quarter it is upright again.
    front->setRotation(90);
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, kScreen, 1);
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 480}), render_test::kBlue));
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 420}), render_test::kRed));
}

TEST_F(Coverage, UnderARectangleClipPicturesStillHideEachOtherButNotUnderAShapedOne) {
    engine::ClippingNode* clip =
        engine::ClippingNode::create(engine::LayerColor::create({255, 255, 255, 255}, 300, 300));
    scene().addChild(clip);
    opaquePicture(*clip, render_test::kRed, {540, 960}, {270, 480});
    opaquePicture(*clip, render_test::kBlue, {200, 200}, {150, 150});
    drawFrame();
    // The count ignores the clip: red is counted over the whole frame although only 300 x 300 of
    // it shows. The blue, from 50 to 250, replaces 40000 of red, so the sum is one screen.
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960, 1);
    EXPECT_TRUE(render_test::colorNear(pixelAt({150, 150}), render_test::kBlue));
    EXPECT_TRUE(render_test::colorNear(pixelAt({280, 280}), render_test::kRed));
    EXPECT_TRUE(render_test::colorNear(pixelAt({350, 350}), render_test::kBlack));
    // Outside the rectangle the stencil shapes what shows: nothing may be left out.
    clip->setInverted(true);
    drawFrame();
    // Red and blue in full, plus 300 * 300 for the stencil, which now has to be drawn itself.
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960 + 200 * 200 + 300 * 300, 1);
}

TEST_F(Coverage, PicturesHiddenWhollyCostNoDrawCall) {
    opaquePicture(scene(), render_test::kRed, {200, 200}, {270, 480});
    opaquePicture(scene(), render_test::kBlue, {540, 960}, {270, 480});
    drawFrame();
    // The red square lies entirely under the blue, so nothing of it is left to draw and its call
    // goes too.
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960, 1);
}

TEST_F(Coverage, HundredsOfSmallOpaquePicturesStillHideWhatLiesUnderThem) {
    opaquePicture(scene(), render_test::kRed, {540, 960}, {270, 480});
    // 600 squares turned by a quarter, each overlapping its neighbours, covering 450 x 600 points.
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 20; ++column) {
            engine::Sprite* square = opaquePicture(scene(), render_test::kBlue, {30, 30},
                                                   {60 + 22.5f * column, 200 + 20.0f * row});
            square->setRotation(90);
        }
    }
    drawFrame();
    // 20 columns 22.5 apart and 30 wide span 457.5; 30 rows 20 apart span 610.
    const double board = (22.5 * 19 + 30) * (20.0 * 29 + 30);
    // The squares' overdraw, and the background but for a band or two at the board's edges.
    const double squares = 600 * 30 * 30;
    // An upper bound: the background outside the board, the squares in full and 5% of the board as
    // slack, about 793,000. With nothing hidden the count would be 518,400 + 540,000 = 1,058,400.
    EXPECT_LT(stats().coveredPixels, 540.0 * 960 - board + squares + 0.05 * board);
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 480}), render_test::kBlue));
    // The board starts at x = 45 and y = 185, so this point and the next lie just outside it,
    // where the background must still be drawn.
    EXPECT_TRUE(render_test::colorNear(pixelAt({30, 480}), render_test::kRed));
    EXPECT_TRUE(render_test::colorNear(pixelAt({270, 150}), render_test::kRed));
}

TEST_F(Coverage, ClearAndOpaqueAreasOfAFrameAreNotDrawnOrHideAndTheFrameLooksTheSame) {
    opaquePicture(scene(), render_test::kGreen, {540, 960}, {270, 480});
    // An 8 x 8 picture: the left half clear, the right half opaque red.
    std::vector<std::uint8_t> rgba(8 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) rgba[(y * 8 + x) * 4] = 255, rgba[(y * 8 + x) * 4 + 3] = 255;
    }
    engine::Texture2D* texture =
        engine::Texture2D::create(engine::Image::createWithPixels(8, 8, std::move(rgba)));
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, {0, 0, 8, 8});
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame);
    picture->setScale(25);
    picture->setPosition(270, 480);
    scene().addChild(picture);
    // Takes one pixel in three each way from a strip wider than the picture, which spans x 170 to
    // 370, so its edges are compared as well.
    auto frameNow = [&] {
        std::vector<engine::Color4B> pixels;
        for (int y = 0; y < 960; y += 3) {
            for (int x = 100; x < 440; x += 3) pixels.push_back(pixel(x, y));
        }
        return pixels;
    };
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960 + 200 * 200, 1);
    const std::vector<engine::Color4B> whole = frameNow();

    // The first list holds the opaque areas, the second the clear ones, in the frame's own pixels:
    // the red half from x = 4, the clear half from x = 0.
    frame->setAreas({engine::Rect(4, 0, 4, 8)}, {engine::Rect(0, 0, 4, 8)});
    drawFrame();
    // Half a pixel in from each edge of an area the picture draws with that area's alpha: its own
    // clear half and the green under its red half are left out.
    const double eachArea = (4 - 2 * 0.53125) * 25 * (8 - 2 * 0.53125) * 25;
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960 + 200 * 200 - 2 * eachArea, 1);
    EXPECT_EQ(frameNow(), whole);

    // Turned by a quarter, the same.
    picture->setRotation(90);
    // The areas are emptied to draw a turned frame with nothing left out, since the upright one
    // cannot serve as its reference.
    frame->setAreas({}, {});
    drawFrame();
    const std::vector<engine::Color4B> turned = frameNow();
    frame->setAreas({engine::Rect(4, 0, 4, 8)}, {engine::Rect(0, 0, 4, 8)});
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, 540.0 * 960 + 200 * 200 - 2 * eachArea, 1);
    EXPECT_EQ(frameNow(), turned);
}

}  // namespace

/*
 * Draws small scenes into a GL frame, then compares single pixels with colours worked out by hand
 * and the renderer's counts with the expected number of quads and draw calls. The tests built on
 * RenderTest call open() first, hang nodes on scene(), draw a frame and only then read pixelAt(),
 * pixel() or stats(), which reflect the last frame. Parameterised suites run one drawing under
 * several framings, blends, flips or cover colours. The last test needs a program made before any
 * GL context exists, so it sets up its harness and context by hand.
 */
#include <gtest/gtest.h>

#include "engine/director/Transition.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color4B;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using namespace render_test;

// The position is in the space of the node the sprite is later added to, so {8, 8} under a
// 16-point parent is that parent's middle.
Sprite* spriteAt(const std::string& picture, Vec2 position, float scale = 1) {
    Sprite* sprite = Sprite::create(fixture(picture));
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

engine::LayerColor* background(Color4B color) { return engine::LayerColor::create(color); }

// --- where things land

struct Framing {
    Size frame;
    ResolutionPolicy policy;
};

class Placement : public RenderTest, public testing::WithParamInterface<Framing> {};

TEST_P(Placement, SpriteCoversItsDesignSquareAndNothingElse) {
    open(GetParam().frame, GetParam().policy);
    // 16 pixels scaled to a 100-point square centred on (200, 400): inside every framing's view.
    scene().addChild(spriteAt("red.png", {200, 400}, 6.25f));
    drawFrame();
    // The square runs from 150 to 250 in x and from 350 to 450 in y, so these are its centre and
    // two points 3 in from opposite corners.
    for (Vec2 inside : {Vec2{200, 400}, Vec2{153, 353}, Vec2{247, 447}}) {
        EXPECT_TRUE(colorNear(pixelAt(inside), kRed)) << inside.x << "," << inside.y;
    }
    // One point 6 beyond the middle of each edge; at the smallest scale used, 5/6, that still
    // leaves 5 pixels of clearance for rounding.
    for (Vec2 outside : {Vec2{144, 400}, Vec2{256, 400}, Vec2{200, 344}, Vec2{200, 456}}) {
        EXPECT_TRUE(colorNear(pixelAt(outside), kBlack)) << outside.x << "," << outside.y;
    }
}

// 1080 × 1920 has the proportions of the 540 × 960 design, so both policies scale by 2 there. 1200
// × 800 makes them differ: ShowAll scales by 5/6 and adds bars, NoBorder scales by 20/9 and crops.
INSTANTIATE_TEST_SUITE_P(BothPolicies, Placement,
                         testing::Values(Framing{{1080, 1920}, ResolutionPolicy::NoBorder},
                                         Framing{{1080, 1920}, ResolutionPolicy::ShowAll},
                                         Framing{{1200, 800}, ResolutionPolicy::NoBorder},
                                         Framing{{1200, 800}, ResolutionPolicy::ShowAll}));

// A frame nobody reads still goes through the tree and out to the GL, but the pixels stay as the
// last painted frame left them, the clear included; the next painted frame shows everything again.
TEST_F(RenderTest, UnpaintedFramesSendEverythingAndLeaveThePixels) {
    open();
    scene().addChild(background(kRed));
    drawFrame();
    ASSERT_TRUE(colorNear(pixelAt({270, 480}), kRed));

    scene().addChild(spriteAt("red.png", {270, 480}, 6.25f));
    // Added last, so it lies on top: a painted frame would now read blue at the centre, while the
    // old pixels are red.
    scene().addChild(background(kBlue));
    drawUnpaintedFrame();
    // Copied by value because stats() returns a reference into the renderer, and the next
    // drawFrame() would otherwise be compared with itself.
    const engine::RenderStats unpainted = stats();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), kRed));

    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), kBlue));
    EXPECT_EQ(unpainted.quads, stats().quads);
    EXPECT_EQ(unpainted.drawCalls, stats().drawCalls);
    // Without this, two frames that sent nothing would satisfy the two equalities above.
    EXPECT_GT(unpainted.drawCalls, 0);
}

TEST_F(RenderTest, ShowAllLeavesBlackBarsBesideTheDesignArea) {
    open({1200, 800}, ResolutionPolicy::ShowAll);
    scene().addChild(background(kWhite));
    drawFrame();
    // 540 × 960 at 5/6 is 450 × 800 in the middle of 1200: bars of 375 pixels on each side.
    EXPECT_TRUE(colorNear(pixel(600, 400), kWhite));
    // The design's left edge is at pixel 375 and its right edge at 825, so 376 is just inside,
    // while 373 and 827 are just outside.
    EXPECT_TRUE(colorNear(pixel(376, 10), kWhite));
    EXPECT_TRUE(colorNear(pixel(373, 400), kBlack));
    EXPECT_TRUE(colorNear(pixel(827, 400), kBlack));
}

TEST_F(RenderTest, NoBorderCropsTheDesignAreaToFillTheFrame) {
    // The larger of 1200/540 and 800/960 is 20/9, so 800 pixels show 360 of the 960 design points
    // and 300 are cut off at both top and bottom.
    open({1200, 800}, ResolutionPolicy::NoBorder);
    scene().addChild(background(kWhite));
    // A band across the middle of the design: the frame shows design y 300 to 660.
    engine::LayerColor* band = engine::LayerColor::create(kGreen, 540, 40);
    // The band covers design y 460 to 500, which lands on pixel rows of about 356 to 444.
    band->setPosition(0, 460);
    scene().addChild(band);
    drawFrame();
    // Opposite corners of the frame are white, so no bar is left on any side.
    EXPECT_TRUE(colorNear(pixel(0, 0), kWhite));
    EXPECT_TRUE(colorNear(pixel(1199, 799), kWhite));
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), kGreen));
    EXPECT_TRUE(colorNear(pixel(600, 400), kGreen));  // design y 480 is the frame's middle row
}

// --- colour

struct Blend {
    // One row of the blending table: the picture is drawn with `opacity` on a background of colour
    // `over`.
    const char* picture;
    std::uint8_t opacity;
    Color4B over;
    Color4B expected;
};

class Blending : public RenderTest, public testing::WithParamInterface<Blend> {};

// With premultiplied colour the result is source + beneath × (1 - alpha). Half blue is stored as
// (0, 0, 128) with alpha 128, so over white it gives 0 + 127 in red and green and 128 + 127 = 255
// in blue. Multiplying by alpha a second time would leave blue near 191.
TEST_P(Blending, PremultipliedPicturesMixWithWhatIsBeneath) {
    open();
    scene().addChild(background(GetParam().over));
    Sprite* sprite = spriteAt(GetParam().picture, {270, 480}, 4);
    sprite->setOpacity(GetParam().opacity);
    scene().addChild(sprite);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), GetParam().expected));
}

// In the fourth row the two halves multiply: alpha 128 × 128 / 255 is about 64, so 191 of the
// white comes through and blue is 64 + 191 = 255. At opacity 0 the background must stay untouched.
INSTANTIATE_TEST_SUITE_P(
    HalfTransparent, Blending,
    testing::Values(Blend{"half_blue.png", 255, kWhite, {127, 127, 255, 255}},  // picture alpha 128
                    Blend{"half_blue.png", 255, kBlack, {0, 0, 128, 255}},
                    Blend{"red.png", 128, kWhite, {255, 127, 127, 255}},  // sprite opacity 128
                    Blend{"half_blue.png", 128, kWhite, {191, 191, 255, 255}},
                    Blend{"red.png", 0, kGreen, kGreen}));

TEST_F(RenderTest, ColourTintsThePictureAndReachesChildren) {
    open();
    Sprite* parent = spriteAt("quadrants.png", {270, 480}, 8);
    // The tint multiplies channel by channel: white becomes (255, 128, 0) and green (0, 128, 0).
    // The blue quadrant would turn black, which cannot be told from the empty frame, so it is not
    // sampled.
    parent->setColor({255, 128, 0});
    // The child inherits the parent's scale: 16 × 0.5 × 8 is 64 points, reaching 32 from the
    // centre. The samples 40 points out therefore see the parent alone.
    Sprite* child = spriteAt("red.png", {8, 8}, 0.5f);  // in the parent's space: its middle
    parent->addChild(child);
    scene().addChild(parent);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270 - 40, 480 + 40}), {255, 0, 0, 255}));    // top-left red
    EXPECT_TRUE(colorNear(pixelAt({270 + 40, 480 + 40}), {0, 128, 0, 255}));    // top-right green
    EXPECT_TRUE(colorNear(pixelAt({270 + 40, 480 - 40}), {255, 128, 0, 255}));  // bottom-right white
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), {255, 0, 0, 255}));
}

// `topLeft` is the colour expected in the top-left quadrant once the flips are applied.
struct Flip {
    bool x, y;
    Color4B topLeft;
};

class Flipping : public RenderTest, public testing::WithParamInterface<Flip> {};

TEST_P(Flipping, MirrorsThePictureInPlace) {
    open();
    Sprite* sprite = spriteAt("quadrants.png", {270, 480}, 8);
    sprite->setFlippedX(GetParam().x);
    sprite->setFlippedY(GetParam().y);
    scene().addChild(sprite);
    drawFrame();
    // At scale 8 the picture is 128 points wide, so 32 points out from the centre is the middle of
    // a quadrant, and 70 points out is past the edge at 64.
    EXPECT_TRUE(colorNear(pixelAt({270 - 32, 480 + 32}), GetParam().topLeft));
    EXPECT_TRUE(colorNear(pixelAt({270 - 70, 480}), kBlack));  // still the same square
}

// A flip in x brings the top-right green to the top left, a flip in y the bottom-left blue, and
// both together the bottom-right white.
INSTANTIATE_TEST_SUITE_P(BothAxes, Flipping,
                         testing::Values(Flip{false, false, kRed}, Flip{true, false, kGreen},
                                         Flip{false, true, kBlue}, Flip{true, true, kWhite}));

TEST_F(RenderTest, ColourLayerFillsItsRectangleWithItsOpacity) {
    open();
    // The layer's position is its bottom-left corner, so it covers x 50 to 150 and y 60 to 110.
    // The samples lie 2 points inside two opposite corners and 2 points beyond the left and top
    // edges.
    engine::LayerColor* layer = engine::LayerColor::create({0, 255, 0, 128}, 100, 50);
    layer->setPosition(50, 60);
    scene().addChild(layer);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({52, 62}), {0, 128, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt({148, 108}), {0, 128, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt({48, 62}), kBlack));
    EXPECT_TRUE(colorNear(pixelAt({100, 112}), kBlack));
}

class Fading : public RenderTest, public testing::WithParamInterface<engine::Color3B> {};

TEST_P(Fading, CoverHidesTheOldSceneThenUncoversTheNew) {
    open();
    scene().addChild(background(kRed));
    drawFrame();
    engine::Scene* next = engine::Scene::create();
    next->addChild(background(kGreen));
    const engine::Color3B cover = GetParam();
    // The test keeps its own hold on the fade, because the loop still reads its opacity after the
    // frame in which the director may have let go of it.
    engine::Retained<engine::TransitionFade> fade = engine::TransitionFade::create(1.0f, next, cover);
    harness_->director().replaceScene(fade);
    // The loop below runs only while the fade is the running scene, so the replacement has to take
    // hold in this frame.
    drawFrame();
    bool sawMidpoint = false;
    while (harness_->director().runningScene() == fade.get()) {
        drawFrame();
        const int opacity = fade->coverOpacity();
        const Color4B shown = fade->showsIncomingScene() ? kGreen : kRed;
        // Blends one channel of the shown scene with the cover. The red scene under a black cover
        // at opacity 51 gives 255 × 204 / 255 = 204 in red.
        auto mix = [&](int scene, int over) {
            return static_cast<std::uint8_t>((scene * (255 - opacity) + over * opacity) / 255);
        };
        const Color4B expected{mix(shown.r, cover.r), mix(shown.g, cover.g), mix(shown.b, cover.b), 255};
        EXPECT_TRUE(colorNear(pixelAt({270, 480}), expected)) << "opacity " << opacity;
        // The scenes may be swapped only behind a full cover, so some frame has to land on exactly
        // 255. The check after the loop also fails if the loop never ran.
        sawMidpoint = sawMidpoint || opacity == 255;
    }
    EXPECT_TRUE(sawMidpoint);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), kGreen));
}

INSTANTIATE_TEST_SUITE_P(ThroughBlackAndWhite, Fading,
                         testing::Values(engine::Color3B::black(), engine::Color3B::white()));

TEST_F(RenderTest, TrimmedFrameDrawsOnlyItsKeptRectangle) {
    open();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet.plist")));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed");
    // The sprite has to go on showing its frame after the cache has let it go; this also leaves
    // the shared cache empty for later tests.
    frames.removeAllSpriteFrames();
    // With the anchor in the corner, point p of the untrimmed picture lands at 100 + 4 × p, which
    // the samples below rely on.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    sprite->setScale(4);
    scene().addChild(sprite);
    drawFrame();
    // Kept: x 4 to 20 and y 22 to 30 of the 32-point picture, times 4.
    EXPECT_TRUE(colorNear(pixelAt({100 + 4 * 12, 100 + 4 * 26}), kBlue));
    // x 2 is left of the kept part and, in the next check, y 16 is below it; both were trimmed
    // away, yet they still take up room in the sprite.
    EXPECT_TRUE(colorNear(pixelAt({100 + 4 * 2, 100 + 4 * 26}), kBlack));
    EXPECT_TRUE(colorNear(pixelAt({100 + 4 * 12, 100 + 4 * 16}), kBlack));
}

// --- batching

TEST_F(RenderTest, RunsOfOneTextureGoOutInOneDrawCall) {
    open();
    // Neighbours in drawing order share texture, blend and program, so their quads can be joined
    // into one call.
    for (int i = 0; i < 50; ++i) scene().addChild(spriteAt("red.png", {10.0f * i, 100}));
    drawFrame();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().quads, 50);
}

TEST_F(RenderTest, AlternatingTexturesCostACallEach) {
    open();
    for (int i = 0; i < 50; ++i)
        scene().addChild(spriteAt(i % 2 ? "red.png" : "green.png", {10.0f * i, 100}));
    drawFrame();
    EXPECT_EQ(stats().drawCalls, 50);
    // Drawing order is kept: the later sprite covers the earlier one where they overlap.
    EXPECT_TRUE(colorNear(pixelAt({10 * 49 - 1, 100}), kRed));
    EXPECT_TRUE(colorNear(pixelAt({10 * 48 - 1, 100}), kGreen));
}

TEST_F(RenderTest, FramesPastSixteenBitIndicesStillDrawEverything) {
    open();
    engine::Texture2D* red = engine::TextureCache::shared().addImage(fixture("red.png"));
    engine::Texture2D* green = engine::TextureCache::shared().addImage(fixture("green.png"));
    // 16,384 quads fill the 65,536 vertices that 16-bit indices reach: the red run takes two calls.
    for (int i = 0; i < 17000; ++i) {
        const bool last = i == 16999;
        Sprite* sprite = Sprite::createWithTexture(last ? green : red);
        // The red sprites pile up at the corner and the last, green one stands alone at (300,
        // 300), so its pixel shows that the end of the list was drawn.
        sprite->setPosition(last ? 300 : 10, last ? 300 : 10 + i % 2);
        scene().addChild(sprite);
    }
    drawFrame();
    EXPECT_EQ(stats().quads, 17000);
    // The calls hold 16,384 red quads, the remaining 615 red ones, and the single green one.
    EXPECT_EQ(stats().drawCalls, 3);
    EXPECT_TRUE(colorNear(pixelAt({300, 300}), kGreen));
    EXPECT_TRUE(colorNear(pixelAt({10, 10}), kRed));
}

TEST_F(RenderTest, ABlendOrProgramChangeStartsAnotherCall) {
    open();
    Sprite* glowing = spriteAt("red.png", {60, 100});
    // The three sprites share one texture and differ only in blending. The outer two match, but
    // joining them would move one past the middle sprite in drawing order, so three calls are
    // needed.
    glowing->setBlendFunc(engine::BlendFunc::additive());
    scene().addChild(spriteAt("red.png", {20, 100}));
    scene().addChild(glowing);
    scene().addChild(spriteAt("red.png", {100, 100}));
    drawFrame();
    EXPECT_EQ(stats().drawCalls, 3);
}

TEST_F(RenderTest, BatchNodeDrawsItsSpritesInOneCall) {
    open();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(fixture("sheet.png"));
    for (int i = 0; i < 20; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(i % 2 ? "red" : "blue");
        sprite->setPosition(20.0f * i, 300);
        batch->addChild(sprite);
    }
    // The batched sprites are drawn after their frames have left the cache, so they must not
    // depend on it by then.
    frames.removeAllSpriteFrames();
    scene().addChild(background(kWhite));
    scene().addChild(batch);
    drawFrame();
    // The background is one call with one quad, and the batch is one call with its 20.
    EXPECT_EQ(stats().drawCalls, 2);
    EXPECT_EQ(stats().quads, 21);
    EXPECT_TRUE(colorNear(pixelAt({20 * 3, 300}), kRed));
    EXPECT_TRUE(colorNear(pixelAt({20 * 4 - 10, 300}), kBlue));  // the later sprite is on top
}

// --- programs

TEST_F(RenderTest, SpriteDrawsWithItsOwnProgram) {
    open();
    engine::GLProgram* program = engine::GLProgram::createWithFragmentFile(fixture("overlay_red.fsh"));
    ASSERT_NE(program, nullptr);
    Sprite* sprite = spriteAt("half_blue.png", {270, 480}, 4);
    sprite->setProgram(program);
    scene().addChild(sprite);
    drawFrame();
    // The built-in program would give (0, 0, 128) here, as in the blending table; red at the
    // picture's own alpha shows that the sprite's program ran.
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), {128, 0, 0, 255}));
}

TEST_F(RenderTest, ProgramThatDoesNotBuildIsNullAndLogged) {
    open();
    // Capture starts before the first build, so that the messages checked below fall within it.
    testing_support::LogCapture log;
    // open() has made a context, so a shader that does not compile shows up at creation as null.
    // Without a context, as in the next test, creation succeeds and use() reports false.
    EXPECT_EQ(engine::GLProgram::createWithFragmentFile(fixture("broken.fsh")), nullptr);
    EXPECT_TRUE(log.contains("broken.fsh"));
    EXPECT_TRUE(log.contains("undefined_thing"));  // the driver's own message
    EXPECT_EQ(engine::GLProgram::createWithFragmentFile(fixture("absent.fsh")), nullptr);
    EXPECT_TRUE(log.contains("absent.fsh"));
}

TEST(ProgramWithoutContext, KeepsItsSourcesAndBuildsWhenFirstDrawn) {
    testing_support::Harness harness;
    // Nothing else holds the program until the sprite takes it, so the test keeps it alive across
    // the steps between.
    engine::Retained<engine::GLProgram> program =
        engine::GLProgram::createWithFragmentFile(fixture("overlay_red.fsh"));
    ASSERT_NE(program.get(), nullptr);
    EXPECT_FALSE(program->use());
    // Declared after the harness and the program, so it is destroyed before them, the same order
    // RenderTest's TearDown() keeps.
    testing_support::GLContext gl(540, 960);
    ASSERT_TRUE(gl.isReady());
    engine::Scene* scene = engine::Scene::create();
    Sprite* sprite = spriteAt("red.png", {270, 480}, 4);
    sprite->setProgram(program);
    scene->addChild(sprite);
    harness.director().runWithScene(scene);
    harness.step();
    EXPECT_TRUE(colorNear(gl.pixel(270, 480), kRed));
}

}  // namespace

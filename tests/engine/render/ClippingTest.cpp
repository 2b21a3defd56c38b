/*
 * Draws small scenes through the renderer's clipping calls and judges them by sampled pixels, draw
 * calls and triangle counts. A local node brackets its mask and then its children with those
 * calls, so nesting such nodes nests the clips. Masks are either pictures, which clip by alpha, or
 * solid rectangles, which may clip without being drawn. A test opens the frame first, fills the
 * scene, draws, and only then reads pixels and statistics; the last one hands raw triangles to the
 * renderer instead of clipping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color4B;
using engine::Renderer;
using engine::Vec2;
using namespace render_test;

// Shows its children only where its mask node draws (or only where it does not), the way a
// clipping node uses the renderer.
class Clip : public engine::Node {
public:
    static Clip* create(engine::Node* mask, float alphaThreshold, bool inverted) {
        Clip* clip = engine::createAutoreleased<Clip>();
        clip->mask_ = mask;
        clip->alphaThreshold_ = alphaThreshold;
        clip->inverted_ = inverted;
        return clip;
    }

    void visit(Renderer& renderer, const engine::AffineTransform& parentToWorld,
               const engine::DisplayState& parentState) override {
        const engine::AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
        // The order matters: what is drawn between beginClipMask and endClipMask shapes the mask,
        // what follows is clipped by it, and endClip restores the clip that was in force before. A
        // nested Clip runs this whole sequence inside Node::visit, so the calls pair up like
        // brackets.
        renderer.beginClipMask(alphaThreshold_);
        mask_->visit(renderer, toWorld, parentState);
        renderer.endClipMask(inverted_);
        // Takes parentToWorld, not toWorld, because Node::visit applies this node's own transform
        // itself; the mask needed toWorld since it is placed in this node's space without being
        // its child.
        Node::visit(renderer, parentToWorld, parentState);
        renderer.endClip();
    }

private:
    // The mask is not in the child list, so this reference is what keeps it alive between frames.
    engine::Retained<engine::Node> mask_;
    // At 1 the mask counts wherever it draws, whatever its alpha; below 1 only where its alpha
    // exceeds the threshold.
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

engine::Sprite* square(const char* picture, Vec2 centre) {
    engine::Sprite* sprite = engine::Sprite::create(fixture(picture));
    sprite->setPosition(centre);
    // The pictures are 16 pixels wide, so the sprite covers 100 points, 50 to each side of its
    // centre.
    sprite->setScale(100.0f / 16);
    return sprite;
}

struct Masking {
    const char* mask;
    float alphaThreshold;
    bool inverted;
    Color4B inside, outside;
};

class Masks : public RenderTest, public testing::WithParamInterface<Masking> {};

TEST_P(Masks, ChildrenShowOnlyWhereTheMaskSays) {
    open();
    const Masking& m = GetParam();
    Clip* clip = Clip::create(square(m.mask, {270, 480}), m.alphaThreshold, m.inverted);
    clip->addChild(engine::LayerColor::create(kGreen));
    scene().addChild(clip);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), m.inside));
    // 120 points above the centre, well past the mask's half side of 50. The green layer reaches
    // this far, so only the clip can keep the point black.
    EXPECT_TRUE(colorNear(pixelAt({270, 600}), m.outside));
}

// With a threshold of 0.6 no pixel of the half-transparent picture passes, so the mask is empty:
// nothing shows, and inverted everything does.
INSTANTIATE_TEST_SUITE_P(ThresholdsAndInversion, Masks,
                         testing::Values(Masking{"red.png", 1, false, kGreen, kBlack},
                                         Masking{"red.png", 1, true, kBlack, kGreen},
                                         // The half-transparent picture's alpha is 0.5.
                                         Masking{"half_blue.png", 1, false, kGreen, kBlack},
                                         Masking{"half_blue.png", 0.4f, false, kGreen, kBlack},
                                         Masking{"half_blue.png", 0.6f, false, kBlack, kBlack},
                                         Masking{"half_blue.png", 0.6f, true, kGreen, kGreen}));

struct Nesting {
    bool innerInverted;
    float visibleFrom, visibleTo;  // design x
};

class NestedClips : public RenderTest, public testing::WithParamInterface<Nesting> {};

TEST_P(NestedClips, InnerClipStaysWithinTheOuter) {
    open();
    // Outer mask: x 100 to 200; inner: x 150 to 250.
    Clip* outer = Clip::create(square("red.png", {150, 480}), 1, false);
    Clip* inner = Clip::create(square("red.png", {200, 480}), 1, GetParam().innerInverted);
    inner->addChild(engine::LayerColor::create(kGreen));
    outer->addChild(inner);
    scene().addChild(outer);
    scene().addChild(square("half_blue.png", {400, 480}));  // after the clips: unclipped again
    drawFrame();
    // The samples 95, 115, ... 255 keep 5 points or more away from the mask edges at 100, 150, 200
    // and 250.
    for (float x = 95; x <= 265; x += 20) {
        const bool visible = x > GetParam().visibleFrom && x < GetParam().visibleTo;
        EXPECT_TRUE(colorNear(pixelAt({x, 480}), visible ? kGreen : kBlack)) << x;
    }
    // Half-transparent blue over black gives 128. A clip left in force would leave this point
    // black.
    EXPECT_TRUE(colorNear(pixelAt({400, 480}), {0, 0, 128, 255}));
}

// Both inside leaves the overlap, 150 to 200. The inverted inner clip leaves the outer's
// remainder, 100 to 150, and must not open up what lies beyond 200.
INSTANTIATE_TEST_SUITE_P(BothWays, NestedClips,
                         testing::Values(Nesting{false, 150, 200}, Nesting{true, 100, 150}));

// A solid square of `side` points centred on `centre`, as scroll views clip with.
engine::LayerColor* rectangle(Vec2 centre, float side, float rotation = 0) {
    engine::LayerColor* layer = engine::LayerColor::create(kRed, side, side);
    // Makes the position refer to the anchor, set to the middle below, so the square is centred
    // there and turns about its own middle.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(centre);
    layer->setRotation(rotation);
    return layer;
}

struct RectangleMask {
    float rotation;
    bool inverted;
    Color4B centre, corner, far;  // at the middle, near a corner of the upright square, far off
    int drawCalls;                // the mask's own call left out when the scissor clips
};

class RectangleMasks : public RenderTest, public testing::WithParamInterface<RectangleMask> {};

TEST_P(RectangleMasks, ClipAsTheirShapeAndAnUprightOneCostsNoDrawing) {
    open();
    const RectangleMask& m = GetParam();
    Clip* clip = Clip::create(rectangle({270, 480}, 100, m.rotation), 1, m.inverted);
    clip->addChild(engine::LayerColor::create(kGreen));
    scene().addChild(clip);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270, 480}), m.centre));
    // 40 points right and 40 up: inside the upright square, whose half side is 50. Turned by 45
    // degrees the square is a diamond reaching 70.7 along the axes, and 40 + 40 = 80 lies outside
    // it.
    EXPECT_TRUE(colorNear(pixelAt({310, 520}), m.corner));
    EXPECT_TRUE(colorNear(pixelAt({400, 480}), m.far));
    EXPECT_EQ(stats().drawCalls, m.drawCalls);
}

// A scissor can only let through the inside of an upright rectangle. Turned or inverted, the mask
// has to be drawn, which adds its call to the layer's.
INSTANTIATE_TEST_SUITE_P(UprightTurnedAndInverted, RectangleMasks,
                         testing::Values(RectangleMask{0, false, kGreen, kGreen, kBlack, 1},
                                         RectangleMask{45, false, kGreen, kBlack, kBlack, 2},
                                         RectangleMask{0, true, kBlack, kBlack, kGreen, 2}));

TEST_F(RenderTest, NestedRectangleAndPictureMasksLeaveWhatBothShow) {
    open();
    // Outer rectangle: x 100 to 200; inner rectangle x 150 to 250, then a picture x 175 to 275.
    Clip* outer = Clip::create(rectangle({150, 480}, 100), 1, false);
    Clip* inner = Clip::create(rectangle({200, 480}, 100), 1, false);
    Clip* picture = Clip::create(square("red.png", {225, 480}), 1, false);
    picture->addChild(engine::LayerColor::create(kGreen));
    inner->addChild(picture);
    outer->addChild(inner);
    scene().addChild(outer);
    scene().addChild(square("half_blue.png", {400, 480}));  // after the clips: unclipped again
    drawFrame();
    // Of these samples only 182 and 192 fall into the common strip; 172 and 202 lie just outside
    // it and catch a clip that is too wide.
    for (float x = 92; x <= 282; x += 10) {  // clear of the edges
        const bool visible = x > 175 && x < 200;
        EXPECT_TRUE(colorNear(pixelAt({x, 480}), visible ? kGreen : kBlack)) << x;
    }
    EXPECT_TRUE(colorNear(pixelAt({400, 480}), {0, 0, 128, 255}));
}

// A clip narrows what the frame lets through and never widens it: an unpainted frame stays
// unpainted past a clip of either kind.
TEST_F(RenderTest, AFrameLeftUnpaintedStaysSoThroughClips) {
    open();
    scene().addChild(engine::LayerColor::create(kRed));
    drawFrame();
    // This red is what the unpainted frame below must leave standing.
    ASSERT_TRUE(colorNear(pixelAt({270, 480}), kRed));

    Clip* byRectangle = Clip::create(rectangle({270, 480}, 100), 1, false);
    byRectangle->addChild(engine::LayerColor::create(kGreen));
    Clip* byPicture = Clip::create(square("red.png", {100, 200}), 1, false);
    byPicture->addChild(engine::LayerColor::create(kGreen));
    scene().addChild(byRectangle);
    scene().addChild(byPicture);
    scene().addChild(square("half_blue.png", {400, 700}));
    drawUnpaintedFrame();
    // One point inside each clip and one drawn after both, where a clip that ended by opening the
    // whole frame would show.
    for (const Vec2 at : {Vec2{270, 480}, Vec2{100, 200}, Vec2{400, 700}}) {
        EXPECT_TRUE(colorNear(pixelAt(at), kRed)) << at.x << ", " << at.y;
    }
}

// Draws a right triangle and, when asked, a piece of broken geometry.
class Shapes : public engine::Node {
public:
    static Shapes* create() { return engine::createAutoreleased<Shapes>(); }
    void draw(Renderer& renderer, const engine::AffineTransform& toWorld,
              const engine::DisplayState&) override {
        const Vec2 corners[] = {{0, 0}, {100, 0}, {0, 100}};
        renderer.drawSolidPolygon(corners, toWorld, kGreen);
        const engine::Vertex vertices[] = {{{0, 0}, kRed, {}}, {{10, 0}, kRed, {}}, {{0, 10}, kRed, {}}};
        // Three vertices allow the indices 0 to 2, so the 3 makes the whole piece invalid.
        const std::uint16_t pastTheEnd[] = {0, 1, 3};
        renderer.drawTriangles(vertices, pastTheEnd, nullptr, nullptr);
    }
};

TEST_F(RenderTest, PolygonsFillAndBrokenGeometryIsDroppedWithAWarning) {
    open();
    Shapes* shapes = Shapes::create();
    shapes->setPosition(100, 100);
    scene().addChild(shapes);
    testing_support::LogCapture log;
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({110, 110}), kGreen));
    // Local (80, 80) is within the triangle's bounding box but beyond its slanted side, where x +
    // y = 100.
    EXPECT_TRUE(colorNear(pixelAt({180, 180}), kBlack));
    EXPECT_TRUE(colorNear(pixelAt({101, 101}), kGreen));  // not the red of the dropped piece
    EXPECT_EQ(log.problemCount(), 1u);
    // Only the polygon's single triangle counts; the dropped piece adds none.
    EXPECT_EQ(stats().triangles, 1);
}

}  // namespace

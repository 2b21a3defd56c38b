/*
 * Checks how the director fits a 540 by 960 design onto different surfaces, how scenes hand over
 * through a fade, and who receives input meanwhile. Scenes run under a Harness that moves time on
 * by frames; Lifecycle counts their calls on and off the stage, and listens looks a layer up among
 * the receivers of events. New objects are autoreleased and the pool is drained as frames pass, so
 * a test keeps in a Retained what it still wants to examine after the director has let go of it.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

// The frame is in surface pixels, the visible area in design points, and scale is pixels per
// point.
struct PolicyCase {
    Size frame;
    ResolutionPolicy policy;
    Vec2 visibleOrigin;
    Size visibleSize;
    float scale;
};

TEST(Director, VisibleAreaUnderBothPoliciesForTheDesignOnCommonFrames) {
    // NoBorder takes the larger of the two ratios, ShowAll the smaller. For 720 by 1600 these are
    // 1.333 and 1.667: NoBorder shows 720 / 1.667 = 432 points of width and crops (540 - 432) / 2
    // = 54 on each side.
    const PolicyCase cases[] = {
        {{540, 960}, ResolutionPolicy::NoBorder, {0, 0}, {540, 960}, 1},
        {{540, 960}, ResolutionPolicy::ShowAll, {0, 0}, {540, 960}, 1},
        {{1080, 1920}, ResolutionPolicy::NoBorder, {0, 0}, {540, 960}, 2},
        {{1080, 1920}, ResolutionPolicy::ShowAll, {0, 0}, {540, 960}, 2},
        // A tall phone: the sides are cropped, or bars above and below.
        {{720, 1600}, ResolutionPolicy::NoBorder, {54, 0}, {432, 960}, 1600.0f / 960},
        {{720, 1600}, ResolutionPolicy::ShowAll, {0, 0}, {540, 960}, 720.0f / 540},
        // A landscape window: the top and bottom are cropped, or bars at the sides.
        {{1200, 800}, ResolutionPolicy::NoBorder, {0, 300}, {540, 360}, 1200.0f / 540},
        {{1200, 800}, ResolutionPolicy::ShowAll, {0, 0}, {540, 960}, 800.0f / 960},
    };
    testing_support::Harness harness;
    engine::Director& director = harness.director();
    for (const PolicyCase& c : cases) {
        director.setSurfaceSize(c.frame);
        director.setDesignResolutionSize({540, 960}, c.policy);
        SCOPED_TRACE(testing::Message()
                     << c.frame.width << "x" << c.frame.height << " policy " << int(c.policy));
        EXPECT_NEAR(director.visibleOrigin().x, c.visibleOrigin.x, 1e-3);
        EXPECT_NEAR(director.visibleOrigin().y, c.visibleOrigin.y, 1e-3);
        EXPECT_NEAR(director.visibleSize().width, c.visibleSize.width, 1e-3);
        EXPECT_NEAR(director.visibleSize().height, c.visibleSize.height, 1e-3);
        EXPECT_NEAR(director.scaleX(), c.scale, 1e-4);
        // The frame's corners map to the visible area's corners, and back.
        Vec2 bottomLeft = director.surfaceToDesign({0, c.frame.height});
        Vec2 topRight = director.surfaceToDesign({c.frame.width, 0});
        // Surface y runs down and design y runs up, so the pixel (0, height) is the bottom left.
        // Under ShowAll the frame's corners can lie in the bars, outside the visible area, so they
        // are compared only for NoBorder.
        if (c.policy == ResolutionPolicy::NoBorder) {
            EXPECT_NEAR(bottomLeft.x, c.visibleOrigin.x, 1e-2);
            EXPECT_NEAR(bottomLeft.y, c.visibleOrigin.y, 1e-2);
            EXPECT_NEAR(topRight.x, c.visibleOrigin.x + c.visibleSize.width, 1e-2);
            EXPECT_NEAR(topRight.y, c.visibleOrigin.y + c.visibleSize.height, 1e-2);
        }
        Vec2 back = director.surfaceToDesign(director.designToSurface({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-2);
        EXPECT_NEAR(back.y, 456, 1e-2);
    }
}

// Counts the calls and passes each on to Scene, which does the real work of entering and leaving.
struct Lifecycle : engine::Scene {
    int enters = 0, exits = 0, finishedEntering = 0;
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++finishedEntering;
    }
    void onExit() override {
        ++exits;
        Scene::onExit();
    }
};

TEST(Director, FadeShowsTheOldSceneThenTheNewOneAndHandsOverAtTheEnd) {
    testing_support::Harness harness;
    engine::Director& director = harness.director();
    // Kept here: the director lets go of the old scene when the fade ends.
    engine::Retained<Lifecycle> first = engine::createAutoreleased<Lifecycle>();
    auto* second = engine::createAutoreleased<Lifecycle>();
    director.runWithScene(first);
    EXPECT_EQ(first->enters, 1);

    auto* fade = engine::TransitionFade::create(0.5f, second, engine::Color3B::white());
    director.replaceScene(fade);
    harness.step();  // the transition takes over: the new scene enters, the old one stays
    EXPECT_EQ(director.runningScene(), fade);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(first->exits, 0);
    // Touches are off for as long as two scenes share the stage.
    EXPECT_FALSE(director.touchDispatcher().isEnabled());

    harness.step(7);  // 7/30 s: nearly covered, still the old scene
    // The cover is complete at half time, 0.25 s or 7.5 frames: 7 / 7.5 of 255 is 238.
    EXPECT_EQ(fade->coverOpacity(), 238);
    EXPECT_FALSE(fade->showsIncomingScene());
    harness.step();  // past the midpoint: the new scene under the cover
    EXPECT_TRUE(fade->showsIncomingScene());
    // 7 + 1 + 7 = 15 frames make up the 0.5 s; the step that started the fade doesn't count
    // towards it.
    harness.step(7);  // 0.5 s: the new scene takes over in the same frame
    EXPECT_EQ(director.runningScene(), second);
    EXPECT_EQ(first->exits, 1);
    // Still 1: the scene entered when the fade began, and the handover must not enter it again but
    // only report the transition as finished.
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(second->finishedEntering, 1);
    EXPECT_TRUE(director.touchDispatcher().isEnabled());
}

// A layer of a scene that listens to every kind of event while it is on the stage.
engine::Layer* listeningLayer(engine::Scene* scene) {
    auto* layer = engine::Layer::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->setAccelerometerEnabled(true);
    scene->addChild(layer);
    return layer;
}

// True if any one of the three registrations is there, so a false result means that all of them
// are gone. The cast picks the layer's multi-touch base, whose address can differ from the layer's
// own.
bool listens(engine::Director& director, engine::Layer* layer) {
    return director.touchDispatcher().hasDelegate(static_cast<engine::MultiTouchDelegate*>(layer)) ||
           director.backKeyDelegates().contains(layer) || director.accelerometerDelegates().contains(layer);
}

// During a fade both the old and the incoming scene are on the stage. However the fade is cut
// short, each of them has to leave exactly once, and the incoming one must take its layer's
// registrations with it.
TEST(Director, ATransitionCutShortTakesTheIncomingSceneOffTheStageToo) {
    enum class Cut { ProgramEnds, AnotherSceneReplacesIt, AnotherTransitionReplacesIt };
    for (Cut cut : {Cut::ProgramEnds, Cut::AnotherSceneReplacesIt, Cut::AnotherTransitionReplacesIt}) {
        SCOPED_TRACE(static_cast<int>(cut));
        testing_support::Harness harness;
        engine::Director& director = harness.director();
        engine::Retained<Lifecycle> first = engine::createAutoreleased<Lifecycle>();
        engine::Retained<Lifecycle> incoming = engine::createAutoreleased<Lifecycle>();
        engine::Retained<engine::Layer> incomingLayer = listeningLayer(incoming);
        director.runWithScene(first);
        director.replaceScene(engine::TransitionFade::create(0.5f, incoming));
        // Well before the midpoint: the incoming scene isn't visible yet, but its layer already
        // listens.
        harness.step(3);
        ASSERT_TRUE(listens(director, incomingLayer));

        engine::Retained<Lifecycle> third = engine::createAutoreleased<Lifecycle>();
        switch (cut) {
            case Cut::ProgramEnds: director.end(); break;
            case Cut::AnotherSceneReplacesIt: director.replaceScene(third); break;
            case Cut::AnotherTransitionReplacesIt:
                director.replaceScene(engine::TransitionFade::create(0.2f, third));
                // Enough for the second fade to start and run its 0.2 s, which is 6 frames.
                harness.step(10);
                break;
        }
        // replaceScene only takes effect in the next step, so the plain replacement needs this
        // one.
        harness.step();
        EXPECT_EQ(first->exits, 1);
        EXPECT_EQ(incoming->exits, 1);
        EXPECT_FALSE(incoming->isRunning());
        EXPECT_FALSE(listens(director, incomingLayer));
        // After the program's end there is no third scene on the stage to ask about.
        if (cut != Cut::ProgramEnds) {
            EXPECT_EQ(director.runningScene(), third);
            EXPECT_EQ(third->enters, 1);
            EXPECT_EQ(third->finishedEntering, 1);
            EXPECT_TRUE(director.touchDispatcher().isEnabled());
        }
    }
}

TEST(Director, ALayerFreedWithoutLeavingTheStageGetsNoMoreEvents) {
    testing_support::Harness harness;
    engine::Director& director = harness.director();
    director.runWithScene(engine::Scene::create());
    engine::Scene* owner = engine::Scene::create();
    engine::Layer* layer = listeningLayer(owner);
    layer->onEnter();  // as if its scene were shown, which is then dropped without leaving
    ASSERT_TRUE(listens(director, layer));
    harness.step();  // the pool frees the scene and the layer with it
    // The layer is gone by now, so the pointer serves only as an address to look up and must not
    // be dereferenced.
    EXPECT_FALSE(listens(director, layer));
    // A registration left behind would make one of these events call into the freed layer.
    harness.tap({10, 10});
    harness.backKey();
    harness.shake();
}

TEST(Director, TouchesArriveInDesignPoints) {
    testing_support::Harness harness({1080, 1920});
    struct Catcher : engine::Layer {
        Vec2 at;
        void touchesBegan(const engine::TouchList& touches) override { at = touches.front()->location(); }
    };
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createAutoreleased<Catcher>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    harness.director().runWithScene(scene);
    // The surface has two pixels to a design point and its y runs down, so the pixel (1080, 0) has
    // to arrive as (540, 960).
    harness.director().handleTouches(engine::TouchPhase::Began, {{0, {1080, 0}}});  // top-right pixel
    EXPECT_NEAR(layer->at.x, 540, 1e-3);
    EXPECT_NEAR(layer->at.y, 960, 1e-3);
}

}  // namespace

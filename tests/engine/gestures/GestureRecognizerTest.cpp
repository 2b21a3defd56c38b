/*
 * Plays scripted finger movements into swipe, pan and tap recognizers and checks what they report.
 * Each test builds a fresh stage with a running scene, one layer and a list of reports;
 * recognizers are attached to the layer and registered with the director's touch dispatcher, and
 * their callbacks append to that list. Time moves only as the harness plays it, so limits on
 * duration can be tried on both sides. The layer counts its own touches, which shows when a
 * recognizer keeps a finger from it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec2;

// A room-like layer that counts the touches its own handlers receive.
struct CountingLayer : engine::Layer {
    // These go up once per call, however many touches the list holds.
    int began = 0, ended = 0;
    void touchesBegan(const engine::TouchList&) override { ++began; }
    void touchesEnded(const engine::TouchList&) override { ++ended; }
};

struct Stage {
    testing_support::Harness harness;
    // A plain pointer; the scene keeps the layer alive once the constructor has added it.
    CountingLayer* layer = engine::createAutoreleased<CountingLayer>();
    std::vector<engine::Gesture> reports;

    Stage() {
        auto* scene = engine::Scene::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        harness.director().runWithScene(scene);
    }

    template <typename Recognizer>
    Recognizer* add() {
        Recognizer* recognizer = Recognizer::create(harness.director().touchDispatcher());
        // The callback holds the address of this stage, so a stage must not be copied or moved
        // once a recognizer is added.
        recognizer->setCallback([this](const engine::Gesture& g) { reports.push_back(g); });
        layer->addChild(recognizer);
        harness.step();  // its clock starts on the next frame
        return recognizer;
    }

    // Picks the reports of one gesture type, in the order they came. Tests that expect silence
    // look at reports directly, so that a gesture of another type would be noticed too.
    template <typename G>
    std::vector<G> only() const {
        std::vector<G> found;
        for (const auto& g : reports) {
            if (auto* one = std::get_if<G>(&g)) found.push_back(*one);
        }
        return found;
    }
};

// An empty expected direction means that no swipe may be reported. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct SwipeCase {
    const char* name;
    Vec2 travel;
    float seconds;
    unsigned mask;
    std::optional<engine::SwipeDirection> expected;
};

class SwipeRule : public testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeRule, ReportsDirectionAndStartOnlyForFastLongAllowedTravel) {
    const SwipeCase& c = GetParam();
    Stage stage;
    stage.add<engine::SwipeGestureRecognizer>()->setDirectionMask(c.mask);
    const Vec2 start{200, 500};
    stage.harness.drag(start, start + c.travel, c.seconds);
    const auto swipes = stage.only<engine::SwipeGesture>();
    // Has to return here, since the checks below demand exactly one swipe.
    if (!c.expected) {
        EXPECT_TRUE(swipes.empty());
        return;
    }
    // Stops the test if the count is wrong, because the lines below read the first element.
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].direction, *c.expected);
    EXPECT_EQ(swipes[0].startLocation, start);
}

constexpr unsigned kSideways = engine::kSwipeDirectionRight | engine::kSwipeDirectionLeft;
constexpr unsigned kAll = kSideways | engine::kSwipeDirectionUp | engine::kSwipeDirectionDown;

// The limits themselves still count: 60 points in 0.3 s is a swipe, while 59 points in 0.1 s is
// too short and 70 points in 0.4 s too slow. The larger component gives the direction, with y
// growing upward, so (10, -120) is Down. That same travel appears with two masks, which leaves the
// mask alone to decide whether it is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeRule,
    testing::Values(SwipeCase{"Right", {100, 10}, 0.2f, kSideways, engine::kSwipeDirectionRight},
                    SwipeCase{"Left", {-100, -30}, 0.1f, kSideways, engine::kSwipeDirectionLeft},
                    SwipeCase{"ExactlyAtBothLimits", {60, 0}, 0.3f, kSideways, engine::kSwipeDirectionRight},
                    SwipeCase{"TooShort", {59, 0}, 0.1f, kSideways, std::nullopt},
                    SwipeCase{"TooSlow", {70, 0}, 0.4f, kSideways, std::nullopt},
                    SwipeCase{
                        "FastLongDragStillOneSwipe", {400, 0}, 0.3f, kSideways, engine::kSwipeDirectionRight},
                    SwipeCase{"VerticalOutsideMask", {10, -120}, 0.1f, kSideways, std::nullopt},
                    SwipeCase{"DownInsideMask", {10, -120}, 0.1f, kAll, engine::kSwipeDirectionDown},
                    SwipeCase{"UpInsideMask", {-20, 120}, 0.1f, kAll, engine::kSwipeDirectionUp}),
    [](const auto& info) { return info.param.name; });

TEST(SwipeGestureRecognizer, SlowStartThenFastMoveIsNoSwipe) {
    Stage stage;
    stage.add<engine::SwipeGestureRecognizer>();
    stage.harness.touchDown({100, 100});
    // The time runs from the touch down, not from the first movement. The jump of 200 points would
    // be fast enough by itself, but the 0.5 s of rest has already used up the limit.
    stage.harness.wait(0.5f);
    stage.harness.touchMove({300, 100});
    stage.harness.touchUp({300, 100});
    EXPECT_TRUE(stage.reports.empty());
}

TEST(PanGestureRecognizer, ReportsEveryMovementSincePreviousReport) {
    Stage stage;
    stage.add<engine::PanGestureRecognizer>();
    stage.harness.touchDown({100, 100});
    stage.harness.touchMove({103, 98});
    stage.harness.touchMove({103, 98});  // no movement, no report
    stage.harness.touchMove({150, 300});
    stage.harness.touchUp({150, 300});
    // Each delta starts at the previous reported point, and the first at the touch down: (103, 98)
    // - (100, 100) = (3, -2), then (150, 300) - (103, 98) = (47, 202). Lifting at the last point
    // adds no report.
    const auto pans = stage.only<engine::PanGesture>();
    ASSERT_EQ(pans.size(), 2u);
    EXPECT_EQ(pans[0].location, (Vec2{103, 98}));
    EXPECT_EQ(pans[0].delta, (Vec2{3, -2}));
    EXPECT_EQ(pans[1].location, (Vec2{150, 300}));
    EXPECT_EQ(pans[1].delta, (Vec2{47, 202}));
}

TEST(PanGestureRecognizer, FollowsOnlyTheFirstFinger) {
    Stage stage;
    stage.add<engine::PanGestureRecognizer>();
    stage.harness.touchDown({100, 100}, 0);
    stage.harness.touchDown({300, 300}, 1);
    // The second finger moves 20 points while the first is still down and must be ignored; the
    // single report is the first finger's 10 points.
    stage.harness.touchMove({320, 300}, 1);
    stage.harness.touchMove({110, 100}, 0);
    stage.harness.touchUp({110, 100}, 0);
    stage.harness.touchMove({340, 300}, 1);  // the first finger is gone, but this one landed earlier
    const auto pans = stage.only<engine::PanGesture>();
    ASSERT_EQ(pans.size(), 1u);
    EXPECT_EQ(pans[0].delta, (Vec2{10, 0}));
}

TEST(TapGestureRecognizer, ReportsWhereAShortStillPressLifts) {
    Stage stage;
    stage.add<engine::TapGestureRecognizer>();
    stage.harness.touchDown({100, 100});
    stage.harness.step();
    // A drift of about 11 points is still within a tap. The report gives the lifting point (112,
    // 104), neither the start nor the last move.
    stage.harness.touchMove({110, 105});
    stage.harness.touchUp({112, 104});
    const auto taps = stage.only<engine::TapGesture>();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].location, (Vec2{112, 104}));
}

TEST(TapGestureRecognizer, WanderingOrLongPressIsNoTap) {
    Stage stage;
    stage.add<engine::TapGestureRecognizer>();
    stage.harness.touchDown({100, 100});
    // 30 points is too far, and the touch stays spoiled even though it lifts where it began.
    stage.harness.touchMove({130, 100});
    stage.harness.touchUp({100, 100});  // back home does not mend it
    stage.harness.touchDown({100, 100});
    // This second press does not move at all, so its length is the only thing against it.
    stage.harness.wait(0.7f);
    stage.harness.touchUp({100, 100});
    EXPECT_TRUE(stage.reports.empty());
}

TEST(TapGestureRecognizer, SeveralRequiredTapsMustFollowQuickly) {
    Stage stage;
    stage.add<engine::TapGestureRecognizer>()->setTapsRequired(2);
    stage.harness.tap({200, 200});
    stage.harness.wait(0.5f);
    stage.harness.tap({200, 200});  // too late: a new series of one
    EXPECT_TRUE(stage.reports.empty());
    // Second tap of the series begun just above, 5 points off and soon enough, so it completes the
    // pair. The tap after it is the first of a new series and reports nothing.
    stage.harness.tap({205, 200});
    ASSERT_EQ(stage.only<engine::TapGesture>().size(), 1u);
    stage.harness.tap({205, 200});  // a series starts afresh after a report
    EXPECT_EQ(stage.reports.size(), 1u);
}

TEST(GestureRecognizer, CancellingDecidesWhetherTheLayerSeesTheFinger) {
    Stage stage;
    auto* tap = stage.add<engine::TapGestureRecognizer>();
    // By default the recognizer keeps the finger from the layer, so its count stays at zero. With
    // that switched off below, both receive the touch, and the tap is reported either way.
    stage.harness.tap({50, 50});
    EXPECT_EQ(stage.layer->began, 0);
    tap->setCancelsTouches(false);
    stage.harness.tap({50, 50});
    EXPECT_EQ(stage.layer->began, 1);
    EXPECT_EQ(stage.layer->ended, 1);
    EXPECT_EQ(stage.reports.size(), 2u);
}

TEST(GestureRecognizer, DisabledMidTouchForgetsTheFingerAndReportsNothing) {
    Stage stage;
    auto* pan = stage.add<engine::PanGestureRecognizer>();
    stage.harness.touchDown({10, 10});
    // Switching off drops the finger being followed; switching on again does not bring it back, so
    // the finger has to lift and land anew.
    pan->setEnabled(false);
    stage.harness.touchMove({40, 10});
    pan->setEnabled(true);
    stage.harness.touchMove({80, 10});  // the old finger is not picked up again
    stage.harness.touchUp({80, 10});
    EXPECT_TRUE(stage.reports.empty());
    // A fresh finger shows that the recognizer works again, so the silence above was not just a
    // recognizer left switched off.
    stage.harness.drag({10, 10}, {20, 10}, 0.1f);
    EXPECT_FALSE(stage.reports.empty());
}

TEST(GestureRecognizer, CallbackMayRemoveItsRecognizer) {
    Stage stage;
    auto* swipe = stage.add<engine::SwipeGestureRecognizer>();
    // Replaces the callback that add installed. The empty tap is only a marker for counting calls,
    // and it is noted before the removal, which can end the recognizer holding this callback.
    swipe->setCallback([&](const engine::Gesture&) {
        stage.reports.emplace_back(engine::TapGesture{});
        swipe->removeFromParent();
    });
    stage.harness.drag({100, 100}, {300, 100}, 0.1f);
    // Nothing is left to recognize the second drag, so the count stays at one.
    stage.harness.drag({100, 100}, {300, 100}, 0.1f);
    EXPECT_EQ(stage.reports.size(), 1u);
}

}  // namespace

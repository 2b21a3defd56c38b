/*
 * Checks who hears about a touch, in what order, and who is left out. The layers write every call
 * into one log shared by the stage, so a single list comparison covers both the receivers and
 * their order. Lower priority numbers come first; claiming, swallowing, taking over and removal
 * during a dispatch then decide who hears the rest. The last test does the same for the back key
 * and the accelerometer, with counters in place of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec2;

// Handles both touch modes. Calls for a single touch are logged by name and event; calls for a
// list add "all" and the number of touches.
struct TouchLog : engine::Layer {
    // Not owned, and it must be set before the first touch arrives, since every handler writes
    // through it.
    std::vector<std::string>* log = nullptr;
    // The answer given by touchBegan, and read nowhere else.
    bool claims = true;
    // Runs in the middle of a dispatch, after the call is logged, so a test can add or remove
    // layers at that very moment.
    std::function<void()> onBegan;

    bool touchBegan(engine::Touch*) override {
        log->push_back(name() + " began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(engine::Touch*) override { log->push_back(name() + " moved"); }
    void touchEnded(engine::Touch*) override { log->push_back(name() + " ended"); }
    void touchCancelled(engine::Touch*) override { log->push_back(name() + " cancelled"); }
    void touchesCancelled(const engine::TouchList& touches) override {
        log->push_back(name() + " all cancelled " + std::to_string(touches.size()));
    }
    void touchesBegan(const engine::TouchList& touches) override {
        log->push_back(name() + " all began " + std::to_string(touches.size()));
        if (onBegan) onBegan();
    }
    void touchesEnded(const engine::TouchList& touches) override {
        log->push_back(name() + " all ended " + std::to_string(touches.size()));
    }
};

struct Stage {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    std::vector<std::string> log;
    Stage() { harness.director().runWithScene(scene); }

    // Sets the layer up fully before it joins the scene, which is already running. The layer keeps
    // the address of this stage's log, so the stage must stay where it is.
    TouchLog* add(const std::string& name, engine::Layer::TouchMode mode, int priority,
                  bool swallows = true) {
        auto* layer = engine::createAutoreleased<TouchLog>();
        layer->setName(name);
        layer->log = &log;
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
};

using Mode = engine::Layer::TouchMode;

TEST(TouchDispatch, SwallowedTouchNeverReachesMultiTouchDelegates) {
    Stage stage;
    stage.add("room", Mode::AllAtOnce, 0);
    // At -128 it comes before the room at 0, and it claims and swallows by default, so the room
    // hears neither the start nor the end.
    stage.add("menu", Mode::OneByOne, -128);
    stage.harness.tap({100, 100});
    EXPECT_EQ(stage.log, (std::vector<std::string>{"menu began", "menu ended"}));
}

TEST(TouchDispatch, UnclaimedOrUnswallowedTouchesGoOnByPriority) {
    Stage stage;
    stage.add("room", Mode::AllAtOnce, 0);
    stage.add("watcher", Mode::OneByOne, -10, /*swallows=*/false);
    // It would swallow, but that counts only for a touch it has claimed, so its refusal lets the
    // touch go on.
    stage.add("picky", Mode::OneByOne, -20)->claims = false;
    stage.harness.touchDown({10, 10}, 0);
    stage.harness.touchDown({20, 20}, 1);
    stage.harness.touchUp({10, 10}, 0);
    // Each finger is offered anew, so picky is asked twice. When finger 0 lifts, picky hears
    // nothing because it declined, while watcher and room do.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"picky began", "watcher began", "room all began 1",
                                                   "picky began", "watcher began", "room all began 1",
                                                   "watcher ended", "room all ended 1"}));
}

// Notes the touch it sees first, without claiming it.
struct TouchCatcher : engine::Layer {
    engine::Touch* seen = nullptr;
    bool touchBegan(engine::Touch* touch) override {
        seen = touch;
        // Without a claim the catcher gets no later calls, and it does not count among those who
        // hold the touch.
        return false;
    }
};

// A scroll view watches a touch without swallowing it; once the finger scrolls it takes the touch
// over: the button below is told it was cancelled, and nobody else sees the rest of it.
TEST(TouchDispatch, ATakenOverTouchIsCancelledForEveryoneElseAndSwallowedFromThenOn) {
    Stage stage;
    stage.add("room", Mode::AllAtOnce, 0)->claims = false;
    stage.add("button", Mode::OneByOne, -128, /*swallows=*/false);
    TouchLog* scroller = stage.add("scroller", Mode::OneByOne, -129, /*swallows=*/false);
    auto* catcher = engine::createAutoreleased<TouchCatcher>();
    catcher->setTouchMode(Mode::OneByOne);
    // Placed before the scroller at -129 so that it sees the touch first; it writes nothing to the
    // log.
    catcher->setTouchPriority(-200);
    catcher->setTouchEnabled(true);
    stage.scene->addChild(catcher);
    engine::TouchDispatcher& dispatcher = stage.harness.director().touchDispatcher();

    stage.harness.touchDown({10, 10});
    ASSERT_NE(catcher->seen, nullptr);
    EXPECT_EQ(stage.log, (std::vector<std::string>{"scroller began", "button began", "room all began 1"}));
    // The button has claimed the touch as well, because the scroller, which comes first, did not
    // swallow it.
    EXPECT_TRUE(dispatcher.isClaimedByAnother(scroller, catcher->seen));
    stage.log.clear();
    // The cancellations arrive during this call, not with the next event, and the scroller itself
    // gets none.
    dispatcher.takeOverTouch(scroller, catcher->seen);
    EXPECT_EQ(stage.log, (std::vector<std::string>{"button cancelled", "room all cancelled 1"}));
    EXPECT_FALSE(dispatcher.isClaimedByAnother(scroller, catcher->seen));
    stage.log.clear();
    // The scroller was added without swallowing, yet after the takeover it alone hears the move
    // and the lift.
    stage.harness.touchMove({30, 30});
    stage.harness.touchUp({30, 30});
    EXPECT_EQ(stage.log, (std::vector<std::string>{"scroller moved", "scroller ended"}));
}

TEST(TouchDispatch, DelegatesRemovedDuringDispatchGetNothingMore) {
    Stage stage;
    TouchLog* first = stage.add("first", Mode::OneByOne, -5, /*swallows=*/false);
    TouchLog* second = stage.add("second", Mode::AllAtOnce, 0);
    // Takes the second layer away before its turn in the same dispatch, so it must not be called
    // even for the touch already under way.
    first->onBegan = [&] { second->removeFromParent(); };
    stage.harness.touchDown({10, 10});
    EXPECT_EQ(stage.log, (std::vector<std::string>{"first began"}));
    // A layer added during a dispatch takes part from the next event.
    second->onBegan = nullptr;
    first->onBegan = [&] { stage.add("late", Mode::AllAtOnce, 0); };
    // A second finger, since the first is still down. Its start brings in the late layer, and its
    // lift is the next event, which that layer must hear.
    stage.harness.touchDown({30, 30}, 1);
    stage.harness.touchUp({30, 30}, 1);
    EXPECT_EQ(stage.log.back(), "late all ended 1");
}

TEST(TouchDispatch, BackKeyAndAccelerometerReachEnabledLayersOnly) {
    Stage stage;
    // Counts back key presses and keeps the last x reading, which starts at 0 so that 0.5 proves a
    // delivery.
    struct Device : engine::Layer {
        int backs = 0;
        double lastX = 0;
        void keyBackClicked() override { ++backs; }
        void didAccelerate(const engine::Acceleration& a) override { lastX = a.x; }
    };
    auto* on = engine::createAutoreleased<Device>();
    auto* off = engine::createAutoreleased<Device>();
    on->setKeypadEnabled(true);
    on->setAccelerometerEnabled(true);
    stage.scene->addChild(on);
    // On the stage like the other, but with neither input switched on, so being in the scene is
    // not enough to receive events.
    stage.scene->addChild(off);
    stage.harness.backKey();
    stage.harness.accelerate(0.5, 0, 0);
    EXPECT_EQ(on->backs, 1);
    EXPECT_EQ(on->lastX, 0.5);
    EXPECT_EQ(off->backs, 0);
    // Leaving the stage ends delivery although the keypad was not switched off, so the count stays
    // at one.
    on->removeFromParent();
    stage.harness.backKey();
    EXPECT_EQ(on->backs, 1);
}

}  // namespace

/*
 * Drives the scheduler and the actions frame by frame and checks in which order, how often and on
 * which frame their callbacks arrive. The tests add nodes to a RunningScene, attach lambdas or
 * logging actions to them and move time on only through the harness's step, so a number of frames
 * stands for a number of seconds. The callbacks write into counters and vectors that belong to the
 * test body, which reads them between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/action/RunningScene.h"
#include "tests/support/Harness.h"

namespace {

using action_test::RunningScene;
using engine::Node;

// Records the frame on which it reaches each progress value.
struct ProgressLogProbe : engine::FiniteTimeAction {
    std::vector<float>* seen = nullptr;
    bool init(float seconds, std::vector<float>* out) {
        setDuration(seconds);
        seen = out;
        return true;
    }
    void update(float progress) override { seen->push_back(progress); }
};

// The vector is only borrowed and must outlive the steps that fill it. The action comes back
// autoreleased, so it can go straight into runAction or be nested in a Sequence.
ProgressLogProbe* probe(float seconds, std::vector<float>* seen) {
    return engine::createAutoreleased<ProgressLogProbe>(seconds, seen);
}

TEST(Scheduler, UpdatesRunByPriorityLowerFirstThenTimers) {
    RunningScene world;
    std::vector<std::string> order;
    Node* late = world.addNode();
    Node* early = world.addNode();
    Node* middle = world.addNode();
    // Registered before any update and on the same node as one, yet expected last: timers wait
    // until the updates of all priorities have run.
    late->schedule([&](float) { order.push_back("timer"); }, 0, "t");
    engine::Scheduler& scheduler = world.harness.director().scheduler();
    // The priorities are registered as 0, -300, -254, so neither the order of registration nor its
    // reverse gives the expected result.
    scheduler.scheduleUpdate(
        late, 0, [&](float) { order.push_back("0"); }, false);
    scheduler.scheduleUpdate(
        early, -300, [&](float) { order.push_back("-300"); }, false);
    scheduler.scheduleUpdate(
        middle, -254, [&](float) { order.push_back("-254"); }, false);
    world.harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"-300", "-254", "0", "timer"}));
}

TEST(Scheduler, TimersKeepIntervalsAndCanBeUnscheduledFromInside) {
    RunningScene world;
    Node* node = world.addNode();
    int halfSecondTicks = 0, onceCalls = 0;
    node->schedule([&](float) { ++halfSecondTicks; }, 0.5f, "half");
    node->scheduleOnce(
        [&](float) {
            ++onceCalls;
            node->unschedule("half");
        },
        1.0f, "stop");
    world.harness.step(15);
    EXPECT_EQ(halfSecondTicks, 1);  // 15 frames at 30 fps are exactly half a second
    world.harness.step(15);
    EXPECT_EQ(onceCalls, 1);
    // At 1 s both timers are due in the same frame, and the count of 2 shows that "half" still got
    // its tick before "stop" removed it. Had it stayed scheduled, these 30 frames would have
    // brought it to 4.
    world.harness.step(30);
    EXPECT_EQ(halfSecondTicks, 2);
    EXPECT_EQ(onceCalls, 1);
}

TEST(Scheduler, PausedTargetsWaitAndResume) {
    RunningScene world;
    Node* node = world.addNode();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    node->pauseSchedulerAndActions();
    world.harness.step(5);
    EXPECT_EQ(ticks, 0);
    node->resumeSchedulerAndActions();
    // Five ticks and not ten: the frames that passed during the pause are not made up for.
    world.harness.step(5);
    EXPECT_EQ(ticks, 5);
}

TEST(Actions, HalfSecondActionEndsOnTheFifteenthStepAtThirtyFps) {
    RunningScene world;
    std::vector<float> seen;
    Node* node = world.addNode();
    node->runAction(probe(0.5f, &seen));
    world.harness.step(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // Fifteen additions of 1/30 need not give exactly 0.5 in floating point; a rounding error must
    // not push the end to a sixteenth step.
    world.harness.step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // Index 6 is the seventh step: 7/30 s of 0.5 s is 7/15. The very first step already moves time
    // on, so no update with progress 0 is logged.
    EXPECT_NEAR(seen[6], 7.0f / 15, 1e-4);
}

TEST(Actions, SequenceRunsInOrderIncludingInstantActionsAtTheirTime) {
    RunningScene world;
    std::vector<float> first, instant, last;
    Node* node = world.addNode();
    node->runAction(engine::Sequence::create({probe(0.2f, &first), probe(0, &instant), probe(0.1f, &last)}));
    world.harness.step(6);  // 0.2 s
    EXPECT_EQ(first.back(), 1.0f);
    // An action of zero length still gets its one update, with the final progress.
    EXPECT_EQ(instant, (std::vector<float>{1.0f}));
    // Whether the last action starts in the frame that ends the first is left open; it only must
    // not have finished.
    EXPECT_TRUE(last.empty() || last.back() < 1);
    world.harness.step(3);
    EXPECT_EQ(last.back(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Actions, RepeatSpawnAndRepeatForeverFinishEveryRound) {
    RunningScene world;
    std::vector<float> repeated, shortOne, longOne, forever;
    Node* node = world.addNode();
    node->runAction(engine::Repeat::create(probe(0.1f, &repeated), 3));
    node->runAction(engine::Spawn::create({probe(0.1f, &shortOne), probe(0.3f, &longOne)}));
    node->runAction(engine::RepeatForever::create(probe(0.1f, &forever)));
    world.harness.step(9);  // 0.3 s
    // Each finished round must report exactly 1.0 once. A round takes 3 frames, so 9 frames hold 3
    // rounds, and a frame lost between rounds would leave only 2.
    EXPECT_EQ(std::count(repeated.begin(), repeated.end(), 1.0f), 3);
    EXPECT_EQ(std::count(shortOne.begin(), shortOne.end(), 1.0f), 1);
    EXPECT_EQ(longOne.back(), 1.0f);
    EXPECT_EQ(std::count(forever.begin(), forever.end(), 1.0f), 3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // only the endless one is left
}

// An action that stops every action of its node, itself included, from inside its step.
struct StopAll : engine::FiniteTimeAction {
    bool init() { return true; }
    void update(float) override { target()->stopAllActions(); }
};

TEST(Actions, AnActionMayStopAllActionsOfItsTargetFromInside) {
    RunningScene world;
    std::vector<float> other;
    Node* node = world.addNode();
    // The stop comes from within a sequence that is itself being stepped. Neither the rest of that
    // sequence nor the action added after it may get another update.
    node->runAction(engine::Sequence::create({engine::createAutoreleased<StopAll>(), probe(1, &other)}));
    node->runAction(probe(1, &other));
    world.harness.step(3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_TRUE(other.empty());
}

TEST(Actions, SpeedScalesTime) {
    RunningScene world;
    std::vector<float> seen;
    Node* node = world.addNode();
    node->runAction(engine::Speed::create(probe(1, &seen), 2));
    // One second at double speed is over after 0.5 s, which is 15 frames.
    world.harness.step(15);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace

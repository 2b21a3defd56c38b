/*
 * Runs engine actions on nodes of a windowless scene, moves time on by whole frames and compares
 * the nodes with values worked out by hand. The step counts rest on thirty frames to a second: an
 * action of 0.5 seconds ends on step 15 and one of 0.1 seconds after three. Table-driven tests
 * build a new RunningScene for each case, so no action or time is carried from one to the next.
 * Several tests also check that a factory answers null for arguments it cannot use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/action/RunningScene.h"
#include "tests/support/Harness.h"

namespace {

using action_test::RunningScene;
using engine::Node;
using engine::Vec2;

// One row of the table below. The test calls setUp, then make, then measure, all after the row's
// scene is running. The vector from measure must have as many numbers as end, in the same order.
struct LeafCase {
    std::string name;
    std::function<void(Node*)> setUp;
    std::function<engine::FiniteTimeAction*()> make;
    std::function<std::vector<float>(const Node*)> measure;
    std::vector<float> end;
};

// These helpers turn each property into a list of floats, so that one comparison serves every kind
// of action.
std::vector<float> positionOf(const Node* n) { return {n->position().x, n->position().y}; }
std::vector<float> scalesOf(const Node* n) { return {n->scaleX(), n->scaleY()}; }
std::vector<float> opacityOf(const Node* n) { return {static_cast<float>(n->opacity())}; }
std::vector<float> colorOf(const Node* n) {
    return {static_cast<float>(n->color().r), static_cast<float>(n->color().g),
            static_cast<float>(n->color().b)};
}

TEST(ActionLibrary, HalfSecondLeafActionsReachTheirEndOnTheFifteenthStep) {
    // The ends of the relative actions follow from setUp: MoveBy gives 10 + 5 and 20 - 40, ScaleBy
    // gives 1.5 * 2 and 2 * 0.25, and RotateBy gives 30 - 400 = -370, which is not brought back
    // into one turn. Rows with an empty setUp need a new node's own value to differ from their
    // end, or the check before the last step would fail.
    const std::vector<LeafCase> cases = {
        {"MoveTo",
         [](Node* n) { n->setPosition(10, 20); },
         [] {
             return engine::MoveTo::create(0.5f, {-30.5f, 70});
         },
         positionOf,
         {-30.5f, 70}},
        {"MoveBy",
         [](Node* n) { n->setPosition(10, 20); },
         [] {
             return engine::MoveBy::create(0.5f, {5, -40});
         },
         positionOf,
         {15, -20}},
        {"RotateBy",
         [](Node* n) { n->setRotation(30); },
         [] { return engine::RotateBy::create(0.5f, -400); },
         [](const Node* n) { return std::vector<float>{n->rotation()}; },
         {-370}},
        {"ScaleTo",
         [](Node* n) { n->setScale(0.5f); },
         [] { return engine::ScaleTo::create(0.5f, 2, 3); },
         scalesOf,
         {2, 3}},
        {"ScaleBy",
         [](Node* n) { n->setScale(1.5f, 2); },
         [] { return engine::ScaleBy::create(0.5f, 2, 0.25f); },
         scalesOf,
         {3, 0.5f}},
        {"FadeTo", [](Node*) {}, [] { return engine::FadeTo::create(0.5f, 100); }, opacityOf, {100}},
        {"FadeIn",
         [](Node* n) { n->setOpacity(0); },
         [] { return engine::FadeIn::create(0.5f); },
         opacityOf,
         {255}},
        {"FadeOut", [](Node*) {}, [] { return engine::FadeOut::create(0.5f); }, opacityOf, {0}},
        {"TintTo",
         [](Node*) {},
         [] {
             return engine::TintTo::create(0.5f, {10, 20, 30});
         },
         colorOf,
         {10, 20, 30}},
        {"TintBy keeps channels in a byte",
         [](Node* n) {
             // Red becomes 200 - 100 = 100 and green 100 + 50 = 150, while blue would be 50 + 300
             // = 350 and is held at 255.
             n->setColor({200, 100, 50});
         },
         [] { return engine::TintBy::create(0.5f, -100, 50, 300); },
         colorOf,
         {100, 150, 255}},
    };
    for (const LeafCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningScene world;
        Node* node = world.addNode();
        c.setUp(node);
        node->runAction(c.make());
        // Fourteen steps are about 0.47 seconds, so the action must still be running and short of
        // its end. The next step has to both reach the end and remove the action.
        world.harness.step(14);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        EXPECT_NE(c.measure(node), c.end);
        world.harness.step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        const std::vector<float> reached = c.measure(node);
        // Stops here on a difference in length, since the loop below indexes both lists by the
        // size of one.
        ASSERT_EQ(reached.size(), c.end.size());
        for (std::size_t i = 0; i < reached.size(); ++i) EXPECT_FLOAT_EQ(reached[i], c.end[i]) << i;
    }
}

TEST(ActionLibrary, RotateToTakesTheShortWayAndEndsOnTheGivenAngle) {
    struct Case {
        float from, to, halfway;  // halfway as an angle in [0, 360)
    };
    // From 350 to 10 is 20 degrees forward, so halfway is 360, or 0. From 0 to 270 is shorter
    // backward: 90 degrees, halfway at -45, or 315. A start of 750 counts as 30, which puts
    // halfway to 60 at 45.
    for (const Case& c :
         {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 270, 315}, Case{750, 60, 45}, Case{-90, 80, 355}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        RunningScene world;
        Node* node = world.addNode();
        node->setRotation(c.from);
        node->runAction(engine::RotateTo::create(1, c.to));
        world.harness.step(15);
        // fmod keeps the sign of its input, so a turn is added and fmod taken again: -45 becomes
        // 315.
        const float halfway = std::fmod(std::fmod(node->rotation(), 360.0f) + 360.0f, 360.0f);
        // remainder measures the gap around the circle, so 359.9999 and 0 count as close instead
        // of a whole turn apart.
        EXPECT_NEAR(std::remainder(halfway - c.halfway, 360.0f), 0, 1e-3);
        world.harness.step(15);
        // The end must be the very number given, so the turn that starts at 750 finishes on 60 and
        // not on 780.
        EXPECT_EQ(node->rotation(), c.to);
    }
}

TEST(ActionLibrary, ByActionsChangeTheValueTheTargetHasWhenTheyStart) {
    RunningScene world;
    Node* node = world.addNode();
    node->setPosition(10, 10);
    node->setRotation(10);
    node->setScale(1.5f);
    // MoveBy starts when MoveTo has ended, so it adds 5 to 100 and not to the 10 the node had when
    // the action was made.
    node->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.1f, {100, 100}), engine::MoveBy::create(0.1f, {5, 0})}));
    // Each round starts from where the last one ended: 10 + 3 * 90 = 280 degrees, and below 1.5 *
    // 2 * 2 = 6 in scale. The three rounds of turning need all nine steps.
    node->runAction(engine::Repeat::create(engine::RotateBy::create(0.1f, 90), 3));
    node->runAction(engine::Repeat::create(engine::ScaleBy::create(0.1f, 2), 2));
    world.harness.step(9);
    EXPECT_EQ(node->position(), (Vec2{105, 100}));
    EXPECT_FLOAT_EQ(node->rotation(), 280);
    EXPECT_FLOAT_EQ(node->scale(), 6);
}

TEST(ActionLibrary, BlinkTogglesAndGivesBackTheVisibilityItStartedWith) {
    for (bool visibleAtStart : {true, false}) {
        SCOPED_TRACE(visibleAtStart);
        RunningScene world;
        Node* node = world.addNode();
        node->setVisible(visibleAtStart);
        node->runAction(engine::Blink::create(1, 5));
        int shownFrames = 0;
        // Stops one frame short of the full second. The bounds after the loop only ask for a fair
        // share of shown and hidden frames, not for an exact pattern.
        for (int frame = 0; frame < 29; ++frame) {
            world.harness.step();
            shownFrames += node->isVisible();
        }
        EXPECT_GT(shownFrames, 5);
        EXPECT_LT(shownFrames, 24);
        world.harness.step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_EQ(node->isVisible(), visibleAtStart);
    }
    RunningScene world;
    Node* stopped = world.addNode();
    stopped->runAction(engine::Blink::create(1, 5));
    world.harness.step();
    ASSERT_FALSE(stopped->isVisible());  // each blink begins hidden
    // Stopping halfway through a hidden phase must also give the visibility back, or the node
    // would stay hidden.
    stopped->stopAllActions();
    EXPECT_TRUE(stopped->isVisible());
    EXPECT_EQ(engine::Blink::create(1, 0), nullptr);
}

// Counts the instances that exist now, which lets the test see when a node is really destroyed.
struct Counted : Node {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(ActionLibrary, RemoveSelfInsideASequenceEndsItAndFreesAnUnheldTarget) {
    RunningScene world;
    int before = 0, after = 0;
    auto* kept = engine::createAutoreleased<Counted>();
    // This reference keeps the first node alive after it leaves the scene. The second has no such
    // holder, so its removal from the scene frees it.
    engine::Retained<Counted> holder(kept);
    auto* dropped = engine::createAutoreleased<Counted>();
    for (Node* node : {static_cast<Node*>(kept), static_cast<Node*>(dropped)}) {
        world.scene->addChild(node);
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([&] { ++before; }),
             engine::RemoveSelf::create(), engine::CallFunc::create([&] { ++after; })}));
    }
    world.harness.step(2);
    EXPECT_EQ(world.scene->childrenCount(), 2u);
    // Two steps were still within the delay of 0.1 seconds; four are past it. Leaving the scene
    // ends the node's actions, so the second callback does not run even for the node that lives
    // on.
    world.harness.step(2);
    EXPECT_EQ(world.scene->childrenCount(), 0u);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->numberOfRunningActions(), 0u);
    EXPECT_EQ(Counted::alive, 1);  // the unheld one is gone after the frame
}

TEST(ActionLibrary, InstantVisibilityActionsAndCallFuncRunOnceAtTheirPlace) {
    RunningScene world;
    Node* node = world.addNode();
    std::vector<bool> seen;
    auto record = [&] { seen.push_back(node->isVisible()); };
    node->runAction(engine::Sequence::create(
        {engine::Hide::create(), engine::CallFunc::create(record), engine::ToggleVisibility::create(),
         engine::CallFunc::create(record), engine::ToggleVisibility::create(),
         engine::DelayTime::create(0.1f), engine::Show::create(), engine::CallFunc::create(record)}));
    // Instant actions take no time, so this one step runs everything up to the delay: hide, record
    // false, toggle, record true, toggle back to hidden. The exact lists here and below also show
    // that no callback runs twice.
    world.harness.step();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(node->isVisible());
    world.harness.step(3);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(engine::CallFunc::create({}), nullptr);
}

// Records every progress it is given.
struct ProgressProbe : engine::FiniteTimeAction {
    std::vector<float> seen;
    bool init(float seconds) {
        // The ease is given no duration of its own and must report that of the action it wraps.
        setDuration(seconds);
        return true;
    }
    void update(float progress) override { seen.push_back(progress); }
};

TEST(ActionLibrary, EveryEaseRunsFromZeroToExactlyOneThroughItsCurve) {
    using Wrap = std::function<engine::EaseAction*(engine::FiniteTimeAction*)>;
    struct Case {
        std::string name;
        Wrap wrap;
        float halfway;
    };
    // The middle values come from each curve at 0.5: EaseIn with rate 2 is 0.5 squared, EaseOut is
    // its square root, and EaseSineIn is 1 - cos(45 degrees). EaseBackOut and EaseElasticOut are
    // above 1 there because they overshoot.
    const std::vector<Case> cases = {
        {"EaseIn", [](auto* a) { return engine::EaseIn::create(a, 2); }, 0.25f},
        {"EaseOut", [](auto* a) { return engine::EaseOut::create(a, 2); }, 0.70711f},
        {"EaseInOut", [](auto* a) { return engine::EaseInOut::create(a, 3); }, 0.5f},
        {"EaseSineIn", [](auto* a) { return engine::EaseSineIn::create(a); }, 0.29289f},
        {"EaseSineOut", [](auto* a) { return engine::EaseSineOut::create(a); }, 0.70711f},
        {"EaseSineInOut", [](auto* a) { return engine::EaseSineInOut::create(a); }, 0.5f},
        {"EaseBackOut", [](auto* a) { return engine::EaseBackOut::create(a); }, 1.08770f},
        {"EaseElasticOut", [](auto* a) { return engine::EaseElasticOut::create(a); }, 1.01563f},
        {"EaseBounceOut", [](auto* a) { return engine::EaseBounceOut::create(a); }, 0.76563f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningScene world;
        // Held by the test, because the list of progress values is read after the action has
        // finished and the node has let it go.
        engine::Retained<ProgressProbe> probe(engine::createAutoreleased<ProgressProbe>(0.5f));
        engine::EaseAction* eased = c.wrap(probe);
        ASSERT_NE(eased, nullptr);
        EXPECT_EQ(eased->duration(), 0.5f);
        EXPECT_NEAR(eased->ease(0), 0, 1e-5);
        EXPECT_NEAR(eased->ease(0.5f), c.halfway, 1e-4);
        EXPECT_NEAR(eased->ease(1), 1, 1e-5);
        world.addNode()->runAction(eased);
        world.harness.step(15);
        ASSERT_EQ(probe->seen.size(), 15u);
        // The curve itself may be off by a rounding error, as the tolerance above allows, but the
        // last progress handed on must be exactly 1.
        EXPECT_EQ(probe->seen.back(), 1.0f);
    }
    EXPECT_EQ(engine::EaseIn::create(nullptr, 2), nullptr);
    // EaseOut raises progress to one over its rate, so a rate of 0 has no curve.
    EXPECT_EQ(engine::EaseOut::create(engine::DelayTime::create(1), 0), nullptr);
}

TEST(ActionLibrary, OvershootingEaseHoldsOpacityAtFullInsteadOfWrappingAround) {
    RunningScene world;
    Node* node = world.addNode();
    node->setOpacity(0);
    // Halfway through, the curve is at about 1.088, which would make the opacity 277. Kept in a
    // byte without a limit, that would wrap to 21 and the node would flash nearly clear.
    node->runAction(engine::EaseBackOut::create(engine::FadeIn::create(0.5f)));
    int firstFullFrame = -1;
    for (int frame = 0; frame < 15; ++frame) {
        world.harness.step();
        // Once the opacity has reached 255, every later frame must still show 255, both while the
        // curve is above 1 and while it comes back down.
        if (firstFullFrame >= 0) {
            EXPECT_EQ(node->opacity(), 255) << frame;
        } else if (node->opacity() == 255) {
            firstFullFrame = frame;
        }
    }
    EXPECT_GE(firstFullFrame, 0);
    EXPECT_LT(firstFullFrame, 14);  // the curve passes the end before it settles
}

}  // namespace

/*
 * Checks child ordering, enter and exit callbacks, and coordinate conversion in the node tree.
 * Callback order is observed through a node that writes to an event list owned by the test, while
 * the harness runs the scene and its timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Node;
using engine::Vec2;

// Lists the children's tags in the parent's current order, which lets a test compare whole
// orderings at once.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->children()) tags.push_back(child->tag());
    return tags;
}

TEST(Node, ChildrenSortByZAndKeepAdditionOrderForEqualZ) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), 0, 20);
    parent->addChild(Node::create(), 1, 30);
    parent->addChild(Node::create(), -1, 40);
    parent->addChild(Node::create(), 0, 50);
    // Tag 40 has z -1, tags 20 and 50 have z 0, and tags 10 and 30 have z 1; within each group the
    // order of addition decides.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 50, 10, 30}));
    parent->reorderChild(parent->getChildByTag(20), 1);
    // A reordered child joins the end of its new group: 20 was added before 30 but now follows it.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 50, 10, 30, 20}));
}

struct Recorder : Node {
    // Must be set before the node enters a running scene, as both callbacks use it unchecked.
    std::vector<std::string>* events = nullptr;
    void onEnter() override {
        // The base call passes the event on to the children, so a child's entry is recorded before
        // its parent's. On exit the record is made before the base call.
        Node::onEnter();
        events->push_back("enter " + std::to_string(tag()));
    }
    void onExit() override {
        events->push_back("exit " + std::to_string(tag()));
        Node::onExit();
    }
};

TEST(Node, EnterAndExitReachDescendantsAndRemovalDuringOwnCallbackIsSafe) {
    std::vector<std::string> events;  // outlives the harness, whose reset makes the nodes exit
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    auto* outer = engine::createAutoreleased<Recorder>();
    auto* inner = engine::createAutoreleased<Recorder>();
    outer->events = inner->events = &events;
    outer->setTag(1);
    inner->setTag(2);
    outer->addChild(inner);
    scene->addChild(outer);
    harness.director().runWithScene(scene);
    EXPECT_EQ(events, (std::vector<std::string>{"enter 2", "enter 1"}));

    // A timer that removes its own node from the tree, and a sibling added from the same callback.
    int calls = 0;
    // With an interval of 0 the timer is due on every frame, so a count of 1 after three steps
    // shows that leaving the tree stopped it. The callback still runs to its end after the
    // removal, as the new sibling proves.
    inner->schedule(
        [&](float) {
            ++calls;
            inner->removeFromParent();
            outer->addChild(Node::create(), 0, 3);
        },
        0, "selfRemoval");
    harness.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tagsOf(outer), (std::vector<int>{3}));
    EXPECT_EQ(events.back(), "exit 2");
}

TEST(Node, WorldTransformUsesAnchorRotationAndScale) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90);
    parent->addChild(child);
    // The child's centre sits at its position; its top-right corner turns clockwise to bottom-right.
    Vec2 centre = child->convertToWorldSpace({5, 10});
    // The parent doubles the child's position and adds its own: 100 + 2 × 10 = 120 and 50 + 2 × 10
    // = 70.
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, 70, 1e-3);
    Vec2 corner = child->convertToWorldSpace({10, 20});
    // The corner lies (5, 10) from the centre. A clockwise quarter turn makes that (10, -5), and
    // the parent's scale makes it (20, -10).
    EXPECT_NEAR(corner.x, 120 + 2 * 10, 1e-3);
    EXPECT_NEAR(corner.y, 70 - 2 * 5, 1e-3);
    engine::Rect box = child->boundingBox();
    // The box is in the parent's space: the turn swaps 10 × 20 to 20 × 10, and the parent's scale
    // of 2 is not applied.
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 10, 1e-3);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Node;

// The stencil is no child, yet it lives with the clipping node: its timers run while the clipping
// node is in the running scene, and a replaced or removed stencil stops.
TEST(ClippingNode, TheStencilRunsWithTheClippingNode) {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    harness.director().runWithScene(scene);
    int firstTicks = 0, secondTicks = 0;
    Node* first = Node::create();
    first->schedule([&](float) { ++firstTicks; }, 0, "tick");
    engine::ClippingNode* clip = engine::ClippingNode::create(first);
    scene->addChild(clip);
    harness.step(3);
    EXPECT_EQ(firstTicks, 3);
    EXPECT_TRUE(clip->children().empty());

    Node* second = Node::create();
    second->schedule([&](float) { ++secondTicks; }, 0, "tick");
    clip->setStencil(second);
    harness.step(2);
    EXPECT_EQ(firstTicks, 3);
    EXPECT_EQ(secondTicks, 2);

    clip->removeFromParent();
    harness.step(2);
    EXPECT_EQ(secondTicks, 2);
}

}  // namespace

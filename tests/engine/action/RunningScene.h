#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace action_test {

// A scene running on a windowless director, for actions to run on its nodes.
struct RunningScene {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    RunningScene() { harness.director().runWithScene(scene); }
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
};

}  // namespace action_test

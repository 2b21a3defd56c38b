#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "game/animation/PuppetNode.h"
#include "tests/support/GLContext.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace puppet_render {

inline std::string fixture(const std::string& name) { return std::string(TOBBLE_TEST_FIXTURES) + "/" + name; }

// Channels within `tolerance`: shaders and blending round either way.
inline testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected, int tolerance = 3) {
    const int d[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
    for (int channel : d) {
        if (std::abs(channel) > tolerance) {
            return testing::AssertionFailure()
                   << "rgb(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ") where rgb(" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                   << ") was expected";
        }
    }
    return testing::AssertionSuccess();
}

// The 540 × 960 design on a real GL frame of the same size, package files from the build.
class PuppetRenderTest : public testing::Test {
protected:
    PuppetRenderTest() : gl_(540, 960) {
        scene_ = engine::Scene::create();
        harness_.director().runWithScene(scene_);
    }

    // A node of `path` at the centre of the frame, playing `section`.
    Puppet::PuppetNode* showCentred(const std::string& path, const std::string& section, bool loop = false) {
        Puppet::PuppetNode* node = Puppet::PuppetNode::create(path, 0, nullptr);
        if (!node) return nullptr;
        node->setPosition(270, 480);
        node->PlaySection(section, loop);
        scene_->addChild(node);
        return node;
    }

    void drawFrame() { harness_.step(); }
    const engine::RenderStats& stats() { return gl_.renderer().stats(); }
    // The pixel under a design point (the frame matches the design).
    engine::Color4B pixelAt(float x, float y) const {
        return gl_.pixel(static_cast<int>(x), static_cast<int>(y));
    }
    bool ready() const { return gl_.isReady(); }

    testing_support::Harness harness_;
    testing_support::SavedStateSandbox sandbox_;
    testing_support::GLContext gl_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace puppet_render

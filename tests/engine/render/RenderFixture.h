/*
 * Gives the render tests a running scene on a GL frame and ways to read it back. open() builds the
 * harness, the context and the scene, and must come before the other helpers, which use them
 * unchecked. Tests then add nodes to scene(), draw, and compare pixels through colorNear().
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GLContext.h"
#include "tests/support/Harness.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the colour's own
// namespace. The casts make the channels print as numbers, not characters.
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace render_test {

inline std::string fixture(const std::string& name) { return std::string(TOBBLE_TEST_FIXTURES) + "/" + name; }

// Channels within `tolerance` of each other: GL may round a blend either way.
inline testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected,
                                          int tolerance = 2) {
    // The channels widen to int before subtracting, so a difference can be negative; with the
    // default tolerance 253 matches 255 and 252 does not.
    const int d[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                     actual.a - expected.a};
    for (int channel : d) {
        if (std::abs(channel) > tolerance) {
            testing::Message message;
            message << testing::PrintToString(actual) << " where " << testing::PrintToString(expected)
                    << " was expected";
            return testing::AssertionFailure() << message;
        }
    }
    return testing::AssertionSuccess();
}

inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};

// A running scene on a real GL frame: the 540 × 960 design on `frame` under `policy`.
class RenderTest : public testing::Test {
protected:
    void open(engine::Size frame = {540, 960},
              engine::ResolutionPolicy policy = engine::ResolutionPolicy::ShowAll) {
        harness_.emplace(frame, policy);
        gl_.emplace(static_cast<int>(frame.width), static_cast<int>(frame.height));
        ASSERT_TRUE(gl_->isReady());
        scene_ = engine::Scene::create();
        harness_->director().runWithScene(scene_);
    }
    void TearDown() override {
        // The context goes before the harness. Resetting an empty optional does nothing, so a test
        // that never called open() passes through here too.
        gl_.reset();
        harness_.reset();
    }

    engine::Scene& scene() { return *scene_; }
    void drawFrame() { harness_->step(); }
    // A frame drawn as a headless run draws one nobody reads: everything sent, nothing painted.
    void drawUnpaintedFrame() {
        engine::Director& director = engine::Director::shared();
        director.setPaintsFrames(false);
        director.drawFrame(testing_support::Harness::kFrameTime);
        // The director is shared, so painting has to be switched back on for later frames.
        director.setPaintsFrames(true);
    }
    // Refers to the renderer's own counts; copy them to compare two frames.
    const engine::RenderStats& stats() { return gl_->renderer().stats(); }
    engine::Color4B pixel(int x, int y) const { return gl_->pixel(x, y); }
    // The frame's pixel under a design point.
    engine::Color4B pixelAt(engine::Vec2 design) const {
        // designToSurface() counts y from the top and GL rows from the bottom: on the default
        // frame, design y 400 is 560 from the top and so row 400.
        const engine::Director& director = engine::Director::shared();
        const engine::Vec2 fromTop = director.designToSurface(design);
        return gl_->pixel(static_cast<int>(fromTop.x),
                          static_cast<int>(director.frameSize().height - fromTop.y));
    }

    std::optional<testing_support::Harness> harness_;
    std::optional<testing_support::GLContext> gl_;
    // A plain pointer, null until open() has run.
    engine::Scene* scene_ = nullptr;
};

}  // namespace render_test

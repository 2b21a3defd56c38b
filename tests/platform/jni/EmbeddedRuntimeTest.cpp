/*
 * Drives the embedded runtime through the calls a phone's host would make, on a hidden SDL window
 * with a GL ES context. The fixture holds a saved-state sandbox, a surface and a runtime; a test
 * first needs a ready surface, then surfaceCreated, and only after that do frames, touches and
 * keys have an effect. Time is passed in by hand at 1/30 s a frame. The size-parametrised test
 * compares pictures taken before and after the GL context is replaced, and the other one checks
 * what the entries do before the start, while playing and during a pause.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/render/FrameCapture.h"
#include "game/app/SavedState.h"
#include "platform/embedded/EmbeddedRuntime.h"
#include "tests/support/SavedStateSandbox.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 270, kHeight = 480;
constexpr float kFrame = 1.0f / 30;

// The phone's drawing surface, played by an offscreen SDL window: its GL context can be dropped
// behind the engine's back, as a phone drops it with the surface.
class Surface {
public:
    Surface(int width, int height) {
        // Video is started once per process: the destructor gives back only the context and the
        // window, so later surfaces skip this step.
        if (!SDL_WasInit(SDL_INIT_VIDEO) &&
            (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)) {
            ADD_FAILURE() << "SDL video: " << SDL_GetError();
            return;
        }
        // SDL reads these attributes when it makes the window and the context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow("phone", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // The constructor goes on after a failure: makeContext() returns early without a window,
        // context_ stays null, and the tests stop at their isReady() assertion.
        if (!window_) ADD_FAILURE() << "SDL window: " << SDL_GetError();
        makeContext();
    }
    ~Surface() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool isReady() const { return context_ != nullptr; }

    // The window stays and only the context is replaced, so GL objects the engine made in the old
    // one are gone. Nothing here tells the runtime; the test does so by calling surfaceCreated
    // again.
    void loseAndMakeAgain() {
        SDL_GL_DeleteContext(context_);
        makeContext();
    }

private:
    void makeContext() {
        if (!window_) return;
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) ADD_FAILURE() << "GLES2 context: " << SDL_GetError();
        SDL_GL_MakeCurrent(window_, context_);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// The share of pixels whose channels are all within 24 of each other.
double shareAlike(const engine::FrameImage& a, const engine::FrameImage& b) {
    // Pictures of different sizes count as wholly unlike, which fails the caller's threshold. Two
    // empty ones give 0/0, a NaN, and EXPECT_GT fails on that as well.
    if (a.rgba.size() != b.rgba.size()) return 0;
    std::size_t alike = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        bool near = true;
        // Alpha is left out. Against a channel of 100, a value of 124 is still alike and 125 is
        // not.
        for (std::size_t c = 0; c < 3; ++c) near = near && std::abs(a.rgba[i + c] - b.rgba[i + c]) <= 24;
        alike += near ? 1 : 0;
    }
    return static_cast<double>(alike) / static_cast<double>(a.rgba.size() / 4);
}

class EmbeddedRuntimeTest : public testing::Test {
protected:
    // The observer is added before the runtime is made, so foregroundPosts counts from the
    // runtime's first moment.
    explicit EmbeddedRuntimeTest(int width = kWidth, int height = kHeight) : surface(width, height) {
        engine::NotificationCenter::shared().addObserver(
            this, embedded::EmbeddedRuntime::kComeToForegroundNotification,
            [this](engine::Ref*) { ++foregroundPosts; });
        runtime.emplace();
        runtime->setEnvironment({TOBBLE_PACKAGE_DIR, sandbox.folder().string(), "en", 240});
    }
    ~EmbeddedRuntimeTest() override {
        // The runtime goes first, while the observer, the counter and the surface's GL context
        // still exist.
        runtime.reset();
        engine::NotificationCenter::shared().removeAllObservers(this);
    }

    void frames(float seconds) {
        // frames(kFrame) draws exactly one frame: t starts at 0, becomes kFrame and the loop ends.
        for (float t = 0; t < seconds; t += kFrame) runtime->drawFrame(kFrame);
    }
    // The frame drawn with no time passing, kept for people to look at (testing_support::screenshotFolder).
    engine::FrameImage shoot(const std::string& name) {
        runtime->drawFrame(0);
        std::optional<engine::FrameImage> frame = engine::captureFrame();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and an empty picture returned.
        EXPECT_TRUE(frame);
        if (!frame) return {};
        engine::writePng(*frame, (testing_support::screenshotFolder("jni-screenshots") / name).string(),
                         engine::PngCompression::Fast);
        return *frame;
    }

    testing_support::SavedStateSandbox sandbox;
    Surface surface;
    std::optional<embedded::EmbeddedRuntime> runtime;
    int foregroundPosts = 0;
};

struct SurfaceSize {
    int width, height;
};

// A phone's frame, a tablet's, and a tall phone's.
class LostContext : public EmbeddedRuntimeTest, public testing::WithParamInterface<SurfaceSize> {
protected:
    // GetParam() is static, so it can be called here although the WithParamInterface base is
    // constructed after EmbeddedRuntimeTest.
    LostContext() : EmbeddedRuntimeTest(GetParam().width, GetParam().height) {}
};

TEST_P(LostContext, TheFirstSurfaceStartsTheGameAndALostOneIsMadeAgainWithTheSameRoom) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_TRUE(surface.isReady());
    runtime->surfaceCreated(width, height);
    ASSERT_TRUE(runtime->hasStarted());
    engine::Director& director = engine::Director::shared();
    EXPECT_EQ(director.frameSize(), engine::Size(width, height));
    ASSERT_NE(director.runningScene(), nullptr);
    frames(0.5f);
    // The room as a pause leaves it, so that only the lost context differs.
    runtime->pause();
    runtime->resume();
    frames(0.5f);
    const engine::FrameImage before = shoot("phone-" + size + "-before-context-lost.png");
    // A pause and resume that keep the surface post nothing, so the single post expected further
    // down comes with the surface that was made again.
    EXPECT_EQ(foregroundPosts, 0);

    // The context is lost during the pause, and surfaceCreated comes after resume, with the same
    // size as at the start.
    runtime->pause();
    surface.loseAndMakeAgain();
    runtime->resume();
    runtime->surfaceCreated(width, height);
    EXPECT_EQ(foregroundPosts, 1);
    frames(0.5f);
    const engine::FrameImage after = shoot("phone-" + size + "-after-context-made-again.png");
    // Both pictures are taken half a second after a resume, yet need not be identical: at 270 ×
    // 480, or 129,600 pixels, just under 3,888 may differ.
    EXPECT_GT(shareAlike(before, after), 0.97);
    EXPECT_EQ(director.frameSize(), engine::Size(width, height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LostContext,
                         testing::Values(SurfaceSize{kWidth, kHeight}, SurfaceSize{768, 1024},
                                         SurfaceSize{1080, 2400}),
                         [](const testing::TestParamInfo<SurfaceSize>& info) {
                             // The name has to be letters, digits or underscores for GoogleTest,
                             // as in "270x480".
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(EmbeddedRuntimeTest, EntriesWaitForTheStartAndAPauseStopsTheFrames) {
    ASSERT_TRUE(surface.isReady());
    // Before the first surface the key is not taken, the touch has nothing to reach, and a pause
    // does not even mark the runtime as paused.
    EXPECT_FALSE(runtime->keyDown(embedded::EmbeddedRuntime::kBackKeyCode));
    runtime->touches(engine::TouchPhase::Began, {{0, {135, 240}}});
    runtime->pause();
    EXPECT_FALSE(runtime->isPaused());

    runtime->surfaceCreated(kWidth, kHeight);
    frames(1);
    // The greeting's OK, in pixels from the top-left corner: mid-height, clear of the pet's face.
    runtime->touches(engine::TouchPhase::Began, {{7, {135, 240}}});
    frames(kFrame);
    // The same finger, 7, lifts at the point where it went down, one frame later, which makes a
    // tap.
    runtime->touches(engine::TouchPhase::Ended, {{7, {135, 240}}});
    frames(1);
    // The stage moves on only if the tap got through to the greeting.
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 1);

    engine::Director& director = engine::Director::shared();
    // A turned surface: the game goes on at the new size; a surface of no size is not taken.
    runtime->surfaceChanged(kHeight, kWidth);
    runtime->surfaceChanged(0, kWidth);
    // Still 480 × 270: the call with zero width has left the size before it in place.
    EXPECT_EQ(director.frameSize(), engine::Size(kHeight, kWidth));
    frames(kFrame);
    runtime->surfaceChanged(kWidth, kHeight);

    runtime->pause();
    // Read after the pause, so the drawFrame calls that follow must leave the count exactly here.
    const auto framesBefore = director.frameCount();
    frames(0.5f);
    EXPECT_EQ(director.frameCount(), framesBefore);
    EXPECT_FALSE(runtime->keyDown(embedded::EmbeddedRuntime::kBackKeyCode));
    // Checked before the resume, so the pause alone must have written the file.
    EXPECT_NE(sandbox.settingsFileText().find("tutorialStage"), std::string::npos) << "saved by the pause";
    runtime->resume();
    frames(kFrame);
    EXPECT_GT(director.frameCount(), framesBefore);

    // In a room the back key leaves the game.
    EXPECT_FALSE(runtime->keyDown(82)) << "the menu key";
    EXPECT_FALSE(director.hasEnded());
    EXPECT_TRUE(runtime->keyDown(embedded::EmbeddedRuntime::kBackKeyCode));
    // The end is looked for after one more frame, not straight after the key.
    frames(kFrame);
    EXPECT_TRUE(director.hasEnded());
}

}  // namespace

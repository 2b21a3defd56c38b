#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/FramePlacement.h"
#include "tests/support/Harness.h"

namespace {

using engine::FramePlacement;
using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

constexpr float kPhone = 9.0f / 16;

struct PlacementCase {
    const char* what;
    Size surface;
    float widest;
    bool sideways;
    Size frame;
    Rect area;
    bool turned;
};

TEST(FramePlacement, FrameSizeAreaAndTurnOnPhonesAndWindows) {
    const PlacementCase cases[] = {
        {"phone, landscape tablet keeps all", {1024, 768}, 0, true, {1024, 768}, {0, 0, 1024, 768}, false},
        {"window of the phone's shape", {540, 960}, kPhone, false, {540, 960}, {0, 0, 540, 960}, false},
        {"tall window is all frame", {1080, 2400}, kPhone, false, {1080, 2400}, {0, 0, 1080, 2400}, false},
        {"landscape window: full height", {900, 700}, kPhone, false, {394, 700}, {253, 0, 394, 700}, false},
        {"tablet window: full height", {768, 1024}, kPhone, false, {576, 1024}, {96, 0, 576, 1024}, false},
        {"sideways in a portrait window stays",
         {540, 960},
         kPhone,
         true,
         {540, 960},
         {0, 0, 540, 960},
         false},
        {"sideways turned in its window", {960, 540}, kPhone, true, {540, 960}, {0, 0, 960, 540}, true},
        {"sideways in a squarer window", {900, 700}, kPhone, true, {506, 900}, {0, 97, 900, 506}, true},
        {"sideways full screen", {1280, 1024}, kPhone, true, {720, 1280}, {0, 152, 1280, 720}, true},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        FramePlacement placement;
        placement.setWidestShape(c.widest);
        placement.setSideways(c.sideways);
        placement.setSurfaceSize(c.surface);
        EXPECT_EQ(placement.frameSize(), c.frame);
        EXPECT_EQ(placement.frameArea(), c.area);
        EXPECT_EQ(placement.isTurned(), c.turned);
        // Input and drawing agree: the frame's corners land on the area's corners.
        const Vec2 topLeft = placement.framePointToSurface({0, 0});
        const Vec2 bottomRight = placement.framePointToSurface({c.frame.width, c.frame.height});
        const Rect area = c.area;
        const float surfaceHeight = c.surface.height;
        // Turned a quarter anticlockwise, the frame's top-left shows at the area's bottom-left.
        const Vec2 wantTopLeft = c.turned ? Vec2{area.minX(), surfaceHeight - area.minY()}
                                          : Vec2{area.minX(), surfaceHeight - area.maxY()};
        const Vec2 wantBottomRight = c.turned ? Vec2{area.maxX(), surfaceHeight - area.maxY()}
                                              : Vec2{area.maxX(), surfaceHeight - area.minY()};
        EXPECT_NEAR(topLeft.x, wantTopLeft.x, 1e-3);
        EXPECT_NEAR(topLeft.y, wantTopLeft.y, 1e-3);
        EXPECT_NEAR(bottomRight.x, wantBottomRight.x, 1e-3);
        EXPECT_NEAR(bottomRight.y, wantBottomRight.y, 1e-3);
        const Vec2 back = placement.surfacePointToFrame(placement.framePointToSurface({12, 34}));
        EXPECT_NEAR(back.x, 12, 1e-3);
        EXPECT_NEAR(back.y, 34, 1e-3);
    }
}

TEST(FramePlacement, LandscapeWindowShowsTheWholeRoomAndTheMouseFindsItsSpot) {
    testing_support::Harness harness;
    engine::Director& director = harness.director();
    director.setWidestFrameShape(kPhone);
    director.setSurfaceSize({900, 700});
    director.setDesignResolutionSize({540, 960}, ResolutionPolicy::NoBorder);
    // Nothing of the design area is cropped: meters at the top and the pet's feet are on screen.
    // (The frame is whole pixels, so a sliver of a point may go.)
    EXPECT_NEAR(director.visibleSize().width, 540, 0.01);
    EXPECT_NEAR(director.visibleSize().height, 960, 1);
    EXPECT_NEAR(director.visibleOrigin().y, 0, 0.5);
    // A click at the middle of the window is the middle of the room; one on the border misses it.
    const Vec2 middle = director.surfaceToDesign({450, 350});
    EXPECT_NEAR(middle.x, 270, 0.5);
    EXPECT_NEAR(middle.y, 480, 0.5);
    EXPECT_LT(director.surfaceToDesign({100, 350}).x, 0);
    // A press on the border is no touch of the phone's screen; one on the frame is.
    struct Counter : engine::MultiTouchDelegate {
        int began = 0;
        void touchesBegan(const engine::TouchList& touches) override {
            began += static_cast<int>(touches.size());
        }
    } counter;
    director.touchDispatcher().addMultiTouchDelegate(&counter, 0);
    director.handleTouches(engine::TouchPhase::Began, {{1, {100, 350}}});
    EXPECT_EQ(counter.began, 0);
    director.handleTouches(engine::TouchPhase::Began, {{2, {450, 350}}});
    EXPECT_EQ(counter.began, 1);
    director.handleTouches(engine::TouchPhase::Ended, {{2, {450, 350}}});
    director.touchDispatcher().removeDelegate(&counter);
    // Drawing maps the design area onto the frame's part of the window.
    const engine::FrameGeometry geometry = director.frameGeometry();
    const Vec2 topRight = geometry.designToSurface.apply({540, 960});
    EXPECT_NEAR(topRight.x, 647, 0.5);
    EXPECT_NEAR(topRight.y, 700, 0.5);

    // A sideways game: the frame turns, and a click lands where the turned picture shows it.
    director.setSideways(true);
    director.setDesignResolutionSize(director.frameSize(), ResolutionPolicy::ShowAll);
    const Vec2 designPoint{100, 200};
    const Vec2 shownAt = director.frameGeometry().designToSurface.apply(designPoint);
    const Vec2 clicked = director.surfaceToDesign({shownAt.x, 700 - shownAt.y});
    EXPECT_NEAR(clicked.x, designPoint.x, 0.01);
    EXPECT_NEAR(clicked.y, designPoint.y, 0.01);
    // The game's up (its x axis) is the window's up.
    const Vec2 higher = director.frameGeometry().designToSurface.apply({designPoint.x + 10, designPoint.y});
    EXPECT_GT(higher.y, shownAt.y);
    EXPECT_NEAR(higher.x, shownAt.x, 1e-3);
}

}  // namespace

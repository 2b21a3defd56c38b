#pragma once

#include <memory>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/director/FramePlacement.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Renderer;
class Scene;

// How the design area maps onto the frame. NoBorder fills the frame and crops the longer side;
// ShowAll shows the whole design area and leaves bars.
enum class ResolutionPolicy { NoBorder, ShowAll };

// A finger as the platform reports it: surface pixels, y downwards from the top-left corner.
struct FrameTouch {
    int id = 0;
    Vec2 pixel;
};

// The engine's centre: the running scene, the frame and design geometry, the per-frame loop, and
// the dispatchers of touches, the back key and the accelerometer. One per process.
class Director {
public:
    static Director& shared();
    // False before the first use and after the process began to tear down.
    static bool exists();

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    DelegateList<BackKeyDelegate>& backKeyDelegates() { return backKeyDelegates_; }
    DelegateList<AccelerometerDelegate>& accelerometerDelegates() { return accelerometerDelegates_; }

    // --- geometry
    // The surface the platform draws into, in pixels; the frame is placed on it (FramePlacement).
    void setSurfaceSize(Size pixels);
    // A window's fitting: frames no wider than `widthOverHeight`; 0 (the default) is a phone's.
    void setWidestFrameShape(float widthOverHeight);
    // The game says whether the running screen is built for a phone held on its side.
    void setSideways(bool sideways);
    const FramePlacement& framePlacement() const { return placement_; }
    // The phone screen that the game lays itself out on, upright, in pixels.
    Size frameSize() const { return placement_.frameSize(); }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    Size designResolutionSize() const { return designSize_; }
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    // The design size, as scenes and layers see it.
    Size winSize() const { return designSize_; }
    // The part of the design area that the frame shows.
    Size visibleSize() const { return visibleSize_; }
    Vec2 visibleOrigin() const { return visibleOrigin_; }
    // Frame pixels per design point.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels from the bottom-left corner.
    Rect viewport() const { return viewport_; }
    // How the running scene is drawn onto the surface.
    FrameGeometry frameGeometry() const;
    // Picture pixels per point: a picture's size in points is its pixel size divided by this.
    float contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor > 0 ? factor : 1; }
    // Surface pixels from the top-left corner and design points, both ways.
    Vec2 surfaceToDesign(Vec2 pixelFromTopLeft) const;
    Vec2 designToSurface(Vec2 designPoint) const;

    // --- time
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    // While stopped the platform draws no frames (the application is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused frames are drawn but no time passes for timers and actions.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // --- scenes
    void runWithScene(Scene* scene);
    // The new scene takes over at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return runningScene_.get(); }
    // Leaves the running scene at the next frame; the platform then ends the program.
    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }

    // --- the frame loop: timers and actions advance by dt, the next scene takes over, the
    // running scene is drawn when a renderer is set, and the autorelease pool is drained.
    void drawFrame(float dt);
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Off while nobody will read the frames drawn (a headless program's between its screenshots):
    // they are drawn in full but leave the pixels untouched, which saves the painting.
    void setPaintsFrames(bool paints) { paintsFrames_ = paints; }
    Renderer* renderer() const { return renderer_; }

    // --- input from the platform
    void handleTouches(TouchPhase phase, const std::vector<FrameTouch>& touches);
    void handleBackKey();
    void handleAcceleration(const Acceleration& acceleration);
    // Ends every touch in progress (for example when the application goes to the background).
    void cancelAllTouches();

    // Back to a fresh state: no scene, nothing scheduled, no delegates, no touches, phone fitting.
    void reset();

    ~Director();

private:
    Director();
    void updateGeometry();
    void setNextScene();
    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    DelegateList<BackKeyDelegate> backKeyDelegates_;
    DelegateList<AccelerometerDelegate> accelerometerDelegates_;

    FramePlacement placement_;
    Size designSize_{540, 960};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    Size visibleSize_{540, 960};
    Vec2 visibleOrigin_;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 540, 960};
    float contentScaleFactor_ = 1;

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    std::uint64_t frameCount_ = 0;

    Retained<Scene> runningScene_;
    Retained<Scene> nextScene_;
    bool ending_ = false;
    bool ended_ = false;
    bool releasesUnusedPictures_ = false;
    Renderer* renderer_ = nullptr;
    bool paintsFrames_ = true;

    std::vector<Retained<Touch>> activeTouches_;
};

}  // namespace engine

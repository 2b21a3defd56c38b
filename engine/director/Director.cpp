/*
 * Runs the frame loop and ties the running scene to the surface, the clock and the input. The
 * platform calls drawFrame(), which advances timers and actions, switches to a waiting scene,
 * draws, and drains the autorelease pool, in that order. Scene requests are parked in nextScene_
 * and carried out by setNextScene(), which sends the enter and exit calls. The geometry setters
 * end in updateGeometry(), whose scale and viewport serve both drawing and the conversion of
 * touches to design points.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/core/AutoreleasePool.h"
#include "engine/director/Transition.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// A plain pointer, so that exists() can answer without creating the director.
Director* gDirector = nullptr;
}

Director& Director::shared() {
    // Never destroyed: nodes released during the process's exit may still ask for it.
    if (!gDirector) gDirector = new Director;
    return *gDirector;
}

bool Director::exists() { return gDirector != nullptr; }

Director::Director() { updateGeometry(); }

Director::~Director() = default;

// --- geometry

void Director::setSurfaceSize(Size pixels) {
    placement_.setSurfaceSize(pixels);
    updateGeometry();
}

void Director::setWidestFrameShape(float widthOverHeight) {
    placement_.setWidestShape(widthOverHeight);
    updateGeometry();
}

void Director::setSideways(bool sideways) {
    placement_.setSideways(sideways);
    updateGeometry();
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
    // updateGeometry() divides by the design size, so an empty size is ignored and the old one
    // stays.
    if (design.width <= 0 || design.height <= 0) return;
    designSize_ = design;
    policy_ = policy;
    updateGeometry();
}

void Director::updateGeometry() {
    const Size frame = frameSize();
    // Without a usable frame the geometry keeps its last values, which avoids a scale of 0 that
    // surfaceToDesign() would divide by.
    if (frame.width <= 0 || frame.height <= 0) return;
    const float sx = frame.width / designSize_.width;
    const float sy = frame.height / designSize_.height;
    // With a 540x960 design in a 1080x2400 frame the ratios are 2 and 2.5. NoBorder takes 2.5, so
    // the design is drawn 1350 wide with the viewport at x = -135; ShowAll takes 2, so it is 1920
    // high with the viewport at y = 240.
    const float scale = policy_ == ResolutionPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
    scaleX_ = scaleY_ = scale;
    const Size shown{designSize_.width * scale, designSize_.height * scale};
    viewport_ = {(frame.width - shown.width) / 2, (frame.height - shown.height) / 2, shown.width,
                 shown.height};
    if (policy_ == ResolutionPolicy::NoBorder) {
        // In the same example NoBorder shows 1080 / 2.5 = 432 of the 540 design points, starting
        // at x = (540 - 432) / 2 = 54.
        visibleSize_ = {frame.width / scale, frame.height / scale};
        visibleOrigin_ = {(designSize_.width - visibleSize_.width) / 2,
                          (designSize_.height - visibleSize_.height) / 2};
    } else {
        visibleSize_ = designSize_;
        visibleOrigin_ = {};
    }
}

FrameGeometry Director::frameGeometry() const {
    const AffineTransform designToFrame{scaleX_, 0, 0, scaleY_, viewport_.origin.x, viewport_.origin.y};
    // Design points are first mapped into the frame, and the frame is then placed on the surface;
    // the two steps cannot be swapped.
    return {placement_.surfaceSize(), placement_.frameArea(),
            placement_.frameToSurface().after(designToFrame)};
}

Vec2 Director::surfaceToDesign(Vec2 pixelFromTopLeft) const {
    const Vec2 pixel = placement_.surfacePointToFrame(pixelFromTopLeft);
    // Surface pixels count downwards and design points upwards, so y is flipped within the frame
    // before the viewport's offset and the scale are undone. designToSurface() takes the same
    // steps backwards.
    const float fromBottom = frameSize().height - pixel.y;
    return {(pixel.x - viewport_.origin.x) / scaleX_, (fromBottom - viewport_.origin.y) / scaleY_};
}

Vec2 Director::designToSurface(Vec2 designPoint) const {
    const float fromBottom = designPoint.y * scaleY_ + viewport_.origin.y;
    return placement_.framePointToSurface(
        {designPoint.x * scaleX_ + viewport_.origin.x, frameSize().height - fromBottom});
}

// --- scenes

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    nextScene_ = scene;
    // The first scene enters at once; with a scene already running, the new one waits for
    // drawFrame() as in replaceScene().
    if (!runningScene_) setNextScene();
}

void Director::replaceScene(Scene* scene) {
    // Null is ignored, and a second request before the switch replaces the first.
    if (scene) nextScene_ = scene;
}

void Director::setNextScene() {
    // Takes the waiting scene out before the scenes are called, so that a scene asking for another
    // one from onExit() or onEnter() has its request kept for the next frame.
    Retained<Scene> next = std::move(nextScene_);
    // This reference keeps the old scene alive after runningScene_ is reassigned;
    // leavingTransition is still used after that.
    Retained<Scene> previous = runningScene_;
    auto* leavingTransition = dynamic_cast<TransitionScene*>(previous.get());
    const bool enteringTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
    // Told first, before the exit calls below reach the transition itself.
    if (leavingTransition) leavingTransition->willBeReplacedBy(next.get());
    // A transition takes care of the scenes it moves between.
    if (previous && !enteringTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
    }
    runningScene_ = next;
    // A scene has left the stage for good (a transition's old scene leaves when it ends).
    if (previous && !enteringTransition) releasesUnusedPictures_ = true;
    // When the leaving transition hands over, the new scene gets no enter calls from here. With
    // any other leaving scene, or none, it gets both.
    if (!leavingTransition || !leavingTransition->handsOver()) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

// --- frame loop

void Director::drawFrame(float dt) {
    // Ending takes the place of a whole frame: the scene gets its exit calls, nothing is updated
    // or drawn, and hasEnded() turns true.
    if (ending_) {
        if (runningScene_) {
            runningScene_->onExitTransitionDidStart();
            runningScene_->onExit();
            runningScene_->cleanup();
        }
        runningScene_.reset();
        nextScene_.reset();
        // Drained after both references are dropped, so that objects waiting in the pool are
        // released before the end is reported.
        AutoreleasePool::shared().drain();
        ending_ = false;
        ended_ = true;
        return;
    }
    // Runs before the scene switch, so a timer or action that calls replaceScene() sees the new
    // scene drawn in this same frame.
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
    }
    if (nextScene_) setNextScene();
    // Pictures decoded since the last frame go into GL now rather than all with the frame that
    // first draws them.
    TextureCache::shared().collectDecoded();
    if (renderer_ && runningScene_) {
        renderer_->renderScene(*runningScene_, frameGeometry(),
                               paintsFrames_ ? Renderer::Pixels::Painted : Renderer::Pixels::Untouched);
    }
    // Comes after drawing, so autoreleased objects made during the updates or the switch live
    // until the frame is done.
    AutoreleasePool::shared().drain();
    // Set by setNextScene() when a scene has left. Trimming waits for the drain above, which may
    // drop the last references to what that scene used.
    if (releasesUnusedPictures_) {
        // What the scene that left alone showed (another room's sheets and walls) stays while the
        // texture budget allows, so that going back to it costs nothing.
        releasesUnusedPictures_ = false;
        SpriteFrameCache::shared().trimTexturesToBudget();
    }
    ++frameCount_;
}

// --- input

void Director::handleTouches(TouchPhase phase, const std::vector<FrameTouch>& touches) {
    // Holds its own references, since an ended touch is erased from activeTouches_ before the
    // delegates hear of it.
    std::vector<Retained<Touch>> changed;
    for (const FrameTouch& frameTouch : touches) {
        const Vec2 location = surfaceToDesign(frameTouch.pixel);
        auto active = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                                   [&](const Retained<Touch>& t) { return t->id() == frameTouch.id; });
        if (phase == TouchPhase::Began) {
            if (active != activeTouches_.end()) continue;  // a finger cannot land twice
            // The border beside a window's frame is no part of the phone's screen.
            if (!placement_.showsFrame(frameTouch.pixel)) continue;
            Touch* touch = new Touch(frameTouch.id, location);
            activeTouches_.emplace_back(touch);
            // Gives up the reference that came with new; activeTouches_ now keeps the touch alive.
            touch->release();
            changed.emplace_back(touch);
            continue;
        }
        // Later events of an unknown finger are dropped, for instance one that landed on the
        // border or whose touch was cancelled.
        if (active == activeTouches_.end()) continue;
        (*active)->moveTo(location);
        changed.push_back(*active);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) activeTouches_.erase(active);
    }
    // Sent as one batch after the loop, so activeTouches_ is not being walked if a delegate calls
    // back, for example into cancelAllTouches().
    dispatchTouches(phase, std::vector<Touch*>(changed.begin(), changed.end()));
}

void Director::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
    touchDispatcher_.dispatch(phase, touches);
}

void Director::cancelAllTouches() {
    // The list is emptied before the dispatch, so the touches are already forgotten when the
    // delegates run, while `cancelled` keeps them alive. Later events of those fingers find no
    // match in handleTouches().
    std::vector<Retained<Touch>> cancelled = std::move(activeTouches_);
    activeTouches_.clear();
    dispatchTouches(TouchPhase::Cancelled, std::vector<Touch*>(cancelled.begin(), cancelled.end()));
}

void Director::handleBackKey() {
    backKeyDelegates_.forEach([](BackKeyDelegate* delegate) { delegate->keyBackClicked(); });
}

void Director::handleAcceleration(const Acceleration& acceleration) {
    accelerometerDelegates_.forEach(
        [&](AccelerometerDelegate* delegate) { delegate->didAccelerate(acceleration); });
}

void Director::reset() {
    // The scene leaves first, while the timers, actions and delegates its exit code may want to
    // unregister from are still in place.
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_.reset();
    nextScene_.reset();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.setEnabled(true);
    backKeyDelegates_.clear();
    accelerometerDelegates_.clear();
    // Touches still down are dropped here without a Cancelled event, as the delegates have just
    // been removed.
    activeTouches_.clear();
    placement_.setSideways(false);
    placement_.setWidestShape(0);
    // One update serves both placement changes above. The surface size and the design resolution
    // stay as they were set.
    updateGeometry();
    paused_ = false;
    animating_ = true;
    ending_ = ended_ = false;
    frameCount_ = 0;
    // Comes last, to release what the exit calls and the clearing above left in the pool.
    AutoreleasePool::shared().drain();
}

}  // namespace engine

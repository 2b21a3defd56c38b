/*
 * Turns a host's surface, frame, input and lifecycle calls into calls on the shared director and
 * the application. The environment has to be set first, because the platform and file roots must
 * be in place when the first surface starts the game; later surfaces only renew the graphics. The
 * existence of the application is what marks the game as started, and frames, touches and keys are
 * dropped before that and while paused.
 */
#include "platform/embedded/EmbeddedRuntime.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/data/FileUtils.h"
#include "engine/render/ContextRecovery.h"
#include "game/main/GameLibrary.h"

namespace embedded {
namespace {

engine::Director& director() { return engine::Director::shared(); }

}  // namespace

EmbeddedRuntime::~EmbeddedRuntime() {
    // The director is reset while the application still exists.
    if (application_) director().reset();
    application_.reset();
    // The director holds a plain pointer to the renderer, so it is cleared before the renderer is
    // freed. The comparison leaves a renderer set by someone else in place.
    if (director().renderer() == renderer_.get()) director().setRenderer(nullptr);
    renderer_.reset();
    if (platform_) engine::setPlatform(nullptr);
}

void EmbeddedRuntime::setEnvironment(const Environment& environment) {
    platform_ = std::make_unique<EmbeddedPlatform>(environment.languageCode, environment.dotsPerInch);
    engine::setPlatform(platform_.get());
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPackageRoot(environment.packageRoot);
    files.setWritablePath(environment.writablePath);
}

void EmbeddedRuntime::surfaceCreated(int width, int height) {
    if (!hasStarted()) {
        start(width, height);
        return;
    }
    engine::logInfo("the drawing surface came back: the graphics are made again");
    // Shapes are drawn with the cached programs, and the renderer sets all of its GL state at
    // every frame: the recovery leaves no primitive drawing or default state to restore.
    renderer_ = engine::recoverLostContext(std::move(renderer_));
    engine::NotificationCenter::shared().postNotification(kComeToForegroundNotification);
}

void EmbeddedRuntime::surfaceChanged(int width, int height) {
    if (!hasStarted() || width <= 0 || height <= 0) return;
    director().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
}

void EmbeddedRuntime::start(int width, int height) {
    // Returning before application_ is set leaves the game unstarted, so the next surfaceCreated()
    // with a usable size tries again.
    if (width <= 0 || height <= 0) {
        engine::logError("a drawing surface of %d x %d pixels cannot show the game", width, height);
        return;
    }
    // Size and renderer are in place before the application launches, so its launch code can use
    // both.
    director().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
    renderer_ = std::make_unique<engine::Renderer>();
    director().setRenderer(renderer_.get());
    application_ = tobble::createApplication();
    if (!application_->applicationDidFinishLaunching()) engine::logError("the game did not start");
}

void EmbeddedRuntime::drawFrame(float dt) {
    if (!hasStarted() || paused_ || director().hasEnded() || !director().isAnimating()) return;
    director().drawFrame(dt);
}

void EmbeddedRuntime::touches(engine::TouchPhase phase, const std::vector<engine::FrameTouch>& fingers) {
    if (!hasStarted() || paused_ || fingers.empty()) return;
    director().handleTouches(phase, fingers);
}

bool EmbeddedRuntime::keyDown(int keyCode) {
    if (keyCode != kBackKeyCode || !hasStarted() || paused_) return false;
    director().handleBackKey();
    return true;
}

void EmbeddedRuntime::pause() {
    if (!hasStarted() || paused_) return;
    paused_ = true;
    // Fingers still down are cancelled now, because touches() drops their later events while
    // paused_ is set.
    director().cancelAllTouches();
    application_->applicationDidEnterBackground();
    engine::AudioEngine::shared().pauseAllEffects();
}

void EmbeddedRuntime::resume() {
    if (!hasStarted() || !paused_) return;
    paused_ = false;
    // The reverse order of pause(): the effects first, then the application.
    engine::AudioEngine::shared().resumeAllEffects();
    application_->applicationWillEnterForeground();
}

}  // namespace embedded

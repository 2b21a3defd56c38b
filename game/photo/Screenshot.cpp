/*
 * Draws the running scene again, reads the frame back as pixel words and fades to a photo screen
 * that holds them. Both failing exits come before the first change to the navigation stack or the
 * design, so the room can simply carry on after a false result.
 */
#include "game/photo/Screenshot.h"

#include <optional>
#include <utility>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/photo/PhotoPixels.h"
#include "game/photo/SaveSharePhotoLayer.h"

namespace photo {

bool createScreenshot(layer::LayerType roomType) {
    engine::Director& director = engine::Director::shared();
    // What the frame buffer holds between frames is undefined after a swap: draw the room once
    // more and read that.
    if (engine::Renderer* renderer = director.renderer(); renderer && director.runningScene()) {
        renderer->renderScene(*director.runningScene(), director.frameGeometry());
    }
    std::optional<engine::FrameImage> frame = engine::captureFrame();
    if (!frame) return false;
    std::vector<std::int32_t> pixels = screenshotPixels(*frame);
    if (pixels.empty()) return false;

    // The photo screen takes this type as its way back and pops it on closing.
    layer::LayerNavigationController::sharedController()->pushLayer(roomType);
    // Must come before the screen is created, because its init() measures the visible size to
    // place the buttons.
    director.setDesignResolutionSize(director.frameSize(), engine::ResolutionPolicy::ShowAll);
    engine::Scene* scene = engine::Scene::create();
    SaveSharePhotoLayer* screen = SaveSharePhotoLayer::create();
    scene->addChild(screen);
    screen->setScreenShot(std::move(pixels), frame->width, frame->height);
    director.replaceScene(engine::TransitionFade::create(FADE_SECONDS, scene, engine::Color3B::white()));
    return true;
}

}  // namespace photo

/*
 * Runs the photo screen from its first layout to the return to the room. init() places three
 * buttons at scale zero, and setScreenShot() then builds the dimmed background and the framed copy
 * and starts the updates. update() works in two stages split by finished_: first the framed photo
 * drifts, then the buttons grow one after another. Both sprites are cut from one texture, and the
 * raw pixels are kept beside it for the host to save or share. Every way out ends in
 * returnToParent(), which drops the pictures, restores the design size and pops the navigation
 * stack.
 */
#include "game/photo/SaveSharePhotoLayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/photo/PhotoPixels.h"

namespace {

// The rooms' design: what the screen gives back when it closes.
constexpr engine::Size kPhotoRoomDesign{540, 960};

}  // namespace

SaveSharePhotoLayer* SaveSharePhotoLayer::create() {
    return engine::createAutoreleased<SaveSharePhotoLayer>();
}

bool SaveSharePhotoLayer::init() {
    if (!engine::LayerColor::init({0, 0, 0, 255})) return false;
    // The black fill is only what lies behind the photo; it must not darken the photo itself.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
    visibleSize_ = engine::Director::shared().visibleSize();
    baseY_ = visibleSize_.height / 2;
    placeButton(SAVE, SAVE_PICTURE, 0.25f, [this](engine::MenuItem*) { saveHandler(); });
    placeButton(SHARE, SHARE_PICTURE, 0.5f, [this](engine::MenuItem*) { shareHandler(); });
    placeButton(CANCEL, CANCEL_PICTURE, 0.75f, [this](engine::MenuItem*) { returnToParent(); });
    auto* menu = VisualObject<engine::Menu>::Menu(this, {button(SAVE), button(SHARE), button(CANCEL)});
    // The photo layers come later with orders 0, 1 and 2, so order 10 keeps the buttons above
    // them.
    if (menu) reorderChild(menu, BUTTON_Z_ORDER);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// Centres the button at the given share of the width. When its picture fails to load the slot
// stays empty, and grow() counts an empty slot as done.
void SaveSharePhotoLayer::placeButton(Button which, const char* picture, float xShare,
                                      engine::MenuCallback callback) {
    auto* item = VisualObject<engine::MenuItemImage>::MenuItem(std::string(PICTURE_FOLDER) + picture,
                                                               std::move(callback));
    if (!item) return;
    item->FitToRectangle({visibleSize_.width * xShare, visibleSize_.height / 13}, visibleSize_.width,
                         visibleSize_.height / 10, false);
    buttons_[which].item = item;
    // The fitted scale is read here because the next step sets the scale to zero; grow() works
    // back up to this value.
    buttons_[which].target = item->scaleX();
    // Shown from nothing as it grows; until then it can be neither seen nor pressed.
    item->setScale(0);
    item->setVisible(false);
    item->setLocalZOrder(BUTTON_Z_ORDER);
}

bool SaveSharePhotoLayer::setScreenShot(std::vector<std::int32_t> pixels, int width, int height) {
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    engine::Retained<engine::Image> canvas =
        engine::Image::createFromFile(std::string(PICTURE_FOLDER) + CANVAS_PICTURE);
    photoImage_ = photo::photoImage(pixels_, width, height, canvas);
    photoTexture_ = photoImage_ ? engine::Texture2D::create(photoImage_) : nullptr;
    // Scheduled before the texture is checked, so that the buttons still grow when there is no
    // photo.
    scheduleUpdate();
    if (!photoTexture_) {
        engine::logWarning("photo: no picture to show; only the buttons are offered");
        // Skips the drift, which would use frame_ while it is null.
        finished_ = true;
        return false;
    }

    const float w = visibleSize_.width, h = visibleSize_.height;
    // The smaller ratio keeps the whole photo on the screen.
    const float fit = std::min(w / width, h / height);
    engine::Sprite* background = photoSprite();
    background->setPosition(w / 2, h / 2);
    background->setScale(fit);
    // The screenshot holds the screen turned halfway round; turning it back shows it upright.
    background->setRotation(180);
    addChild(background, 0);

    addChild(engine::LayerColor::create({0, 0, 0, SHADE_OPACITY}, w, h), 1);

    frame_ = engine::LayerColor::create({255, 255, 255, 255}, width * FRAME_FACTOR, height * FRAME_FACTOR);
    // With the anchor in force, the position set below is that of the frame's centre.
    frame_->setIgnoreAnchorPointForPosition(false);
    frame_->setAnchorPoint({0.5f, 0.5f});
    frame_->setPosition(w / 2, baseY_);
    engine::Sprite* framed = photoSprite();
    framed->setPosition(frame_->contentSize().width / 2, frame_->contentSize().height / 2);
    frame_->addChild(framed);
    frame_->setRotation(180);
    // Undoes the border factor so that the frame starts just as large as the background photo. A
    // photo 1080 wide gets a frame 1134 wide, and at fit 1 the scale 1 / 1.05 draws it 1080 wide
    // again.
    baseScale_ = fit / FRAME_FACTOR;
    frame_->setScale(baseScale_);
    addChild(frame_, 2);
    return true;
}

// The texture may come from a canvas larger than the screenshot, so the sprite takes only the
// screenshot's own rectangle.
engine::Sprite* SaveSharePhotoLayer::photoSprite() const {
    return engine::Sprite::createWithTexture(photoTexture_, engine::Rect(0, 0, width_, height_));
}

void SaveSharePhotoLayer::update(float dt) {
    // At 12 degrees a second the drift passes 10 degrees after about 0.83 s. By then the divisor
    // is about 1.46, so the photo is drawn at some 68% of its first size and has risen about 8% of
    // the screen height.
    if (!finished_) {
        turn_ += TURN_SPEED * dt;
        growthDivisor_ += dt / SHRINK_SECONDS;
        rise_ += dt * visibleSize_.height * RISE_SHARE;
        frame_->setRotation(180 + turn_);
        frame_->setScale(baseScale_ / growthDivisor_);
        frame_->setPosition(frame_->position().x, baseY_ + rise_);
        finished_ = turn_ > TURN_BEFORE_BUTTONS;
        return;
    }
    // The chain stops at the first button still below its share, so each button waits for the one
    // before it to reach half size. Buttons already past half go on growing because every frame
    // calls them again, and the last must be full before updates stop.
    if (grow(buttons_[SAVE], 0.5f) && grow(buttons_[SHARE], 0.5f) && grow(buttons_[CANCEL], 1)) {
        unscheduleUpdate();
    }
}

bool SaveSharePhotoLayer::grow(PhotoButton& button, float share) {
    if (!button.item) return true;
    if (button.current < button.target) {
        // A step is a twentieth of the target for each frame, whatever the frame's length; the
        // minimum stops the last step from overshooting.
        button.current = std::min(button.target, button.current + button.target / BUTTON_GROWTH_STEPS);
        button.item->setScale(button.current);
        button.item->setVisible(true);
    }
    return button.current >= button.target * share;
}

void SaveSharePhotoLayer::saveHandler() {
    saveScreen();
    returnToParent();
}

void SaveSharePhotoLayer::saveScreen() {
    SaveScreen(pixels_.data(), width_, height_);
    releasePixels();
}

void SaveSharePhotoLayer::shareHandler() {
    ShareScreenImage(pixels_.data(), width_, height_);
    sendFlurryEvent("SharePhoto");
    releasePixels();
    returnToParent();
}

// Swapping with an empty vector gives the memory back at once, while clear() would keep the
// capacity.
void SaveSharePhotoLayer::releasePixels() { std::vector<std::int32_t>().swap(pixels_); }

void SaveSharePhotoLayer::keyBackClicked() { returnToParent(); }

void SaveSharePhotoLayer::returnToParent() {
    // A second button or the Back key in the same frame must not pop the stack again.
    if (leaving_) return;
    leaving_ = true;
    // Updates stop before frame_ is let go, since update() uses it unchecked.
    unscheduleUpdate();
    removeAllChildren();
    for (PhotoButton& b : buttons_) b.item.reset();
    frame_.reset();
    photoTexture_.reset();
    photoImage_.reset();
    engine::Director::shared().setDesignResolutionSize(kPhotoRoomDesign, engine::ResolutionPolicy::NoBorder);

    layer::LayerNavigationController* navigation = layer::LayerNavigationController::sharedController();
    // Read before the pop, which takes this entry off the stack.
    const layer::LayerType top = navigation->getTopLayer();
    navigation->popLayer();
    layer::LayerNavigationController::doTransitionToLayer(this, top, false);
}

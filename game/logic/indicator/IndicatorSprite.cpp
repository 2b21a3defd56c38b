/*
 * Stacks the fill and the icon as children of the background sprite, so placing the background
 * moves the whole meter. A new value is turned into a step number, which names the picture loaded
 * into the fill.
 */
#include "game/logic/indicator/IndicatorSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"
#include "game/app/PackageFiles.h"

namespace logic::indicator {

namespace {

engine::Sprite* pictureOrEmpty(const std::string& picture) {
    // The constructor uses the result without a null check, so a failed load has to yield an empty
    // sprite.
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

IndicatorSprite::IndicatorSprite(engine::Node* icon)
    : background_(pictureOrEmpty(BACKGROUND_PICTURE)), fill_(pictureOrEmpty(fillPicture(PIE_STEPS))) {
    const engine::Size size = background_->contentSize();
    fill_->setPosition(size.width / 2, size.height / 2);
    background_->addChild(fill_, FILL_Z_ORDER);
    if (icon) background_->addChild(icon, ICON_Z_ORDER);
}

void IndicatorSprite::updateBackgroundPool(double value) {
    step_ = pieStepForValue(value);
    fill_->setTexture(
        engine::TextureCache::shared().addImage(utility::fullPathForFilename(fillPicture(step_))));
    fill_->setVisible(background_->isVisible());
}

int IndicatorSprite::pieStepForValue(double value) {
    // Written as a negation so that NaN also ends here and never reaches lround.
    if (!(value > 0)) return 1;
    // 50 gives 12.5 and so step 13; 1 gives 0.25, rounds to 0 and is raised to 1.
    const long step = std::lround(std::min(value, 100.0) * 0.25);
    return static_cast<int>(std::clamp<long>(step, 1, PIE_STEPS));
}

std::string IndicatorSprite::fillPicture(int step) {
    return "hud/indicator/indicator" + std::to_string(step) + ".png";
}

}  // namespace logic::indicator

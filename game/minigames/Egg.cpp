/*
 * Shows one egg as a set of sprites hung on a parent node: cracks appear one after another, then
 * the whole picture gives way to two halves that swing apart. The owner constructs it, calls
 * relateToScreen, and then calls crash for each finished stage, with crackIndex_ carrying the
 * stage between calls. The crash that finds no crack left sets opening_, and from then on update
 * moves the halves until it returns true. Pictures that failed to load stay null and are skipped.
 */
#include "game/minigames/Egg.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "game/utility/Util.h"

namespace {

constexpr const char* kBreakSound = "sound/Tresk3.mp3";
constexpr float kTurnPerStep = 10;
// The halves' moves are counted in parts of the egg's height, so that they open alike on every
// screen: this many parts make the egg's height.
constexpr float kEggHeightInMoves = 750;
// At full speed a half turns 10 degrees and moves 50 parts aside per unit of t, which is 5 parts a
// degree: at 100 degrees it is 500 parts out, two thirds of the egg's height.
constexpr float kSpreadPerStep = 50;
constexpr float kDropPerStep = 20;
constexpr float kDropFromAngle = 80;
constexpr float kWidestAngle = 100;
constexpr float kNarrowestAngle = 60;

const char* crunchSound() {
    const std::uint32_t r = engine::random::arc4random() % 151;
    if (r < 50) return "sound/hrust1.mp3";
    if (r < 100) return "sound/hrust2.mp3";
    return "sound/hrust3.mp3";
}

engine::Sprite* eggPictureIn(engine::Node* parent, const std::string& file, bool visible) {
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(file));
    if (!sprite) return nullptr;
    if (parent) parent->addChild(sprite);
    sprite->setVisible(visible);
    return sprite;
}

}  // namespace

Egg::Egg(const EggFiles& files, engine::Node* parent) : parent_(parent) {
    ExtSprite* whole = ExtSprite::create();
    if (whole && whole->InitWithFile(utility::fullPathForFilename(files.whole))) {
        whole_ = whole;
        if (parent_) parent_->addChild(whole);
    }
    leftHalf_ = eggPictureIn(parent_, files.leftHalf, false);
    rightHalf_ = eggPictureIn(parent_, files.rightHalf, false);
    for (int n = 1; n <= CRACKS; ++n)
        cracks_[static_cast<std::size_t>(n - 1)] =
            eggPictureIn(parent_, "Egg/Crack/Crack000" + std::to_string(n) + ".png", false);
}

void Egg::relateToScreen(float fx, float fy, float fw, float fh) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Vec2 centre{visible.width * fx, visible.height * fy};
    auto place = [&](engine::Sprite* sprite) {
        if (!sprite) return;
        const engine::Size size = sprite->contentSize();
        // The smaller ratio keeps the whole picture inside the box: a 400 by 600 picture in a 320
        // by 900 box gets min(0.8, 1.5) = 0.8. A picture of no size keeps its scale, which avoids
        // dividing by zero.
        if (size.width > 0 && size.height > 0)
            sprite->setScale(std::min(visible.width * fw / size.width, visible.height * fh / size.height));
        sprite->setPosition(centre);
    };
    place(whole_.get());
    place(leftHalf_.get());
    place(rightHalf_.get());
    for (auto& crack : cracks_) place(crack.get());
}

void Egg::showCrack(int index) {
    hideCracks();
    crackIndex_ = index;
    if (index >= 0 && index < CRACKS && cracks_[static_cast<std::size_t>(index)])
        cracks_[static_cast<std::size_t>(index)]->setVisible(true);
}

void Egg::hideCracks() {
    for (auto& crack : cracks_) {
        if (crack) crack->setVisible(false);
    }
}

bool Egg::hits(engine::Vec2 point) const { return whole_ && whole_->isVisible() && whole_->PointInSprite(point); }

// crackIndex_ starts at −1, so nine calls show cracks 0 to 8 and the tenth, with next at 9, breaks
// the egg. After showCrack(4) five calls are left: four cracks and the break.
void Egg::crash() {
    const int next = crackIndex_ + 1;
    if (next < CRACKS) {
        showCrack(next);
        engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(crunchSound()));
        return;
    }
    showCrack(-1);
    if (whole_) whole_->setVisible(false);
    if (leftHalf_) leftHalf_->setVisible(true);
    if (rightHalf_) rightHalf_->setVisible(true);
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(kBreakSound));
    // The opening starts from where the halves stand and from their scale, so relateToScreen has
    // to come before the break.
    leftStart_ = leftPos_ = leftHalf_ ? leftHalf_->position() : engine::Vec2{};
    rightStart_ = rightPos_ = rightHalf_ ? rightHalf_->position() : engine::Vec2{};
    moveUnit_ = leftHalf_ ? leftHalf_->contentSize().height * leftHalf_->scaleY() / kEggHeightInMoves : 1;
    angle_ = 0;
    opening_ = true;
    swingSpeed_ = 1;
    swingStep_ = 8;
    swings_ = 0;
}

bool Egg::update(float t) {
    if (!opening_) return false;
    angle_ += t * swingSpeed_ * kTurnPerStep;
    if (leftHalf_) leftHalf_->setRotation(-angle_);
    if (rightHalf_) rightHalf_->setRotation(angle_);
    const float spread = t * swingSpeed_ * kSpreadPerStep * moveUnit_;
    leftPos_.x -= spread;
    rightPos_.x += spread;
    if (leftHalf_) leftHalf_->setPosition(leftPos_);
    if (rightHalf_) rightHalf_->setPosition(rightPos_);
    // The drop takes the sign of the speed, so the halves rise again while they swing back. It is
    // added after setPosition and shows on the next step.
    if (angle_ > kDropFromAngle) {
        const float drop = t * swingSpeed_ * kDropPerStep * moveUnit_;
        leftPos_.y -= drop;
        rightPos_.y -= drop;
    }
    // Each turn tightens the bounds by 8 degrees: out past 100, back below 68, out past 84, and
    // the third turn ends the opening. The angle may stay beyond the tighter bound for some steps,
    // so a turn is counted only while the speed still points outwards. The speed falls to 1/√3 and
    // then 1/√5 of the first.
    if (angle_ > kWidestAngle - static_cast<float>(swings_) * swingStep_) {
        if (swingSpeed_ > 0) ++swings_;
        swingSpeed_ = -1 / std::sqrt(2.0f * static_cast<float>(swings_) + 1);
    }
    if (angle_ < kNarrowestAngle + static_cast<float>(swings_) * swingStep_) {
        if (swingSpeed_ < 0) ++swings_;
        swingSpeed_ = 1 / std::sqrt(2.0f * static_cast<float>(swings_) + 1);
    }
    if (swings_ == SWINGS_TO_OPEN) {
        opening_ = false;
        return true;
    }
    return false;
}

// The destructor detaches nothing, so this has to run before the egg is dropped, or its pictures
// would stay on the parent.
void Egg::deleteFromlayer() {
    auto remove = [](engine::Node* node) {
        if (node) node->removeFromParent();
    };
    remove(whole_.get());
    remove(leftHalf_.get());
    remove(rightHalf_.get());
    for (auto& crack : cracks_) remove(crack.get());
}

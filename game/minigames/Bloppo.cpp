/*
 * Draws the creatures of the colour games from sprites in shared batches and animates them through
 * their scale. SetPosition only stores a point; Show then places the sprites on it. Collapse,
 * Escalate and Animation take the frame time and change the scale only while their public flag is
 * set. They share baseScale_, the scale to return to, so two of them running at once would
 * overwrite each other's value. Each sets the eyes again after scaling, because the distance
 * between the eyes depends on the scale.
 */
#include "game/minigames/Bloppo.h"

#include <cmath>
#include <string>

#include "game/utility/Util.h"

namespace {

constexpr float kEyeSpacing = 50;
constexpr float kEyeDrop = 20;
constexpr float kLeanPerScale = 0.01f;
constexpr float kCollapseRate = 50;
constexpr float kVanishingScale = 0.06f;
constexpr float kGrowRate = 150;
constexpr float kGrowStep = 0.02f;
constexpr float kPulseSwing = 0.2f;

// A null batch, left by a missing picture, gives a null sprite: that part of the body is then
// absent and the rest still works.
engine::Sprite* spriteOf(engine::SpriteBatchNode* batch) {
    if (!batch) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(batch->texture());
    if (sprite) batch->addChild(sprite);
    return sprite;
}

engine::Sprite* bloppoPictureIn(engine::Node* parent, const char* picture) {
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    if (sprite && parent) parent->addChild(sprite);
    return sprite;
}

// Null sprites are skipped here, so callers can pass all the parts without checking them.
template <typename Change>
void forSprites(std::initializer_list<engine::Sprite*> sprites, Change change) {
    for (engine::Sprite* sprite : sprites) {
        if (sprite) change(sprite);
    }
}

}  // namespace

Bloppo::Bloppo(engine::SpriteBatchNode* pupils, engine::SpriteBatchNode* heads, engine::SpriteBatchNode* ears,
               engine::SpriteBatchNode* closedEyes) {
    head_ = spriteOf(heads);
    ears_ = spriteOf(ears);
    closedEyes_ = spriteOf(closedEyes);
    leftPupilSprite_ = spriteOf(pupils);
    rightPupilSprite_ = spriteOf(pupils);
    // The burst pictures have textures of their own, so they go beside the batch and not into it.
    // SetScale uses burst_ without a check, so the burst has to exist before its first call.
    makeBurst(closedEyes ? closedEyes->parent() : nullptr);
    Hide();
}

void Bloppo::makeBurst(engine::Node* parent) {
    std::vector<engine::Sprite*> frames;
    for (int i = 0; i < BURST_FRAMES; ++i) {
        const std::string name = "bloppo/SFX/SFX_" + std::to_string(i) + ".png";
        engine::Sprite* frame = bloppoPictureIn(parent, name.c_str());
        // A null frame is kept as well, so the list has 18 entries whatever pictures are missing.
        frames.push_back(frame);
    }
    burst_ = std::make_unique<AnimationClass>(frames, BURST_FRAME_SECONDS);
    burst_->SetOneShot(true);
}

void Bloppo::SetScale(float scale) {
    scale_ = scale;
    burst_->SetScale(2 * scale);
    forSprites({leftPupilSprite_.get(), rightPupilSprite_.get(), head_.get(), ears_.get(), closedEyes_.get()},
               [scale](engine::Sprite* sprite) { sprite->setScale(scale); });
}

// Puts the pupils at rest and drops any lean. At (100, 100) with scale 0.5 they rest at (75, 90)
// and (125, 90).
void Bloppo::SetEyesCoordinate() {
    leftEyeRest_ = {position_.x - kEyeSpacing * scale_, position_.y - kEyeDrop * scale_};
    rightEyeRest_ = {position_.x + kEyeSpacing * scale_, position_.y - kEyeDrop * scale_};
    leftPupil_ = leftEyeRest_;
    rightPupil_ = rightEyeRest_;
    if (leftPupilSprite_) leftPupilSprite_->setPosition(leftPupil_);
    if (rightPupilSprite_) rightPupilSprite_->setPosition(rightPupil_);
}

// Moves each pupil a small share of the way from its rest to the point. At scale 0.5 the share is
// 0.005, so a point 200 to the right shifts a pupil by 1. Starting from the rest position keeps
// repeated calls from adding up, but SetEyesCoordinate must have run since the last move.
void Bloppo::ShiftEyes(engine::Vec2 point) {
    const float lean = kLeanPerScale * scale_;
    leftPupil_ = {leftEyeRest_.x - (leftEyeRest_.x - point.x) * lean,
                  leftEyeRest_.y - (leftEyeRest_.y - point.y) * lean};
    rightPupil_ = {rightEyeRest_.x - (rightEyeRest_.x - point.x) * lean,
                   rightEyeRest_.y - (rightEyeRest_.y - point.y) * lean};
    if (leftPupilSprite_) leftPupilSprite_->setPosition(leftPupil_);
    if (rightPupilSprite_) rightPupilSprite_->setPosition(rightPupil_);
}

void Bloppo::placeSprites() {
    if (leftPupilSprite_) leftPupilSprite_->setPosition(leftPupil_);
    if (rightPupilSprite_) rightPupilSprite_->setPosition(rightPupil_);
    forSprites({head_.get(), ears_.get(), closedEyes_.get()},
               [this](engine::Sprite* sprite) { sprite->setPosition(position_); });
}

void Bloppo::Show(engine::Color3B colour) {
    colour_ = colour;
    placeSprites();
    forSprites({leftPupilSprite_.get(), rightPupilSprite_.get(), ears_.get()},
               [](engine::Sprite* sprite) { sprite->setVisible(true); });
    burst_->SetPosition(position_);
    if (head_) {
        head_->setColor(colour);
        head_->setVisible(true);
    }
    if (closedEyes_) closedEyes_->setColor(colour);
    // Rearms the burst. Without a Show between two collapses, the second would shrink without
    // starting the sparks.
    burstStarted_ = false;
}

// An index outside the palette, such as -1, returns before anything changes: a visible creature
// stays visible in its old colour.
void Bloppo::Show(const std::vector<engine::Color3B>& palette) {
    if (colourIndex < 0 || colourIndex >= static_cast<int>(palette.size())) return;
    Show(palette[static_cast<std::size_t>(colourIndex)]);
}

// Toggles the eyelids, so one blink takes two calls. They are placed again because SetPosition
// does not move them.
void Bloppo::Blink() {
    if (!closedEyes_) return;
    closedEyes_->setPosition(position_);
    closedEyes_->setColor(colour_);
    closedEyes_->setVisible(!closedEyes_->isVisible());
}

// Leaves the burst alone, so that the sparks can play on after Collapse has hidden the body.
void Bloppo::Hide() {
    forSprites({leftPupilSprite_.get(), rightPupilSprite_.get(), head_.get(), ears_.get(), closedEyes_.get()},
               [](engine::Sprite* sprite) { sprite->setVisible(false); });
}

void Bloppo::HideClosedEyes() {
    if (closedEyes_) closedEyes_->setVisible(false);
}

bool Bloppo::IsHeadVisible() const { return head_ && head_->isVisible(); }

bool Bloppo::AreEyesClosed() const { return closedEyes_ && closedEyes_->isVisible(); }

void Bloppo::Collapse(float dt) {
    // Comes before the flag check because the sparks can outlast the shrinking: from scale 0.5 the
    // body is gone after about 0.15 s, while 18 frames of 0.01 s take 0.18 s.
    burst_->Refresh(dt);
    if (!collapsing) return;
    if (!burstStarted_) {
        burstStarted_ = true;
        burst_->SetPosition(position_);
        burst_->StartForward();
    }
    // A factor of exactly 1 marks the first frame, the last moment at which scale_ still holds the
    // full size.
    if (collapseFactor_ == 1) baseScale_ = scale_;
    collapseFactor_ += kCollapseRate * dt;
    SetScale(baseScale_ / collapseFactor_);
    SetEyesCoordinate();
    if (scale_ < kVanishingScale) {
        collapsing = false;
        collapseFactor_ = 1;
        // The full scale comes back as the body is hidden, so the next Show finds it at its proper
        // size.
        SetScale(baseScale_);
        SetEyesCoordinate();
        Hide();
    }
}

// Grows the scale by 150 × 0.02 = 3 a second up to the saved one: a creature of scale 0.5 is full
// after about 0.16 s. The last step sets the saved scale exactly, removing any overshoot.
void Bloppo::Escalate(float dt) {
    if (!escalating) return;
    if (growFactor_ == 1) baseScale_ = scale_;
    growFactor_ += kGrowRate * dt;
    SetScale(growFactor_ * kGrowStep);
    SetEyesCoordinate();
    if (scale_ >= baseScale_) {
        escalating = false;
        growFactor_ = 1;
        SetScale(baseScale_);
        SetEyesCoordinate();
    }
}

void Bloppo::Animation(float dt) {
    if (!pulsing) return;
    if (pulseClock_ == 0) baseScale_ = scale_;
    pulseClock_ += dt;
    // The swing runs from -100 to 100 in whole steps, about every 0.63 s. A swing of 50 gives 1.1
    // times the base scale, and the extremes give 0.8 and 1.2.
    const int swing = static_cast<int>(std::sin(10 * pulseClock_) * 100);
    SetScale(baseScale_ * (1 + swing * kPulseSwing / 100));
    SetEyesCoordinate();
}

void Bloppo::StopAnimation() {
    pulsing = false;
    pulseClock_ = 0;
    // baseScale_ is 0 until an animation has saved a scale; applying that would shrink the
    // creature to nothing.
    if (baseScale_ > 0) SetScale(baseScale_);
    SetEyesCoordinate();
}

void Bloppo::Renew(int colour, float scale) {
    colourIndex = colour;
    // Must come before SetScale below: it restores the old base scale and would otherwise undo the
    // new one.
    StopAnimation();
    collapsing = false;
    escalating = false;
    SetScale(scale);
    SetEyesCoordinate();
}

BloppoBatches::BloppoBatches(engine::Node* home) {
    auto batch = [&](const char* picture) {
        engine::SpriteBatchNode* node = engine::SpriteBatchNode::create(utility::fullPathForFilename(picture));
        if (node && home) home->addChild(node);
        return engine::Retained<engine::SpriteBatchNode>(node);
    };
    heads = batch(Bloppo::HEAD_PICTURE);
    ears = batch(Bloppo::EARS_PICTURE);
    pupils = batch(Bloppo::PUPIL_PICTURE);
    closedEyes = batch(Bloppo::CLOSED_EYES_PICTURE);
}

std::unique_ptr<Bloppo> BloppoBatches::MakeBloppo() const {
    // All four arguments have the same type, so the compiler would not notice a swapped pair; the
    // order is the constructor's, not the drawing order.
    return std::make_unique<Bloppo>(pupils.get(), heads.get(), ears.get(), closedEyes.get());
}

/*
 * Launches a coin from the centre of the screen on a random arc, which Refresh advances until it
 * touches an edge and is hidden.
 */
#include "game/minigames/Coin.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "game/utility/Util.h"

Coin::Coin(engine::Node* layer, engine::Size screen) : layer_(layer), screen_(screen) {
    sprite_ = engine::Sprite::create(utility::fullPathForFilename(PICTURE));
    if (!sprite_) return;
    sprite_->setVisible(false);
    if (layer_) layer_->addChild(sprite_.get(), 1);
}

void Coin::New() {
    active_ = true;
    if (sprite_) sprite_->setVisible(true);
    t_ = 0;
    x_ = screen_.width / 2;
    y_ = startY_ = screen_.height / 2;
    k_ = 10 + static_cast<int>(engine::random::arc4random() % 41);
    // Integer division leaves a whole number from -1 to 4; zero or less makes the coin drop at
    // once.
    h_ = (static_cast<int>(engine::random::arc4random() % 51) - 10) / 10;
    direction_ = 1 - static_cast<int>(engine::random::arc4random() % 3);
    if (direction_ == 0) direction_ = 1;
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(SOUND));
}

void Coin::Refresh(float dt) {
    if (!active_) return;
    t_ += dt;
    if (sprite_) sprite_->setScaleX(std::abs(static_cast<int>(std::sin(10 * t_) * 100)) / 100.0f);
    g_ = 7 * t_;
    x_ += g_ * static_cast<float>(direction_);
    // A parabola through startY_ at g_ = 0, peaking h_ * h_ * k_ higher when g_ equals h_. With h_
    // = 3 and k_ = 20 the coin climbs 180, then is back at its starting height at g_ = 6.
    const float fromApex = g_ - static_cast<float>(h_);
    y_ = startY_ - fromApex * fromApex * static_cast<float>(k_) + static_cast<float>(h_ * h_ * k_);
    if (sprite_) sprite_->setPosition(x_, y_);
    if (x_ <= 0 || x_ >= screen_.width || y_ <= 0 || y_ >= screen_.height) Hide();
}

void Coin::Hide() {
    active_ = false;
    if (sprite_) sprite_->setVisible(false);
}

void Coin::setZOrder(int z) {
    if (sprite_ && sprite_->parent()) sprite_->parent()->reorderChild(sprite_.get(), z);
}

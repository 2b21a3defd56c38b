#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// A coin that spins and flies off the screen in an arc when a game earns coins.
class Coin {
public:
    static constexpr const char* PICTURE = "other/PictShopCoin.png";
    static constexpr const char* SOUND = "sound/Coin-2.mp3";

    // The coin is added to `layer`, hidden, at z 1.
    Coin(engine::Node* layer, engine::Size screen);

    void New();
    void Refresh(float dt);
    void Hide();
    void setZOrder(int z);

    bool isActive() const { return active_; }
    engine::Sprite* sprite() const { return sprite_.get(); }

private:
    engine::Retained<engine::Sprite> sprite_;
    engine::Node* layer_;
    engine::Size screen_;
    float x_ = 0;
    float y_ = 0;
    float startY_ = 0;
    int h_ = 0;
    int k_ = 0;
    int direction_ = 1;
    float t_ = 0;
    float g_ = 0;
    bool active_ = false;
};

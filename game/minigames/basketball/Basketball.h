#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/SidewaysMiniGame.h"
#include "game/minigames/basketball/BasketballRules.h"
#include "game/ui/AnimationClass.h"

// "Basketball", played sideways: pull back from the ball like a slingshot, watch the dotted
// trajectory, let go. Up to three balls fly at once; three misses save the best score and start a
// new run at once. The rules live in BasketballRules; this screen draws them and plays the sounds.
class Basketball : public SidewaysMiniGame {
public:
    static constexpr const char* BACKGROUND = "basketball/BackgroundVertical.png";
    static constexpr std::array<const char*, 3> BALL_PICTURES{
        "basketball/Basketball.png", "basketball/BasketballGolden.png", "basketball/BasketballDarkMatter.png"};
    static constexpr const char* SHADOW = "basketball/BallShadow.png";
    static constexpr const char* DOT = "basketball/Aim.png";
    static constexpr const char* LIFE = "basketball/Basketball.png";
    static constexpr const char* BONUS_FONT = "font/Tutorial.fnt";
    static constexpr const char* BOUNCE_SOUND = "sound/Ball1.mp3";
    static constexpr const char* NET_SOUND = "sound/Setka.mp3";
    static constexpr const char* COIN_SOUND = "sound/Coin-2.mp3";
    static constexpr const char* GOLD_SOUND = "sound/BallGold.mp3";
    // A ball is this share of the visible width across.
    static constexpr float BALL_DIAMETER = 0.075f;

    static Basketball* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;

    const BasketballRules& rules() const { return *rules_; }
    int livesShown() const;

private:
    struct BallSprites {
        std::array<engine::Retained<engine::Sprite>, 3> pictures;
        engine::Retained<engine::Sprite> shadow;
    };

    engine::Sprite* addSprite(const char* picture, int z);
    std::unique_ptr<AnimationClass> makeAnimation(const std::string& prefix, int first, int count, int digits,
                                                  const std::string& suffix, float frameTime, int z);
    void handle(const BasketballRules::Report& report);
    void showBalls();
    void showDots();
    void play(const char* sound) const;
    void payEarnings();

    std::unique_ptr<BasketballRules> rules_;
    std::array<BallSprites, BasketballRules::BALLS> balls_;
    std::array<engine::Retained<engine::Sprite>, BasketballRules::DOTS> dots_;
    std::array<engine::Retained<VisualObject<engine::Sprite>>, BasketballRules::LIVES> lives_;
    engine::Retained<VisualObject<engine::Label>> bonusLabel_;
    std::unique_ptr<AnimationClass> net_;
    std::array<std::unique_ptr<AnimationClass>, 3> splashes_;
    std::unique_ptr<AnimationClass> lifeLost_;
    std::unique_ptr<AnimationClass> appear_;
    float ballScale_ = 1;
    int bonusOpacity_ = 0;
    bool firstTouch_ = true;
};

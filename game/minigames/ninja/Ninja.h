#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/SidewaysMiniGame.h"
#include "game/minigames/ninja/FruitCutterRules.h"

// "Fruit Cutter", played sideways: slice the fruits thrown up from below, never a bomb; three fruits
// dropped uncut end the game. The rules live in FruitCutterRules; this screen draws them.
class Ninja : public SidewaysMiniGame {
public:
    static constexpr const char* BACKGROUND = "other/WoodenBackVert.png";
    static constexpr const char* LIFE = "other/PictHealth.png";
    static constexpr const char* LIFE_SLOT = "other/Heart0002.png";
    static constexpr const char* BONUS_FONT = "font/FoodTitle.fnt";
    static constexpr const char* SLICE_SOUND = "sound/RazrezanieFructov2.mp3";
    static constexpr const char* BOMB_SOUND = "sound/Vzriv.mp3";
    static constexpr std::array<const char*, FruitCutterRules::SPLASH_PICTURES> SPLASHES{
        "splash/splash01.png", "splash/Splash02.png", "splash/Splash03.png",
        "splash/Splash04.png", "splash/Splash05.png", "splash/Splash06.png"};
    static constexpr float EXP_DIVIDER = 15.0f;
    // A fruit's half and a bomb are this share of the visible width across.
    static constexpr float OBJECT_WIDTH = 0.2f;

    static Ninja* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;

    const FruitCutterRules& rules() const { return *rules_; }
    // The benchmark and the tests put fruits in the air.
    FruitCutterRules& editRules() { return *rules_; }
    // Draws the rules' state: what a frame update does after the rules moved.
    void Show();
    int livesShown() const;

private:
    struct FruitSprites {
        engine::Retained<engine::Sprite> half1, half2;
        std::array<engine::Retained<engine::Sprite>, FruitCutterRules::SLASH_FRAMES> slash;
    };
    struct BombSprites {
        std::array<engine::Retained<engine::Sprite>, FruitCutterRules::FUSE_FRAMES + FruitCutterRules::EXPLOSION_FRAMES>
            frames;
    };

    engine::Sprite* addSprite(const std::string& picture, int z);
    void showLives();

    std::unique_ptr<FruitCutterRules> rules_;
    std::array<std::array<FruitSprites, FruitCutterRules::KINDS>, FruitCutterRules::LANES> fruits_;
    std::array<BombSprites, FruitCutterRules::LANES> bombs_;
    std::vector<engine::Retained<engine::Sprite>> splashes_;
    std::array<engine::Retained<VisualObject<engine::Sprite>>, FruitCutterRules::LIVES> lives_;
    std::array<engine::Retained<VisualObject<engine::Sprite>>, FruitCutterRules::LIVES> slots_;
    engine::Retained<VisualObject<engine::Label>> bonusLabel_;
    float halfScale_ = 1;
    float splashScale_ = 1;
};

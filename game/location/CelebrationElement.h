#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/AnimationClass.h"

namespace engine {
class MenuItem;
}

namespace location {

// What sets the level-up and daily-reward pop-ups apart; everything else they share.
struct CelebrationLayout {
    engine::Size panelSize;
    std::string signPicture;
    float signScale;
    // Where the sign's bottom-left corner goes, from the sign's own size (already scaled).
    engine::Vec2 (*signPosition)(engine::Size panel, engine::Size sign);
    float amountRowX;
    engine::Vec2 titleCentre;
    // The panel is as wide as the title plus `titleMargin`, its left edge at
    // `panelLeftBase` - title width / 2 - 15.
    float titleMargin;
    float panelLeftBase;
    engine::Vec2 okButtonPosition;
};

// A pop-up that celebrates coins: a panel with turning sunbeams behind it, a sign with seven stars
// twinkling at random spots across it (one per seventh of its width), the amount ("+", a coin, the
// number), a title and an OK button. While it is open the room ignores gestures; OK closes it.
class CelebrationElement : public engine::Node {
public:
    static constexpr int STAR_COUNT = 7;
    static constexpr int STAR_FRAME_COUNT = 6;
    static constexpr float STAR_FRAME_SECONDS = 0.1f;
    static constexpr int SIGN_TAG = 10;
    static constexpr int AMOUNT_ROW_TAG = 11;
    static constexpr const char* PANEL_PICTURE = "levelup/9patch.png";
    static constexpr const char* RAYS_PICTURE = "levelup/RaysOfLight.png";
    static constexpr const char* STAR_FRAME_PICTURE = "levelup/blink/Blink%04d.png";
    static constexpr const char* TEXT_FONT = "font/FoodTitle.fnt";
    static constexpr const char* COIN_PICTURE = "other/PictShopCoin.png";
    static constexpr const char* BUTTON_PICTURE = "shop/wearable/Button9Patch.png";
    static constexpr const char* BUTTON_FONT = "fonts/WhiteOk.fnt";

    ~CelebrationElement() override;

    void update(float dt) override;
    void onOkButtonClick(engine::MenuItem* sender);

    engine::Scale9Sprite* panel() const { return signBox.get(); }
    // The star's frames, and the part of the sign its random spots come from.
    const std::vector<engine::Sprite*>& starFrames(int star) const { return blinkSprites[star]; }
    engine::Rect starSlice(int star) const;

protected:
    bool init(const CelebrationLayout& layout, int coins, const std::string& title);

private:
    void initSign(const CelebrationLayout& layout);
    void initStars();
    void initLabels(const CelebrationLayout& layout, int coins, const std::string& title);
    void initOkButton(const CelebrationLayout& layout);
    void placeStarAtRandom(int star);

    std::array<std::vector<engine::Sprite*>, STAR_COUNT> blinkSprites;
    std::array<std::unique_ptr<AnimationClass>, STAR_COUNT> blinkAnimations;
    engine::Retained<engine::Scale9Sprite> signBox;
    float blinkLeft = 0;
    float blinkSliceWidth = 0;
    float blinkBottom = 0;
    float blinkTop = 0;
};

}  // namespace location

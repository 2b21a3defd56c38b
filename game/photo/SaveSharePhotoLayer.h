#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/ui/VisualObject.h"

// The photo screen: the room's screenshot dimmed behind a white-framed copy of it that drifts up,
// turns a little and shrinks, then three buttons that save the photo to the gallery, share it, or
// go back to the room. The screen works in the device's pixels: the room switches the design
// resolution to the frame size before it opens the screen, and leaving switches it back.
class SaveSharePhotoLayer : public engine::LayerColor {
public:
    static constexpr const char* PICTURE_FOLDER = "camera/";
    static constexpr const char* CANVAS_PICTURE = "nothing.png";
    static constexpr const char* SAVE_PICTURE = "ok.png";
    static constexpr const char* SHARE_PICTURE = "Share.png";
    static constexpr const char* CANCEL_PICTURE = "Cancel.png";
    static constexpr float FRAME_FACTOR = 1.05f;
    static constexpr float TURN_SPEED = 12;        // degrees a second
    static constexpr float SHRINK_SECONDS = 1.8f;  // the growth divisor gains 1 in this time
    static constexpr float RISE_SHARE = 0.1f;      // of the screen height a second
    static constexpr float TURN_BEFORE_BUTTONS = 10;
    static constexpr int BUTTON_GROWTH_STEPS = 20;
    static constexpr int BUTTON_Z_ORDER = 10;
    static constexpr std::uint8_t SHADE_OPACITY = 200;

    static SaveSharePhotoLayer* create();
    bool init() override;

    // Takes the screenshot (see photo::screenshotPixels), shows it and starts the drift. False,
    // with a warning, when the pixels make no picture; the screen then offers only its buttons.
    bool setScreenShot(std::vector<std::int32_t> pixels, int width, int height);

    void saveHandler();
    void saveScreen();
    void shareHandler();
    // Back to the screen on top of the navigation stack, at once and without a fade.
    void returnToParent();
    void keyBackClicked() override;
    void update(float dt) override;

    bool isFinished() const { return finished_; }
    // The framed photo and the three buttons, for tests and the screenshot check.
    engine::Node* frameNode() const { return frame_.get(); }
    enum Button { SAVE, SHARE, CANCEL };
    VisualObject<engine::MenuItemImage>* button(Button which) const { return buttons_[which].item.get(); }
    float buttonTargetScale(Button which) const { return buttons_[which].target; }
    // The screenshot still held; empty once it went to the host.
    const std::vector<std::int32_t>& pixels() const { return pixels_; }

private:
    struct PhotoButton {
        engine::Retained<VisualObject<engine::MenuItemImage>> item;
        float target = 0;
        float current = 0;
    };

    void placeButton(Button which, const char* picture, float xShare, engine::MenuCallback callback);
    engine::Sprite* photoSprite() const;
    // Grows one button by a step towards its target; true once it is at least at `share` of it.
    static bool grow(PhotoButton& button, float share);
    void releasePixels();

    engine::Size visibleSize_;
    std::vector<std::int32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    engine::Retained<engine::Image> photoImage_;
    engine::Retained<engine::Texture2D> photoTexture_;
    engine::Retained<engine::LayerColor> frame_;
    float baseScale_ = 1;
    float growthDivisor_ = 1;
    float turn_ = 0;
    float rise_ = 0;
    float baseY_ = 0;
    bool finished_ = false;
    bool leaving_ = false;
    std::array<PhotoButton, 3> buttons_;
};

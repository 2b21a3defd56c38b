#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// Shown instead of the mini-games while the pet is too tired to play: it offers the two cures, an
// energy potion in the bathroom or sleep in the bedroom, on the shop's background.
class LowEnergyLayer : public engine::Layer {
public:
    static constexpr const char* TEXT = "NoEnergy_1";
    static constexpr const char* TEXT_FONT = "font/LockedDescriptionSmall.fnt";
    static constexpr const char* POTION_PICTURE = "shop/temp_goods/PotionEnergy.png";
    static constexpr const char* PILLOW_PICTURE = "informationcloud/sleep.png";
    static constexpr int Z_ORDER = 255;
    static constexpr float TEXT_DROP = 300;        // the text's centre under the visible top
    static constexpr float BUTTONS_GAP = 10;       // between the text and the two buttons
    static constexpr float BUTTONS_INSET = 30;     // of each button from the text's side
    static constexpr float BACK_BUTTON_MARGIN = 10;
    static constexpr float BACK_BUTTON_EXTRA_DROP = 2.5f;

    static LowEnergyLayer* create(bool openedByNavigation);
    bool init(bool openedByNavigation);

    void initUI();
    // The grey back button at the top left, one button height under the top.
    void addBackButton(engine::Node* node, engine::MenuCallback callback);
    // Both cures leave the navigation stack empty: the room reached is where the player starts over.
    void onPotionClick(engine::MenuItem* sender);
    void onPillowClick(engine::MenuItem* sender);
    void onBackButtonClick(engine::MenuItem* sender);
    void keyBackClicked() override;

    bool isOpenedByNavigation() const { return openedByNavigation; }

private:
    void addCures();

    bool openedByNavigation = false;
};

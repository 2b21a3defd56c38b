#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// Opened from a room's level bar: the pet's level, the coin balance and the four meters as whole
// numbers, on the shop's background, with the way to the settings.
class MenuLayer : public engine::Layer {
public:
    static constexpr const char* TITLE_TEXT = "Menu_7";
    static constexpr const char* LEVEL_TEXT = "Menu_1";
    static constexpr const char* COINS_TEXT = "Menu_2";
    // Fun, satiety, health and energy, in meter order.
    static constexpr const char* METER_TEXTS[] = {"Menu_3", "Menu_4", "Menu_5", "Menu_6"};
    static constexpr const char* SETTINGS_TEXT = "Menu_8";
    static constexpr const char* COLUMN_FONT = "fonts/FoodTitle.fnt";
    static constexpr const char* SETTINGS_FONT = "fonts/FoodCategories.fnt";
    static constexpr const char* SETTINGS_PICTURE = "menu/ButSettingsCategory.png";
    static constexpr const char* DIVIDER_PICTURE = "shop/temp_goods/ShopDivider.png";
    static constexpr float COLUMNS_DROP = 60;         // the columns' first row under the title
    static constexpr float COLUMN_MARGIN = 40;
    static constexpr float LEFT_COLUMN_SCALE = 0.75f;
    static constexpr float LEFT_COLUMN_GAP = 40;
    static constexpr float RIGHT_COLUMN_SCALE = 0.65f;
    static constexpr float RIGHT_COLUMN_GAP = 20;
    // Least room between the two columns.
    static constexpr float COLUMNS_GAP = 20;
    static constexpr float CAPTION_SCALE = 0.6f;
    static constexpr float CAPTION_HEIGHT = 14;       // the caption's centre over the button's bottom
    static constexpr float SETTINGS_BUTTON_MARGIN = 40;
    static constexpr float DIVIDER_GAP = 40;

    static MenuLayer* create();
    bool init() override;

    void addLabels();
    void addCategoryButtons();
    void onSettingsButtonClick(engine::MenuItem* sender);
    void keyBackClicked() override;
};

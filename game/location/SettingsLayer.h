#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// Switches for the host's notifications, the sound effects and the music, on the shop's
// background. Each row has an "on" and an "off" picture button of which exactly one shows: the one
// that tells how the setting stands; tapping it switches the setting at once and shows the other.
class SettingsLayer : public engine::Layer {
public:
    static constexpr const char* TITLE_TEXT = "Settings_4";
    static constexpr const char* NOTIFICATIONS_TEXT = "Settings_3";
    static constexpr const char* SOUNDS_TEXT = "Settings_1";
    static constexpr const char* MUSIC_TEXT = "Settings_2";
    static constexpr const char* ROW_FONT = "fonts/FoodTitle.fnt";
    static constexpr const char* TOGGLE_ON_PICTURE = "shop/toggle/On.png";
    static constexpr const char* TOGGLE_OFF_PICTURE = "shop/toggle/Off.png";
    static constexpr const char* RUSSIAN_TOGGLE_ON_PICTURE = "shop/toggle/On_1.png";
    static constexpr const char* RUSSIAN_TOGGLE_OFF_PICTURE = "shop/toggle/Off_1.png";
    static constexpr float ROW_LABEL_SCALE = 0.8f;
    // Rows' centres over the visible middle: notifications, sounds, music.
    static constexpr float NOTIFICATIONS_ROW = 30;
    static constexpr float SOUNDS_ROW = -30;
    static constexpr float MUSIC_ROW = -90;
    // A switched-on volume, the one the launch applies to a setting that is on.
    static constexpr float SWITCHED_ON_VOLUME = 0.75f;
    // An effects volume above this counts as sound on.
    static constexpr float SILENT_VOLUME = 0.001f;

    static SettingsLayer* create();
    bool init() override;

    void addSettingsLabel();
    void addNotificationControls();
    void addSoundControls();
    void addMusicControls();

    void onNotificationOnButtonClick(engine::MenuItem* sender);
    void onNotificationOffButtonClick(engine::MenuItem* sender);
    void onSoundOnButtonClick(engine::MenuItem* sender);
    void onSoundOffButtonClick(engine::MenuItem* sender);
    void onMusicOnButtonClick(engine::MenuItem* sender);
    void onMusicOffButtonClick(engine::MenuItem* sender);
    void keyBackClicked() override;

    engine::MenuItemSprite* notificationOnButton = nullptr;
    engine::MenuItemSprite* notificationOffButton = nullptr;
    engine::MenuItemSprite* soundOnButton = nullptr;
    engine::MenuItemSprite* soundOffButton = nullptr;
    engine::MenuItemSprite* musicOnButton = nullptr;
    engine::MenuItemSprite* musicOffButton = nullptr;

private:
    struct Toggle {
        engine::MenuItemSprite* on = nullptr;
        engine::MenuItemSprite* off = nullptr;
    };
    // The row's label and its two buttons, the one for `isOn` showing.
    Toggle addRow(const char* textKey, float rowOffset, bool isOn, engine::MenuCallback onTapped,
                  engine::MenuCallback offTapped);
    static void show(engine::MenuItemSprite* on, engine::MenuItemSprite* off, bool isOn);
};

#pragma once

#include <functional>

#include "game/location/LocationLayer.h"

namespace engine {
class MenuItem;
}

// The room with the television, which opens the mini-games (or the low-energy screen when the pet
// is too tired). The first-run tutorial starts here with a greeting and ends here at the
// television.
class LivingRoomLayer : public LocationLayer {
public:
    static constexpr int TAG = 103;
    static constexpr int TAG_GREETING = 1233;
    static constexpr const char* LAYOUT_FILE = "shop/interior/elements/livingRoom/layout.json";
    static constexpr const char* GREETING_BUTTON_PICTURE = "shop/temp_goods/ButShopFreeCoins.png";
    static constexpr const char* GREETING_BUTTON_FONT = "fonts/WhiteOk.fnt";
    static constexpr double MINI_GAME_METER_START = 60;
    // The greeting's OK button stands at this share of the visible height.
    static constexpr float GREETING_BUTTON_HEIGHT = 0.5f;

    static LivingRoomLayer* create();
    LivingRoomLayer() : LocationLayer(layer::LayerType::LIVING_ROOM) {}
    bool init() override;

    // Pauses a running mini-game and keeps its best score (on the back key and when the application
    // goes to the background). The mini-games tell how when they are first opened.
    static void saveMiniGameState();
    static void setMiniGameStateSaver(std::function<void()> saver);

    // The mini-games for `layer`, or the low-energy screen when energy is critical. False when that
    // screen is not part of the game, so nothing changed.
    static bool showMinigameLayer(engine::Layer* layer);
    void showGreetingsLayer();
    void onTutorialOkButton(engine::MenuItem* sender);
    void initTutorial();
    void initTutorialData();

    void onRoomEntry() override;
    void tvNodeHandler() override;
};

#pragma once

#include "engine/core/Ref.h"
#include "game/location/LocationLayer.h"

namespace engine {
class LayerColor;
class MenuItem;
class MenuItemSprite;
}  // namespace engine

// Where the pet sleeps: the lamp switches the light; in the dark the pet sleeps (the host's
// updater service then brings its energy back) under a night shade, and the light wakes it. A pet
// that sleeps when the player goes shopping from here is still asleep on return. The tutorial's
// sleep lesson runs here.
class BedroomLayer : public LocationLayer {
public:
    static constexpr int TAG = 101;
    static constexpr int TAG_NODE_LAMP = 10014;
    static constexpr int TAG_LAMP_ON = 3004;
    static constexpr int TAG_LAMP_OFF = 3005;
    static constexpr int TAG_CAPTION_RESTED = 32200;
    static constexpr int TAG_CAPTION_BORED = 32244;
    static constexpr int TAG_CAPTION_LAMP = 32473;
    static constexpr const char* SCENE_FILE = "locations/bedroom/BedRoom.json";
    static constexpr const char* LAYOUT_FILE = "shop/interior/elements/bedroom/layout.json";
    static constexpr const char* LAMP_PICTURE = "locations/bedroom/Lamp.png";
    static constexpr int SHADE_Z_ORDER = 250;
    // Where the wish cloud stands in the design.
    static constexpr float CLOUD_X = 420;
    static constexpr float CLOUD_Y = 690;
    // Energy comes back this much faster while the tutorial's pet sleeps.
    static constexpr float TUTORIAL_SLEEP_SPEED_UP = 120;
    static constexpr int TUTORIAL_SERVICE_UPDATE_PERIOD = 1000;

    // Set when the shop is opened from a bedroom, read and cleared when a bedroom is next entered.
    static bool sHadShopOpened;
    static bool sWasCharacterSleepingAtShopOpening;

    static BedroomLayer* create();
    BedroomLayer() : LocationLayer(layer::LayerType::BEDROOM) {}
    bool init() override;

    void initElements();
    void initLampItem();
    engine::MenuItemSprite* createLampItem();
    // `sender` is the lamp's button for a player's tap, null when the room switches the light.
    void onLampItemClick(engine::MenuItem* sender);
    void initShadeOverlaySprite();
    void initTutorial();
    void initTutorialData();
    void onCharacterPutToSleepForTutorial();
    void onCharacterAwokenForTutorial();

    bool isShadeShown() const;
    engine::Node* lampMenu() const { return lampMenu_; }

    void onRoomEntry() override;
    void update(float dt) override;
    void shopButtonHandler() override;

private:
    engine::Retained<engine::Node> bedroomScene;
    engine::LayerColor* shadeOverlay = nullptr;
    engine::Node* lampMenu_ = nullptr;
};

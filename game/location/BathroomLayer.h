#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"
#include "game/location/ConsumablePager.h"
#include "game/location/LocationLayer.h"

namespace engine {
class Sprite;
}

// The button that leads to the potion shop while the potion stock is empty.
class BuyElixirButton {
public:
    static constexpr const char* buttonIconPath = "locations/bathroom/BuyElexir.png";
    static engine::MenuItem* create(engine::MenuCallback callback);
};

// The bathroom: the soap rubbed over the pet covers it in foam, more than three seconds of shower
// on a foamy pet wash it clean, a tap on the toilet relieves a pet that wants it, and one potion
// of the player's stock, paged like the kitchen's food, is drunk when held over the pet and let go.
class BathroomLayer : public LocationLayer {
public:
    static constexpr int TAG_SOAP = 4004;
    static constexpr int TAG_SHOWER = 4006;
    static constexpr int TAG_FLOOR = 4003;
    static constexpr int TAG_WATER = 1239;
    static constexpr int TAG_SPRITE_POTION = location::ConsumablePager::TAG_ITEM;
    static constexpr int TAG_BUTTON_POTION_PAGER_RIGHT = 10011;
    static constexpr int TAG_BUTTON_POTION_PAGER_LEFT = 10012;
    static constexpr int TAG_BUTTON_BUY_ELIXIR = 10025;
    static constexpr int HELD_Z_ORDER = 11;
    static constexpr int WATER_Z_ORDER = 10;
    static constexpr int POTION_Z_ORDER = 6;
    // The potion's middle stands this far above the bottom of the visible area.
    static constexpr float POTION_HEIGHT = 84;
    // Where the wish cloud stands in the design.
    static constexpr float CLOUD_X = 125;
    static constexpr float CLOUD_Y = 495;
    static constexpr float HELD_SHOWER_ROTATION = -90;
    // The water leaves the held shower head this far from its centre.
    static constexpr engine::Vec2 WATER_OFFSET{-60, -15};
    // A longer spray washes a foamy pet; one longer than the drying time makes it shake dry after.
    static constexpr float WASH_SECONDS = 3.0f;
    static constexpr float DRYING_SECONDS = 0.8f;
    // The tutorial's gift: two of this potion on every visit until the tutorial is done.
    static constexpr int TUTORIAL_POTION_INDEX = 1;
    static constexpr int TUTORIAL_GIFT = 2;

    static constexpr const char* PLACES_FILE = "locations/starBathroomEmpty/StarBathroom_empty.json";
    static constexpr const char* LAYOUT_FILE = "shop/interior/elements/bathroom/layout.json";
    static constexpr const char* WATER_FILE = "particle/BurstPipe.plist";

    // Set when the pet is soaped and after a spray longer than the drying time; when no water
    // runs any more it makes the pet shake itself dry. Cleared by every new bathroom.
    static bool sCharacterWasShowered;
    // The picture of the potion the player was sent here for; the next entry turns the potions to
    // it and forgets it.
    static std::string sPotionAskedFor;

    static BathroomLayer* create();
    BathroomLayer();
    ~BathroomLayer() override;

    bool init() override;
    void onRoomEntry() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;
    void touchesCancelled(const engine::TouchList& touches) override;
    void toiletNodeHandler() override;
    void onCharacterSoaped() override;

    location::ConsumablePager& potionPager() { return *pager; }
    float showerTime() const { return showerTimer; }
    void onBuyElixirButtonClicked();

private:
    struct Home {
        engine::Vec2 position;
        int zOrder = 0;
        float rotation = 0;
    };

    engine::Sprite* soap() const;
    engine::Sprite* shower() const;
    void startWater();
    void returnHome(engine::Node* node, const Home& home);
    void returnShowerHome();
    void increaseCharacterStatsByPotion();
    void initTutorialData();
    void onPotionItemClickForTutorial();

    std::unique_ptr<location::ConsumablePager> pager;
    Home soapHome;
    Home showerHome;
    float showerTimer = 0;
};

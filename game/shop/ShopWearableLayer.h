#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "game/logic/Player.h"
#include "game/shop/ShopBottomControls.h"

namespace engine {
class Dictionary;
class Menu;
}  // namespace engine

namespace Puppet {
class PuppetNode;
}

namespace logic::animation {
class AnimationPlayer;
}

namespace shop {

// The wardrobe: the pet full size, seven slots of clothes to browse with their colours, tried on
// at once on this screen's pet only; buying and wearing change the wearable catalogues.
class ShopWearableLayer : public engine::Layer {
public:
    static constexpr int WARDROBE_TAG = 50016;
    // These tags are aliases of the shared bottom controls' tags, so a change there carries over
    // here. Writing a number in their place would break that link.
    static constexpr int BOTTOM_PANEL_TAG = bottom::PANEL_TAG;
    static constexpr int LEFT_ARROW_TAG = bottom::LEFT_ARROW_TAG;
    static constexpr int RIGHT_ARROW_TAG = bottom::RIGHT_ARROW_TAG;
    static constexpr int NAME_LABEL_TAG = bottom::NAME_LABEL_TAG;
    static constexpr int PRICE_LABEL_TAG = bottom::PRICE_LABEL_TAG;
    static constexpr int BUY_BUTTON_TAG = bottom::BUY_BUTTON_TAG;
    static constexpr int BOTTOM_MENU_TAG = bottom::MENU_TAG;
    static constexpr int LEVEL_LOCKED_BUTTON_TAG = bottom::LEVEL_LOCKED_BUTTON_TAG;
    static constexpr int LEVEL_LABEL_TAG = bottom::LEVEL_LABEL_TAG;
    static constexpr int ON_TOGGLE_TAG = bottom::ON_TOGGLE_TAG;
    static constexpr int OFF_TOGGLE_TAG = bottom::OFF_TOGGLE_TAG;
    static constexpr int COLOR_PICKER_OPEN_TAG = 20122;
    static constexpr int COLOR_PICKER_CLOSE_TAG = 20123;
    static constexpr int COLOR_BAR_TAG = 30000;
    // The sideways scroll view inside the colour bar.
    static constexpr int COLOR_BAR_VIEW_TAG = 30001;
    static constexpr int SWATCH_CHOSEN_MARK_TAG = 20124;
    static constexpr int SWATCH_OWNED_MARK_TAG = 20125;
    static constexpr int BUY_ALL_LABEL_TAG = 20127;
    static constexpr int BUY_ALL_BUTTON_TAG = 20129;
    // The two swatch ranges start 100000 apart. A number added to either base stays in its own
    // range while it is below 100000: with 3 added, the tags are 100003 and 200003.
    static constexpr int BASE_SWATCH_TAG = 100000;
    static constexpr int PATTERN_SWATCH_TAG = 200000;
    static constexpr int CHARACTER_TAG = 20130;
    // A real string instead of null, because it initialises a std::string below, and building one
    // from a null pointer is undefined. No slot key may equal it.
    static constexpr const char* NO_BUTTON = "no_button";
    static constexpr const char* LAYOUT_FILE = "shop/wearable/Clothes.json";
    // The percent sign belongs to the file name, so don't pass this path as a printf-style format
    // string, where it would start a conversion.
    static constexpr const char* CHARACTER_FILE = "character/Character50%.pup";
    static constexpr const char* BLANK_PICTURE = "shop/cloth/boots/ShoesBlank.png";

    static std::string PNG_TOGGLE_ON;
    static std::string PNG_TOGGLE_OFF;

    // The text fields are bare pointers that the slot doesn't own, so they must point at text that
    // outlives the table, such as literals. Comparing two of them with == compares addresses, not
    // letters.
    struct Slot {
        const char* key;
        const char* type;
        const char* normalPicture;
        const char* chosenPicture;
        int layoutTag;
        const char* event;
    };
    // The size is part of the type: an eighth initialiser fails to compile, while a missing one
    // leaves a slot with null texts and tag 0. The order matters too, since button places are
    // given in table order.
    static const std::array<Slot, 7> SLOTS;

    static ShopWearableLayer* create();
    ShopWearableLayer();
    // AnimationPlayer is only forward declared here, so the destructor must be defined where that
    // type is complete; otherwise the unique_ptr can't delete it.
    ~ShopWearableLayer() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void setVisible(bool visible) override;
    void keyBackClicked() override;

    void onBackButton(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void onBlockButtonClicked(engine::MenuItem* sender);
    void onBuyButtonClicked(engine::MenuItem* sender);
    void onBuyAllButtonClick(engine::MenuItem* sender);
    void onOnButtonClicked(engine::MenuItem* sender);
    void onOffButtonClicked(engine::MenuItem* sender);
    void onLeftArrowClicked(engine::MenuItem* sender);
    void onRightArrowClicked(engine::MenuItem* sender);
    void onColorPickerOpenButtonClick(engine::MenuItem* sender);
    void onColorPickerCloseButtonClick(engine::MenuItem* sender);
    void onScrollViewElementClick(engine::MenuItem* sender);
    // Choosing a slot by its key ("hat_button", ...).
    void onClothButtonClick(const std::string& key);

    // What the screen shows now, for the tests and the scripts that look at it.
    engine::Dictionary* getCurrentElement() const { return currentElement; }
    int getItemPrice() const;
    Puppet::PuppetNode* getCharacter() const { return character; }
    // Looks the key up with find, because operator[] would insert a null button for an unknown key
    // and can't be used in a const method. An unknown key, or a call before the map is filled,
    // gives nullptr.
    engine::MenuItemSprite* getClothButton(const std::string& key) const {
        auto found = clothButtons.find(key);
        return found == clothButtons.end() ? nullptr : found->second;
    }

private:
    void buildOverlayShader();
    void initBackground();
    void initTopButtons();
    void initSideControls();
    void initBottomControls();
    // Where the slot buttons stand on this screen, in table order.
    std::vector<engine::Vec2> slotPlaces() const;
    void initCharacter();
    void initBuyAllButton();
    void updateDataForType(const std::string& type, const std::string& key);
    void prepareDictElements();
    void moveBy(int step);
    void updateLayerControls();
    void updateCharacterForCurrentElementDictionary();
    void enableCurrentWearable();
    void disableCurrentWearable();
    void enableWearableForClothButtonKey(const std::string& key);
    bool isItemLocked(engine::Dictionary* item) const;
    bool mustShowBlockButton(engine::Dictionary* item) const;
    void hideOnOrOffButtonForCurrentElementDictionary();
    int priceOf(engine::Dictionary* item) const;
    // The item of a slot with the colours chosen for it.
    logic::Player::Wearable wearableOf(const std::string& key, engine::Dictionary* item) const;
    // Pays for and puts on the wearables, or opens the coin packs; true when they were bought.
    bool buy(const std::vector<logic::Player::Wearable>& wearables);
    engine::Dictionary* chosenColour(engine::Dictionary* item, const char* dictionaryKey) const;
    void resetColorBar();
    // The remembered item of each slot that can be bought now, in buy-all order.
    std::vector<std::pair<std::string, engine::Dictionary*>> buyAllItems() const;
    void updateBuyAllButton();
    void updateClothButtons();
    void updateClothButtonBadges();
    void showItemControls(bool shown);
    void saveAllData();
    const Slot* slotFor(const std::string& key) const;

    engine::Node* layoutNode = nullptr;
    Puppet::PuppetNode* character = nullptr;
    // Destroyed with the other members, before the Layer base class's own destructor runs.
    std::unique_ptr<logic::animation::AnimationPlayer> animationPlayer;
    engine::Menu* bottomMenu = nullptr;
    engine::Menu* sideMenu = nullptr;
    engine::Menu* buyAllMenu = nullptr;
    std::string currentButtonKey = NO_BUTTON;
    std::map<std::string, engine::Dictionary*> currentElementByKey;
    engine::Dictionary* itemDictionary = nullptr;
    engine::Dictionary* currentElement = nullptr;
    // The colours chosen while the screen lives; the items and entries are the catalogue's own.
    std::map<engine::Dictionary*, engine::Dictionary*> baseColourByElement;
    // Keyed by the item's address, not its contents, so two equal dictionaries count as different
    // items. Base and pattern choices are kept apart, so each can change without the other. The
    // pointers dangle if the catalogue frees its entries while the screen lives.
    std::map<engine::Dictionary*, engine::Dictionary*> patternColourByElement;
    // Iterating this map goes by sorted key, not by SLOTS order; code that needs table order must
    // walk SLOTS.
    std::map<std::string, engine::MenuItemSprite*> clothButtons;
    float updateTimer = 0;
};

}  // namespace shop

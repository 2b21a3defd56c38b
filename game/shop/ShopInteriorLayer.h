#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "game/app/LayerType.h"

namespace engine {
class ClippingNode;
class Dictionary;
class Menu;
class Sprite;
}  // namespace engine

namespace shop {

// A room's furniture shop: the room's preview laid out from the interior catalogues, one chooser
// per furniture type, and the wardrobe's bottom controls to browse, buy, place and take out.
// The four rooms differ only in their Room table.
class ShopInteriorLayer : public engine::Layer {
public:
    static constexpr int ROOM_SHOP_TAG = 50020;
    static constexpr int CHOOSER_Z_ORDER = 255;
    static constexpr const char* NO_BUTTON = "no_button";

    struct Chooser {
        const char* type;
        const char* key;
        int layoutTag;
        const char* normalPicture;
        const char* chosenPicture;
    };
    struct Room {
        layer::LayerType layerType;
        const char* folder;
        std::vector<Chooser> choosers;
        std::vector<int> elementTags;
    };

    static std::string PNG_TOGGLE_ON;
    static std::string PNG_TOGGLE_OFF;

    ~ShopInteriorLayer() override;
    bool init() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void keyBackClicked() override;

    void onBuyButtonClicked(engine::MenuItem* sender);
    void onBlockButtonClicked(engine::MenuItem* sender);
    void onOnButtonClicked(engine::MenuItem* sender);
    void onOffButtonClicked(engine::MenuItem* sender);
    void onLeftArrowClicked(engine::MenuItem* sender);
    void onRightArrowClicked(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void onBackButton(engine::MenuItem* sender);
    // Choosing a furniture type by its chooser key ("chooserButtonCouch", ...).
    void onChooserButtonClick(const std::string& key);

    engine::Dictionary* getCurrentElement() const { return currentElement; }
    const Room& room() const { return room_; }
    // The chooser button of a furniture type by its key; null when the room has none.
    engine::MenuItemSprite* chooserButton(const std::string& key) const;

protected:
    explicit ShopInteriorLayer(Room room);
    virtual void initElements();
    virtual void initChooserButtons();
    virtual void updateChooserButtonBadges();

private:
    void initTopButtons();
    void initBottomControls();
    // Places the choosers where they leave the room's preview largest, and the preview below or
    // beside them.
    void fitPreview();
    // The free part of the screen for the preview, the choosers moved into a column when that is
    // where it is larger.
    engine::Rect roomForPreview();
    void placePreview(const engine::Rect& room);
    // Draws only the background's parts around `hidden` (in this layer's points), which the
    // preview covers: the preview is clipped, and the renderer leaves out hidden parts only of
    // what is drawn in the same clip.
    void showBackgroundAround(const engine::Rect& hidden);
    void updateDataForType(const std::string& type, const std::string& key);
    void prepareDictElements();
    void moveBy(int step);
    void updateLayerControls();
    void enableCurrentItem();
    void disableCurrentItem();
    bool mustShowBlockButtonForCurrentElementDictionary() const;
    void updateChooserButtons();
    const Chooser* chooserFor(const std::string& key) const;

    Room room_;
    engine::Node* layoutNode = nullptr;
    engine::Node* chooserLayoutNode = nullptr;
    engine::Node* elementsLayoutNode = nullptr;
    // The room's pieces in the 540 x 960 design, drawn smaller inside its frame.
    engine::Node* preview = nullptr;
    engine::Sprite* background = nullptr;
    engine::ClippingNode* previewClip = nullptr;
    engine::Menu* bottomMenu = nullptr;
    std::string currentButtonKey = NO_BUTTON;
    std::map<std::string, engine::Dictionary*> currentElementByKey;
    engine::Dictionary* itemDictionary = nullptr;
    engine::Dictionary* currentElement = nullptr;
    std::map<std::string, engine::MenuItemSprite*> chooserButtons;
};

class ShopInteriorLayerLivingRoom : public ShopInteriorLayer {
public:
    static ShopInteriorLayerLivingRoom* create();
    ShopInteriorLayerLivingRoom();
};

class ShopInteriorLayerBedroom : public ShopInteriorLayer {
public:
    static ShopInteriorLayerBedroom* create();
    ShopInteriorLayerBedroom();
};

class ShopInteriorLayerBathroom : public ShopInteriorLayer {
public:
    static ShopInteriorLayerBathroom* create();
    ShopInteriorLayerBathroom();
};

class ShopInteriorLayerKitchen : public ShopInteriorLayer {
public:
    static ShopInteriorLayerKitchen* create();
    ShopInteriorLayerKitchen();
};

}  // namespace shop

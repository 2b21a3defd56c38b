/*
 * Runs the shop's wardrobe screen, where clothes are tried on the pet, coloured, bought, worn and
 * taken off. Tapping a slot button loads that slot's items and makes one the current element;
 * arrows and swatches then change the item or its colours, and updateLayerControls redraws the
 * price, buttons, swatch marks and pet from that state. Choices are remembered per slot key and
 * per item, so they outlast a change of slot and feed the buy-all sum. Wearing and paying go
 * through logic::Player, while the item records come from ShopItemManager, which is told to save
 * when the layer exits. Code that rebuilds the colour bar must refresh the controls afterwards,
 * because new swatches start without their chosen mark.
 */
#include "game/shop/ShopWearableLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/Player.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopBottomControls.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
namespace catalogue = logic::shop;

// Constructed during static initialisation, this hands over a factory for the layer under
// SHOP_WEARABLE, the same type the screen passes to frame::open as its own.
const layer::ScreenRegistration kShopWearableRegistration(LayerType::SHOP_WEARABLE,
                                                          [] { return ShopWearableLayer::create(); });

constexpr const char* kPickerOpenPicture = "shop/wearable/ColorPicker.png";
constexpr const char* kPickerClosePicture = "shop/wearable/ColorPickerClose.png";
constexpr const char* kSwatchPicture = "shop/wearable/ColorPickerNew.png";
constexpr const char* kChosenMarkPicture = "shop/wearable/ColorPickerChosen.png";
constexpr const char* kOwnedMarkPicture = "shop/wearable/ColorPickerV.png";
constexpr const char* kBuyAllPicture = "shop/wearable/Button9Patch.png";
constexpr const char* kBuyAllPressedPicture = "shop/wearable/Button9PatchPressed.png";

constexpr int kPickerLayoutTag = 10008;
constexpr int kCharacterLayoutTag = 10020;
constexpr int kControlsZOrder = 255;
constexpr int kCharacterZOrder = 10;
// Height of the strip at the top of the screen that holds the buy-all button. kBuyAllY is half of
// it, 67 of 134, so the button sits on the strip's middle line; change the two together.
constexpr float kBarHeight = 134;
constexpr float kSlotStep = 92;
constexpr float kSlotHalfSize = 45;
constexpr float kRefreshSeconds = 0.5f;
constexpr float kSwatchStep = 80;
constexpr float kSwatchStart = 10;
// The rows stand one kSwatchStep apart: patterns at 10, bases at 10 + 80 = 90, and the base row's
// cell ends at 90 + 80 = 170, which is kColourRowsHeight.
constexpr float kBaseRowY = 90;
constexpr float kPatternRowY = 10;
constexpr float kColourBarHeight = 200;
constexpr float kColourRowsHeight = 170;
constexpr float kBuyAllExtraWidth = 55;
constexpr float kBuyAllY = 67;
constexpr float kBuyAllGap = 8;
constexpr float kBuyAllLabelScale = 0.7f;

// The slots in the order buy-all walks them.
constexpr const char* kBuyAllOrder[] = {"glove_button", "boot_button", "body_button", "hat_button",
                                        "eye_button",   "scarf_button", "eyeglasses_button"};

// The pet's own parts a slot's clothes cover, restored before another item is tried on.
std::vector<std::string> ownParts(const std::string& type) {
    // Used when eyes are taken off. Trying on another pair skips this entry, since
    // updateCharacterForCurrentElementDictionary restores own parts for gloves, boots and hats
    // alone.
    if (type == catalogue::WEARABLE_EYES) return {"Character50%_71x71.png"};
    if (type == catalogue::WEARABLE_BOOTS) return {"Character50%_99x71.png"};
    if (type == catalogue::WEARABLE_GLOVES)
        return {"Character50%_61x73.png", "Character50%_62x84.png", "Character50%_86x66.png"};
    if (type == catalogue::WEARABLE_HAT)
        return {"Character50%_49x65.png", "Character50%_46x51.png", "Character50%_24x36.png"};
    // Body, scarf and eyeglasses replace none of the listed parts, so the loops over this result
    // do nothing for them.
    return {};
}

// Pictures that gloves and boots lay over the pet. They are blanked before a new item's pictures
// go on; otherwise an item that fills fewer of them would leave pieces of the previous one
// showing.
std::vector<std::string> clearedOverlays(const std::string& type) {
    if (type == catalogue::WEARABLE_GLOVES)
        return {"Character50%_62x86.png", "Character50%_62x86_2.png", "Character50%_63x91.png",
                "Character50%_63x91_2.png", "Character50%_79x86.png", "Character50%_79x86_2.png"};
    if (type == catalogue::WEARABLE_BOOTS) return {"Character50%_75x80.png", "Character50%_75x80_2.png"};
    return {};
}

engine::Label* label(const std::string& text, const char* font) {
    return engine::Label::create(text, utility::fullPathForFilename(font));
}

// Colour entries that can be shown: those with a first colour.
std::vector<engine::Dictionary*> colourEntries(const engine::Dictionary* item, const char* key) {
    // Positions in this list are what the swatch tags encode. The bar's builder, the tap handler
    // and the mark refresh each call this function again and rely on getting the same order, so a
    // filter added in one of them alone would make a tap pick the wrong colour.
    std::vector<engine::Dictionary*> result;
    for (engine::Dictionary* entry : bottom::records(item ? item->dictionaryForKey(key) : nullptr)) {
        engine::Array* colours = entry->arrayForKey(catalogue::KEY_COLOR_ARRAY);
        if (colours && colours->size() > 0) result.push_back(entry);
    }
    return result;
}

// Counts showable entries only: an item whose colour entries have empty colour arrays gets neither
// a bar nor a picker button.
bool hasColourBar(const engine::Dictionary* item) {
    return !colourEntries(item, catalogue::KEY_BASE_COLOR_DICTIONARY).empty() ||
           !colourEntries(item, catalogue::KEY_PATTERN_COLOR_DICTIONARY).empty();
}

// Null when the type has no record or the record has no item dictionary; onClothButtonClick then
// ignores the tap.
engine::Dictionary* wearableItemsFor(const std::string& type) {
    engine::Dictionary* root = catalogue::ShopItemManager::shared()->getWearableDictionaryForType(type);
    return root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
}

// The fallback serves both a layout that could not be read and a layout without the tag, so
// callers can pass a null layout.
engine::Vec2 layoutPosition(engine::Node* layout, int tag, engine::Vec2 fallback) {
    engine::Node* node = layout ? engine::SceneReader::nodeByTag(layout, tag) : nullptr;
    return node ? node->position() : fallback;
}

}  // namespace

std::string ShopWearableLayer::PNG_TOGGLE_ON = "shop/toggle/On.png";
std::string ShopWearableLayer::PNG_TOGGLE_OFF = "shop/toggle/Off.png";

// The order here is the order of the column from the top down, and slotPlaces returns its
// positions by the same index. The key names a slot in currentButtonKey, clothButtons,
// currentElementByKey and kBuyAllOrder, so renaming one means changing the others, including the
// body_button test in updateLayerControls.
const std::array<ShopWearableLayer::Slot, 7> ShopWearableLayer::SLOTS{{
    {"body_button", catalogue::WEARABLE_BODY, "ShopSquarePlane20001.png", "ShopSquarePlane10001.png", 10010,
     "BodyClothButton"},
    {"hat_button", catalogue::WEARABLE_HAT, "ShopSquarePlane20002.png", "ShopSquarePlane10002.png", 10013,
     "HatClothButton"},
    {"eye_button", catalogue::WEARABLE_EYES, "ShopSquarePlane20003.png", "ShopSquarePlane10003.png", 10011,
     "EyeClothButton"},
    {"scarf_button", catalogue::WEARABLE_SCARF, "ShopSquarePlane20004.png", "ShopSquarePlane10004.png", 10015,
     "ScarfClothButton"},
    {"glove_button", catalogue::WEARABLE_GLOVES, "ShopSquarePlane20005.png", "ShopSquarePlane10005.png", 10016,
     "GloveClothButton"},
    {"boot_button", catalogue::WEARABLE_BOOTS, "ShopSquarePlane20006.png", "ShopSquarePlane10006.png", 10017,
     "BootClothButton"},
    {"eyeglasses_button", catalogue::WEARABLE_EYEGLASSES, "ShopSquarePlane20007.png", "ShopSquarePlane10007.png",
     10012, "EyeglassesButton"},
}};

// Returns an autoreleased layer, which the caller must add to a parent or retain to keep. A failed
// init deletes the object at once and gives null.
ShopWearableLayer* ShopWearableLayer::create() {
    auto* layer = new ShopWearableLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The toggle pictures are static, so constructing a layer overwrites the values for the whole
// class, replacing the defaults set above.
ShopWearableLayer::ShopWearableLayer() {
    PNG_TOGGLE_ON = bottom::toggleOnPicture();
    PNG_TOGGLE_OFF = bottom::toggleOffPicture();
}

// Balances the retain in init. The layout is kept as a source of positions and is not added as a
// child here, so nothing else in this class would hold it.
ShopWearableLayer::~ShopWearableLayer() {
    if (layoutNode) layoutNode->release();
}

// The order matters. The layout is read first because the controls and the pet take their places
// from it, and the top buttons exist before the buy-all button, which is fitted between them. The
// closing updateLayerControls hides the item controls while no item is chosen.
bool ShopWearableLayer::init() {
    if (!Layer::init()) return false;
    setTag(WARDROBE_TAG);
    layoutNode = engine::SceneReader::readFile(LAYOUT_FILE);
    if (layoutNode) {
        layoutNode->retain();
    } else {
        engine::logError("%s cannot be read: the wardrobe places its controls by default", LAYOUT_FILE);
    }
    buildOverlayShader();
    initBackground();
    initTopButtons();
    initSideControls();
    initBottomControls();
    initCharacter();
    scheduleUpdate(-239);
    initBuyAllButton();
    updateLayerControls();
    setKeypadEnabled(true);
    return true;
}

// The program is stored under OVERLAY_SHADER_KEY, where resetColorBar looks it up for each swatch,
// so this has to run before a colour bar is built.
void ShopWearableLayer::buildOverlayShader() {
    // The pressed swatches light up in their colour the way the pet's clothes take theirs.
    if (engine::GLProgram* program = engine::GLProgram::createWithFragmentFile(Puppet::PuppetNode::OVERLAY_SHADER_FILE))
        engine::ShaderCache::shared().addProgram(program, Puppet::PuppetNode::OVERLAY_SHADER_KEY);
}

void ShopWearableLayer::initBackground() {
    if (engine::Sprite* background = bottom::picture(utility::UI::SHOP_BACKGROUND_PICTURE)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        addChild(background, 0);
    }
}

void ShopWearableLayer::initTopButtons() {
    bottom::addTopButtons(
        this, [this](engine::MenuItem* item) { onBackButton(item); },
        [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
}

// Fills clothButtons, which the later refreshes go through. A button that cannot be created is
// skipped and gets no entry, so code using the map has to expect fewer keys than there are slots.
void ShopWearableLayer::initSideControls() {
    sideMenu = engine::Menu::create();
    sideMenu->setPosition(0, 0);
    const std::vector<engine::Vec2> places = slotPlaces();
    for (std::size_t n = 0; n < SLOTS.size(); ++n) {
        const Slot& slot = SLOTS[n];
        const std::string folder = "shop/wearable/buttons/";
        // The callback captures this string by value, so the key is still valid when the button is
        // tapped long after the loop has ended.
        const std::string key = slot.key;
        engine::MenuItemSprite* item = utility::Util::createMenuItem(
            folder + slot.normalPicture, folder + slot.chosenPicture,
            [this, key](engine::MenuItem*) { onClothButtonClick(key); },
            catalogue::ShopItemManager::shared()->hasNewItemForType(slot.type));
        if (!item) continue;
        item->setPosition(places[n]);
        sideMenu->addChild(item, kControlsZOrder);
        clothButtons[key] = item;
    }
    // The open and close buttons share this one place and both start hidden; the handlers show one
    // and hide the other, so they look like a single toggle.
    const engine::Vec2 pickerPosition =
        bottom::onScreen(layoutPosition(layoutNode, kPickerLayoutTag, {bottom::LAYOUT_SIZE.width - 55, 640}));
    if (engine::MenuItemSprite* open =
            bottom::button(kPickerOpenPicture, [this](engine::MenuItem* item) { onColorPickerOpenButtonClick(item); })) {
        open->setPosition(pickerPosition);
        open->setVisible(false);
        sideMenu->addChild(open, kControlsZOrder, COLOR_PICKER_OPEN_TAG);
    }
    if (engine::MenuItemSprite* close =
            bottom::button(kPickerClosePicture, [this](engine::MenuItem* item) { onColorPickerCloseButtonClick(item); })) {
        close->setPosition(pickerPosition);
        close->setVisible(false);
        sideMenu->addChild(close, kControlsZOrder - 1, COLOR_PICKER_CLOSE_TAG);
    }
    addChild(sideMenu, kControlsZOrder);
    // Marks that no slot has been opened yet, so updateDataForType does not file an item under a
    // key that was never chosen.
    currentButtonKey = NO_BUTTON;
}

std::vector<engine::Vec2> ShopWearableLayer::slotPlaces() const {
    // The column hangs from the top bar as the layout draws it; where the screen is too short for
    // it above the colour bar, the slots stand in two columns.
    std::vector<engine::Vec2> places;
    // The height is measured down from the top edge instead of up from the bottom, so a taller
    // screen adds room below the column. Without a layout the slots start at 770 and step by 92,
    // which puts the seventh at 770 - 552 = 218.
    for (std::size_t n = 0; n < SLOTS.size(); ++n) {
        const engine::Vec2 drawn =
            layoutPosition(layoutNode, SLOTS[n].layoutTag, {55, 770 - kSlotStep * static_cast<float>(n)});
        const engine::Vec2 fromTop = bottom::onScreen({drawn.x, bottom::LAYOUT_SIZE.height});
        places.push_back({fromTop.x, fromTop.y - (bottom::LAYOUT_SIZE.height - drawn.y)});
    }
    // A slot centred below 170 + 45 = 215 above the visible bottom would reach into the colour
    // rows. Only the last place is tested, which relies on SLOTS running downwards.
    const float lowest = engine::Director::shared().visibleOrigin().y + kColourRowsHeight + kSlotHalfSize;
    if (places.empty() || places.back().y >= lowest) return places;
    // Rounds up so that the first column takes the odd slot: seven slots give four rows, and slots
    // 4, 5 and 6 move 92 to the right of slots 0, 1 and 2.
    const std::size_t rows = (places.size() + 1) / 2;
    for (std::size_t n = rows; n < places.size(); ++n) places[n] = places[n - rows] + engine::Vec2{kSlotStep, 0};
    return places;
}

void ShopWearableLayer::initBottomControls() { bottomMenu = bottom::build(this, layoutNode); }

// If the puppet cannot be created, character stays null and the screen still opens; the methods
// that draw on the pet test for that. The animation player is made first because the puppet
// receives its pointer on creation.
void ShopWearableLayer::initCharacter() {
    animationPlayer = std::make_unique<logic::animation::AnimationPlayer>();
    character = Puppet::PuppetNode::create(utility::fullPathForFilename(CHARACTER_FILE), 0, animationPlayer.get());
    if (!character) {
        engine::logError("%s cannot be loaded: the wardrobe opens without the pet", CHARACTER_FILE);
        return;
    }
    addChild(character, kCharacterZOrder, CHARACTER_TAG);
    // The pet is stripped before the saved pictures and colours go on, so those two calls have to
    // stay after this one.
    utility::Util::showBareCharacter(character);
    utility::Util::updateCharacterSprites(character);
    utility::Util::updateCharacterColors(character);
    // Across, the pet keeps its share of the width, clear of the slot column; up, its height
    // above the bottom row.
    const engine::Director& director = engine::Director::shared();
    // Only x is scaled. On a screen twice as wide as the layout, a drawn x of 300 becomes 600 from
    // the visible left edge, while a drawn y of 315 stays 315 above the visible bottom.
    const engine::Vec2 drawn = layoutPosition(layoutNode, kCharacterLayoutTag, {300, 315});
    character->setPosition(director.visibleOrigin().x + drawn.x * director.visibleSize().width / bottom::LAYOUT_SIZE.width,
                           director.visibleOrigin().y + drawn.y);
    logic::indicator::IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    animationPlayer->setPuppetNode(character);
    animationPlayer->playIdleAnimation();
    utility::Util::updateDirtinessState(character);
    utility::Util::updateCharacterSize(character);
}

// The menu's origin lies 134 below the visible top, so the button placed in it later is positioned
// relative to the top strip and not to the screen.
void ShopWearableLayer::initBuyAllButton() {
    buyAllMenu = engine::Menu::create();
    const engine::Director& director = engine::Director::shared();
    buyAllMenu->setPosition(director.visibleOrigin().x,
                            director.visibleOrigin().y + director.visibleSize().height - kBarHeight);
    addChild(buyAllMenu, kControlsZOrder);
    updateBuyAllButton();
}

void ShopWearableLayer::update(float dt) {
    updateTimer += dt;
    // Lets the refresh below run once more than half a second has gathered, about every thirty
    // frames at 60 a second. A total under a millisecond also passes, so a tick with almost no
    // time on the clock refreshes at once.
    if (updateTimer <= kRefreshSeconds && updateTimer >= 0.001f) return;
    updateTimer = 0;
    if (!character) return;
    utility::Util::updateDirtinessState(character);
    utility::Util::updateCharacterSize(character);
}

// Saving comes before the base class's exit work, so purchases, worn items and cleared new-item
// flags are handed over for saving however the screen is left.
void ShopWearableLayer::onExit() {
    saveAllData();
    Layer::onExit();
}

// The old state has to be read before the base call changes it, so the refresh runs only on a
// change from hidden to shown.
void ShopWearableLayer::setVisible(bool visible) {
    // Back from an overlay: the balance and the buttons show what was bought meanwhile.
    if (visible && !isVisible()) updateLayerControls();
    Layer::setVisible(visible);
}

void ShopWearableLayer::saveAllData() { catalogue::ShopItemManager::shared()->saveAllData(); }

// Returns null for a key outside SLOTS, such as when no slot has been opened. wearableOf and the
// pet's redraw then carry on with an empty type.
const ShopWearableLayer::Slot* ShopWearableLayer::slotFor(const std::string& key) const {
    for (const Slot& slot : SLOTS) {
        if (key == slot.key) return &slot;
    }
    return nullptr;
}

// ---- choosing and browsing

void ShopWearableLayer::onClothButtonClick(const std::string& key) {
    // The order of the calls below matters. showItemControls closes the colour bar, so the rebuild
    // inside updateDataForType finds it closed and a new slot opens without it. updateDataForType
    // must still see the old currentButtonKey to file the old item, and the last two updates need
    // the new one.
    const Slot* slot = slotFor(key);
    if (!slot || !wearableItemsFor(slot->type)) return;
    showItemControls(true);
    updateDataForType(slot->type, key);
    currentButtonKey = key;
    updateClothButtons();
    updateLayerControls();
    sendFlurryEvent(slot->event);
}

// Showing also resets the colour controls to closed. The picker button is judged here by the item
// still current at that moment; when a slot is being changed, resetColorBar sets it again for the
// new item.
void ShopWearableLayer::showItemControls(bool shown) {
    bottom::show(this, shown);
    if (!shown) return;
    bottom::setShown(this, COLOR_PICKER_OPEN_TAG, hasColourBar(currentElement));
    bottom::setShown(this, COLOR_PICKER_CLOSE_TAG, false);
    bottom::setShown(this, COLOR_BAR_TAG, false);
}

// Switches the working state to another slot: the old slot's item is stored, the new slot's
// remembered item is looked up, and prepareDictElements settles which item of the new dictionary
// is shown.
void ShopWearableLayer::updateDataForType(const std::string& type, const std::string& key) {
    if (currentButtonKey != NO_BUTTON) currentElementByKey[currentButtonKey] = currentElement;
    currentElement = currentElementByKey.contains(key) ? currentElementByKey[key] : nullptr;
    itemDictionary = wearableItemsFor(type);
    prepareDictElements();
    // Stored at once, so a slot counts towards buy-all as soon as it is opened, without an arrow
    // being pressed.
    currentElementByKey[key] = currentElement;
    resetColorBar();
}

// The remembered item goes in as a suggestion, null on a first visit, and whatever comes back
// becomes current, so itemDictionary must already belong to the new slot.
void ShopWearableLayer::prepareDictElements() { currentElement = bottom::shownItem(itemDictionary, currentElement); }

void ShopWearableLayer::moveBy(int step) {
    const std::vector<engine::Dictionary*> items = bottom::records(itemDictionary);
    if (items.empty() || !currentElement) return;
    std::size_t index = 0;
    while (index < items.size() && items[index] != currentElement) ++index;
    // Adding the count keeps the left operand from going negative, as % in C++ keeps its sign.
    // With five items, going left from the first gives (0 - 1 + 5) % 5 = 4, the last; going right
    // from the last gives (4 + 1 + 5) % 5 = 0.
    const int count = static_cast<int>(items.size());
    currentElement = items[static_cast<std::size_t>((static_cast<int>(index) + step + count) % count)];
    currentElementByKey[currentButtonKey] = currentElement;
    resetColorBar();
    updateBuyAllButton();
    // An item counts as seen once it is browsed to. The flag is cleared before
    // updateLayerControls, whose last step checks which slots still have new items and takes stars
    // off the others.
    catalogue::setFlag(currentElement, catalogue::KEY_IS_NEW_ITEM, false);
    updateLayerControls();
}

void ShopWearableLayer::onRightArrowClicked(engine::MenuItem*) { moveBy(1); }
void ShopWearableLayer::onLeftArrowClicked(engine::MenuItem*) { moveBy(-1); }

// ---- what the controls show

engine::Dictionary* ShopWearableLayer::chosenColour(engine::Dictionary* item, const char* dictionaryKey) const {
    // The colour is chosen in three steps: the swatch tapped on this screen, else the entry
    // flagged as enabled, else the first showable one. The result is null only for an item with no
    // showable entry of this kind. Wrapping the constant in std::string compares the text, not the
    // pointers.
    const auto& chosen = dictionaryKey == std::string(catalogue::KEY_BASE_COLOR_DICTIONARY) ? baseColourByElement
                                                                                              : patternColourByElement;
    if (auto found = chosen.find(item); found != chosen.end()) return found->second;
    const std::vector<engine::Dictionary*> entries = colourEntries(item, dictionaryKey);
    for (engine::Dictionary* entry : entries) {
        if (catalogue::isFlagSet(entry, catalogue::KEY_IS_ENABLED)) return entry;
    }
    return entries.empty() ? nullptr : entries.front();
}

// Bundles an item with its colours as currently previewed, so wearing and buying act on what the
// pet shows. Either colour may be null.
logic::Player::Wearable ShopWearableLayer::wearableOf(const std::string& key,
                                                      engine::Dictionary* item) const {
    const Slot* slot = slotFor(key);
    return {slot ? slot->type : "", item, chosenColour(item, catalogue::KEY_BASE_COLOR_DICTIONARY),
            chosenColour(item, catalogue::KEY_PATTERN_COLOR_DICTIONARY)};
}

// The previewed colours are part of the request, which is why a tap on a swatch refreshes the
// price label and the buy-all sum as well.
int ShopWearableLayer::priceOf(engine::Dictionary* item) const {
    return logic::Player::priceOf({"", item, chosenColour(item, catalogue::KEY_BASE_COLOR_DICTIONARY),
                                   chosenColour(item, catalogue::KEY_PATTERN_COLOR_DICTIONARY)});
}

int ShopWearableLayer::getItemPrice() const { return currentElement ? priceOf(currentElement) : 0; }

// One locked part is enough: an owned item shown in a colour not yet owned counts as locked, so it
// is offered for sale again and joins buy-all.
bool ShopWearableLayer::isItemLocked(engine::Dictionary* item) const {
    if (!item) return false;
    engine::Dictionary* base = chosenColour(item, catalogue::KEY_BASE_COLOR_DICTIONARY);
    engine::Dictionary* pattern = chosenColour(item, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
    return catalogue::isFlagSet(item, catalogue::KEY_IS_LOCKED) ||
           (base && catalogue::isFlagSet(base, catalogue::KEY_IS_LOCKED)) ||
           (pattern && catalogue::isFlagSet(pattern, catalogue::KEY_IS_LOCKED));
}

// True when the player's level, not the price, stands in the way. With a required level of 8, a
// player at 7 is blocked and one at 8 is not.
bool ShopWearableLayer::mustShowBlockButton(engine::Dictionary* item) const {
    if (!item || !catalogue::isFlagSet(item, catalogue::KEY_IS_LOCKED_BY_LEVEL)) return false;
    if (logic::LevelData::shared()->getLevel() >= bottom::number(item, catalogue::KEY_LOCKED_BY_LEVEL)) return false;
    // Colours owned already (a present, an earlier unlock) let the item be worn.
    engine::Dictionary* base = chosenColour(item, catalogue::KEY_BASE_COLOR_DICTIONARY);
    engine::Dictionary* pattern = chosenColour(item, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
    // An item without colours has no base or pattern, so both null tests would pass; the
    // hasColourBar term keeps such an item from counting as owned.
    const bool coloursOwned = hasColourBar(item) && (!base || !catalogue::isFlagSet(base, catalogue::KEY_IS_LOCKED)) &&
                              (!pattern || !catalogue::isFlagSet(pattern, catalogue::KEY_IS_LOCKED));
    return !coloursOwned;
}

// Redraws everything that depends on the current item and the chosen colours, and is called after
// each change to either. With no item it hides the item controls but still renews the balance and
// the buy-all button.
void ShopWearableLayer::updateLayerControls() {
    frame::showBalance(this);
    if (!currentElement) {
        bottom::show(this, false);
        updateBuyAllButton();
        return;
    }
    bottom::setName(this, bottom::itemName(currentElement));
    bottom::setLabel(this, PRICE_LABEL_TAG, std::to_string(getItemPrice()));
    bottom::setLabel(this, LEVEL_LABEL_TAG, std::to_string(bottom::number(currentElement, catalogue::KEY_LOCKED_BY_LEVEL)));
    // The body slot is shown without arrows, so its item stays the one prepareDictElements picked.
    const bool arrows = currentButtonKey != "body_button";
    bottom::setShown(this, LEFT_ARROW_TAG, arrows);
    bottom::setShown(this, RIGHT_ARROW_TAG, arrows);
    hideOnOrOffButtonForCurrentElementDictionary();
    // The bar exists only for items with showable colours. Swatches are found by first tag plus
    // index, so the third base colour is BASE_SWATCH_TAG + 2; a swatch that could not be created
    // is passed over.
    if (engine::Node* bar = getChildByTag(COLOR_BAR_TAG)) {
        engine::Dictionary* base = chosenColour(currentElement, catalogue::KEY_BASE_COLOR_DICTIONARY);
        engine::Dictionary* pattern = chosenColour(currentElement, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
        const std::vector<engine::Dictionary*> bases = colourEntries(currentElement, catalogue::KEY_BASE_COLOR_DICTIONARY);
        const std::vector<engine::Dictionary*> patterns =
            colourEntries(currentElement, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
        for (std::size_t n = 0; n < bases.size(); ++n) {
            if (engine::Node* swatch = utility::Util::getChildByTag(BASE_SWATCH_TAG + static_cast<int>(n), bar))
                bottom::setShown(swatch, SWATCH_CHOSEN_MARK_TAG, bases[n] == base);
        }
        for (std::size_t n = 0; n < patterns.size(); ++n) {
            if (engine::Node* swatch = utility::Util::getChildByTag(PATTERN_SWATCH_TAG + static_cast<int>(n), bar))
                bottom::setShown(swatch, SWATCH_CHOSEN_MARK_TAG, patterns[n] == pattern);
        }
    }
    updateCharacterForCurrentElementDictionary();
    updateBuyAllButton();
    updateClothButtonBadges();
}

// Reduces the item and its two chosen colours to three answers, blocked by level, locked and worn,
// and leaves the choice of button to showAction. One enabled part of the three is enough to count
// as worn.
void ShopWearableLayer::hideOnOrOffButtonForCurrentElementDictionary() {
    const bool blocked = mustShowBlockButton(currentElement);
    const bool locked = isItemLocked(currentElement);
    engine::Dictionary* base = chosenColour(currentElement, catalogue::KEY_BASE_COLOR_DICTIONARY);
    engine::Dictionary* pattern = chosenColour(currentElement, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
    const bool worn = catalogue::isFlagSet(currentElement, catalogue::KEY_IS_ENABLED) ||
                      (base && catalogue::isFlagSet(base, catalogue::KEY_IS_ENABLED)) ||
                      (pattern && catalogue::isFlagSet(pattern, catalogue::KEY_IS_ENABLED));
    bottom::showAction(this, blocked, locked, worn);
}

// Dresses the pet in the current item as a preview, whether or not it is owned; nothing is
// recorded with the player. The layers go on in order: own parts back, old overlays blanked, skin
// colour on the parts, then the item's pictures and its colours. Putting the item's pictures
// earlier would let the restored parts overwrite them.
void ShopWearableLayer::updateCharacterForCurrentElementDictionary() {
    if (!character || !currentElement) return;
    const Slot* slot = slotFor(currentButtonKey);
    const std::string type = slot ? slot->type : "";
    if (type == catalogue::WEARABLE_GLOVES || type == catalogue::WEARABLE_BOOTS || type == catalogue::WEARABLE_HAT) {
        for (const std::string& part : ownParts(type)) character->replaceSprite(part, "character/" + part);
    }
    // Restored glove and boot parts take the body's present colour, so bare paws and feet match
    // the rest of the pet.
    const engine::Color4B body = character->getColorForSprite(utility::Util::BODY_SPRITE_NAME);
    for (const std::string& overlay : clearedOverlays(type)) character->replaceSprite(overlay, BLANK_PICTURE);
    if (type == catalogue::WEARABLE_GLOVES || type == catalogue::WEARABLE_BOOTS) {
        for (const std::string& part : ownParts(type)) character->setColorForSprite(part, body);
    }
    utility::Util::updateNodeSprites(currentElement->arrayForKey(catalogue::KEY_PATTERNS), character);
    for (const char* key : {catalogue::KEY_BASE_COLOR_DICTIONARY, catalogue::KEY_PATTERN_COLOR_DICTIONARY}) {
        if (engine::Dictionary* colour = chosenColour(currentElement, key))
            utility::Util::updateColorsForColorArray(colour->arrayForKey(catalogue::KEY_COLOR_ARRAY), character);
    }
}

// The open slot's button is disabled and the others enabled, so a slot cannot be opened again
// while it is already showing.
void ShopWearableLayer::updateClothButtons() {
    for (auto& [key, item] : clothButtons) item->setEnabled(key != currentButtonKey);
}

// Only takes stars away; they are put on when the buttons are created in initSideControls.
void ShopWearableLayer::updateClothButtonBadges() {
    for (const Slot& slot : SLOTS) {
        auto found = clothButtons.find(slot.key);
        if (found != clothButtons.end() &&
            !catalogue::ShopItemManager::shared()->hasNewItemForType(slot.type))
            bottom::removeNewItemStar(found->second);
    }
}

// ---- colours

void ShopWearableLayer::resetColorBar() {
    // Buy all stays in reach while the bar is open; the bar it rebuilds stays open.
    const engine::Node* previous = getChildByTag(COLOR_BAR_TAG);
    // Read before the removal below, after which the old bar may no longer exist. Carrying the
    // state over lets a purchase made with the bar open leave it open.
    const bool open = previous && previous->isVisible();
    removeChildByTag(COLOR_BAR_TAG);
    const bool coloured = hasColourBar(currentElement);
    bottom::setShown(this, COLOR_PICKER_OPEN_TAG, coloured && !open);
    // With no showable colours the old bar is already gone and none replaces it, so later lookups
    // by COLOR_BAR_TAG find nothing and skip the marks.
    if (!coloured) return;
    engine::Layer* bar = engine::Layer::create();
    bar->setPosition(engine::Director::shared().visibleOrigin());
    bar->setVisible(open);
    // More colours than the screen is wide scroll sideways; a still tap still picks one.
    engine::ScrollView* view = engine::ScrollView::create(
        {engine::Director::shared().visibleSize().width, kColourBarHeight}, engine::ScrollView::Direction::Horizontal);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    // The two rows share one scroll area, so its width has to fit the longer of them.
    std::size_t longestRow = 0;
    auto row = [&](const char* key, int firstTag, float y) {
        const std::vector<engine::Dictionary*> entries = colourEntries(currentElement, key);
        longestRow = std::max(longestRow, entries.size());
        for (std::size_t n = 0; n < entries.size(); ++n) {
            // Taking element 0 is allowed because colourEntries drops entries whose colour array
            // is absent or empty. An entry with several colours shows just its first on the
            // swatch.
            engine::Dictionary* first = entries[n]->arrayForKey(catalogue::KEY_COLOR_ARRAY)->at(0).asDictionary();
            // Mid grey stands in when the first colour is no dictionary or its text is not a
            // hexadecimal number. std::stoul throws for empty, unreadable or too large text; a
            // text such as FF8000 is read in base 16 as 16744448.
            engine::Color4B tint{127, 127, 127, 255};
            if (first) {
                try {
                    tint = utility::Util::getColor(
                        static_cast<unsigned>(std::stoul(first->stringForKey(catalogue::KEY_COLOR_HEXADECIMAL), nullptr, 16)));
                } catch (const std::exception&) {
                }
            }
            engine::MenuItemSprite* swatch =
                bottom::button(kSwatchPicture, [this](engine::MenuItem* item) { onScrollViewElementClick(item); });
            // Skipping leaves a gap but does not shift the later swatches, since both tag and
            // position come from n.
            if (!swatch) continue;
            for (engine::Node* image : {swatch->normalImage(), swatch->selectedImage(), swatch->disabledImage()}) {
                image->setColor({tint.r, tint.g, tint.b});
            }
            if (auto* pressed = dynamic_cast<engine::Sprite*>(swatch->selectedImage()))
                pressed->setProgram(engine::ShaderCache::shared().programForKey(Puppet::PuppetNode::OVERLAY_SHADER_KEY));
            const engine::Size size = swatch->contentSize();
            // Built hidden; updateLayerControls shows it on the chosen base and pattern swatches.
            if (engine::Sprite* chosen = bottom::picture(kChosenMarkPicture)) {
                chosen->setPosition(size.width / 2, size.height / 2);
                chosen->setVisible(false);
                swatch->addChild(chosen, 3, SWATCH_CHOSEN_MARK_TAG);
            }
            if (engine::Sprite* owned = bottom::picture(kOwnedMarkPicture)) {
                owned->setPosition(size.width * 0.8f, size.height * 0.2f);
                // Set only while the bar is built, so buy has to rebuild the bar for newly owned
                // colours to get their mark.
                owned->setVisible(!catalogue::isFlagSet(entries[n], catalogue::KEY_IS_LOCKED));
                swatch->addChild(owned, 2, SWATCH_OWNED_MARK_TAG);
            }
            swatch->setAnchorPoint({0, 0});
            // Swatches are anchored at their lower left corner and spaced by 80: the fourth, with
            // n = 3, starts at 10 + 240 = 250.
            swatch->setPosition(kSwatchStart + kSwatchStep * static_cast<float>(n), y);
            menu->addChild(swatch, 0, firstTag + static_cast<int>(n));
        }
    };
    row(catalogue::KEY_BASE_COLOR_DICTIONARY, BASE_SWATCH_TAG, kBaseRowY);
    row(catalogue::KEY_PATTERN_COLOR_DICTIONARY, PATTERN_SWATCH_TAG, kPatternRowY);
    // For a longest row of twelve colours this is 10 + 80 * 12 = 970 wide; the row scrolls once
    // that exceeds the visible width.
    view->setContainerSize({kSwatchStart + kSwatchStep * static_cast<float>(longestRow), kColourRowsHeight});
    view->container()->addChild(menu);
    bar->addChild(view, 0, COLOR_BAR_VIEW_TAG);
    addChild(bar, kControlsZOrder, COLOR_BAR_TAG);
}

// Turns a tag back into a row and an index, which needs the tags of the base swatches to stay
// below PATTERN_SWATCH_TAG. The choice is only remembered for this item and previewed on the pet;
// wearing or buying it takes a further tap.
void ShopWearableLayer::onScrollViewElementClick(engine::MenuItem* sender) {
    if (!sender || !currentElement) return;
    const bool base = sender->tag() < PATTERN_SWATCH_TAG;
    const int index = sender->tag() - (base ? BASE_SWATCH_TAG : PATTERN_SWATCH_TAG);
    const std::vector<engine::Dictionary*> entries = colourEntries(
        currentElement, base ? catalogue::KEY_BASE_COLOR_DICTIONARY : catalogue::KEY_PATTERN_COLOR_DICTIONARY);
    // Guards against a tag that matches no entry of the current item's list.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    (base ? baseColourByElement : patternColourByElement)[currentElement] = entries[static_cast<std::size_t>(index)];
    updateLayerControls();
}

// The colour bar takes the place of the bottom panel, its menu and the item's name, which stay
// hidden until the bar is closed.
void ShopWearableLayer::onColorPickerOpenButtonClick(engine::MenuItem*) {
    for (int tag : {BOTTOM_PANEL_TAG, BOTTOM_MENU_TAG, NAME_LABEL_TAG, COLOR_PICKER_OPEN_TAG}) bottom::setShown(this, tag, false);
    bottom::setShown(this, COLOR_BAR_TAG, true);
    bottom::setShown(this, COLOR_PICKER_CLOSE_TAG, true);
}

void ShopWearableLayer::onColorPickerCloseButtonClick(engine::MenuItem*) {
    for (int tag : {BOTTOM_PANEL_TAG, BOTTOM_MENU_TAG, NAME_LABEL_TAG, COLOR_PICKER_OPEN_TAG}) bottom::setShown(this, tag, true);
    bottom::setShown(this, COLOR_BAR_TAG, false);
    bottom::setShown(this, COLOR_PICKER_CLOSE_TAG, false);
    // The controls have just been shown as a group, so their state is set again for the current
    // item, including which action button and arrows belong to it.
    updateLayerControls();
}

// ---- wearing and buying

void ShopWearableLayer::enableWearableForClothButtonKey(const std::string& key) {
    // A slot without a remembered item is left alone.
    auto found = currentElementByKey.find(key);
    if (found != currentElementByKey.end() && found->second)
        logic::Player::shared().wear(wearableOf(key, found->second));
}

// The player's state changes first and the pet is redrawn after it, because chosenColour may fall
// back on the enabled flags.
void ShopWearableLayer::enableCurrentWearable() {
    enableWearableForClothButtonKey(currentButtonKey);
    updateCharacterForCurrentElementDictionary();
}

void ShopWearableLayer::disableCurrentWearable() {
    if (!currentElement) return;
    // Taken before the item is put off: chosenColour may read the enabled flags, so asking
    // afterwards could name other colours than those being removed.
    const logic::Player::Wearable worn = wearableOf(currentButtonKey, currentElement);
    logic::Player::shared().wear(worn, false);
    engine::Dictionary* colours[] = {worn.baseColour, worn.patternColour};
    // The item is already off in the player's state at this point; without a pet only the drawing
    // is skipped.
    if (!character) return;
    // Undoes the preview: the item's pictures are blanked first, then the slot's own parts return,
    // then the parts its colours touched go back to the body's colour. Blanking last could wipe a
    // part that had just been restored.
    utility::Util::replaceSpritesWithPng(currentElement->arrayForKey(catalogue::KEY_PATTERNS), character, BLANK_PICTURE);
    const Slot* slot = slotFor(currentButtonKey);
    if (slot) {
        for (const std::string& part : ownParts(slot->type)) character->replaceSprite(part, "character/" + part);
    }
    const engine::Color4B body = character->getColorForSprite(utility::Util::BODY_SPRITE_NAME);
    for (engine::Dictionary* entry : colours) {
        if (entry) utility::Util::resumeWithColor(body, entry->arrayForKey(catalogue::KEY_COLOR_ARRAY), character);
    }
}

// The toggle shows the present state, so tapping the Off picture puts the item on, and
// onOnButtonClicked takes it off.
void ShopWearableLayer::onOffButtonClicked(engine::MenuItem*) {
    bottom::setShown(this, ON_TOGGLE_TAG, true);
    bottom::setShown(this, OFF_TOGGLE_TAG, false);
    enableCurrentWearable();
}

void ShopWearableLayer::onOnButtonClicked(engine::MenuItem*) {
    bottom::setShown(this, OFF_TOGGLE_TAG, true);
    bottom::setShown(this, ON_TOGGLE_TAG, false);
    disableCurrentWearable();
}

void ShopWearableLayer::onBuyButtonClicked(engine::MenuItem*) {
    if (currentElement) buy({wearableOf(currentButtonKey, currentElement)});
}

// Shared by the single purchase and buy-all; the whole list goes to the player in one call and
// gets one outcome. Too few coins opens the coin list, and any other result but Done returns false
// without a redraw. After success the bar is rebuilt before the controls are refreshed, so new
// swatches get their chosen marks.
bool ShopWearableLayer::buy(const std::vector<logic::Player::Wearable>& wearables) {
    const logic::Player::Outcome outcome = logic::Player::shared().buy(wearables);
    if (outcome == logic::Player::Outcome::TooFewCoins) {
        frame::open(this, LayerType::SHOP_WEARABLE, LayerType::SHOP_COINS_LIST);
        return false;
    }
    if (outcome != logic::Player::Outcome::Done) return false;
    resetColorBar();
    updateLayerControls();
    if (animationPlayer) animationPlayer->playThumbsUpAnimation();
    return true;
}

// Collects the remembered item of each slot if it still has to be paid for and is not held back by
// level. A slot without a remembered item adds nothing. The sum on the button and the purchase
// both use this list, so they agree on what is included.
std::vector<std::pair<std::string, engine::Dictionary*>> ShopWearableLayer::buyAllItems() const {
    std::vector<std::pair<std::string, engine::Dictionary*>> counted;
    for (const char* key : kBuyAllOrder) {
        auto found = currentElementByKey.find(key);
        engine::Dictionary* item = found == currentElementByKey.end() ? nullptr : found->second;
        if (item && isItemLocked(item) && !mustShowBlockButton(item)) counted.emplace_back(key, item);
    }
    return counted;
}

// Builds the button anew each time, since its width depends on the sum. When there is nothing to
// buy the menu is left empty. Items priced 120 and 80 give the localized caption followed by 200.
void ShopWearableLayer::updateBuyAllButton() {
    if (!buyAllMenu) return;
    buyAllMenu->removeAllChildren();
    const auto counted = buyAllItems();
    if (counted.empty()) return;
    int sum = 0;
    for (const auto& entry : counted) sum += priceOf(entry.second);
    const std::string caption =
        localization::LocalizationManager::shared()->getLocalizedString("Shop_7") + " " + std::to_string(sum);
    // The coin and the sum on the button's picture, the same on the pressed one.
    auto face = [&caption](const char* picturePath) -> engine::Node* {
        engine::Scale9Sprite* patch = engine::Scale9Sprite::create(utility::fullPathForFilename(picturePath));
        engine::Label* text = label(caption, bottom::PRICE_FONT);
        engine::Sprite* coin = bottom::picture(bottom::COIN_PICTURE);
        if (!patch || !text || !coin) return nullptr;
        text->setScale(kBuyAllLabelScale);
        const engine::Size coinSize = coin->contentSize();
        // The label's size is taken unscaled, so the scale is applied by hand. A text 100 wide
        // counts as 70; with a coin 40 wide the patch is 70 + 40 + 55 = 165. The coin's centre is
        // then at 38 and the text's at 38 + 20 + 18 + 35 = 111, which leaves 19 free on the right.
        const float textWidth = text->contentSize().width * kBuyAllLabelScale;
        patch->setContentSize(
            {textWidth + coinSize.width + kBuyAllExtraWidth,
             std::max(text->contentSize().height * kBuyAllLabelScale, coinSize.height) + 12});
        const engine::Size size = patch->contentSize();
        coin->setPosition(18 + coinSize.width / 2, size.height / 2);
        text->setPosition(coin->position().x + coinSize.width / 2 + 18 + textWidth / 2, size.height / 2);
        patch->addChild(coin);
        patch->addChild(text, 1, BUY_ALL_LABEL_TAG);
        return patch;
    };
    // Each state needs its own set of nodes, since a node can have only one parent; hence the two
    // calls.
    engine::Node* normal = face(kBuyAllPicture);
    engine::Node* pressed = face(kBuyAllPressedPicture);
    if (!normal || !pressed) return;
    pressed->setScale(utility::UI::SELECTED_SCALE);
    const engine::Size size = normal->contentSize();
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        normal, pressed, nullptr, [this](engine::MenuItem* sender) { onBuyAllButtonClick(sender); });
    // Between the back and coins buttons of the top bar, smaller where the sum is long.
    const float visibleWidth = engine::Director::shared().visibleSize().width;
    const engine::Node* back = utility::Util::getChildByTag(utility::UI::BACK_BUTTON_TAG, this);
    const engine::Node* coins = utility::Util::getChildByTag(utility::UI::COINS_BUTTON_TAG, this);
    // The free span runs between the facing edges of the two top buttons, less a gap of 8 on each
    // side; where a button is absent, the screen edge serves instead.
    const float left = back ? back->position().x + back->contentSize().width / 2 + kBuyAllGap : kBuyAllGap;
    const float right =
        coins ? coins->position().x - coins->contentSize().width / 2 - kBuyAllGap : visibleWidth - kBuyAllGap;
    // Shrinks but does not enlarge. Between 100 and 500 a button 500 wide is scaled to 0.8 and
    // centred at 300, while one 300 wide keeps its size.
    item->setScale(std::min(1.0f, (right - left) / size.width));
    item->setPosition((left + right) / 2, kBuyAllY);
    buyAllMenu->addChild(item, 0, BUY_ALL_BUTTON_TAG);
}

// The list is gathered again at the tap, so it follows the items and colours chosen at that
// moment. An empty list does not reach buy.
void ShopWearableLayer::onBuyAllButtonClick(engine::MenuItem*) {
    std::vector<logic::Player::Wearable> wearables;
    for (const auto& [key, item] : buyAllItems()) wearables.push_back(wearableOf(key, item));
    if (!wearables.empty()) buy(wearables);
}

// The item is handed to the overlay through a static member, so it has to be set before the
// overlay is opened.
void ShopWearableLayer::onBlockButtonClicked(engine::MenuItem*) {
    ShopItemLockedLayer::sItem = currentElement;
    frame::open(this, LayerType::SHOP_WEARABLE, LayerType::SHOP_ITEM_LOCKED);
}

void ShopWearableLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_WEARABLE, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopWearableLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopWearableLayer::keyBackClicked() {
    // Hidden under an overlay, the key is the overlay's.
    if (isVisible()) onBackButton(nullptr);
}

}  // namespace shop

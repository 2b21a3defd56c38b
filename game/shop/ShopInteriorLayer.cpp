/*
 * Runs the furniture shop of one room, where items are browsed, previewed in the room, bought,
 * placed and taken out. init() builds the preview, the choosers and the controls, and only then
 * fits the preview into the space they leave. A chooser press swaps itemDictionary and
 * currentElement, on which the arrow, buy and toggle handlers then act. updateLayerControls()
 * brings the controls and the preview in line with that state. Changed item flags live in the
 * shared catalogue dictionaries and are saved when the layer exits. The room subclasses supply
 * only their table and a create().
 */
#include "game/shop/ShopInteriorLayer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/render/Occlusion.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/LevelData.h"
#include "game/logic/Player.h"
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

constexpr const char* kControlsLayout = "shop/wearable/Clothes.json";
constexpr const char* kPreviewFrame = "shop/interior/PreviewFrame.png";
// The frame's corners, which the nine-patch keeps whole, and the ring's width inside them.
constexpr engine::Rect kPreviewFrameCentre{24, 24, 16, 16};
// Counted twice over: as space kept free around the preview in roomForPreview(), and as the
// frame's overhang in placePreview().
constexpr float kPreviewFrameWidth = 10;
// The part of a room's 540 x 960 design that the furniture stands in: above the rooms' bottom
// buttons and below their top bar.
constexpr engine::Rect kPreviewArea{0, 110, 540, 720};
constexpr float kInteriorMargin = 8;

// Construction and init() are separate steps because init() calls virtual methods, which reach a
// subclass's overrides only once the object is complete. On success the autorelease pool holds the
// first reference, so the caller must add or retain the shop. On failure it is deleted and null is
// returned.
template <typename Shop>
Shop* created() {
    auto* shop = new Shop();
    if (shop->init()) {
        shop->autorelease();
        return shop;
    }
    delete shop;
    return nullptr;
}

// These four constants tie each room's layer type to its factory during static initialisation. A
// new room needs one of its own beside its subclass.
const layer::ScreenRegistration kLivingRoom(LayerType::SHOP_INTERIOR_LIVING_ROOM,
                                            [] { return ShopInteriorLayerLivingRoom::create(); });
const layer::ScreenRegistration kBedroom(LayerType::SHOP_INTERIOR_BEDROOM,
                                         [] { return ShopInteriorLayerBedroom::create(); });
const layer::ScreenRegistration kBathroom(LayerType::SHOP_INTERIOR_BATHROOM,
                                          [] { return ShopInteriorLayerBathroom::create(); });
const layer::ScreenRegistration kKitchen(LayerType::SHOP_INTERIOR_KITCHEN,
                                         [] { return ShopInteriorLayerKitchen::create(); });

// The layouts are looked up for positions and are not added to the scene by this class, so it
// takes a reference itself, which the destructor gives back. A failed read gives null, and the
// code that uses the node has to allow for that.
engine::Node* retainedScene(const std::string& path) {
    engine::Node* node = engine::SceneReader::readFile(path);
    if (!node) {
        engine::logError("%s cannot be read: the room shop places its nodes by default", path.c_str());
        return nullptr;
    }
    node->retain();
    return node;
}

using bottom::number;
using bottom::records;

// Gives null both when the type has no dictionary and when that dictionary lacks its item entry.
// onChooserButtonClick() uses this to refuse a type with nothing to show.
engine::Dictionary* interiorItemsFor(const std::string& type) {
    engine::Dictionary* root = catalogue::ShopItemManager::shared()->getInteriorDictionaryForType(type);
    return root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
}

}  // namespace

std::string ShopInteriorLayer::PNG_TOGGLE_ON = "shop/toggle/On.png";
std::string ShopInteriorLayer::PNG_TOGGLE_OFF = "shop/toggle/Off.png";

// The two picture paths are static and so shared by all rooms. They are set again for each shop
// constructed, which replaces the initial values above.
ShopInteriorLayer::ShopInteriorLayer(Room room) : room_(std::move(room)) {
    PNG_TOGGLE_ON = bottom::toggleOnPicture();
    PNG_TOGGLE_OFF = bottom::toggleOffPicture();
}

// Balances the retain in retainedScene(). A pointer is null when its layout could not be read or
// init() stopped early. The preview, the buttons and the background belong to the scene tree and
// are not released here.
ShopInteriorLayer::~ShopInteriorLayer() {
    for (engine::Node* node : {layoutNode, chooserLayoutNode, elementsLayoutNode}) {
        if (node) node->release();
    }
}

bool ShopInteriorLayer::init() {
    if (!Layer::init()) return false;
    setTag(ROOM_SHOP_TAG);
    layoutNode = retainedScene(kControlsLayout);
    chooserLayoutNode = retainedScene(std::string("shop/interior/chooserButtons/") + room_.folder + "/layout.json");
    elementsLayoutNode = retainedScene(std::string("shop/interior/elements/") + room_.folder + "/layout.json");
    background = utility::UI::addShopBackground(this);
    initElements();
    initChooserButtons();
    initTopButtons();
    initBottomControls();
    // Must come after the choosers and the bottom controls exist, because it measures both, and
    // after initElements(), because it scales and moves the preview.
    fitPreview();
    // No item is chosen yet, so this shows the balance and switches the item controls off.
    updateLayerControls();
    setKeypadEnabled(true);
    return true;
}

void ShopInteriorLayer::initElements() {
    preview = engine::Node::create();
    preview->setContentSize({bottom::LAYOUT_SIZE.width, bottom::LAYOUT_SIZE.height});
    // The colour layer is only the clip's stencil. It gets its size and position in
    // placePreview(), once the free space is known.
    previewClip = engine::ClippingNode::create(engine::LayerColor::create({255, 255, 255, 255}));
    previewClip->addChild(preview);
    addChild(previewClip);
    for (int tag : room_.elementTags) {
        engine::Node* place = elementsLayoutNode ? engine::SceneReader::nodeByTag(elementsLayoutNode, tag) : nullptr;
        engine::Node* node = engine::Node::create();
        // Without a place in the layout, the node stays at the preview's origin, unrotated and at
        // z order 0.
        if (place) {
            node->setPosition(place->position());
            node->setRotation(place->rotation());
        }
        // The element tag is carried over to the new node, so the node can be found under the
        // preview by the same number as in the layout.
        preview->addChild(node, place ? place->localZOrder() : 0, tag);
    }
    std::vector<std::string> types;
    for (const Chooser& chooser : room_.choosers) types.emplace_back(chooser.type);
    // Runs after the loop because it gets only the preview and the types, so the tagged nodes must
    // already be there.
    utility::Util::updateLayerElements(preview, types);
}

// Works in two passes. The first creates the buttons and collects their positions in the design;
// the second scales and moves the row as a whole, which needs the extent of all the buttons.
void ShopInteriorLayer::initChooserButtons() {
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    const std::string folder = std::string("shop/interior/chooserButtons/") + room_.folder + "/";
    std::vector<std::pair<engine::MenuItemSprite*, engine::Vec2>> placed;
    for (std::size_t rank = 0; rank < room_.choosers.size(); ++rank) {
        const Chooser& chooser = room_.choosers[rank];
        // Copied into a string that the lambda captures by value, so a press does not depend on
        // the loop's variables.
        const std::string key = chooser.key;
        engine::MenuItemSprite* item = utility::Util::createMenuItem(
            folder + chooser.normalPicture, folder + chooser.chosenPicture,
            [this, key](engine::MenuItem*) { onChooserButtonClick(key); },
            catalogue::ShopItemManager::shared()->hasNewItemForType(chooser.type));
        // A button that could not be created is left out of chooserButtons, which is why lookups
        // by key can give null.
        if (!item) continue;
        engine::Node* place =
            chooserLayoutNode ? engine::SceneReader::nodeByTag(chooserLayoutNode, chooser.layoutTag) : nullptr;
        const float side = item->contentSize().width;
        // Used when the layout has no place for a button: the row is then centred on the design's
        // middle. With five choosers of side 100 the step is 108, so rank 0 lies 216 left of the
        // middle, rank 2 on it and rank 4 lies 216 right.
        const float step = side + kInteriorMargin;
        placed.emplace_back(
            item,
            place ? place->position()
                  : engine::Vec2{
                        bottom::LAYOUT_SIZE.width / 2 +
                            step * (static_cast<float>(rank) - (room_.choosers.size() - 1) / 2.0f),
                        bottom::LAYOUT_SIZE.height - bottom::TOP_BAR_HEIGHT - kInteriorMargin - side / 2});
        menu->addChild(item, CHOOSER_Z_ORDER);
        chooserButtons[key] = item;
    }
    // The design's row, kept under the visible top and across the visible middle, drawn smaller
    // where the screen is narrower than the row.
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    // Starts inverted, left at the far right and right at 0, so that the first button replaces
    // both. If there are no buttons, right stays below left and the scale below falls back to 1
    // without dividing.
    float left = bottom::LAYOUT_SIZE.width, right = 0, top = 0;
    for (const auto& [item, position] : placed) {
        const engine::Size size = item->contentSize();
        left = std::min(left, position.x - size.width / 2);
        right = std::max(right, position.x + size.width / 2);
        top = std::max(top, position.y + size.height / 2);
    }
    // Only ever shrinks. A row 500 wide on a screen 440 wide gets (440 - 16) / 500 = 0.848, which
    // leaves a margin at both ends.
    const float scale =
        right > left ? std::min(1.0f, (visible.width - 2 * kInteriorMargin) / (right - left)) : 1;
    // Keeps the row as far below the visible top as it is below the design's top.
    const float rowTop = origin.y + visible.height - (bottom::LAYOUT_SIZE.height - top);
    for (const auto& [item, position] : placed) {
        item->setScale(scale);
        // Distances are scaled from the screen's middle and from the row's top, so a shrunken row
        // stays centred and hangs from the same height. At scale 0.8 a button 100 left of the
        // middle moves to 80 left of it.
        item->setPosition(origin.x + visible.width / 2 + (position.x - bottom::LAYOUT_SIZE.width / 2) * scale,
                          rowTop - (top - position.y) * scale);
    }
    addChild(menu, CHOOSER_Z_ORDER);
    currentButtonKey = NO_BUTTON;
}

namespace {

// Takes the smaller ratio, so the whole preview area fits without distortion: a room of 270 x 540
// gives min(0.5, 0.75) = 0.5. The lower bound keeps the scale positive when the controls leave
// little or no space, or even a negative size.
float previewScale(const engine::Rect& room) {
    return std::max(0.1f, std::min(room.size.width / kPreviewArea.size.width,
                                   room.size.height / kPreviewArea.size.height));
}

}  // namespace

void ShopInteriorLayer::fitPreview() { placePreview(roomForPreview()); }

engine::Rect ShopInteriorLayer::roomForPreview() {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float ceiling = origin.y + visible.height - bottom::TOP_BAR_HEIGHT;
    engine::Node* panel = getChildByTag(bottom::PANEL_TAG);
    // The top of the bottom panel, reckoned from its position and unscaled height. If there is no
    // panel, the visible bottom serves instead.
    const float floor = panel ? panel->position().y + panel->contentSize().height : origin.y;
    // Leaves space on every side for the frame's ring as well as the margin, 18 in all, so a
    // rectangle loses 36 in width and in height.
    const float inset = kInteriorMargin + kPreviewFrameWidth;
    // Below the choosers' row...
    float rowBottom = ceiling;
    float side = 0;
    for (const auto& [key, item] : chooserButtons) {
        // The row's lower edge uses the scale set by initChooserButtons(), while side stays
        // unscaled because the column works out a scale of its own. If there are no buttons,
        // rowBottom stays at the ceiling and side at 0.
        rowBottom = std::min(rowBottom, item->position().y - item->contentSize().height * item->scale() / 2);
        side = std::max(side, item->contentSize().height);
    }
    const engine::Rect belowRow{origin.x + inset, floor + inset, visible.width - 2 * inset,
                                rowBottom - floor - 2 * inset};
    // ...or, where that leaves it larger (screens wider than the design's 9:16), right of a column
    // of them down the left edge.
    const float step = side + kInteriorMargin;
    // Fits one slot per chooser, plus a margin at the top, between panel and top bar. Five
    // choosers of side 100 need 5 x 108 = 540; with 494 free the scale is (494 - 8) / 540 = 0.9.
    const float columnScale = std::min(
        1.0f, (ceiling - floor - kInteriorMargin) / (static_cast<float>(room_.choosers.size()) * step));
    const float columnRight = origin.x + kInteriorMargin + side * columnScale;
    const engine::Rect besideColumn{columnRight + inset, floor + inset,
                                    origin.x + visible.width - inset - (columnRight + inset),
                                    ceiling - floor - 2 * inset};
    // The buttons have not been touched up to here, so returning early keeps the row as it was. A
    // tie also keeps the row. For example, 504 x 500 below the row gives about 0.69, while 600 x
    // 640 beside the column gives about 0.89, so the column wins.
    if (side == 0 || previewScale(besideColumn) <= previewScale(belowRow)) return belowRow;
    for (std::size_t rank = 0; rank < room_.choosers.size(); ++rank) {
        engine::MenuItemSprite* item = chooserButton(room_.choosers[rank].key);
        // The rank still counts, so a missing button leaves its slot empty and the others keep
        // their places.
        if (!item) continue;
        item->setScale(columnScale);
        // Sets the button's centre. With side 100 and scale 0.9, rank 0 lies (8 + 50) x 0.9 = 52.2
        // below the ceiling, and each further rank 97.2 lower.
        item->setPosition(
            columnRight - side * columnScale / 2,
            ceiling - (kInteriorMargin + side / 2 + static_cast<float>(rank) * step) * columnScale);
    }
    return besideColumn;
}

void ShopInteriorLayer::placePreview(const engine::Rect& room) {
    const float scale = previewScale(room);
    const engine::Size shown{kPreviewArea.size.width * scale, kPreviewArea.size.height * scale};
    // Centres the scaled preview area in the room, since one of the two directions usually has
    // space to spare.
    const engine::Vec2 corner{room.midX() - shown.width / 2, room.midY() - shown.height / 2};
    preview->setScale(scale);
    // Shifts the whole design so that the corner of kPreviewArea, not the design's own, lands on
    // the corner. At scale 0.5 the design's origin sits 110 x 0.5 = 55 lower, and the stencil cuts
    // that strip off.
    preview->setPosition(corner.x - kPreviewArea.minX() * scale, corner.y - kPreviewArea.minY() * scale);
    previewClip->stencil()->setContentSize(shown);
    previewClip->stencil()->setPosition(corner);
    // A point in from each side, so that the clip's rounding to pixels leaves no gap.
    showBackgroundAround(engine::Rect(corner.x + 1, corner.y + 1, shown.width - 2, shown.height - 2));
    // The frame is decoration: if it cannot be created, the preview stands without it.
    if (auto* frame =
            engine::Scale9Sprite::create(utility::fullPathForFilename(kPreviewFrame), kPreviewFrameCentre)) {
        // Larger than the preview by the ring's width on each side, so the ring surrounds the
        // picture instead of covering its edge.
        frame->setContentSize({shown.width + 2 * kPreviewFrameWidth, shown.height + 2 * kPreviewFrameWidth});
        frame->setDrawsCentre(false);  // the preview fills it
        frame->setAnchorPoint({0, 0});
        frame->setPosition(corner.x - kPreviewFrameWidth, corner.y - kPreviewFrameWidth);
        // One above the clip's default z order, and well below the choosers.
        addChild(frame, 1);
    }
}

void ShopInteriorLayer::showBackgroundAround(const engine::Rect& hidden) {
    // Without a texture, or with nothing to hide, the whole background sprite simply stays. This
    // also makes a second call harmless, as the first one clears the pointer.
    if (!background || !background->texture() || hidden.size.width <= 0 || hidden.size.height <= 0) return;
    const engine::Rect whole = background->boundingBox();
    const engine::Rect pixels = background->textureRect();
    // The picture may be drawn at another size than its pixels, so each axis gets its own ratio
    // for turning layer points into texture pixels.
    const float pixelsPerPointX = pixels.size.width / whole.size.width;
    const float pixelsPerPointY = pixels.size.height / whole.size.height;
    const engine::Box wholeBox{whole.minX(), whole.minY(), whole.maxX(), whole.maxY()};
    const engine::Box hole{hidden.minX(), hidden.minY(), hidden.maxX(), hidden.maxY()};
    // Each part outside the hole becomes a sprite showing the matching cut of the same texture.
    // With a background 960 high from y = 0 and 2 pixels per point, a part whose top is at 860
    // starts (960 - 860) x 2 = 200 rows down the texture.
    for (const engine::Box& part : engine::visibleParts(wholeBox, std::span(&hole, 1), 0, 4)) {
        // The texture's rows run down from its top.
        const engine::Rect source(pixels.minX() + (part.left - whole.minX()) * pixelsPerPointX,
                                  pixels.minY() + (whole.maxY() - part.top) * pixelsPerPointY,
                                  (part.right - part.left) * pixelsPerPointX,
                                  (part.top - part.bottom) * pixelsPerPointY);
        engine::Sprite* piece = engine::Sprite::createWithTexture(background->texture(), source);
        piece->setAnchorPoint({0, 0});
        piece->setPosition(part.left, part.bottom);
        // One z order below the background's own, so the pieces stay behind whatever was drawn
        // over it.
        addChild(piece, background->localZOrder() - 1);
    }
    // Removed only after the loop, which still reads its texture, bounds and z order. The pointer
    // is cleared because the tree's reference is gone.
    background->removeFromParent();
    background = nullptr;
}

// Only takes stars away. They are put on when the buttons are created, so an item that becomes new
// later does not bring one back here.
void ShopInteriorLayer::updateChooserButtonBadges() {
    for (const Chooser& chooser : room_.choosers) {
        auto found = chooserButtons.find(chooser.key);
        if (found != chooserButtons.end() &&
            !catalogue::ShopItemManager::shared()->hasNewItemForType(chooser.type))
            bottom::removeNewItemStar(found->second);
    }
}

void ShopInteriorLayer::initTopButtons() {
    bottom::addTopButtons(
        this, [this](engine::MenuItem* item) { onBackButton(item); },
        [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
}

void ShopInteriorLayer::initBottomControls() { bottomMenu = bottom::build(this, layoutNode); }

engine::MenuItemSprite* ShopInteriorLayer::chooserButton(const std::string& key) const {
    auto found = chooserButtons.find(key);
    return found == chooserButtons.end() ? nullptr : found->second;
}

// Compares the text, not the pointers. NO_BUTTON matches no chooser, so the handlers see null
// while nothing is chosen. The result points into room_ and is valid as long as the layer lives.
const ShopInteriorLayer::Chooser* ShopInteriorLayer::chooserFor(const std::string& key) const {
    for (const Chooser& chooser : room_.choosers) {
        if (key == chooser.key) return &chooser;
    }
    return nullptr;
}

void ShopInteriorLayer::onChooserButtonClick(const std::string& key) {
    const Chooser* chooser = chooserFor(key);
    // An unknown key or a type without items leaves the present choice untouched, so
    // updateDataForType() starts with a dictionary that exists.
    if (!chooser || !interiorItemsFor(chooser->type)) return;
    updateDataForType(chooser->type, key);
}

void ShopInteriorLayer::updateDataForType(const std::string& type, const std::string& key) {
    // The item being left is stored under the old key before the key changes, so returning to a
    // type can offer the item last looked at. Before the first choice there is nothing to store.
    if (currentButtonKey != NO_BUTTON) currentElementByKey[currentButtonKey] = currentElement;
    // Checks with contains() first, so that a type not visited before gives null without adding an
    // entry.
    currentElement = currentElementByKey.contains(key) ? currentElementByKey[key] : nullptr;
    itemDictionary = interiorItemsFor(type);
    prepareDictElements();
    currentButtonKey = key;
    updateChooserButtons();
    updateLayerControls();
}

// Needs the new itemDictionary and the remembered item both in place, as the item to show is
// picked from the two. The remembered item is null on a first visit.
void ShopInteriorLayer::prepareDictElements() { currentElement = bottom::shownItem(itemDictionary, currentElement); }

void ShopInteriorLayer::moveBy(int step) {
    const std::vector<engine::Dictionary*> items = records(itemDictionary);
    // Finds the item by pointer. If it is not in the list, the index ends at the list's size, so a
    // step left lands on the last item and a step right does nothing.
    std::size_t index = 0;
    while (index < items.size() && items[index] != currentElement) ++index;
    // Signed, so that stepping left from index 0 gives -1 and is refused below instead of wrapping
    // to a huge index.
    const long next = static_cast<long>(index) + step;
    if (next < 0 || next >= static_cast<long>(items.size())) return;
    currentElement = items[static_cast<std::size_t>(next)];
    // Looking at an item is enough to end its newness. This has to come before
    // updateLayerControls(), whose badge check would otherwise still count it.
    catalogue::setFlag(currentElement, catalogue::KEY_IS_NEW_ITEM, false);
    updateLayerControls();
}

void ShopInteriorLayer::onRightArrowClicked(engine::MenuItem*) { moveBy(1); }
void ShopInteriorLayer::onLeftArrowClicked(engine::MenuItem*) { moveBy(-1); }

void ShopInteriorLayer::updateChooserButtons() {
    // The chosen button is disabled, so a second press cannot run the switch again, and the others
    // are enabled.
    for (auto& [key, item] : chooserButtons) item->setEnabled(key != currentButtonKey);
}

// The flag alone does not block; the player's level must also be below the item's. For an item of
// level 5, level 4 is blocked and level 5 is not. With no item the answer is false.
bool ShopInteriorLayer::mustShowBlockButtonForCurrentElementDictionary() const {
    return currentElement && catalogue::isFlagSet(currentElement, catalogue::KEY_IS_LOCKED_BY_LEVEL) &&
           logic::LevelData::shared()->getLevel() < number(currentElement, catalogue::KEY_LOCKED_BY_LEVEL);
}

void ShopInteriorLayer::updateLayerControls() {
    // Comes before the check for an item, so the balance is refreshed even when nothing is chosen.
    frame::showBalance(this);
    if (!currentElement) {
        bottom::show(this, false);
        return;
    }
    bottom::show(this, true);
    bottom::setName(this, bottom::itemName(currentElement));
    bottom::setLabel(this, bottom::PRICE_LABEL_TAG, currentElement->stringForKey(catalogue::KEY_PRICE));
    bottom::setLabel(this, bottom::LEVEL_LABEL_TAG,
                     std::to_string(number(currentElement, catalogue::KEY_LOCKED_BY_LEVEL)));
    const std::vector<engine::Dictionary*> items = records(itemDictionary);
    // Each arrow is hidden at its end of the list, and both are when there is a single item, to
    // match the steps moveBy() refuses.
    bottom::setShown(this, bottom::LEFT_ARROW_TAG, !items.empty() && items.front() != currentElement);
    bottom::setShown(this, bottom::RIGHT_ARROW_TAG, !items.empty() && items.back() != currentElement);
    const bool blocked = mustShowBlockButtonForCurrentElementDictionary();
    const bool locked = catalogue::isFlagSet(currentElement, catalogue::KEY_IS_LOCKED);
    const bool placed = catalogue::isFlagSet(currentElement, catalogue::KEY_IS_ENABLED);
    bottom::showAction(this, blocked, locked, placed);
    // Draws the browsed item into the room whether or not it is owned, so it can be seen before
    // buying. An item without patterns leaves the preview as it is.
    if (engine::Array* patterns = currentElement->arrayForKey(catalogue::KEY_PATTERNS))
        utility::Util::updateLayerElementsForPatternArray(patterns, preview);
    updateChooserButtonBadges();
}

// Expects currentElement to be set, which its caller checks. The preview is redrawn from the
// type's whole dictionary, not just from the item, after the player's data has changed.
void ShopInteriorLayer::enableCurrentItem() {
    if (const Chooser* chooser = chooserFor(currentButtonKey))
        logic::Player::shared().place(chooser->type, currentElement);
    utility::Util::updateLayerElementsForItemDictionary(itemDictionary, preview);
}

void ShopInteriorLayer::disableCurrentItem() {
    // The false argument turns the same call into taking the item out.
    if (const Chooser* chooser = chooserFor(currentButtonKey))
        logic::Player::shared().place(chooser->type, currentElement, false);
    utility::Util::updateLayerElementsForItemDictionary(itemDictionary, preview);
}

// Answers the toggle shown in the off state, so pressing it places the item. The two toggles are
// swapped directly here, without a full updateLayerControls().
void ShopInteriorLayer::onOffButtonClicked(engine::MenuItem*) {
    if (!currentElement) return;
    bottom::setShown(this, bottom::ON_TOGGLE_TAG, true);
    bottom::setShown(this, bottom::OFF_TOGGLE_TAG, false);
    enableCurrentItem();
}

// The mirror of onOffButtonClicked(): the toggle shown in the on state takes the item out.
void ShopInteriorLayer::onOnButtonClicked(engine::MenuItem*) {
    if (!currentElement) return;
    bottom::setShown(this, bottom::OFF_TOGGLE_TAG, true);
    bottom::setShown(this, bottom::ON_TOGGLE_TAG, false);
    disableCurrentItem();
}

void ShopInteriorLayer::onBuyButtonClicked(engine::MenuItem* sender) {
    const Chooser* chooser = chooserFor(currentButtonKey);
    if (!currentElement || !chooser) return;
    const logic::Player::Outcome outcome = logic::Player::shared().buy(chooser->type, currentElement);
    // Too few coins leads to the coin packs, and the controls stay unchanged. Every other outcome
    // goes on to redraw the room and the controls from the item's current flags.
    if (outcome == logic::Player::Outcome::TooFewCoins) {
        onCoinsPlusButton(sender);
        return;
    }
    utility::Util::updateLayerElementsForItemDictionary(itemDictionary, preview);
    updateLayerControls();
}

void ShopInteriorLayer::onBlockButtonClicked(engine::MenuItem*) {
    // The item is handed over through a static member, so it must be set before the locked-item
    // screen opens.
    ShopItemLockedLayer::sItem = currentElement;
    frame::open(this, room_.layerType, LayerType::SHOP_ITEM_LOCKED);
}

void ShopInteriorLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, room_.layerType, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopInteriorLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopInteriorLayer::keyBackClicked() {
    // A hidden shop ignores the back key, so it cannot navigate back while it is not the screen on
    // show. The null sender is fine because onBackButton() does not use it.
    if (isVisible()) onBackButton(nullptr);
}

void ShopInteriorLayer::onExit() {
    // Writes out flags changed while browsing, such as the new marks cleared in moveBy(), before
    // the base class finishes the exit.
    catalogue::ShopItemManager::shared()->saveAllData();
    Layer::onExit();
}

void ShopInteriorLayer::setVisible(bool visible) {
    // Tested before the base class changes the state, so only a change from hidden to visible
    // refreshes the controls. A balance altered on another screen is then up to date on return.
    if (visible && !isVisible()) updateLayerControls();
    Layer::setVisible(visible);
}

// ---- the four rooms

ShopInteriorLayerLivingRoom::ShopInteriorLayerLivingRoom()
    : ShopInteriorLayer({LayerType::SHOP_INTERIOR_LIVING_ROOM,
                         "livingRoom",
                         {{catalogue::INTERIOR_LR_GAME, "chooserButtonGame", 10011, "ShopSquarePlaneInterior20001.png",
                           "ShopSquarePlaneInterior10001.png"},
                          {catalogue::INTERIOR_LR_FLOOR, "chooserButtonFloor", 10010,
                           "ShopSquarePlaneInterior20006.png", "ShopSquarePlaneInterior10006.png"},
                          {catalogue::INTERIOR_LR_PAINTING, "chooserButtonPainting", 10012,
                           "ShopSquarePlaneInterior20007.png", "ShopSquarePlaneInterior10007.png"},
                          {catalogue::INTERIOR_LR_COUCH, "chooserButtonCouch", 10009,
                           "ShopSquarePlaneInterior20009.png", "ShopSquarePlaneInterior10009.png"},
                          {catalogue::INTERIOR_LR_WALL, "chooserButtonWall", 10013, "ShopSquarePlane20001.png",
                           "ShopSquarePlane10001.png"}},
                         {1004, 1001, 1003, 1005, 1002}}) {}

// Eight element tags stand beside five choosers, so the two lists are not paired by position. The
// tags have to match those in the room's elements layout, or their nodes fall back to the origin.
ShopInteriorLayerBedroom::ShopInteriorLayerBedroom()
    : ShopInteriorLayer({LayerType::SHOP_INTERIOR_BEDROOM,
                         "bedroom",
                         {{catalogue::INTERIOR_BR_BED, "chooserButtonBed", 10010, "interiorBed.png", "interiorBedA.png"},
                          {catalogue::INTERIOR_BR_BLANKET, "chooserButtonBlanket", 10016, "interiorSleepingSet.png",
                           "interiorSleepingSetA.png"},
                          {catalogue::INTERIOR_BR_CLOSET, "chooserButtonCloset", 10011, "interiorCloset.png",
                           "interiorClosetA.png"},
                          {catalogue::INTERIOR_BR_LAMP, "chooserButtonLamp", 10047, "interiorLamp.png",
                           "interiorLampA.png"},
                          {catalogue::INTERIOR_BR_BACKGROUND, "chooserButtonWall", 10046, "ShopSquarePlane20001.png",
                           "ShopSquarePlane10001.png"}},
                         {3001, 3002, 3003, 3008, 3004, 3005, 3007, 3006}}) {}

// The order of the choosers is their rank: it sets their order from the top in the column, and
// from the left in the row when the layout gives no places.
ShopInteriorLayerBathroom::ShopInteriorLayerBathroom()
    : ShopInteriorLayer({LayerType::SHOP_INTERIOR_BATHROOM,
                         "bathroom",
                         {{catalogue::INTERIOR_BA_AID, "chooserButtonAid", 10011, "interiorAid.png", "interiorAidA.png"},
                          {catalogue::INTERIOR_BA_SHOWER, "chooserButtonShower", 10046, "interiorShower.png",
                           "interiorShowerA.png"},
                          {catalogue::INTERIOR_BA_SOAP, "chooserButtonSoap", 10010, "interiorSoap.png",
                           "interiorSoapA.png"},
                          {catalogue::INTERIOR_BA_TOILET, "chooserButtonToilet", 10016, "interiorToilet.png",
                           "interiorToiletA.png"},
                          {catalogue::INTERIOR_BA_WALL, "chooserButtonWall", 10047, "interiorWalls.png",
                           "interiorWallsA.png"}},
                         {4002, 4006, 4004, 4005, 4001, 4003}}) {}

// With only three choosers the column needs fewer slots than in the other rooms, so its buttons
// shrink later on low screens.
ShopInteriorLayerKitchen::ShopInteriorLayerKitchen()
    : ShopInteriorLayer({LayerType::SHOP_INTERIOR_KITCHEN,
                         "kitchen",
                         {{catalogue::INTERIOR_KN_FRIDGE, "chooserButtonFridge", 10011, "interiorFrige.png",
                           "interiorFrigeA.png"},
                          {catalogue::INTERIOR_KN_FLOWER, "chooserButtonFlower", 10016, "interiorFlower.png",
                           "interiorFlowerA.png"},
                          {catalogue::INTERIOR_KN_BACKGROUND, "chooserButtonBackground", 10010,
                           "ShopSquarePlane20001.png", "ShopSquarePlane10001.png"}},
                         {2003, 2002, 2001}}) {}

// Each create() names its own class, because created() must construct the subclass whose
// constructor passes the room's table.
ShopInteriorLayerLivingRoom* ShopInteriorLayerLivingRoom::create() { return created<ShopInteriorLayerLivingRoom>(); }
ShopInteriorLayerBedroom* ShopInteriorLayerBedroom::create() { return created<ShopInteriorLayerBedroom>(); }
ShopInteriorLayerBathroom* ShopInteriorLayerBathroom::create() { return created<ShopInteriorLayerBathroom>(); }
ShopInteriorLayerKitchen* ShopInteriorLayerKitchen::create() { return created<ShopInteriorLayerKitchen>(); }

}  // namespace shop

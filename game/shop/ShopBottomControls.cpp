/*
 * Builds the shop's bottom row and top buttons and keeps the row in step with the item on show. No
 * state is held here: build() hangs the nodes on the screen under fixed tags, and the later calls
 * find them again by tag, so build() has to run first. Nodes that are not found are passed over.
 * Other helpers read item records from dictionaries, choose the item to show and pick its name.
 * The row is placed in layout units and scaled down as a whole on narrow screens.
 */
#include "game/shop/ShopBottomControls.h"

#include <algorithm>

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop::bottom {
namespace {

constexpr const char* kPanelPicture = "shop/wearable/BackShopRow100.png";
constexpr const char* kLeftArrowPicture = "shop/wearable/ButShopArrowLeft.png";
constexpr const char* kRightArrowPicture = "shop/wearable/ButShopArrowRight.png";
constexpr const char* kBuyPicture = "shop/wearable/ButGreenBuy.png";
constexpr const char* kLockedPicture = "shop/wearable/PictLocked.png";
constexpr const char* kNameFont = "fonts/FoodTitle.fnt";
constexpr const char* kLevelFont = "font/LockedLevel.fnt";
// Nodes with these tags in the layout are only read for their x, from which the arrows' outer
// edges are measured.
constexpr int kRightArrowAnchorTag = 10005;
constexpr int kLeftArrowAnchorTag = 10006;
constexpr float kArrowInset = 15;
// Layout units between the right arrow's centre and the centre shared by the buy, locked and
// toggle buttons.
constexpr float kOffToggleGap = 130;
constexpr float kNameScale = 0.8f;
constexpr float kNameGap = 6;
constexpr float kTopMargin = 10;
// The panel's rounded ends stay as drawn when it is stretched to the screen's width.
constexpr engine::Rect kPanelCaps{30, 30, 480, 40};

// The fallback serves both a null layout and one without the tag.
float anchorX(engine::Node* layout, int tag, float fallback) {
    engine::Node* node = layout ? engine::SceneReader::nodeByTag(layout, tag) : nullptr;
    return node ? node->position().x : fallback;
}

// The row is laid out for the layout's width; a narrower screen draws it smaller as a whole, as
// the rooms' bars are.
float rowScale() { return std::min(1.0f, engine::Director::shared().visibleSize().width / LAYOUT_SIZE.width); }

}  // namespace

engine::Sprite* picture(const std::string& path) { return engine::Sprite::create(utility::fullPathForFilename(path)); }

// A node can have only one parent, so the callback runs once for each face and must make new
// children each time.
void onEachPicture(engine::MenuItemSprite* item, const std::function<void(engine::Node* face)>& add) {
    if (!item) return;
    for (engine::Node* face : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (face) add(face);
    }
}

// Null when the picture cannot be loaded, so callers check the result before they use its size.
engine::MenuItemSprite* button(const std::string& path, engine::MenuCallback callback) {
    engine::Sprite* normal = picture(path);
    if (!normal) return nullptr;
    engine::Sprite* selected = picture(path);
    selected->setScale(utility::UI::SELECTED_SCALE);
    return engine::MenuItemSprite::create(normal, selected, picture(path), std::move(callback));
}

// Entries whose value is not a dictionary are left out; a null dictionary gives an empty list.
std::vector<engine::Dictionary*> records(const engine::Dictionary* dictionary) {
    std::vector<engine::Dictionary*> result;
    if (!dictionary) return result;
    for (const engine::Dictionary::Entry& entry : *dictionary) {
        if (engine::Dictionary* record = entry.value.asDictionary()) result.push_back(record);
    }
    return result;
}

// Text that does not start with a number, or holds one too large for an int, makes stoi throw and
// gives 0. Text such as "12a" gives 12.
int number(const engine::Dictionary* record, const char* key) {
    if (!record) return 0;
    try {
        return std::stoi(record->stringForKey(key));
    } catch (const std::exception&) {
        return 0;
    }
}

// The remembered item wins, then the first enabled one, then simply the first. The result is null
// only when nothing is remembered and there are no records. Choosing an item also changes its
// record: it no longer counts as new.
engine::Dictionary* shownItem(const engine::Dictionary* itemDictionary, engine::Dictionary* remembered) {
    engine::Dictionary* item = remembered;
    const std::vector<engine::Dictionary*> items = records(itemDictionary);
    for (auto each = items.begin(); !item && each != items.end(); ++each) {
        if (logic::shop::isFlagSet(*each, logic::shop::KEY_IS_ENABLED)) item = *each;
    }
    if (!item && !items.empty()) item = items.front();
    if (item) logic::shop::setFlag(item, logic::shop::KEY_IS_NEW_ITEM, false);
    return item;
}

// The star hangs on each face separately, so it has to go from all of them or it would show again
// when the button changes face.
void removeNewItemStar(engine::MenuItemSprite* item) {
    for (engine::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (image) image->removeChildByTag(utility::Util::NEW_ITEM_STAR_TAG);
    }
}

// Keeps a point's distance to the nearer layout edge, separately for x and y. A point 30 units
// left of the layout's right edge lands 30 units left of the visible right edge, however wide the
// screen is; a point exactly in the middle counts as left or bottom.
engine::Vec2 onScreen(engine::Vec2 layoutPoint) {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float x = layoutPoint.x <= LAYOUT_SIZE.width / 2 ? layoutPoint.x
                                                            : visible.width - (LAYOUT_SIZE.width - layoutPoint.x);
    const float y = layoutPoint.y <= LAYOUT_SIZE.height / 2 ? layoutPoint.y
                                                             : visible.height - (LAYOUT_SIZE.height - layoutPoint.y);
    return {origin.x + x, origin.y + y};
}

std::string toggleOnPicture() {
    return localization::deviceReadsRussian() ? "shop/toggle/On_1.png" : "shop/toggle/On.png";
}
std::string toggleOffPicture() {
    return localization::deviceReadsRussian() ? "shop/toggle/Off_1.png" : "shop/toggle/Off.png";
}

engine::Menu* build(engine::Node* screen, engine::Node* layout, Handlers handlers) {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(utility::fullPathForFilename(kPanelPicture), kPanelCaps);
    // The fallback height lets the buttons be placed even when the panel picture is missing.
    const float panelHeight = panel ? panel->contentSize().height : 100;
    if (panel) {
        panel->setContentSize({visible.width, panelHeight});
        panel->setAnchorPoint({0, 0});
        panel->setPosition(origin);
        screen->addChild(panel, Z_ORDER - 1, PANEL_TAG);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(origin);
    const float y = panelHeight / 2;
    const float scale = rowScale();
    // Takes x in layout units and scales it together with the item. At scale 0.8 an item at x 100
    // is drawn at 80. The height is not scaled, because the panel keeps its full height on narrow
    // screens.
    auto place = [menu, y, scale](engine::MenuItemSprite* item, float x, int tag) {
        if (!item) return;
        item->setScale(scale);
        item->setPosition(x * scale, y);
        menu->addChild(item, Z_ORDER, tag);
    };
    // These are the arrows' outer edges; half an arrow's width is added or taken off below to get
    // its centre. Widths stay unscaled here since place() applies the scale.
    const float leftX = anchorX(layout, kLeftArrowAnchorTag, 0) + kArrowInset;
    const float rightX = anchorX(layout, kRightArrowAnchorTag, LAYOUT_SIZE.width) - kArrowInset;
    engine::MenuItemSprite* left = button(kLeftArrowPicture, std::move(handlers.left));
    const float leftWidth = left ? left->contentSize().width : 0;
    place(left, leftX + leftWidth / 2, LEFT_ARROW_TAG);
    engine::MenuItemSprite* right = button(kRightArrowPicture, std::move(handlers.right));
    const float rightCentre = rightX - (right ? right->contentSize().width / 2 : 0);
    place(right, rightCentre, RIGHT_ARROW_TAG);
    const float actionX = rightCentre - kOffToggleGap;

    engine::MenuItemSprite* buy = button(kBuyPicture, std::move(handlers.buy));
    // Each face gets its own coin and price label, so three labels share one tag. The "0" stands
    // until setLabel() replaces it on all of them.
    onEachPicture(buy, [](engine::Node* face) {
        const engine::Size size = face->contentSize();
        if (engine::Sprite* coin = picture(COIN_PICTURE)) {
            coin->setPosition(size.width * 0.22f, size.height / 2);
            face->addChild(coin);
        }
        if (engine::Label* price = engine::Label::create("0", utility::fullPathForFilename(PRICE_FONT))) {
            price->setPosition(size.width * 0.62f, size.height / 2);
            face->addChild(price, 1, PRICE_LABEL_TAG);
        }
    });
    place(buy, actionX, BUY_BUTTON_TAG);
    engine::MenuItemSprite* locked = button(kLockedPicture, std::move(handlers.levelLocked));
    onEachPicture(locked, [](engine::Node* face) {
        if (engine::Label* level = engine::Label::create("0", utility::fullPathForFilename(kLevelFont))) {
            level->setPosition(face->contentSize().width * 0.6f, face->contentSize().height / 2);
            face->addChild(level, 1, LEVEL_LABEL_TAG);
        }
    });
    place(locked, actionX, LEVEL_LOCKED_BUTTON_TAG);
    // Both toggles, the buy button and the locked button stand on the same spot and nothing here
    // hides any of them, so showAction() has to choose one.
    place(button(toggleOnPicture(), std::move(handlers.on)), actionX, ON_TOGGLE_TAG);
    place(button(toggleOffPicture(), std::move(handlers.off)), actionX, OFF_TOGGLE_TAG);
    screen->addChild(menu, Z_ORDER, MENU_TAG);
    if (engine::Label* name = engine::Label::create("Item", utility::fullPathForFilename(kNameFont))) {
        name->setScale(kNameScale * scale);
        const float buyStart = actionX - (buy ? buy->contentSize().width / 2 : 0);
        // Midway between the left arrow's inner edge and the buy button's left edge: with these at
        // 75 and 345 the centre is 210 at scale 1. The origin is added because the label hangs on
        // the screen, not on the menu that already sits there.
        name->setPosition(origin.x + scale * (leftX + leftWidth + buyStart) / 2, origin.y + y);
        screen->addChild(name, Z_ORDER, NAME_LABEL_TAG);
    }
    return menu;
}

void setShown(engine::Node* screen, int tag, bool shown) {
    if (engine::Node* node = utility::Util::getChildByTag(tag, screen)) node->setVisible(shown);
}

// Exactly one of the four conditions holds for any input. The level block outranks the lock, and
// the lock outranks the toggles; an item that is neither blocked, locked nor in use shows the off
// toggle.
void showAction(engine::Node* screen, bool levelBlocked, bool locked, bool inUse) {
    setShown(screen, LEVEL_LOCKED_BUTTON_TAG, levelBlocked);
    setShown(screen, BUY_BUTTON_TAG, !levelBlocked && locked);
    setShown(screen, ON_TOGGLE_TAG, !levelBlocked && !locked && inUse);
    setShown(screen, OFF_TOGGLE_TAG, !levelBlocked && !locked && !inUse);
}

// The action buttons are not listed: they vanish with their menu but keep their own visibility, so
// the choice made by showAction() is still there when the row returns.
void show(engine::Node* screen, bool shown) {
    for (int tag : {PANEL_TAG, MENU_TAG, LEFT_ARROW_TAG, RIGHT_ARROW_TAG, NAME_LABEL_TAG, PRICE_LABEL_TAG})
        setShown(screen, tag, shown);
}

// Walks the whole tree and does not stop at the first match, because a button carries one label
// with the same tag on each of its faces.
void setLabel(engine::Node* screen, int tag, const std::string& text) {
    if (!screen) return;
    for (engine::Node* child : screen->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child); label && child->tag() == tag)
            label->setString(text);
        setLabel(child, tag, text);
    }
}

void setName(engine::Node* screen, const std::string& text) {
    auto* label = dynamic_cast<engine::Label*>(utility::Util::getChildByTag(NAME_LABEL_TAG, screen));
    engine::Node* buy = utility::Util::getChildByTag(BUY_BUTTON_TAG, screen);
    if (!label || !buy) return;
    label->setString(text);
    // Long names shrink to stay clear of the buttons on both sides.
    const float scale = rowScale();
    // Twice the distance from the name's centre to the buy button's edge, less a gap. The button's
    // x is relative to the menu and the label's to the screen, hence the origin added back. At
    // scale 1 and origin 0, a button 110 wide at 400 and a label at 210 leave 2 * (400 - 55 - 6 -
    // 210) = 258.
    const float room = 2 * (buy->position().x - buy->contentSize().width * scale / 2 - kNameGap * scale -
                            label->position().x + engine::Director::shared().visibleOrigin().x);
    const float width = label->contentSize().width;
    // The content width ignores the current scale, so shrinking for one name does not carry over
    // to the next. With room 258, a name 300 wide keeps 0.8 as it needs 240, while one 400 wide
    // would need 320 and gets 0.645. The width check prevents a division by zero for an empty
    // name.
    label->setScale(width * kNameScale * scale > room && width > 0 ? room / width : kNameScale * scale);
}

// The Russian name is used only on a device that reads Russian, and an empty one falls back to the
// plain name. A null record gives an empty text.
std::string itemName(const engine::Dictionary* record) {
    if (!record) return "";
    const std::string translated =
        localization::deviceReadsRussian() ? record->stringForKey(logic::shop::KEY_RUSSIAN_NAME) : "";
    return translated.empty() ? record->stringForKey(logic::shop::KEY_NAME) : translated;
}

void addTopButtons(engine::Node* screen, engine::MenuCallback back, engine::MenuCallback coins) {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::Menu* menu = engine::Menu::create();
    // The menu's zero point is the lower edge of the top bar, so the heights below are measured up
    // from there.
    menu->setPosition(origin.x, origin.y + visible.height - TOP_BAR_HEIGHT);
    const float y = kTopMargin / 2 + TOP_BAR_HEIGHT / 2;
    if (engine::MenuItemSprite* item = utility::UI::createMenuItemSprite(
            std::move(back), picture(utility::UI::GREY_BUTTON_PICTURE), picture(utility::UI::BACK_ICON_PICTURE))) {
        item->setTag(utility::UI::BACK_BUTTON_TAG);
        item->setPosition(kTopMargin + item->contentSize().width / 2, y);
        menu->addChild(item, Z_ORDER);
    }
    if (engine::MenuItemSprite* item = utility::UI::createMenuItemSprite(
            std::move(coins), picture(utility::UI::COINS_PLUS_PICTURE), nullptr)) {
        item->setTag(utility::UI::COINS_BUTTON_TAG);
        ShopUI<ShopMainLayer>::addBalanceLabel(item);
        // Placed by the fixed button side, not by the item's measured width as the back button is.
        item->setPosition(visible.width - kTopMargin - ShopMainLayer::COINS_BUTTON_SIDE / 2, y);
        menu->addChild(item, Z_ORDER);
    }
    screen->addChild(menu, Z_ORDER);
}

}  // namespace shop::bottom

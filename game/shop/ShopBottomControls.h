#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Dictionary;
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace shop {

// The bottom row the wardrobe and the room shops share: the panel, the two arrows, the item's
// name, and in one place the buy button (with the price), the level-locked button (with the
// level) and the on and off toggles, of which the screen shows one at a time.
namespace bottom {

inline constexpr int PANEL_TAG = 20004;
inline constexpr int LEFT_ARROW_TAG = 20005;
inline constexpr int RIGHT_ARROW_TAG = 20006;
inline constexpr int NAME_LABEL_TAG = 20007;
inline constexpr int PRICE_LABEL_TAG = 20008;
inline constexpr int BUY_BUTTON_TAG = 20009;
inline constexpr int MENU_TAG = 20010;
inline constexpr int LEVEL_LOCKED_BUTTON_TAG = 20011;
inline constexpr int LEVEL_LABEL_TAG = 20012;
inline constexpr int ON_TOGGLE_TAG = 20120;
inline constexpr int OFF_TOGGLE_TAG = 20121;
inline constexpr int Z_ORDER = 255;
inline constexpr float TOP_BAR_HEIGHT = 134;
// The size the shop screens' layout files are drawn for.
inline constexpr engine::Size LAYOUT_SIZE{540, 960};
// A price's coin and font.
inline constexpr const char* COIN_PICTURE = "shop/temp_goods/PictShopCoin.png";
inline constexpr const char* PRICE_FONT = "fonts/WhiteOk.fnt";

struct Handlers {
    engine::MenuCallback left, right, buy, levelLocked, on, off;
};

// A point of the 540 × 960 layout scene on this screen, in world points: it keeps its distance
// from the nearer side of the visible area, across and up, so what stands by an edge stays there
// on screens of other shapes.
engine::Vec2 onScreen(engine::Vec2 layoutPoint);

// The toggles' pictures in the device's language.
std::string toggleOnPicture();
std::string toggleOffPicture();

// Adds the row to `screen`, placed by the layout nodes of "shop/wearable/Clothes.json" in `layout`
// (may be null). Returns the row's menu.
engine::Menu* build(engine::Node* screen, engine::Node* layout, Handlers handlers);
// The same, the buttons calling the screen's handlers of the same names.
template <typename Screen>
engine::Menu* build(Screen* screen, engine::Node* layout) {
    return build(screen, layout,
                 {[screen](engine::MenuItem* item) { screen->onLeftArrowClicked(item); },
                  [screen](engine::MenuItem* item) { screen->onRightArrowClicked(item); },
                  [screen](engine::MenuItem* item) { screen->onBuyButtonClicked(item); },
                  [screen](engine::MenuItem* item) { screen->onBlockButtonClicked(item); },
                  [screen](engine::MenuItem* item) { screen->onOnButtonClicked(item); },
                  [screen](engine::MenuItem* item) { screen->onOffButtonClicked(item); }});
}
// Shows or hides the whole row.
void show(engine::Node* screen, bool shown);
// The shop screens' top row: the back button and the green coins button with the balance.
void addTopButtons(engine::Node* screen, engine::MenuCallback back, engine::MenuCallback coins);
// Sets every label tagged `tag` on the screen: a button carries its label on each of its pictures.
void setLabel(engine::Node* screen, int tag, const std::string& text);
// The item's name, made smaller where it would run into the buttons.
void setName(engine::Node* screen, const std::string& text);
// A catalogue record's name in the device's language.
std::string itemName(const engine::Dictionary* record);
void setShown(engine::Node* screen, int tag, bool shown);
// Which one of the buttons in the action place shows: the level lock, else buy, else the on toggle
// for an item in use and the off toggle for one that is not.
void showAction(engine::Node* screen, bool levelBlocked, bool locked, bool inUse);

// A picture of the package, and a button of one picture drawn a little smaller while pressed.
engine::Sprite* picture(const std::string& path);
engine::MenuItemSprite* button(const std::string& path, engine::MenuCallback callback);
// Adds the same things to each of a button's pictures, so that it shows them pressed too.
void onEachPicture(engine::MenuItemSprite* item, const std::function<void(engine::Node* face)>& add);

// What the row browses: the records of an "ItemDictionary" in its order, and a record's field as
// a number (0 where it is none).
std::vector<engine::Dictionary*> records(const engine::Dictionary* dictionary);
int number(const engine::Dictionary* record, const char* key);
// The item a chooser shows: the one remembered for it, else the one in use, else the first; it is
// marked as seen. Null for an empty dictionary.
engine::Dictionary* shownItem(const engine::Dictionary* itemDictionary, engine::Dictionary* remembered);
// Takes the new-item star off the three pictures of a chooser button.
void removeNewItemStar(engine::MenuItemSprite* item);

}  // namespace bottom
}  // namespace shop

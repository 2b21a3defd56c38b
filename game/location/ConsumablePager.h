#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"
#include "game/location/Rotator.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace location {

// The stock corner of the kitchen and the bathroom: one item of the player's stock standing on the
// room, two arrows that page to the neighbouring items with a stock (empty ones are skipped), and
// in place of the item a buy button while the whole stock is empty.
class ConsumablePager {
public:
    static constexpr int TAG_ITEM = 10010;
    static constexpr const char* ARROW_PICTURE = "hud/ButShopArrow.png";
    static constexpr int ARROW_Z_ORDER = 6;
    static constexpr int BUY_BUTTON_Z_ORDER = 255;

    struct Places {
        engine::Vec2 item;
        int itemZOrder = 0;
        engine::Vec2 leftArrow;
        engine::Vec2 rightArrow;
        engine::Vec2 buyButton;
        int buyButtonTag = 0;
    };
    // Makes the buy button's picture item, which calls back on a tap.
    using BuyButtonFactory = std::function<engine::MenuItem*()>;

    // `room` owns the nodes this makes and outlives the pager.
    ConsumablePager(engine::Node* room, const std::string& consumableType, Places places,
                    BuyButtonFactory buyButton);
    ~ConsumablePager();
    ConsumablePager(const ConsumablePager&) = delete;
    ConsumablePager& operator=(const ConsumablePager&) = delete;

    Rotator& rotator() { return *rotator_; }
    // The item on the room, null while the stock is empty.
    engine::Sprite* item() const;
    engine::Vec2 homePosition() const { return places_.item; }
    int homeZOrder() const { return places_.itemZOrder; }
    // Puts the item back where it rests.
    void returnItemHome();

    // Shows the first item with a stock, or the buy button when there is none.
    void build();
    // Turns to the item whose picture path ends with `picture`, or in its place to the buy button
    // while it has no stock, the arrows leading to the items with a stock; nothing when none has it.
    void turnTo(const std::string& picture);
    // Takes the arrows and the item off the room.
    void clear();
    void pageLeft();
    void pageRight();
    void hideArrows();
    // The arrows' menus on the room, null while not shown.
    engine::Menu* leftArrow() const { return leftArrow_; }
    engine::Menu* rightArrow() const { return rightArrow_; }
    // The shown item used once: one unit less and its effects on the meters and experience; when
    // that was the last unit, pages to a neighbour with a stock (left first) or shows the buy button.
    void useCurrent();

private:
    engine::Menu* createArrow(bool left);
    void showItem();
    void showBuyButton();
    void updateArrows();
    void pageTo(int index);

    engine::Node* room_;
    std::unique_ptr<Rotator> rotator_;
    Places places_;
    BuyButtonFactory buyButton_;
    engine::Menu* leftArrow_ = nullptr;
    engine::Menu* rightArrow_ = nullptr;
};

}  // namespace location

#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// A layer of menu items that takes single touches ahead of the ordinary layers and swallows the ones
// it claims. It claims a touch only when the touch lands on an enabled, visible item and the menu
// and all its ancestors are visible. The item under the finger is selected (the selection follows
// the finger); lifting the finger on an item activates it, a cancelled touch activates nothing.
// Like any layer it is placed by its bottom-left corner; it starts at the centre of the design
// area, so items at (0, 0) show in the middle of the screen. It holds only menu items.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* create(const std::vector<MenuItem*>& items);
    // Null entries are skipped.
    bool init(const std::vector<MenuItem*>& items);

    using Layer::addChild;
    // Refuses anything that is not a menu item.
    void addChild(Node* child, int localZOrder, int tag) override;

    bool isEnabled() const { return enabled_; }
    // A disabled menu claims no touches; disabling it drops the touch it follows.
    void setEnabled(bool enabled);

    // Stack the items top to bottom (left to right) around the menu's origin, `padding` points apart.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    // The enabled, visible item under a world point; the topmost one when items overlap. None where
    // an ancestor does not show its children.
    MenuItem* itemAt(Vec2 worldPoint) const;
    MenuItem* selectedItem() const { return selectedItem_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

private:
    bool isShownWithAncestors() const;
    void select(MenuItem* item);
    // Forgets the followed touch, unselecting its item.
    void stopTracking();

    bool enabled_ = true;
    Retained<Touch> trackedTouch_;
    Retained<MenuItem> selectedItem_;
};

}  // namespace engine

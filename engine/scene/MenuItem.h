#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

// Something a menu lets the player press. The menu selects the item while a finger is on it and
// activates it when the finger lifts there. Items are anchored at their centre by default.
class MenuItem : public Node {
public:
    // A bare touch area of the content size that is set on it.
    static MenuItem* create(MenuCallback callback = {});
    bool init(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // Calls the callback when the item is enabled.
    virtual void activate();

    bool isEnabled() const { return enabled_; }
    // A disabled item is never selected and ignores touches.
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);

    // The content rectangle in the parent's space.
    Rect rect() const { return boundingBox(); }
    // Whether a point of the world lies on the item's content, however its ancestors are turned or
    // scaled.
    bool containsWorldPoint(Vec2 worldPoint) const;

protected:
    // Centres a picture or label child on the item's content.
    void centreOnContent(Node* child) const;

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item shown by one of up to three nodes (usually sprites): the normal one, the selected one while
// pressed and the disabled one while disabled; the normal node stands in for a missing one. The
// nodes are distinct and become the item's children. The item takes the size the normal node shows
// and centres the nodes on itself, so a selected picture scaled down shrinks about the middle.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback = {});
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;

private:
    void replaceImage(Retained<Node>& slot, Node* image);
    void showCurrentImage();

    Retained<Node> normal_, selectedImage_, disabled_;
};

// An item made of a label (any node). While pressed the item grows a little; while disabled the label
// takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedScale = 1.2f;

    static MenuItemLabel* create(Node* label, MenuCallback callback = {});
    bool init(Node* label, MenuCallback callback);

    Node* label() const { return label_; }
    void setLabel(Node* label);
    // Takes the label's current size; call it after the label's text changed.
    void fitToLabel();
    void setDisabledColor(Color3B color);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;

private:
    Retained<Node> label_;
    Color3B enabledColor_;
    Color3B disabledColor_{126, 126, 126};
    Vec2 unselectedScale_{1, 1};
};

// An item that steps through sub-items, showing one at a time; each activation moves to the next
// (after the last comes the first) and then calls the toggle's callback.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(std::initializer_list<MenuItem*> items, MenuCallback callback = {});
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, MenuCallback callback = {});
    // Null entries are skipped; at least one item is needed.
    bool init(const std::vector<MenuItem*>& items, MenuCallback callback);

    void addSubItem(MenuItem* item);
    const std::vector<Retained<MenuItem>>& subItems() const { return items_; }
    std::size_t selectedIndex() const { return index_; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(std::size_t index);
    MenuItem* selectedItem() const { return items_[index_]; }

    void activate() override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;

private:
    void showSubItem(std::size_t index);

    std::vector<Retained<MenuItem>> items_;
    std::size_t index_ = 0;
};

}  // namespace engine

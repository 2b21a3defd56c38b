/*
 * Keeps the enabled and selected state of pressable items and shows it in three ways: by swapping
 * pictures, by recolouring and scaling a label, or by passing it on to the current sub-item of a
 * toggle. The base class holds the state and the callback; the subclasses override the setters,
 * call the base first or last as their bookkeeping needs, and then adjust their children. Content
 * size follows the child shown, because containsWorldPoint tests touches against it.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create(MenuCallback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init(MenuCallback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item or give it another callback while it runs.
    Retained<MenuItem> keep(this);
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The call is virtual, so a subclass also undoes its pressed look, such as the enlarged scale
    // of a label item.
    if (!enabled && selected_) setSelected(false);
}

// Selecting a disabled item leaves it unselected, so overrides read isSelected() afterwards
// instead of trusting their argument.
void MenuItem::setSelected(bool selected) { selected_ = selected && enabled_; }

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    const Size size = contentSize();
    // The point is brought into the item's own space, where the content is an upright rectangle
    // starting at (0, 0).
    return Rect{0, 0, size.width, size.height}.containsPoint(convertToNodeSpace(worldPoint));
}

void MenuItem::centreOnContent(Node* child) const {
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(contentSize().width / 2, contentSize().height / 2);
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    // The normal node is required because it gives the item its size and is the fallback picture.
    if (!normal || !MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Retained<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    // The old node is removed with cleanup, which stops its actions and callbacks, before the slot
    // lets go of it.
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) addChild(image);
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;
    replaceImage(normal_, image);
    // The bounding box includes the node's own scale: a 100 by 40 picture at scale 0.5 makes the
    // item 50 by 20. All present nodes are then centred again, here at (25, 10), since the middle
    // has moved.
    setContentSize(image->boundingBox().size);
    for (Node* each : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (each) centreOnContent(each);
    }
    showCurrentImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
    if (image) centreOnContent(image);
    showCurrentImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
    if (image) centreOnContent(image);
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    Node* shown = normal_;
    // Disabled is tested first, and a missing picture leaves the normal node chosen. Exactly one
    // of the distinct nodes ends up visible.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* each : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (each) each->setVisible(each == shown);
    }
}

// --- MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    return createAutoreleased<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, MenuCallback callback) {
    if (!label || !MenuItem::init(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label || label == label_.get()) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    // The label's own colour is saved before the disabled colour may cover it, so that enabling
    // can bring it back.
    enabledColor_ = label->color();
    if (!isEnabled()) label->setColor(disabledColor_);
    addChild(label);
    fitToLabel();
}

void MenuItemLabel::fitToLabel() {
    setContentSize(label_->boundingBox().size);
    centreOnContent(label_);
}

void MenuItemLabel::setDisabledColor(Color3B color) {
    disabledColor_ = color;
    if (!isEnabled()) label_->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled != isEnabled()) {
        // Saved only on a real change: disabling twice would otherwise store the disabled colour
        // as the enabled one. Reading it now also keeps a colour set on the label since the last
        // change.
        if (!enabled) enabledColor_ = label_->color();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setSelected(bool selected) {
    // The state is compared before and after because the base may refuse the selection. Scaling
    // only on a change keeps repeated calls from growing the item further. An item at scale 0.5
    // goes to 0.6 and returns to 0.5.
    const bool was = isSelected();
    MenuItem::setSelected(selected);
    if (was == isSelected()) return;
    if (isSelected()) {
        unselectedScale_ = {scaleX(), scaleY()};
        setScale(unselectedScale_.x * kSelectedScale, unselectedScale_.y * kSelectedScale);
    } else {
        setScale(unselectedScale_.x, unselectedScale_.y);
    }
}

// --- MenuItemToggle

MenuItemToggle* MenuItemToggle::create(std::initializer_list<MenuItem*> items, MenuCallback callback) {
    return create(std::vector<MenuItem*>(items), std::move(callback));
}

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, MenuCallback callback) {
    return createAutoreleased<MenuItemToggle>(items, std::move(callback));
}

bool MenuItemToggle::init(const std::vector<MenuItem*>& items, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    for (MenuItem* item : items) {
        if (item) items_.emplace_back(item);
    }
    // selectedItem() indexes the list unchecked, so an empty toggle must not come into being.
    if (items_.empty()) return false;
    showSubItem(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    items_.emplace_back(item);
    // A sub-item joins the tree only when shown, but it takes the toggle's enabled state at once.
    item->setEnabled(isEnabled());
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= items_.size() || index == index_) return;
    // Both calls find the old item through index_, so they must come before showSubItem changes
    // it. Removal without cleanup keeps the hidden item's actions and callbacks for its next turn.
    selectedItem()->setSelected(false);
    removeChild(selectedItem(), false);
    showSubItem(index);
}

void MenuItemToggle::showSubItem(std::size_t index) {
    index_ = index;
    MenuItem* item = selectedItem();
    addChild(item);
    // The toggle takes the size of the item now shown, so its touch area may change with each
    // step.
    setContentSize(item->boundingBox().size);
    centreOnContent(item);
    item->setSelected(isSelected());
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Steps before the callback runs, so the callback sees the new index. With three items index 2
    // goes to (2 + 1) % 3 = 0; with one item the index stays 0 and the callback still runs.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so whichever is shown next already matches the toggle.
    for (auto& item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    selectedItem()->setSelected(isSelected());
}

}  // namespace engine

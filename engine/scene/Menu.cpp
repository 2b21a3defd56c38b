/*
 * Follows one touch at a time over a set of items and turns it into selection and activation.
 * touchBegan claims the touch and selects the item under it, touchMoved re-runs the hit test, and
 * touchEnded or touchCancelled ends the tracking, with activation only after a proper end. The
 * tracked touch and the selected item are shared by these methods and are cleared together by
 * stopTracking. The align methods lay the items out around the menu's origin from their bounding
 * boxes.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"

namespace engine {
namespace {

// Moves a node so that the centre of its box lands on `centre`, whatever its anchor point.
void placeBoxCentre(Node* node, Vec2 centre) {
    // The box is in the parent's space, as is the position, so the gap between the two centres is
    // the move needed. A box centred at (30, 10) with target (0, 0) shifts the position by (-30,
    // -10).
    const Rect box = node->boundingBox();
    node->setPosition(node->position() + centre - Vec2{box.midX(), box.midY()});
}

}  // namespace

Menu* Menu::create() { return create(std::vector<MenuItem*>{}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return create(std::vector<MenuItem*>(items)); }

Menu* Menu::create(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::shared().winSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::addChild(Node* child, int localZOrder, int tag) {
    // itemAt casts children to MenuItem without a check and relies on this test. Null passes
    // through, since Node::addChild ignores it.
    if (child && !dynamic_cast<MenuItem*>(child)) {
        logError("Menu: refused a child that is not a menu item");
        return;
    }
    Layer::addChild(child, localZOrder, tag);
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) stopTracking();
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding leaves one gap fewer than there are items. Two items 20 high
    // with padding 5 give -5 + 25 + 25 = 45, so the top is 22.5 and the centres land at 12.5 and
    // -12.5.
    float height = -padding;
    for (Node* child : children()) height += child->boundingBox().size.height + padding;
    float top = height / 2;
    for (Node* child : children()) {
        const float itemHeight = child->boundingBox().size.height;
        placeBoxCentre(child, {0, top - itemHeight / 2});
        top -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : children()) width += child->boundingBox().size.width + padding;
    // Items 30 and 10 wide with padding 5 span 45, so the row starts at -22.5 and the centres land
    // at -7.5 and 17.5.
    float left = -width / 2;
    for (Node* child : children()) {
        const float itemWidth = child->boundingBox().size.width;
        placeBoxCentre(child, {left + itemWidth / 2, 0});
        left += itemWidth + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Walks up from the parent, so one ancestor that hides its children at this point is enough to
    // rule out a hit.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->showsChildrenAt(worldPoint)) return nullptr;
    }
    // Later children are drawn over earlier ones.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = static_cast<MenuItem*>(*it);
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Menu::select(MenuItem* item) {
    // Moves within the same item end here and do not select it again.
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = item;
    if (item) item->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    trackedTouch_.reset();
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is followed, so it cannot change the selection.
    if (trackedTouch_ || !enabled_ || !isShownWithAncestors()) return false;
    MenuItem* item = itemAt(touch->location());
    if (!item) return false;
    trackedTouch_ = touch;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    // Off the items itemAt gives null, which unselects but keeps the touch tracked; sliding back
    // onto an item selects it again.
    if (touch == trackedTouch_.get()) select(itemAt(touch->location()));
}

void Menu::touchEnded(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    Retained<MenuItem> chosen;
    // The end point must hit the item that is still selected. If the finger lifts off the items
    // both sides are null and chosen stays empty. The reference is taken before stopTracking
    // clears selectedItem_.
    if (itemAt(touch->location()) == selectedItem_.get()) chosen = selectedItem_;
    stopTracking();
    // The callback may remove the menu; nothing of it is used afterwards.
    if (chosen) chosen->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch == trackedTouch_.get()) stopTracking();
}

void Menu::onExit() {
    // A menu leaving the scene may get no end for its touch, and a touch still tracked would make
    // touchBegan refuse new ones later.
    stopTracking();
    Layer::onExit();
}

}  // namespace engine

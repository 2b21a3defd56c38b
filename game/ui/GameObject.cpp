/*
 * Keeps a picture button and its title together as two separate children of the owner. The
 * button's position is the reference: setPositionY shifts the title by the same distance, while
 * FitToRectangle lays the title out afresh. Without a button the placing methods do nothing and
 * the position getters return 0.
 */
#include "game/ui/GameObject.h"

// Built on the first call and shared afterwards; valid indexes are 0 to 7.
const std::vector<engine::Color3B>& GameObject::Palette() {
    static const std::vector<engine::Color3B> palette = {{255, 70, 70}, {210, 0, 80},   {210, 208, 0},
                                                         {50, 210, 0},  {255, 70, 232}, {83, 70, 255},
                                                         {0, 210, 134}, {255, 255, 255}};
    return palette;
}

GameObject::GameObject(const std::string& title, engine::Node* owner) : title_(title), owner_(owner) {
    button_ = VisualObject<engine::Sprite>::Sprite(owner, BUTTON_PICTURE);
    titleLabel_ = VisualObject<engine::Label>::BMLabel(owner, title, TITLE_FONT);
    if (button_) {
        const engine::Size size = button_->contentSize();
        previewCentre = {size.width / 2, size.height / 2};
    }
}

void GameObject::RelateToParent(const engine::Node* parent, float fx, float fy, float fw, float fh) {
    if (button_ && parent) button_->RelateToParent(parent, fx, fy, fw, fh, false);
}

void GameObject::setPositionY(float y) {
    if (!button_) return;
    // Taken before the button moves, since afterwards the distance would be 0 and the title would
    // stay behind.
    const float dy = y - button_->position().y;
    button_->setPosition(button_->position().x, y);
    // The title moves along keeping the size the menu gave it.
    if (titleLabel_) titleLabel_->setPosition(titleLabel_->position() + engine::Vec2{0, dy});
}

void GameObject::Update(float /*dt*/) {}

void GameObject::AddToLayer(engine::Node* node) {
    if (!button_ || !node) return;
    // Detached first because the button may still hang under another parent; button_ keeps it
    // alive in between.
    if (button_->parent()) button_->removeFromParent(false);
    node->addChild(button_);
}

void GameObject::setVisible(bool visible) {
    if (button_) button_->setVisible(visible);
}

void GameObject::RemoveFromParent() {
    if (button_) button_->removeFromParent();
    if (titleLabel_) titleLabel_->removeFromParent();
}

void GameObject::FitToRectangle(engine::Vec2 centre, float width, float height, bool stretch) {
    if (!button_) return;
    button_->FitToRectangle(centre, width, height, stretch);
    placeTitle();
}

void GameObject::setOffsetY(float dy) {
    // Goes through the virtual setPositionY, so a kind that overrides it also takes part in
    // scrolling.
    if (dy != 0) setPositionY(getPositionY() + dy);
}

void GameObject::SetPosition(engine::Vec2 position) {
    if (button_) button_->setPosition(position);
}

float GameObject::getPositionX() const { return button_ ? button_->position().x : 0; }

float GameObject::getPositionY() const { return button_ ? button_->position().y : 0; }

// The strip is as wide as the button: for a height of 200 it is 60 high, centred 30 below the
// lower edge, so its top touches the button.
void GameObject::placeTitle() {
    if (button_ && titleLabel_)
        titleLabel_->RelateToObject(button_, 0.5f, -TITLE_GAP, 1, 2 * TITLE_GAP, false);
}

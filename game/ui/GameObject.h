#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/ui/VisualObject.h"

// One entry of the scrolling menu of buttons: a picture button with the entry's title in a strip
// beneath it, both children of the owner. Kinds of entry draw a preview on the button and animate
// it in Update, which the menu calls every frame.
class GameObject {
public:
    static constexpr const char* BUTTON_PICTURE = "other/ButOrange.png";
    static constexpr const char* TITLE_FONT = "font/FoodCategories.fnt";
    // The title's strip: this share of the button's height, twice over, just under the button.
    static constexpr float TITLE_GAP = 0.15f;

    // The previews colour their creatures from these, by index.
    static const std::vector<engine::Color3B>& Palette();

    // A button or title that cannot be made is left out (the engine says which picture or font).
    GameObject(const std::string& title, engine::Node* owner);
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Moves the button and puts the title under it again.
    virtual void setPositionY(float y);
    // The preview's frame step.
    virtual void Update(float dt);
    // Moves the button (and the preview on it) to another parent.
    virtual void AddToLayer(engine::Node* node);
    // The button and its preview; the title stays as it is.
    virtual void setVisible(bool visible);
    // Takes button and title out of the owner.
    virtual void RemoveFromParent();

    // Places the button as VisualObject does, then the title in its strip.
    void FitToRectangle(engine::Vec2 centre, float width, float height, bool stretch);
    // Places the button alone, relative to a parent it was added to.
    void RelateToParent(const engine::Node* parent, float fx, float fy, float fw, float fh);
    void setOffsetY(float dy);
    void SetPosition(engine::Vec2 position);
    float getPositionX() const;
    float getPositionY() const;
    // The button, which carries the preview; null when its picture was missing.
    VisualObject<engine::Sprite>* GetMount() const { return button_.get(); }
    VisualObject<engine::Label>* titleLabel() const { return titleLabel_.get(); }
    const std::string& title() const { return title_; }
    engine::Node* owner() const { return owner_; }

protected:
    // The preview's clock: the phase it is in and the seconds spent in it.
    int phase = 0;
    float phaseClock = 0;
    // Where the preview centres on the button, in the button's own points.
    engine::Vec2 previewCentre;

private:
    void placeTitle();

    std::string title_;
    engine::Retained<VisualObject<engine::Sprite>> button_;
    engine::Retained<VisualObject<engine::Label>> titleLabel_;
    engine::Node* owner_;  // not owned: it holds button and title
};

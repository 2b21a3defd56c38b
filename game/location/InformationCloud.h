#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace location {

// The thought cloud beside the pet: it shows the wish that matters most (the toilet, a wash, or
// the care for a critically low meter) and vanishes in a puff when tapped or when a room serves the
// wish. A cloud that was dismissed stays away until something asks for it again.
class InformationCloud : public engine::Node {
public:
    static constexpr int TAG = 7864;
    static constexpr int ICON_TAG = 7295;
    static constexpr int MENU_Z_ORDER = 10;
    static constexpr const char* CLOUD_PICTURE = "informationcloud/cloud.png";
    static constexpr const char* TOILET_ICON = "informationcloud/toilet.png";
    static constexpr const char* SHOWER_ICON = "informationcloud/shower.png";
    static constexpr const char* HEALTH_ICON = "informationcloud/health.png";
    static constexpr const char* FOOD_ICON = "informationcloud/food.png";
    static constexpr const char* SLEEP_ICON = "informationcloud/sleep.png";
    static constexpr const char* PLAY_ICON = "informationcloud/play.png";
    static constexpr const char* PUFF_FRAMES = "informationcloud/animationdisappearing/infocloud_anim.plist";
    static constexpr const char* PUFF_TEXTURE = "informationcloud/animationdisappearing/infocloud_anim.png";
    static constexpr float PUFF_FRAME_SECONDS = 0.04f;

    // Whether the cloud shall show the pet's current wish when it is next set up.
    static bool mustSetupVisibility;

    // The cloud's button stands in a menu at `menuPosition`; `mirrored` turns its pictures
    // (not the icons) left to right.
    static InformationCloud* create(engine::Vec2 menuPosition, bool mirrored = false);
    bool init(engine::Vec2 menuPosition, bool mirrored);

    engine::MenuItemSprite* getMenuItemSprite() const { return menuItemSprite.get(); }
    // Whether the cloud's button is shown (the cloud node itself always is).
    bool isVisible() const;
    void setupVisibility();
    void addInfoItem(const std::string& picturePath);
    // The icon of the first critically low meter, in the order health, satiety, energy, fun.
    void addIndicatorInfoItem();
    void removeInfoItem();
    // A tap on the cloud, or a room that served the wish (null sender).
    void onInformationCloudClick(engine::MenuItem* sender);
    void playAnimationDisappearing();

    // The icon shown, "" for none.
    const std::string& iconPicture() const { return iconPicture_; }

private:
    engine::Retained<engine::MenuItemSprite> menuItemSprite;
    engine::Vec2 menuPosition_;
    bool mirrored_ = false;
    std::string iconPicture_;
};

}  // namespace location

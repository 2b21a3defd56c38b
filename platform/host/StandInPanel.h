#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace host {

// What the desktop shows where the phone would show an advertiser's screen (an offer wall, a video
// advertisement), for trying those flows: a plate in the game's look over a dimmed screen, with a
// title and a line in the game's language, that takes every touch while it is up and closes after
// a few seconds or on a tap. Leaving the stage any other way (the scene is replaced) closes it too.
class StandInPanel : public engine::Layer {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr int kZOrder = 100000;
    static constexpr int kTouchPriority = -100000;
    static constexpr const char* kPlatePicture = "hostpanel/Plate.png";
    static constexpr const char* kTitleFont = "fonts/Tutorial.fnt";
    static constexpr const char* kTextFont = "font/LockedDescriptionSmall.fnt";
    static constexpr const char* kCloseHintText = "HostPanel_TapToClose";

    // Adds the panel to the running scene; `onClosed` runs once it has gone. Null (logged) when no
    // scene is running. The texts are keys of the game's texts.
    static StandInPanel* show(const char* titleText, const char* bodyText, std::function<void()> onClosed);
    bool init(const char* titleText, const char* bodyText, std::function<void()> onClosed);

    const std::string& title() const { return title_; }
    void close();

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void onExit() override;

private:
    void finish();

    std::string title_;
    std::function<void()> onClosed_;
    bool closed_ = false;
};

}  // namespace host

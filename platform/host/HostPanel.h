#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace host {

// The desktop's stand-in for what the phone's host shows over the game (an offer wall, a video
// advertisement): a card over a dimmed screen that takes every touch while it is up and closes
// after a few seconds or on a tap. Leaving the stage any other way (the scene is replaced) closes
// it too.
class HostPanel : public engine::Layer {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr int kZOrder = 100000;
    static constexpr int kTouchPriority = -100000;

    // Adds the panel to the running scene; `onClosed` runs once it has gone. Null (logged) when no
    // scene is running.
    static HostPanel* show(const std::string& title, std::function<void()> onClosed);
    bool init(const std::string& title, std::function<void()> onClosed);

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

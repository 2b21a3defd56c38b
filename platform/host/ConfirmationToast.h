#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace host {

// A short note near the bottom of the screen that the desktop did something for the game (a photo
// saved, and where it went). It takes no touches and stays over whatever screen the game changes
// to until its time is up: its owner calls follow() once a frame.
class ConfirmationToast : public engine::Node {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr int kZOrder = 100001;
    static constexpr float kWidth = 460;
    static constexpr const char* kPlatePicture = "hostpanel/Plate.png";
    static constexpr const char* kFont = "font/LockedDescriptionSmall.fnt";

    // `heading` on the first line, `detail` (a file path, broken where it must) under it.
    static ConfirmationToast* create(const std::string& heading, const std::string& detail);
    bool init(const std::string& heading, const std::string& detail);

    // Moves the toast into the running scene if the game changed scenes and counts its time; false
    // once the time is over and the toast has left the screen.
    bool follow(float dt);

private:
    float shownFor_ = 0;
};

}  // namespace host

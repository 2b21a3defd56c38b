#pragma once

#include <string>

namespace engine {

// What the engine needs from the program around it. The desktop front end and the test harness
// install their own; without one the engine runs with the defaults below and logs message boxes.
class Platform {
public:
    virtual ~Platform() = default;

    virtual float dotsPerInch() const { return 240.0f; }
    // Two-letter language code of the device, such as "en" or "ru".
    virtual std::string languageCode() const { return "en"; }
    virtual void showMessageBox(const std::string& message, const std::string& title);
};

// The installed platform (never null); `setPlatform(nullptr)` restores the default.
Platform& platform();
void setPlatform(Platform* platform);

// The message box that the game's rare hard errors use.
inline void messageBox(const std::string& message, const std::string& title) {
    platform().showMessageBox(message, title);
}

}  // namespace engine

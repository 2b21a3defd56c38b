#pragma once

#include <string>
#include <utility>

#include "engine/core/Platform.h"

struct SDL_Window;

namespace desktop {

// The two-letter language that the game gets from a locale setting such as "ru_RU.UTF-8": "ru"
// for Russian, "en" for anything else. The first non-empty of LC_ALL, LC_MESSAGES and LANG counts,
// as in the C library.
std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
std::string languageFromEnvironment();

// The engine's platform on the desktop: a phone's density, the chosen language, and message
// boxes as SDL dialogs over the window (or log lines when there is no window).
class DesktopPlatform : public engine::Platform {
public:
    // A phone's screen is about this wide, held upright.
    static constexpr float kPhoneWidthInches = 2.6f;

    explicit DesktopPlatform(std::string languageCode) : languageCode_(std::move(languageCode)) {}

    // Message boxes open over this window; null logs them instead.
    void setWindow(SDL_Window* window) { window_ = window; }

    // The desktop stands for a phone: the density of a phone whose screen is the director's
    // frame, its short side kPhoneWidthInches wide, so layouts measured in inches keep a phone's
    // proportions at any frame size (a monitor's own density would make them tiny).
    float dotsPerInch() const override;
    std::string languageCode() const override { return languageCode_; }
    void showMessageBox(const std::string& message, const std::string& title) override;

private:
    std::string languageCode_;
    SDL_Window* window_ = nullptr;
};

}  // namespace desktop

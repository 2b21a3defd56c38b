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

// The engine's platform on the desktop: the display's density, the chosen language, and message
// boxes as SDL dialogs over the window (or log lines when there is no window).
class DesktopPlatform : public engine::Platform {
public:
    DesktopPlatform(std::string languageCode, float dotsPerInch)
        : languageCode_(std::move(languageCode)), dotsPerInch_(dotsPerInch) {}

    // Message boxes open over this window; null logs them instead.
    void setWindow(SDL_Window* window) { window_ = window; }

    float dotsPerInch() const override { return dotsPerInch_; }
    std::string languageCode() const override { return languageCode_; }
    void showMessageBox(const std::string& message, const std::string& title) override;

private:
    std::string languageCode_;
    float dotsPerInch_;
    SDL_Window* window_ = nullptr;
};

}  // namespace desktop

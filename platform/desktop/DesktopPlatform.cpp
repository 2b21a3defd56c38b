/*
 * Picks Russian or English from the locale variables, works out a screen density from the
 * director's current frame, and shows messages in an SDL dialog or the log.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/director/Director.h"

namespace desktop {

std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = nullptr;
    for (const char* candidate : {lcAll, lcMessages, lang}) {
        if (candidate && *candidate) {
            locale = candidate;
            break;
        }
    }
    if (!locale) return "en";
    std::string language;
    // Stops at the first separator, so "ru_RU.UTF-8" gives "ru", while "C" gives "c" and so
    // English.
    for (const char* c = locale; *c && *c != '_' && *c != '.' && *c != '@' && *c != '-'; ++c) {
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return language == "ru" ? "ru" : "en";
}

std::string languageFromEnvironment() {
    return languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

float DesktopPlatform::dotsPerInch() const {
    const engine::Size frame = engine::Director::shared().frameSize();
    // The shorter side counts, so 540 by 960 and 960 by 540 both give 540 / 2.6, about 208.
    return std::min(frame.width, frame.height) / kPhoneWidthInches;
}

void DesktopPlatform::showMessageBox(const std::string& message, const std::string& title) {
    if (!window_) {
        engine::logWarning("message box \"%s\": %s", title.c_str(), message.c_str());
        return;
    }
    // Nonzero means that no dialog was shown, so the text goes to the log instead of being lost.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_) != 0) {
        engine::logWarning("message box \"%s\" could not open (%s): %s", title.c_str(), SDL_GetError(),
                           message.c_str());
    }
}

}  // namespace desktop

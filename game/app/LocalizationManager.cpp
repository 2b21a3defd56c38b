/*
 * Maps a device language code to one of three language kinds and answers text lookups from the
 * single dictionary loaded for the chosen language. That dictionary lives in the shared manager,
 * so initWithLanguageType has to run before the first lookup. Until then, and after a load that
 * failed, localized() gives empty strings instead of an error.
 */
#include "game/app/LocalizationManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/PropertyList.h"
#include "game/app/PackageFiles.h"

namespace localization {

LanguageType languageTypeForCode(const std::string& code) {
    if (code.size() < 2) return LanguageType::OTHER;
    // std::tolower is undefined for a negative char, hence the cast through unsigned char. "RU-ru"
    // gives "ru" and so RUSSIAN, while a one-letter or empty code has already left as OTHER.
    const std::string language{static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                               static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
    if (language == "ru") return LanguageType::RUSSIAN;
    if (language == "en") return LanguageType::ENGLISH;
    return LanguageType::OTHER;
}

LanguageType deviceLanguage() { return languageTypeForCode(engine::platform().languageCode()); }

bool deviceReadsRussian() { return deviceLanguage() == LanguageType::RUSSIAN; }

LocalizationManager* LocalizationManager::shared() {
    static LocalizationManager instance;
    return &instance;
}

void LocalizationManager::initWithLanguageType(LanguageType language) {
    texts_.reset();
    const char* file = language == LanguageType::RUSSIAN ? RUSSIAN_FILE : ENGLISH_FILE;
    texts_ = engine::plist::dictionaryFromFile(utility::fullPathForFilename(file));
    if (!texts_) engine::logWarning("no texts: %s could not be read", file);
}

std::string LocalizationManager::getLocalizedString(const std::string& key) const {
    if (!texts_) return "";
    const engine::Value* text = texts_->find(key);
    if (!text || !text->isString()) return "";
    return text->asString();
}

std::string localized(const std::string& key) {
    return LocalizationManager::shared()->getLocalizedString(key);
}

}  // namespace localization

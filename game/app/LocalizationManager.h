#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"

namespace localization {

// The languages the game tells apart: Russian has its own texts, every other language reads English.
enum class LanguageType { ENGLISH, RUSSIAN, OTHER };

// From a device language code such as "ru", "ru_RU" or "de": its first two letters, in any case.
LanguageType languageTypeForCode(const std::string& code);
// The device's language as the engine's platform reports it.
LanguageType deviceLanguage();
// Whether the device reads Russian, which some pictures carry their own texts for.
bool deviceReadsRussian();

// The texts the player reads, looked up by key in one dictionary per language.
class LocalizationManager {
public:
    static constexpr const char* RUSSIAN_FILE = "localization/ru_RU.plist";
    static constexpr const char* ENGLISH_FILE = "localization/en_US.plist";

    static LocalizationManager* shared();

    // Drops the texts held so far and loads those of `language`; a file that cannot be read leaves
    // no texts at all.
    void initWithLanguageType(LanguageType language);
    // The text for `key`; "" when there is none (no fallback between languages).
    std::string getLocalizedString(const std::string& key) const;

private:
    engine::Retained<engine::Dictionary> texts_;
};

// The shared manager's text for `key`.
std::string localized(const std::string& key);

}  // namespace localization

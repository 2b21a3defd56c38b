/*
 * Follows a device's language code to the text a screen gets: the code becomes a LanguageType,
 * initWithLanguageType() loads the file for it, and getLocalizedString() answers from that file.
 * The manager is one shared object that outlives a test, so the fixture puts its language and the
 * package root back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "game/app/LocalizationManager.h"
#include "tests/support/DeviceSpeaking.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using localization::LanguageType;
using localization::LocalizationManager;
using testing_support::DeviceSpeaking;

// Reads the file without going through the manager, so the expected text comes from the package
// and survives a change of wording. A file that does not load gives an empty text.
std::string packageText(const std::string& file, const std::string& key) {
    engine::Dictionary* texts = engine::plist::dictionaryFromFile(file);
    return texts ? texts->stringForKey(key) : "";
}

class LocalizationManagerTest : public testing::Test {
protected:
    void TearDown() override {
        // The root comes first, because the manager looks for its file under it; the other way
        // round it could be left without texts for the next test.
        engine::FileUtils::shared().setPackageRoot(TOBBLE_PACKAGE_DIR);
        manager.initWithLanguageType(LanguageType::ENGLISH);
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    LocalizationManager& manager = *LocalizationManager::shared();
};

TEST_F(LocalizationManagerTest, RussianDeviceReadsTheRussianFile) {
    DeviceSpeaking russian("ru");
    manager.initWithLanguageType(localization::deviceLanguage());
    const std::string menu = manager.getLocalizedString("Menu_1");
    EXPECT_EQ(menu, packageText(LocalizationManager::RUSSIAN_FILE, "Menu_1"));
    // Without this the test would also pass if both languages had the same text.
    EXPECT_NE(menu, packageText(LocalizationManager::ENGLISH_FILE, "Menu_1"));
}

TEST_F(LocalizationManagerTest, EveryOtherLanguageReadsEnglish) {
    for (const char* code : {"de", "fr", "en", "en_US", "uk", "", "r"}) {
        DeviceSpeaking device(code);
        // Loads Russian first, so the English text can only come from the call that follows and
        // not from an earlier round.
        manager.initWithLanguageType(LanguageType::RUSSIAN);
        manager.initWithLanguageType(localization::deviceLanguage());
        EXPECT_EQ(manager.getLocalizedString("Menu_1"),
                  packageText(LocalizationManager::ENGLISH_FILE, "Menu_1"))
            << "device language " << code;
    }
}

// Upper case and either separator are accepted, while a code shorter than two letters falls to
// OTHER.
TEST(LanguageTypeTest, OnlyTheFirstTwoLettersCount) {
    EXPECT_EQ(localization::languageTypeForCode("ru_RU"), LanguageType::RUSSIAN);
    EXPECT_EQ(localization::languageTypeForCode("RU"), LanguageType::RUSSIAN);
    EXPECT_EQ(localization::languageTypeForCode("en-GB"), LanguageType::ENGLISH);
    EXPECT_EQ(localization::languageTypeForCode("de"), LanguageType::OTHER);
    EXPECT_EQ(localization::languageTypeForCode("r"), LanguageType::OTHER);
}

TEST_F(LocalizationManagerTest, UnknownKeyGivesEmptyText) {
    manager.initWithLanguageType(LanguageType::RUSSIAN);
    EXPECT_EQ(manager.getLocalizedString("Menu_99"), "");
    EXPECT_EQ(manager.getLocalizedString(""), "");
}

TEST_F(LocalizationManagerTest, MissingFileLeavesNoTextsAndSaysSo) {
    engine::FileUtils::shared().setPackageRoot(sandbox.folder().string());
    // Must exist before the manager is initialised, or the message about the file would be missed.
    testing_support::LogCapture log;
    manager.initWithLanguageType(LanguageType::ENGLISH);
    // Texts loaded by an earlier initialisation must be gone as well, not just left unrefreshed.
    EXPECT_EQ(manager.getLocalizedString("Menu_1"), "");
    EXPECT_TRUE(log.contains("localization/en_US.plist"));
}

}  // namespace

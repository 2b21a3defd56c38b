/*
 * Checks how the shop's catalogues travel between the package, the manager's memory and the
 * writable folder. Every test begins with loadAllData(), since the manager is shared by the whole
 * process and may still hold data from the test before. Changes are made on the dictionaries the
 * manager hands out, written by saveAllData(), and then judged from the files or after another
 * load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace logic::shop;

// The game's own package: these tests also show that its 25 catalogues load whole.
class ShopItemManagerTest : public testing::Test {
protected:
    // Parses the file from disk at each call, so a check sees what was really written and not the
    // manager's copy in memory.
    engine::Dictionary* storedCopy(const std::string& storedName) const {
        return engine::plist::dictionaryFromFile((sandbox.folder() / storedName).string());
    }
    static engine::Dictionary* packagedCopy(const std::string& packagedName) {
        // No separator is put between the two parts, so the folder or the name has to bring it.
        return engine::plist::dictionaryFromFile(std::string(PACKAGED_CATALOGUE_FOLDER) + packagedName);
    }
    // Every file of the writable folder but the settings store.
    std::set<std::string> savedFiles() const {
        std::set<std::string> names;
        // The settings store lies in the same folder but is no catalogue, so it is left out by its
        // full path.
        const fs::path settings = engine::SettingsStore::shared().filePath();
        for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.folder())) {
            if (entry.path() != settings) names.insert(entry.path().filename().string());
        }
        return names;
    }
    static engine::Dictionary* item(engine::Dictionary* catalogue, const std::string& key) {
        return catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY)->dictionaryForKey(key);
    }

    // Declared before the manager, and so constructed before it is first asked for: the writable
    // folder is already the sandbox by then.
    testing_support::SavedStateSandbox sandbox;
    ShopItemManager& manager = *ShopItemManager::shared();
};

TEST_F(ShopItemManagerTest, FirstStartWritesEveryStoredCopyAsPackaged) {
    manager.loadAllData();
    std::set<std::string> expected;
    // Wearable catalogues have one name for both places; the interior ones below have a stored
    // name and a packaged path of their own.
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        expected.insert(file.fileName);
        engine::Dictionary* stored = storedCopy(file.fileName);
        ASSERT_NE(stored, nullptr) << file.fileName;
        // Compares the contents, not the pointers.
        EXPECT_EQ(*stored, *packagedCopy(file.fileName)) << file.fileName << ": no item may be dropped";
    }
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        expected.insert(file.storedName);
        engine::Dictionary* stored = storedCopy(file.storedName);
        ASSERT_NE(stored, nullptr) << file.storedName;
        EXPECT_EQ(*stored, *packagedCopy(file.packagedPath))
            << file.packagedPath << ": no item may be dropped";
    }
    // Comparing whole sets catches a missing file as well as one too many.
    EXPECT_EQ(savedFiles(), expected);
    // The space in this stored name is part of it. A tidied name would point to a different file
    // from the one that is written.
    EXPECT_TRUE(expected.contains("InteriorBedroomCloset.pl ist"));
}

TEST_F(ShopItemManagerTest, OwnedAndChosenItemsSurviveARestart) {
    manager.loadAllData();
    engine::Dictionary* closet = manager.getInteriorDictionaryForType(INTERIOR_BR_CLOSET);
    ASSERT_NE(closet, nullptr);
    // The key is kept as a string because the second load may replace the dictionaries, while the
    // key still finds the item.
    const std::string bought = closet->dictionaryForKey(KEY_ITEM_DICTIONARY)->keys().back();
    setFlag(item(closet, bought), KEY_IS_LOCKED, false);
    setFlag(item(closet, bought), KEY_IS_ENABLED, true);
    manager.saveAllData();

    manager.loadAllData();  // as the next start does, with the same package
    closet = manager.getInteriorDictionaryForType(INTERIOR_BR_CLOSET);
    EXPECT_TRUE(isFlagSet(item(closet, bought), KEY_IS_ENABLED));
    EXPECT_FALSE(isFlagSet(item(closet, bought), KEY_IS_LOCKED));
}

TEST_F(ShopItemManagerTest, SavingReplacesEveryFileAndLeavesNoTemporaries) {
    manager.loadAllData();
    const std::set<std::string> before = savedFiles();
    engine::Dictionary* hats = manager.getWearableDictionaryForType(WEARABLE_HAT);
    ASSERT_NE(hats, nullptr);
    // A key the package does not set, at the top of the catalogue; finding it on disk proves the
    // file was rewritten. One wearable and one interior file cover both groups.
    hats->set("Marker", "saved");
    engine::Dictionary* walls = manager.getInteriorDictionaryForType(INTERIOR_BA_WALL);
    ASSERT_NE(walls, nullptr);
    walls->set("Marker", "saved");

    manager.saveAllData();
    // The same names as before the save mean that no helper file was left beside the catalogues.
    EXPECT_EQ(savedFiles(), before);
    EXPECT_EQ(storedCopy("WearableHat.plist")->stringForKey("Marker"), "saved");
    EXPECT_EQ(storedCopy("InteriorBathroomWall.plist")->stringForKey("Marker"), "saved");
}

TEST_F(ShopItemManagerTest, GettersAnswerOnlyForTheirOwnKind) {
    manager.loadAllData();
    engine::Dictionary* walls = manager.getInteriorDictionaryForType(INTERIOR_LR_WALL);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->stringForKey("ItemType"), INTERIOR_LR_WALL);
    // Asking with a type of the other kind, or with an unknown one, gives null and not some other
    // catalogue.
    EXPECT_EQ(manager.getWearableDictionaryForType(INTERIOR_LR_WALL), nullptr);
    EXPECT_EQ(manager.getInteriorDictionaryForType(WEARABLE_HAT), nullptr);
    EXPECT_EQ(manager.getInteriorDictionaryForType("INTERIOR_GARDEN"), nullptr);
}

}  // namespace

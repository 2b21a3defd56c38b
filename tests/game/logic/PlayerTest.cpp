/*
 * Checks that a purchase survives being cut off between the settings store and the item files, and
 * that damaged stored values do no harm. buy() leaves a journal in the settings beside the new
 * coin amount, and recover() carries out what the journal still holds and removes it. The tests
 * work on a sandbox copy of the saved files; sandbox.restart() makes later reads come from disk,
 * so it stands before the checks of what was really stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/Player.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;
namespace catalogue = logic::shop;
using logic::Player;

// Has to be the file that the catalogue saves INTERIOR_LR_COUCH in: the tests block this file and
// read the result back from it.
constexpr const char* kCouchFile = "InteriorLivingRoomChair.plist";

class PlayerTest : public testing::Test {
protected:
    // The sandbox member is built before this body runs, though it is declared last, so the
    // catalogue loads from the sandbox's files.
    PlayerTest() {
        catalogue::ShopItemManager::shared()->loadAllData();
        logic::Coins::shared()->set(5000);
    }
    engine::Dictionary* couches() const {
        return catalogue::ShopItemManager::shared()
            ->getInteriorDictionaryForType(catalogue::INTERIOR_LR_COUCH)
            ->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY);
    }
    // Reads the file anew at each call, so it shows what is on disk, while couches() shows the
    // catalogue in memory. Gives null when the file cannot be read.
    engine::Dictionary* storedCouch(const std::string& key) const {
        engine::Dictionary* stored =
            engine::plist::dictionaryFromFile((sandbox.folder() / kCouchFile).string());
        return stored ? stored->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY)->dictionaryForKey(key)
                      : nullptr;
    }
    engine::SettingsStore& store() const { return engine::SettingsStore::shared(); }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
};

// The process killed among the files of a step: here a file that cannot be written stands in for
// the kill, and the old copy is put back as the kill would have left it.
TEST_F(PlayerTest, AStepCutShortAmongItsFilesIsFinishedAtTheNextStart) {
    const std::string key = couches()->keys().at(1);
    engine::Dictionary* couch = couches()->dictionaryForKey(key);
    // Copied out before the purchase, so that the check after the restart does not depend on the
    // couch's dictionary.
    const int price = std::stoi(couch->stringForKey(catalogue::KEY_PRICE));
    const fs::path file = sandbox.folder() / kCouchFile;
    fs::rename(file, sandbox.folder() / "before");
    // A directory under the file's name makes the write of this one file fail, while the settings
    // can still be written.
    fs::create_directory(file);

    // The purchase counts as done even though the couch file was not written: the journal holds
    // the rest.
    EXPECT_EQ(Player::shared().buy(catalogue::INTERIOR_LR_COUCH, couch), Player::Outcome::Done);
    sandbox.restart();
    EXPECT_EQ(savedstate::get(savedstate::COIN_AMOUNT), 5000 - price) << "the coins went with the journal";
    ASSERT_TRUE(store().hasKey(Player::SETTINGS_KEY_JOURNAL));

    // Removes the directory, which has to be empty, to free the name for the old copy.
    fs::remove(file);
    fs::rename(sandbox.folder() / "before", file);
    ASSERT_TRUE(catalogue::isFlagSet(storedCouch(key), catalogue::KEY_IS_LOCKED));
    Player::shared().recover();
    EXPECT_FALSE(catalogue::isFlagSet(storedCouch(key), catalogue::KEY_IS_LOCKED));
    EXPECT_TRUE(catalogue::isFlagSet(storedCouch(key), catalogue::KEY_IS_ENABLED));
    sandbox.restart();
    EXPECT_FALSE(store().hasKey(Player::SETTINGS_KEY_JOURNAL));
    // Enabling the bought couch must also leave the others switched off, so the recovered step
    // covers more than one entry of the file.
    for (const std::string& other : couches()->keys()) {
        if (other == key) continue;
        EXPECT_FALSE(catalogue::isFlagSet(storedCouch(other), catalogue::KEY_IS_ENABLED)) << other;
    }
}

TEST_F(PlayerTest, AJournalThatIsNotOneOrNamesOtherFilesChangesNothing) {
    // A well formed list whose entries name files that must be refused: one path leads out of the
    // folder, the other is the settings file itself.
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array>
<dict><key>File</key><string>../settings.plist</string><key>Path</key><array><string>x</string></array>
<key>Value</key><string>1</string></dict>
<dict><key>File</key><string>settings.plist</string><key>Path</key><array><string>x</string></array>
<key>Value</key><string>1</string></dict>
</array></plist>)";
    for (const std::string& journal : {std::string("not a property list"), text}) {
        store().setString(Player::SETTINGS_KEY_JOURNAL, journal);
        store().flush();
        // An unchanged write time shows that the couch file was not even rewritten with the same
        // content.
        const auto before = fs::last_write_time(sandbox.folder() / kCouchFile);
        Player::shared().recover();
        EXPECT_FALSE(store().hasKey(Player::SETTINGS_KEY_JOURNAL));
        // This key would appear if the entry for settings.plist had been carried out.
        EXPECT_FALSE(store().hasKey("x"));
        EXPECT_EQ(fs::last_write_time(sandbox.folder() / kCouchFile), before);
    }
}

TEST_F(PlayerTest, EveryCoinChangeStaysWithinTheBoundsWhateverThePrice) {
    logic::Coins& coins = *logic::Coins::shared();
    coins.set(logic::Coins::UPPER_BOUND - 10);
    // Taking away -5000 adds 5000, which from 10 below the bound would overshoot it by 4990; the
    // amount stops at the bound.
    coins.decrease(-5000);
    EXPECT_EQ(coins.getCoinAmount(), logic::Coins::UPPER_BOUND) << "an edited negative price";

    struct Case {
        int stored, price;
    };
    // The first two prices are out of range, so 1000 is used and one problem is logged. The
    // others, 0 and 999999 among them, are used as stored, without a log entry.
    for (const Case& c :
         {Case{-5000, 1000}, Case{5000000, 1000}, Case{999999, 999999}, Case{0, 0}, Case{250, 250}}) {
        store().setInteger(savedstate::SHOP_ITEM_LOCKED_COINS.name, c.stored);
        // A new capture for each case, so that problems of an earlier one are not counted again.
        testing_support::LogCapture log;
        EXPECT_EQ(Player::unlockPrice(), c.price) << c.stored;
        EXPECT_EQ(log.problemCount(), c.stored == c.price ? 0u : 1u) << c.stored;
    }
}

}  // namespace

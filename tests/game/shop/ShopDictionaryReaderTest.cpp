/*
 * Runs the wearable and interior catalogue readers over fixture files and checks the catalogue
 * that results when the stored copy is absent, older, of the same version or broken, and when the
 * packaged one is unreadable or gone. Most tests put a fixture in the sandbox folder with store(),
 * call readCCDictionary(), and pick items, keys and colours out of the result with the static
 * helpers. Others call updatePlist() or updateColorDictionary() directly to look at a single merge
 * rule. The stored file must be in place before the read, under the name given as the reader's
 * second argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopInteriorDictionaryReader.h"
#include "game/logic/shop/ShopWearableDictionaryReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace logic::shop;

// The build supplies this path as a macro. Under it, "stored" holds the saved copies for store()
// and "package" the catalogues that play the part of the game's own.
const fs::path kFixtures = TOBBLE_TEST_FIXTURES;

class ShopDictionaryReaderTest : public testing::Test {
protected:
    // The stored copy of the next read, as the player's saved game would hold it.
    void store(const std::string& fixture, const std::string& storedName) {
        // copy_file() without options throws if the target exists, so a test can store twice under
        // one name only after the first file has gone. The fixture's name and the stored name are
        // independent, which lets one fixture stand in for any catalogue.
        fs::copy_file(kFixtures / "stored" / fixture, sandbox.folder() / storedName);
    }
    // Parses the file into a dictionary in memory; changes to it reach the reader only once they
    // are written back to the folder.
    engine::Dictionary* storedCopy(const std::string& storedName) {
        return engine::plist::dictionaryFromFile((sandbox.folder() / storedName).string());
    }
    // Gives the entry inside the catalogue, so a set() through the result changes the catalogue
    // itself. The tests use this to prepare edited copies.
    static engine::Dictionary* item(engine::Dictionary* catalogue, const std::string& key) {
        return catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY)->dictionaryForKey(key);
    }
    // The tests compare this with a vector, so the order of the items is checked along with their
    // names.
    static std::vector<std::string> itemKeys(engine::Dictionary* catalogue) {
        return catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY)->keys();
    }
    // Looks at the first element of the colour array only, so the array must not be empty.
    static std::string colorOf(engine::Dictionary* entry) {
        return entry->arrayForKey(KEY_COLOR_ARRAY)->at(0).asDictionary()->stringForKey(KEY_COLOR_HEXADECIMAL);
    }

    // A new sandbox for each test keeps stored and set-aside files from reaching the next one. The
    // folder passed in is where the packaged catalogues of these tests come from.
    testing_support::SavedStateSandbox sandbox{(kFixtures / "package").string()};
};

TEST_F(ShopDictionaryReaderTest, FirstStartUsesThePackagedCopyLessItemsWithMissingPictures) {
    testing_support::LogCapture log;
    // The first name is looked up under shop/plist in the package, the second in the player's
    // folder. Nothing was stored here, so the packaged copy is the only source.
    engine::Dictionary* catalogue = ShopWearableDictionaryReader("Hat.plist", "Hat.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->stringForKey(KEY_VERSION), "3");
    // The ghost names one picture the package lacks; "string" is a leftover template.
    EXPECT_EQ(itemKeys(catalogue), (std::vector<std::string>{"hat_cap", "hat_crown"}));
    EXPECT_TRUE(log.contains("hat_ghost"));
    EXPECT_EQ(catalogue->stringForKey("ItemType"), "WEARABLE_HAT");
}

// An edited or broken stored copy must not make an item pay the buyer or cost past the coin cap.
TEST_F(ShopDictionaryReaderTest, PricesAndLevelsThatAreNoWholeNumbersTakeThePackagedValueOrZero) {
    // The stored copy has the packaged version, so no merge takes place and the repaired values
    // below come from the check of prices and levels alone.
    store("HatVersion3.plist", "Hat.plist");
    engine::Dictionary* edited = storedCopy("Hat.plist");
    engine::Dictionary* cap = item(edited, "hat_cap");
    cap->set(KEY_PRICE, "-500");
    // A dictionary where text is expected: a value of the wrong type must be caught as well as a
    // wrong number.
    cap->set(KEY_LOCKED_BY_LEVEL, engine::Value(engine::Dictionary::create()));
    cap->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)->dictionaryForKey("red")->set(KEY_PRICE, "NaN");
    // This is a whole number, so it is refused for its size, not its form.
    item(edited, "hat_retired")->set(KEY_PRICE, "1000000");
    // The reader opens the file itself, so the edits have to be on disk before it runs.
    ASSERT_TRUE(engine::plist::writeToFile(engine::Value(edited), (sandbox.folder() / "Hat.plist").string()));

    testing_support::LogCapture log;
    engine::Dictionary* catalogue = ShopWearableDictionaryReader("Hat.plist", "Hat.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    // The pointer is fetched again because the old one leads into the edited copy, not into the
    // catalogue the reader returned.
    cap = item(catalogue, "hat_cap");
    EXPECT_EQ(cap->stringForKey(KEY_PRICE), "40") << "the packaged price";
    EXPECT_EQ(cap->stringForKey(KEY_LOCKED_BY_LEVEL), "1") << "the packaged level";
    EXPECT_EQ(
        cap->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)->dictionaryForKey("red")->stringForKey(KEY_PRICE),
        "0");
    EXPECT_EQ(item(catalogue, "hat_retired")->stringForKey(KEY_PRICE), "0") << "not in the package: none";
    // The capture starts after the edits, so it counts the read alone: the cap's price, its level,
    // the price of its red and the price of the retired hat make four.
    EXPECT_EQ(log.problemCount(), 4u) << "one line each";
}

TEST_F(ShopDictionaryReaderTest, SameVersionKeepsTheStoredCopyAsItIs) {
    store("HatVersion3.plist", "Hat.plist");
    engine::Dictionary* catalogue = ShopWearableDictionaryReader("Hat.plist", "Hat.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    // The packaged hat_crown is absent: with equal versions, new items are not brought in either.
    EXPECT_EQ(itemKeys(catalogue), (std::vector<std::string>{"hat_cap", "hat_retired"}));
    engine::Dictionary* cap = item(catalogue, "hat_cap");
    EXPECT_EQ(cap->stringForKey(KEY_IS_LOCKED), "false");
    EXPECT_EQ(cap->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(cap->stringForKey(KEY_PRICE), "50");  // the packaged 40 is not taken without a new version
}

TEST_F(ShopDictionaryReaderTest, NewerPackagedVersionMergesWithoutTakingOwnershipAway) {
    // Version 2 is below the packaged 3, which is what sets the merge going. The result then
    // carries the packaged version number.
    store("HatVersion2.plist", "Hat.plist");
    engine::Dictionary* catalogue = ShopWearableDictionaryReader("Hat.plist", "Hat.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->stringForKey(KEY_VERSION), "3");
    // Stored order first, new items after; items the package no longer lists stay.
    EXPECT_EQ(itemKeys(catalogue), (std::vector<std::string>{"hat_cap", "hat_retired", "hat_crown"}));

    // The merge treats the fields in two ways. Whether the cap is locked or worn stays as the
    // player left it, while the price and the level requirement follow the package.
    engine::Dictionary* cap = item(catalogue, "hat_cap");
    EXPECT_EQ(cap->stringForKey(KEY_IS_LOCKED), "false");  // packaged "true" never takes it away
    EXPECT_EQ(cap->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(cap->stringForKey(KEY_IS_NEW_ITEM), "false");
    EXPECT_EQ(cap->stringForKey(KEY_NAME), "Cap");
    EXPECT_EQ(cap->stringForKey(KEY_RUSSIAN_NAME), "Кепка") << "a name added in the new version";
    EXPECT_EQ(cap->stringForKey(KEY_PRICE), "40");
    EXPECT_EQ(cap->stringForKey(KEY_IS_LOCKED_BY_LEVEL), "false");  // the package dropped the lock
    EXPECT_EQ(cap->stringForKey(KEY_LOCKED_BY_LEVEL), "1");
    EXPECT_EQ(cap->arrayForKey(KEY_PATTERNS)->at(0).asDictionary()->stringForKey(KEY_PATTERN_PICTURE_PATH),
              "pictures/cap.png");

    engine::Dictionary* baseColors = cap->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY);
    EXPECT_EQ(baseColors->keys(), (std::vector<std::string>{"red", "blue"}));
    engine::Dictionary* red = baseColors->dictionaryForKey("red");
    EXPECT_EQ(red->stringForKey(KEY_IS_LOCKED), "false");  // owned colour stays owned
    EXPECT_EQ(red->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(red->stringForKey(KEY_PRICE), "0");
    EXPECT_EQ(colorOf(red), "FF0000");
    // Locks are kept per colour: owning red does not open blue.
    EXPECT_EQ(baseColors->dictionaryForKey("blue")->stringForKey(KEY_IS_LOCKED), "true");

    // An item the stored copy lacks comes in marked as new, with its lock and its level of 8 in
    // force.
    engine::Dictionary* crown = item(catalogue, "hat_crown");
    EXPECT_EQ(crown->stringForKey(KEY_IS_NEW_ITEM), "true");
    EXPECT_EQ(crown->stringForKey(KEY_IS_LOCKED), "true");
    EXPECT_EQ(crown->stringForKey(KEY_IS_LOCKED_BY_LEVEL), "true");
    EXPECT_EQ(crown->stringForKey(KEY_LOCKED_BY_LEVEL), "8");
    // The merge leaves an item alone when the package no longer lists it, so what the player
    // bought remains owned.
    EXPECT_EQ(item(catalogue, "hat_retired")->stringForKey(KEY_IS_LOCKED), "false");
}

TEST_F(ShopDictionaryReaderTest, PackagedLevelLockReachesAStoredItemOnlyWhenItHasNone) {
    ShopInteriorDictionaryReader reader("interior/Lamp.plist", "Lamp.plist");
    // Unlike the constructor, this call takes the whole path within the package.
    engine::Dictionary* packaged = reader.readInternalPlist("shop/plist/interior/Lamp.plist");
    // The copy must be deep: the flags set on the packaged items below would otherwise show up in
    // the stored ones too, and the test would prove nothing.
    engine::Dictionary* stored = packaged->deepCopy();
    item(packaged, "lamp_basic")->set(KEY_IS_LOCKED_BY_LEVEL, FLAG_TRUE);
    item(packaged, "lamp_star")->set(KEY_IS_LOCKED_BY_LEVEL, FLAG_TRUE);
    // Removing the key differs from setting it to "false": only a missing flag lets the packaged
    // one through.
    item(stored, "lamp_basic")->remove(KEY_IS_LOCKED_BY_LEVEL);  // lamp_star keeps its stored "false"

    // The first argument is changed in place and the second is the source. Both packaged lamps now
    // say "true", so the different results below come from the stored side alone.
    reader.updatePlist(stored, packaged);
    EXPECT_EQ(item(stored, "lamp_basic")->stringForKey(KEY_IS_LOCKED_BY_LEVEL), "true");
    EXPECT_EQ(item(stored, "lamp_star")->stringForKey(KEY_IS_LOCKED_BY_LEVEL), "false");
}

TEST_F(ShopDictionaryReaderTest, InteriorMergeKeepsTheStoredPictures) {
    store("LampVersion1.plist", "Lamp.plist");
    engine::Dictionary* catalogue =
        ShopInteriorDictionaryReader("interior/Lamp.plist", "Lamp.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    engine::Dictionary* star = item(catalogue, "lamp_star");
    // The lamp in use must still be in use after the merge, or the player's room would change with
    // an update of the catalogue.
    EXPECT_EQ(star->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(star->stringForKey(KEY_PRICE), "120");
    EXPECT_EQ(star->arrayForKey(KEY_PATTERNS)->at(0).asDictionary()->stringForKey(KEY_PATTERN_PICTURE_PATH),
              "pictures/lamp_on.png");
    // The default mark has to survive as well, for each furniture type is expected to have exactly
    // one default item.
    EXPECT_EQ(item(catalogue, "lamp_basic")->stringForKey(KEY_IS_DEFAULT), "true");
}

TEST_F(ShopDictionaryReaderTest, FirstFormatStoredCopyIsConvertedIntoThePackagedOne) {
    store("GlassesVersion1_5.plist", "Glasses.plist");
    engine::Dictionary* catalogue =
        ShopWearableDictionaryReader("Glasses.plist", "Glasses.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->stringForKey(KEY_VERSION), "2");
    // The result lists items in the new manner, not the stored variants: several variants of one
    // pair of glasses end up as colours of a single item.
    EXPECT_EQ(itemKeys(catalogue), (std::vector<std::string>{"glasses_round", "glasses_star"}));

    engine::Dictionary* round = item(catalogue, "glasses_round");
    EXPECT_EQ(round->stringForKey(KEY_IS_LOCKED), "false");  // one variant was owned
    EXPECT_EQ(round->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(round->stringForKey(KEY_IS_NEW_ITEM), "false");

    // Red and green of the first variant are numbered 0 and 1; the counter then steps once more
    // per variant, so the second variant's unmatched colour would be 3. Black matches an entry.
    engine::Dictionary* base = round->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY);
    // The packaged colours come first and the converted ones after them, each under a made-up key,
    // since no packaged entry has the same colour.
    EXPECT_EQ(base->keys(),
              (std::vector<std::string>{"black", "FirstVersionItemColorNo_0", "FirstVersionItemColorNo_1"}));
    engine::Dictionary* red = base->dictionaryForKey("FirstVersionItemColorNo_0");
    EXPECT_EQ(colorOf(red), "FF0000");
    // A converted colour costs nothing and is unlocked, because the player already had the variant
    // it comes from.
    EXPECT_EQ(red->stringForKey(KEY_PRICE), "0");
    EXPECT_EQ(red->stringForKey(KEY_IS_LOCKED), "false");
    EXPECT_EQ(red->stringForKey(KEY_IS_ENABLED), "true");
    EXPECT_EQ(red->arrayForKey(KEY_COLOR_ARRAY)->at(0).asDictionary()->stringForKey(KEY_PUPPET_SPRITE_NAME),
              "Glasses.png");
    EXPECT_EQ(colorOf(base->dictionaryForKey("FirstVersionItemColorNo_1")), "00FF00");
    // A colour that matches adds no second entry. The packaged black is used, and here it stays
    // locked and unworn.
    engine::Dictionary* black = base->dictionaryForKey("black");
    EXPECT_EQ(black->stringForKey(KEY_IS_LOCKED), "true");
    EXPECT_EQ(black->stringForKey(KEY_IS_ENABLED), "false");

    engine::Dictionary* pattern = round->dictionaryForKey(KEY_PATTERN_COLOR_DICTIONARY);
    // The second variant's 222222 matches no packaged pattern colour, so it gets number 3. In the
    // base colours that variant's black did match, which is why no 3 appears there. Number 2 is in
    // neither list, being the extra step after the first variant.
    EXPECT_EQ(pattern->keys(),
              (std::vector<std::string>{"clear", "FirstVersionItemColorNo_0", "FirstVersionItemColorNo_1",
                                        "FirstVersionItemColorNo_3"}));
    EXPECT_EQ(colorOf(pattern->dictionaryForKey("FirstVersionItemColorNo_3")), "222222");

    // No stored variant begins with "glasses_star": it is new.
    EXPECT_EQ(item(catalogue, "glasses_star")->stringForKey(KEY_IS_NEW_ITEM), "true");
}

// The lower bound of the conversion: version 1.5 above is converted, while 0.5 goes through the
// ordinary merge.
TEST_F(ShopDictionaryReaderTest, VersionBelowOneIsMergedNotConverted) {
    store("GlassesVersion0_5.plist", "Glasses.plist");
    engine::Dictionary* catalogue =
        ShopWearableDictionaryReader("Glasses.plist", "Glasses.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    engine::Dictionary* round = item(catalogue, "glasses_round");
    EXPECT_EQ(round->stringForKey(KEY_IS_LOCKED), "false");
    // No FirstVersionItemColorNo_ key has appeared, which shows that the conversion did not run.
    // The worn state of black is carried over by the merge instead.
    EXPECT_EQ(round->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)->keys(),
              (std::vector<std::string>{"black"}));
    EXPECT_EQ(round->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY)
                  ->dictionaryForKey("black")
                  ->stringForKey(KEY_IS_ENABLED),
              "true");
    // The merged copy takes the packaged version number.
    EXPECT_EQ(catalogue->stringForKey(KEY_VERSION), "2");
}

TEST_F(ShopDictionaryReaderTest, ColourMergeCreatesAColourDictionaryTheStoredItemLacks) {
    ShopWearableDictionaryReader reader("Hat.plist", "Hat.plist");
    engine::Dictionary* packaged = reader.readInternalPlist("shop/plist/Hat.plist");
    // An empty item, without even the dictionary that the colours should go into.
    engine::Dictionary* storedItem = engine::Dictionary::create();
    const engine::Dictionary* packagedColors =
        item(packaged, "hat_cap")->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY);
    // The key names which of the two colour dictionaries to fill, so base and pattern colours go
    // through the same code.
    reader.updateColorDictionary(packagedColors, storedItem, KEY_BASE_COLOR_DICTIONARY);
    ASSERT_NE(storedItem->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY), nullptr);
    // Both sides are dereferenced to compare contents, not addresses: with nothing stored to
    // preserve, the colours arrive exactly as packaged.
    EXPECT_EQ(*storedItem->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY), *packagedColors);
}

TEST_F(ShopDictionaryReaderTest, EachBrokenStoredCopyIsKeptAsideUnderItsOwnNameAndThePackagedCopyUsed) {
    // The name of the file set aside contains the time in seconds. With the clock held still both
    // broken copies get the same number, which forces the second to take the "-2" ending.
    engine::Clock::fix(1766486400);
    const fs::path original = sandbox.folder() / "Hat.plist";
    const fs::path firstAside = sandbox.folder() / "Hat.plist.broken-1766486400";
    const fs::path secondAside = sandbox.folder() / "Hat.plist.broken-1766486400-2";
    for (const auto& [fixture, aside] :
         {std::pair{"CutOff.plist", firstAside}, std::pair{"NotAPlist.plist", secondAside}}) {
        SCOPED_TRACE(fixture);
        // Works in the second round only because the first read moved the broken file away;
        // copy_file() would throw if it were still there.
        store(fixture, "Hat.plist");
        // Has to be read now, as the file is gone from this path after the catalogue is read. The
        // bytes are compared with the file set aside to show that nothing in it was changed.
        const std::string brokenBytes = engine::FileUtils::shared().readFile(original.string()).value();
        testing_support::LogCapture log;

        engine::Dictionary* catalogue = ShopWearableDictionaryReader("Hat.plist", "Hat.plist").readCCDictionary();
        ASSERT_NE(catalogue, nullptr);
        // A broken stored copy leads to the same items as a first start with no stored copy at
        // all.
        EXPECT_EQ(itemKeys(catalogue), (std::vector<std::string>{"hat_cap", "hat_crown"}));
        EXPECT_FALSE(fs::exists(original));
        EXPECT_EQ(engine::FileUtils::shared().readFile(aside.string()), brokenBytes);
        EXPECT_TRUE(log.contains("kept aside as " + aside.string()));
    }
    EXPECT_TRUE(fs::exists(firstAside));  // the second never overwrites the first
    // The clock is shared by the whole process, so system time is restored for the tests that
    // follow.
    engine::Clock::useSystemTime();
}

TEST_F(ShopDictionaryReaderTest, APackagedCopyThatIsThereButUnreadableIsLoggedAsSuch) {
    testing_support::LogCapture log;
    // Nothing is stored under this name, so there is no copy to fall back on and the result is
    // null.
    EXPECT_EQ(ShopInteriorDictionaryReader("interior/CutOff.plist", "CutOff.plist").readCCDictionary(), nullptr);
    EXPECT_TRUE(log.contains("shop catalogue shop/plist/interior/CutOff.plist in the package is unreadable: "));
    // A damaged file and an absent one call for different repairs, so the log must not mix up the
    // two messages.
    EXPECT_FALSE(log.contains("missing"));

    testing_support::LogCapture missing;
    EXPECT_EQ(ShopInteriorDictionaryReader("interior/Gone.plist", "Gone.plist").readCCDictionary(), nullptr);
    EXPECT_TRUE(missing.contains("shop catalogue shop/plist/interior/Gone.plist is missing from the package"));
}

TEST_F(ShopDictionaryReaderTest, MissingPackagedCopyFallsBackToTheStoredOne) {
    // The lamp fixture is stored under a name that the package does not have.
    store("LampVersion1.plist", "Gone.plist");
    testing_support::LogCapture log;
    engine::Dictionary* catalogue =
        ShopInteriorDictionaryReader("interior/Gone.plist", "Gone.plist").readCCDictionary();
    ASSERT_NE(catalogue, nullptr);
    // With no packaged copy to merge, the stored version number stays as it was.
    EXPECT_EQ(catalogue->stringForKey(KEY_VERSION), "1");
    // The player still gets a catalogue, yet the gap in the package must show up in the log as a
    // problem.
    EXPECT_GE(log.problemCount(), 1u);
    // Neither the package nor the player's folder has a file here, so the reader returns null and
    // callers have to check for it.
    EXPECT_EQ(ShopInteriorDictionaryReader("interior/Gone.plist", "None.plist").readCCDictionary(), nullptr);
}

}  // namespace

/*
 * Holds the English and the Russian text file to what the screens need, running the same tests
 * once on each. The keys expected, the texts used as formats and the place where a text is shown
 * are tables kept by hand here, and the tests compare the loaded dictionary with them. A new text
 * therefore needs an entry in keysTheScreensLookUp(), one in kIntegerFormats if it carries a
 * number, and one in places() if its glyphs and width are to be checked. The fixture loads the
 * dictionary afresh before each test, so no test depends on another.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"
#include "game/app/LocalizationManager.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using localization::LocalizationManager;

// Both ends are included: "Locked_", 1, 3 adds Locked_1, Locked_2 and Locked_3. A first above last
// adds nothing, and a key that is already in the set is simply kept.
void addRange(std::set<std::string>& keys, const std::string& prefix, int first, int last) {
    for (int i = first; i <= last; ++i) keys.insert(prefix + std::to_string(i));
}

// The goods, by their picture's name: a shop row shows "Shop_Good_" and that name.
const char* const kGoodPictures[] = {
    "Water",        "Milk",         "OrangeJuice", "Cocoa",         "Lemonade",     "Smoothie",     "Apple",
    "Pear",         "Orange",       "Plum",        "Banana",        "Strawberries", "Grapes",       "Carrot",
    "Tomato",       "Cucumber",     "Corn",        "Broccoli",      "Pumpkin",      "Candy",        "Lollipop",
    "Cupcake",      "Donut",        "IceCream",    "ChocolateCake", "Fries",        "HotDog",       "Pizza",
    "Burger",       "Taco",         "Pancakes",    "Sushi",         "Salad",        "GoldenApple",  "BirthdayCake",
    "PotionEnergy", "PotionHealth", "PotionSyrup", "PotionFun",     "PotionTea",    "PotionSuper",  "AppleJuice",
    "Milkshake",    "Cherries",     "Pineapple",   "Watermelon",    "Peas",         "Cookie",       "ChocolateBar",
    "JellyBeans",   "Sandwich",     "Spaghetti",   "Soup",          "RainbowJelly", "PotionFizzy",
};

// The result is compared for equality with the keys of a file, so a key has to be added or removed
// here and in both language files together.
std::set<std::string> keysTheScreensLookUp() {
    std::set<std::string> keys{"Minigame_1", "NoEnergy_1", "LevelUpElement_1", "DailyRewardElement_1"};
    addRange(keys, "SaveFailed_", 1, 2);  // the system message box of a save that fails
    addRange(keys, "Shop_", 1, 15);
    addRange(keys, "CoinShop_", 1, 11);
    for (const char* good : kGoodPictures) keys.insert(std::string("Shop_Good_") + good);
    addRange(keys, "Locked_", 1, 3);
    // The numbering has a gap: Minigame_1 is in the set from the start and the run goes on at 4,
    // so a file that held Minigame_2 or Minigame_3 would fail the key test.
    addRange(keys, "Minigame_", 4, 13);
    addRange(keys, "Minigame_description_", 1, 8);
    addRange(keys, "Minigame_share_", 1, 5);
    addRange(keys, "Tutorial_", 1, 10);
    addRange(keys, "Menu_", 1, 8);
    addRange(keys, "Settings_", 1, 4);
    // The mini-games' names key their own texts, and so does the won Minesweeper's title.
    keys.insert({"Change Color", "Blow Bubble", "Match Color", "Fruit Cutter", "Slide Color", "Sudoku",
                 "Basketball", "Minesweeper", "Download", "Congratulations!"});
    // The desktop host's notifications, stand-in panels and notes.
    for (const char* key : {"Notification_Title", "Notification_Fun", "Notification_Satiety", "Notification_Health",
                            "Notification_Energy", "HostPanel_OfferWall", "HostPanel_OfferWallText",
                            "HostPanel_Interstitial", "HostPanel_InterstitialText", "HostPanel_TapToClose",
                            "HostPanel_PhotoSaved", "HostPanel_PhotoShared"}) {
        keys.insert(key);
    }
    // The kitchen's egg game.
    keys.insert({"Eggs_title", "Eggs_instruction", "Eggs_OK", "Eggs_put_on"});
    return keys;
}

// Texts that screens use as a printf format with one integer.
const std::set<std::string> kIntegerFormats{"LevelUpElement_1", "Locked_2", "Menu_1",     "Menu_2",     "Menu_3",
                                            "Menu_4",           "Menu_5",   "Menu_6",     "CoinShop_5", "CoinShop_10"};

// One character in the range U+0400 to U+04FF is enough, so a text that mixes Cyrillic with Latin
// letters or digits counts as Cyrillic, and an empty one does not. It takes decoded code points
// because in UTF-8 such a letter is spread over two bytes.
bool hasCyrillic(const std::u32string& text) {
    for (char32_t c : text) {
        if (c >= 0x0400 && c <= 0x04ff) return true;
    }
    return false;
}

// Where a text is shown: its font, the scale of its label, the widest line that fits there in
// points (0: the label is scaled into a box, so only its characters matter) and the number the
// screen formats into it.
struct Place {
    std::vector<std::string> keys;
    std::string font;
    float scale;
    float maxWidth;
    // Used for keys in kIntegerFormats and ignored for others. Its digits count towards the
    // measured width, so it should be as long as the longest number the screen is expected to
    // show: 999999 for Menu_2 reserves six digits.
    int sample = 0;
};

// Like addRange(), with both ends included, but as a list that a Place can hold: "Menu_", 3, 6
// gives Menu_3 to Menu_6.
std::vector<std::string> range(const std::string& prefix, int first, int last) {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

// Built from the same table as the expected keys, so a good added there has its name checked
// against the title font without a second entry.
std::vector<std::string> goodNames() {
    std::vector<std::string> keys;
    for (const char* good : kGoodPictures) keys.push_back(std::string("Shop_Good_") + good);
    return keys;
}

// Texts are grouped when they share font, scale and width. A key that is left out gets no font
// check and nothing reports it, as with SaveFailed_ and Minigame_share_. Shop_7 is missing from
// the captions because it is listed further down with another font and no width limit.
std::vector<Place> places() {
    // Captions of the big category buttons, which stand 180 points apart.
    const std::vector<std::string> categoryCaptions{"Shop_1",  "Shop_2",  "Shop_3",  "Shop_4",  "Shop_5",
                                                    "Shop_6",  "Shop_8",  "Shop_9",  "Shop_10", "Shop_11",
                                                    "Shop_12", "Shop_13", "Shop_14", "Shop_15"};
    // The folder is part of the choice of font: FoodTitle.fnt is named under font/, fonts/ and
    // shop/temp_goods/, and the path goes to the loader as written. Keep the one that the screen
    // itself uses, or the wrong glyphs and widths are measured.
    return {
        {range("Tutorial_", 1, 10), "fonts/Tutorial.fnt", 1, 520},
        {{"Menu_7", "Settings_4"}, "fonts/Tutorial.fnt", 1, 500},
        // The menu's two columns share one row: 460 points between the margins.
        {{"Menu_1"}, "fonts/FoodTitle.fnt", 0.75f, 250, 50},
        {{"Menu_2"}, "fonts/FoodTitle.fnt", 0.75f, 250, 999999},
        {range("Menu_", 3, 6), "fonts/FoodTitle.fnt", 0.65f, 200, 100},
        {range("Settings_", 1, 3), "fonts/FoodTitle.fnt", 0.8f, 300},
        {{"Menu_8"}, "fonts/FoodCategories.fnt", 0.6f, 200},
        {categoryCaptions, "fonts/FoodCategories.fnt", 0.6f, 170},
        {{"CoinShop_1"}, "font/FreeCoins.fnt", 1, 480},
        // Left of the row's button, centred at x = 220.
        {{"CoinShop_2"}, "fonts/FoodTitle.fnt", 1, 370},
        {{"CoinShop_3"}, "fonts/FoodTitle.fnt", 0.65f, 300},
        {{"Locked_1", "NoEnergy_1"}, "font/LockedDescriptionSmall.fnt", 1, 480},
        {{"Locked_2"}, "font/UnlockNowFor.fnt", 1, 400, 1000},
        {{"Locked_3"}, "font/IllWait.fnt", 1, 400},
        {{"LevelUpElement_1"}, "font/FoodTitle.fnt", 1, 480, 50},
        {{"DailyRewardElement_1"}, "font/FoodTitle.fnt", 1, 480},
        {{"Shop_7", "Minigame_1", "Minigame_4", "Minigame_5", "Minigame_6", "Minigame_7", "Minigame_8",
          "Minigame_9", "Minigame_12", "Minigame_13"},
         "font/FoodTitle.fnt",
         1,
         0},
        {range("Minigame_description_", 1, 8), "font/FoodTitle.fnt", 1, 0},
        // The desktop host's store and video panels, 440 points wide.
        {{"CoinShop_4", "CoinShop_9"}, "fonts/Tutorial.fnt", 1, 400},
        {{"CoinShop_5"}, "shop/temp_goods/CoinAmount.fnt", 1, 400, 82500},
        {{"CoinShop_6"}, "font/UnlockNowFor.fnt", 1, 260},
        {{"CoinShop_7", "CoinShop_11"}, "font/IllWait.fnt", 1, 400},
        {{"CoinShop_8"}, "font/LockedDescriptionSmall.fnt", 0.6f, 420},
        {{"CoinShop_10"}, "font/UnlockNowFor.fnt", 0.8f, 340, 50},
        // A row's title is scaled into its box.
        {goodNames(), "shop/temp_goods/FoodTitle.fnt", 1, 0},
        // The stand-in panels' plate holds 372 points of text; the note's 416.
        {{"HostPanel_OfferWall", "HostPanel_Interstitial"}, "fonts/Tutorial.fnt", 1, 372},
        {{"HostPanel_TapToClose"}, "font/LockedDescriptionSmall.fnt", 0.7f, 372},
        {{"HostPanel_PhotoSaved", "HostPanel_PhotoShared"}, "font/LockedDescriptionSmall.fnt", 1, 416},
        {{"Minigame_10", "Minigame_11"}, "font/Tutorial.fnt", 1, 0},
        {{"Change Color", "Blow Bubble", "Match Color", "Fruit Cutter", "Slide Color", "Sudoku", "Basketball",
          "Minesweeper", "Download"},
         "font/FoodCategories.fnt",
         1,
         0},
        {{"Congratulations!"}, "font/FoodTitle.fnt", 1, 0},
        {{"Eggs_title", "Eggs_instruction"}, "font/FoodTitle.fnt", 1, 0},
        {{"Eggs_OK", "Eggs_put_on"}, "font/FreeCoins.fnt", 1, 0},
    };
}

// The parameter is the path of a language file, which GetParam() hands to SetUp() and to the test
// that must know the language.
class LocalizationContentTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        texts = engine::plist::dictionaryFromFile(GetParam());
        // A fatal failure in SetUp() makes GoogleTest skip the test body, which is why the tests
        // can dereference texts without checking it again.
        ASSERT_TRUE(texts);
    }

    std::string text(const std::string& key) const { return texts->stringForKey(key); }

    // Declared ahead of texts, so it is in place before SetUp() reads the file and is destroyed
    // after the dictionary is let go.
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    engine::Retained<engine::Dictionary> texts;
};

TEST_P(LocalizationContentTest, HoldsExactlyTheKeysTheScreensLookUpAllAsText) {
    const std::set<std::string> expected = keysTheScreensLookUp();
    std::set<std::string> found;
    for (const engine::Dictionary::Entry& entry : *texts) {
        found.insert(entry.key);
        // These two checks do not stop the loop, so one run names every entry that is not a string
        // or is empty.
        EXPECT_TRUE(entry.value.isString()) << entry.key;
        EXPECT_FALSE(entry.value.asString().empty()) << entry.key;
    }
    // Equality works both ways: it fails for a key that the file lacks and for one that is in the
    // file but not in the list.
    EXPECT_EQ(found, expected);
}

TEST_P(LocalizationContentTest, OnlyFormatTextsCarryAPlaceholderAndExactlyOne) {
    for (const engine::Dictionary::Entry& entry : *texts) {
        const std::string value = entry.value.asString();
        const std::size_t percent = value.find('%');
        if (kIntegerFormats.count(entry.key)) {
            // This has to stop the test, because compare() below throws when it is given npos as
            // its start.
            ASSERT_NE(percent, std::string::npos) << entry.key;
            // If the percent sign is the last character, compare() takes just that one, which
            // differs from "%d" and fails as it should.
            EXPECT_EQ(value.compare(percent, 2, "%d"), 0) << entry.key;
            // A doubled sign is refused too: "%d (100%%)" passes the line above and fails here.
            EXPECT_EQ(value.find('%', percent + 1), std::string::npos) << entry.key;
        } else {
            // The others are printed as arguments or have a format appended to them.
            EXPECT_EQ(percent, std::string::npos) << entry.key;
        }
    }
}

TEST_P(LocalizationContentTest, IsWrittenInItsLanguage) {
    // Made a std::string so that the characters of the path are compared and not two addresses.
    const bool russian = std::string(GetParam()) == LocalizationManager::RUSSIAN_FILE;
    for (const engine::Dictionary::Entry& entry : *texts) {
        // The comparison is strict in both directions. A Russian text needs at least one Cyrillic
        // letter, so a plain "OK" would fail there, and an English text may have none.
        EXPECT_EQ(hasCyrillic(engine::decodeUtf8(entry.value.asString())), russian) << entry.key;
    }
}

TEST_P(LocalizationContentTest, SharedScoreMessagesReadAsSentences) {
    // "%s %s %s %d%s": the text after the score starts with its own punctuation or space.
    const std::string after = text("Minigame_share_3");
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(after[0] == ' ' || after[0] == '.' || after[0] == '!') << after;
    for (const char* key : {"Minigame_share_1", "Minigame_share_2", "Minigame_share_4", "Minigame_share_5"}) {
        const std::string part = text(key);
        // The format already puts spaces between its string arguments, so a part that brought its
        // own at either end would show two in a row.
        EXPECT_NE(part.front(), ' ') << key;
        EXPECT_NE(part.back(), ' ') << key;
    }
}

// Each text is first turned into what the player would see, then laid out in the font of its
// place. Characters without a glyph fail everywhere; the width is checked only where the place
// sets a limit.
TEST_P(LocalizationContentTest, EveryShownTextFitsItsPlaceInItsFont) {
    for (const Place& place : places()) {
        engine::BitmapFont* font = engine::BitmapFont::fromFile(place.font);
        // Ends the whole test, since the font is dereferenced below; places after this one are
        // then not checked.
        ASSERT_TRUE(font) << place.font;
        for (const std::string& key : place.keys) {
            std::string shown = text(key);
            if (kIntegerFormats.count(key)) {
                // Room for 255 bytes and the terminator. snprintf cuts a longer text, so what is
                // measured would be shorter than what is shown.
                char buffer[256];
                std::snprintf(buffer, sizeof buffer, shown.c_str(), place.sample);
                shown = buffer;
            }
            const engine::TextLayout layout =
                engine::layOutText(*font, engine::decodeUtf8(shown), 0, engine::TextAlignment::Center);
            EXPECT_TRUE(layout.missing.empty()) << key << " has characters that " << place.font << " lacks";
            if (place.maxWidth > 0) {
                // The layout is measured at the font's own size and scaled here. For Menu_1, at
                // 0.75 with a limit of 250, a line of 333 points comes to 249.75 and fits, while
                // 334 comes to 250.5 and fails.
                EXPECT_LE(layout.size.width * place.scale, place.maxWidth)
                    << key << " \"" << shown << "\" is too wide in " << place.font;
            }
        }
    }
}

// A further language file would be added to these values. IsWrittenInItsLanguage treats whatever
// is not the Russian file as a text without Cyrillic, so it would need a new case for another
// Cyrillic language.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizationContentTest,
                         testing::Values(LocalizationManager::ENGLISH_FILE,
                                         LocalizationManager::RUSSIAN_FILE));

}  // namespace

/*
 * Plays through the shop's wearable screen and checks what it shows, what it charges and which
 * catalogue flags it changes. Most tests load the catalogue, edit some records and save it before
 * calling openWardrobe, so that the game launched there starts from the prepared data.
 * Expectations are read from the shared ShopItemManager through items, colours and flag, and the
 * current item is compared by address with the record found there. Coins live in a shared object
 * too, and openWardrobe sets them after the launch. Buying everything and unlocking by coins are
 * also checked against the stored files, to show that the result was written at once.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopCoinsListLayer.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopWearableLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/shop/ShopScreenTest.h"

namespace {

using layer::LayerType;
using shop::ShopWearableLayer;
namespace catalogue = logic::shop;

using shop_test::centreOf;
using shop_test::shownWithAncestors;

// Collects the records of one wearable type in the iteration order of its item dictionary. The
// tests rely on that order: index 0 is the item a slot opens with when none is worn, and index 1
// is one tap on the right arrow away. The pointers lead to the manager's own records, so setting a
// value through them edits the catalogue itself.
std::vector<engine::Dictionary*> items(const std::string& type) {
    std::vector<engine::Dictionary*> result;
    engine::Dictionary* root = catalogue::ShopItemManager::shared()->getWearableDictionaryForType(type);
    for (const auto& entry : *root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY))
        result.push_back(entry.value.asDictionary());
    return result;
}

// The key selects the base or the pattern colours of the item. As with items, the position in the
// result matters: the front entry is the colour a newly shown item is priced with.
std::vector<engine::Dictionary*> colours(engine::Dictionary* item, const char* key) {
    std::vector<engine::Dictionary*> result;
    for (const auto& entry : *item->dictionaryForKey(key)) result.push_back(entry.value.asDictionary());
    return result;
}

bool flag(engine::Dictionary* record, const char* key) { return catalogue::isFlagSet(record, key); }

// The item of `items` under the same key in another copy of the catalogue (the one on disk).
engine::Dictionary* sameItemIn(const engine::Dictionary* copy, const std::string& type,
                               const engine::Dictionary* item) {
    // The item is found in the live catalogue by address, and its key there then selects the
    // record in the copy. The item must therefore come from the currently loaded catalogue; a
    // pointer to any other copy gives null even if its contents are equal.
    engine::Dictionary* root = catalogue::ShopItemManager::shared()->getWearableDictionaryForType(type);
    for (const auto& entry : *root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY)) {
        // Without a copy no entry can match, so the function ends in null and the caller's
        // ASSERT_NE reports it.
        if (entry.value.asDictionary() == item && copy)
            return copy->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY)->dictionaryForKey(entry.key);
    }
    return nullptr;
}

// The game past the tutorial in the living room, the wardrobe two taps away.
class ShopWearableTest : public shop_test::ShopScreenTest {
protected:
    // A node counts as shown only if its ancestors are shown too, so a button inside a hidden menu
    // or panel is reported as not shown.
    bool showsTag(int tag) const { return shownWithAncestors(utility::Util::getChildByTag(tag, wardrobe())); }
    ShopWearableLayer* wardrobe() const { return screen<ShopWearableLayer>(); }

    // Starts the game anew and returns the wardrobe, or null if the screen did not open, which is
    // why callers assert on the result. The coins are set after the launch, so the given balance
    // holds whatever the launch loaded.
    ShopWearableLayer* openWardrobe(int coins) {
        launch();
        logic::Coins::shared()->set(coins);
        press(shown(LocationLayer::TAG_SHOP_BUTTON));
        press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::CLOTH_BUTTON_TAG));
        return wardrobe();
    }
    // Calls the screen's handler directly with the slot's button key instead of tapping the
    // picture.
    void chooseSlot(const std::string& key) { wardrobe()->onClothButtonClick(key); }
    std::string priceShown() const {
        // An absent label, or a node of another type under this tag, gives an empty string, so a
        // comparison with an expected price fails without a crash.
        auto* label = dynamic_cast<engine::Label*>(byTag(wardrobe(), ShopWearableLayer::PRICE_LABEL_TAG));
        return label ? label->string() : "";
    }
};

// Before a slot is chosen the name and the bottom menu stay hidden. Two slots then cover both
// choices of the first item: hats start at the front entry, boots at the entry marked as worn.
TEST_F(ShopWearableTest, OpensWithoutItemControlsAndShowsTheWornOrFirstItemOfASlot) {
    catalogue::ShopItemManager::shared()->loadAllData();
    const std::vector<engine::Dictionary*> boots = items(catalogue::WEARABLE_BOOTS);
    // The worn pair must not be the first one, otherwise opening at the worn item could not be
    // told from opening at the first.
    ASSERT_GE(boots.size(), 2u);
    catalogue::setFlag(boots[1], catalogue::KEY_IS_ENABLED, true);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    EXPECT_FALSE(showsTag(ShopWearableLayer::BOTTOM_MENU_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::NAME_LABEL_TAG));

    chooseSlot("hat_button");
    EXPECT_EQ(wardrobe()->getCurrentElement(), items(catalogue::WEARABLE_HAT).front());
    EXPECT_TRUE(showsTag(ShopWearableLayer::BOTTOM_MENU_TAG));
    chooseSlot("boot_button");
    EXPECT_EQ(wardrobe()->getCurrentElement(), items(catalogue::WEARABLE_BOOTS)[1]) << "the worn one first";
}

// Going left from the first hat must land on the last, and going right from there must return to
// the first, so both ends of the list are crossed.
TEST_F(ShopWearableTest, BrowsingWrapsAroundBothWaysAndTheBodySlotHasNoArrows) {
    ASSERT_NE(openWardrobe(0), nullptr);
    chooseSlot("hat_button");
    const std::vector<engine::Dictionary*> hats = items(catalogue::WEARABLE_HAT);
    press(byTag(wardrobe(), ShopWearableLayer::LEFT_ARROW_TAG));
    EXPECT_EQ(wardrobe()->getCurrentElement(), hats.back());
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    EXPECT_EQ(wardrobe()->getCurrentElement(), hats.front());
    chooseSlot("body_button");
    EXPECT_FALSE(showsTag(ShopWearableLayer::LEFT_ARROW_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::RIGHT_ARROW_TAG));
}

// Follows two flags while hats are only looked at. The new-item flag is cleared for each hat as it
// is displayed, while the enabled flag, which means worn, must stay off even after the shop is
// closed.
TEST_F(ShopWearableTest, TryingOnDressesOnlyTheWardrobesPetAndMarksTheItemSeen) {
    catalogue::ShopItemManager::shared()->loadAllData();
    // With every hat marked as new, the slot's star can go only after the last of them has been
    // displayed.
    for (engine::Dictionary* hat : items(catalogue::WEARABLE_HAT)) catalogue::setFlag(hat, catalogue::KEY_IS_NEW_ITEM, true);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    EXPECT_NE(byTag(wardrobe(), utility::Util::NEW_ITEM_STAR_TAG), nullptr) << "the hat slot's star";
    chooseSlot("hat_button");
    const std::vector<engine::Dictionary*> hats = items(catalogue::WEARABLE_HAT);
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));  // a hat not owned
    engine::Dictionary* tried = wardrobe()->getCurrentElement();
    // The hat must still be locked, or the test would not show that an item the player does not
    // own can be tried on.
    ASSERT_TRUE(flag(tried, catalogue::KEY_IS_LOCKED));
    EXPECT_FALSE(flag(tried, catalogue::KEY_IS_ENABLED));
    // The first hat lost its mark just by being displayed when the slot was chosen, without any
    // tap on an arrow.
    EXPECT_FALSE(flag(hats.front(), catalogue::KEY_IS_NEW_ITEM));
    EXPECT_FALSE(flag(tried, catalogue::KEY_IS_NEW_ITEM));
    EXPECT_NE(byTag(wardrobe(), utility::Util::NEW_ITEM_STAR_TAG), nullptr) << "hats still unseen";
    // Seeing every hat takes the star off the slot.
    for (std::size_t n = 2; n < hats.size(); ++n) press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    // Two hats were displayed before the loop, so it starts at 2 and taps once for each one left:
    // with five hats it runs for 2, 3 and 4 and ends on the fifth.
    for (engine::Dictionary* hat : hats) EXPECT_FALSE(flag(hat, catalogue::KEY_IS_NEW_ITEM));
    EXPECT_EQ(byTag(wardrobe(), utility::Util::NEW_ITEM_STAR_TAG), nullptr);

    press(byTag(wardrobe(), utility::UI::BACK_BUTTON_TAG));
    press(byTag(screen<shop::ShopMainLayer>(), utility::UI::CLOSE_BUTTON_TAG));
    ASSERT_NE(room(), nullptr);
    // The records are read again after the return to the room, since leaving the shop is the
    // moment when a hat merely tried on could have been kept.
    for (engine::Dictionary* hat : items(catalogue::WEARABLE_HAT)) EXPECT_FALSE(flag(hat, catalogue::KEY_IS_ENABLED));
}

// An owned hat at 100 with a locked base colour at 20 and an owned pattern colour at 0 costs 100 +
// 20 + 0 = 120. The hat's own price is charged again with the new colour, so 120 is expected and
// not 20.
TEST_F(ShopWearableTest, TheBaseColourCountsEvenWhenTheItemIsOwned) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* hat = items(catalogue::WEARABLE_HAT).front();
    hat->set(catalogue::KEY_PRICE, engine::Value("100"));
    catalogue::setFlag(hat, catalogue::KEY_IS_LOCKED, false);
    const std::vector<engine::Dictionary*> bases = colours(hat, catalogue::KEY_BASE_COLOR_DICTIONARY);
    const std::vector<engine::Dictionary*> patterns = colours(hat, catalogue::KEY_PATTERN_COLOR_DICTIONARY);
    // Both lists must have an entry, because front() on an empty vector is undefined.
    ASSERT_GE(bases.size(), 1u);
    ASSERT_GE(patterns.size(), 1u);
    bases.front()->set(catalogue::KEY_PRICE, engine::Value("20"));
    catalogue::setFlag(bases.front(), catalogue::KEY_IS_LOCKED, true);
    patterns.front()->set(catalogue::KEY_PRICE, engine::Value("0"));
    catalogue::setFlag(patterns.front(), catalogue::KEY_IS_LOCKED, false);
    catalogue::ShopItemManager::shared()->saveAllData();

    ASSERT_NE(openWardrobe(120), nullptr);
    chooseSlot("hat_button");
    EXPECT_EQ(priceShown(), "120");
    EXPECT_TRUE(showsTag(ShopWearableLayer::BUY_BUTTON_TAG));
    press(byTag(wardrobe(), ShopWearableLayer::BUY_BUTTON_TAG));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0) << "exactly the price";
    // Fetched after the launch, so the flags checked from here on are those of the catalogue the
    // wardrobe works with.
    engine::Dictionary* stored = items(catalogue::WEARABLE_HAT).front();
    EXPECT_TRUE(flag(stored, catalogue::KEY_IS_ENABLED));
    EXPECT_FALSE(flag(colours(stored, catalogue::KEY_BASE_COLOR_DICTIONARY).front(), catalogue::KEY_IS_LOCKED));
    EXPECT_TRUE(showsTag(ShopWearableLayer::ON_TOGGLE_TAG));

    // Taking it off and on again through the toggles.
    press(byTag(wardrobe(), ShopWearableLayer::ON_TOGGLE_TAG));
    // The toggle is named after the state it shows: pressing the "on" one takes the item off, and
    // pressing the "off" one puts it on again.
    EXPECT_FALSE(flag(stored, catalogue::KEY_IS_ENABLED));
    press(byTag(wardrobe(), ShopWearableLayer::OFF_TOGGLE_TAG));
    EXPECT_TRUE(flag(stored, catalogue::KEY_IS_ENABLED));
}

// Fills the first hat with enough base colours to run past the screen's edge, then checks that a
// drag scrolls the row without choosing a colour and that a tap still chooses one.
TEST_F(ShopWearableTest, ADragAlongTheColoursReachesTheLastOfManyAndATapChoosesIt) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* hat = items(catalogue::WEARABLE_HAT).front();
    engine::Dictionary* bases = hat->dictionaryForKey(catalogue::KEY_BASE_COLOR_DICTIONARY);
    const std::vector<engine::Dictionary*> given = colours(hat, catalogue::KEY_BASE_COLOR_DICTIONARY);
    ASSERT_FALSE(given.empty());
    constexpr int kColours = 14;
    // Each added colour costs its own index, so the price tells which one was chosen. With four
    // given colours, for example, the extras are 4 to 13 and the last costs 13.
    for (int n = static_cast<int>(given.size()); n < kColours; ++n) {
        // A deep copy keeps the extras independent; otherwise setting the price would change the
        // first colour as well.
        engine::Dictionary* extra = given.front()->deepCopy();
        extra->set(catalogue::KEY_PRICE, engine::Value(std::to_string(n)));
        bases->set("extra_" + std::to_string(n), engine::Value(extra));
    }
    // The price of the colour chosen at the start. It is subtracted from the full price below,
    // leaving a part to which the price of any other base colour can be added.
    const int firstPrice = std::stoi(given.front()->stringForKey(catalogue::KEY_PRICE));
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    chooseSlot("hat_button");
    // The item with its pattern colour, without the base colour.
    const int itemPrice = wardrobe()->getItemPrice() - firstPrice;
    press(byTag(wardrobe(), ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    // Swatch tags count up from BASE_SWATCH_TAG, so the fourteenth colour has offset 13.
    engine::Node* last = byTag(wardrobe(), ShopWearableLayer::BASE_SWATCH_TAG + kColours - 1);
    ASSERT_NE(last, nullptr);
    // The visible area need not start at x = 0, so its right edge is the origin plus the width.
    const float right = engine::Director::shared().visibleOrigin().x + engine::Director::shared().visibleSize().width;
    ASSERT_GT(centreOf(last).x, right) << "the last colour starts off the screen";
    // Drags from the first swatch's row leftwards until the last one is in sight.
    const float y = centreOf(last).y;
    // Each drag moves the finger 300 units to the left. The limit of four ends the loop even if
    // the row does not move, and the check after it then reports the failure.
    for (int drag = 0; drag < 4 && centreOf(last).x > right - 40; ++drag) {
        harness.drag({right - 60, y}, {right - 360, y}, 0.3f);
        // Lets the row come to rest before its position is read again, for the loop condition and
        // for the tap.
        harness.wait(1.5f);
    }
    EXPECT_LT(centreOf(last).x, right - 40);
    EXPECT_EQ(wardrobe()->getItemPrice(), itemPrice + firstPrice)
        << "dragging over the swatches chose none";
    harness.tap(centreOf(last));
    settle();
    // The last colour costs 13, so the price must now be the hat's part plus 13 in place of the
    // first colour's price.
    EXPECT_EQ(wardrobe()->getItemPrice(), itemPrice + kColours - 1) << "the tapped colour is chosen";
    EXPECT_TRUE(shownWithAncestors(byTag(last, ShopWearableLayer::SWATCH_CHOSEN_MARK_TAG)));
    // Pressed, a swatch lights up through the pet's overlay shader; at rest it is drawn plainly.
    const engine::GLProgram* overlay = engine::ShaderCache::shared().programForKey(Puppet::PuppetNode::OVERLAY_SHADER_KEY);
    ASSERT_NE(overlay, nullptr);
    auto* swatch = dynamic_cast<engine::MenuItemSprite*>(last);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(static_cast<engine::Sprite*>(swatch->selectedImage())->program(), overlay);
    EXPECT_NE(static_cast<engine::Sprite*>(swatch->normalImage())->program(), overlay);
}

// The hat at index 1 loses its colours while the one at index 0 keeps them, so moving between the
// two shows the picker disappearing and coming back.
TEST_F(ShopWearableTest, AnItemWithoutColoursHasNoColourPickerAndCostsItsOwnPrice) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* plain = items(catalogue::WEARABLE_HAT)[1];
    plain->set(catalogue::KEY_PRICE, engine::Value("40"));
    // The dictionaries are replaced by empty ones and not removed, so the keys are still there to
    // be read.
    plain->set(catalogue::KEY_BASE_COLOR_DICTIONARY, engine::Value(engine::Dictionary::create()));
    plain->set(catalogue::KEY_PATTERN_COLOR_DICTIONARY, engine::Value(engine::Dictionary::create()));
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    chooseSlot("hat_button");
    EXPECT_TRUE(showsTag(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::COLOR_PICKER_OPEN_TAG)) << "nothing to choose";
    EXPECT_EQ(byTag(wardrobe(), ShopWearableLayer::COLOR_BAR_TAG), nullptr);
    EXPECT_EQ(priceShown(), "40");
    press(byTag(wardrobe(), ShopWearableLayer::LEFT_ARROW_TAG));
    EXPECT_TRUE(showsTag(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
}

// The two items cost 50 + 70 = 120. A balance of 119 must buy neither and lead to the coins list,
// while 120 must buy both and leave 0.
TEST_F(ShopWearableTest, BuyAllNeedsTheWholeSumAndThenWearsEverything) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* hat = items(catalogue::WEARABLE_HAT)[1];
    engine::Dictionary* scarf = items(catalogue::WEARABLE_SCARF)[1];
    for (auto [item, price] : {std::pair{hat, "50"}, std::pair{scarf, "70"}}) {
        item->set(catalogue::KEY_PRICE, engine::Value(price));
        // An item locked by level shows a different button and could not be bought here, so that
        // lock is taken off.
        catalogue::setFlag(item, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
        // The colours the items start with are made free, so that the sum consists of the two item
        // prices alone.
        for (const char* key : {catalogue::KEY_BASE_COLOR_DICTIONARY, catalogue::KEY_PATTERN_COLOR_DICTIONARY})
            colours(item, key).front()->set(catalogue::KEY_PRICE, engine::Value("0"));
    }
    catalogue::ShopItemManager::shared()->saveAllData();

    // The failing balance comes first: it leaves both items locked, so the second pass can start
    // from the same catalogue and buy them.
    for (const int balance : {119, 120}) {
        SCOPED_TRACE(balance);
        ASSERT_NE(openWardrobe(balance), nullptr);
        chooseSlot("hat_button");
        press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
        chooseSlot("scarf_button");
        press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
        press(byTag(wardrobe(), ShopWearableLayer::BUY_ALL_BUTTON_TAG));
        // The pointers taken before the launch are replaced, because sameItemIn below matches by
        // address in the catalogue now loaded.
        hat = items(catalogue::WEARABLE_HAT)[1];
        scarf = items(catalogue::WEARABLE_SCARF)[1];
        if (balance == 119) {
            EXPECT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
            EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 119);
            EXPECT_TRUE(flag(hat, catalogue::KEY_IS_LOCKED));
            EXPECT_TRUE(flag(scarf, catalogue::KEY_IS_LOCKED));
            // The back key leaves the coins list. The scarf must still be the current item
            // afterwards, which shows that what was tried on was not lost.
            harness.backKey();
            settle();
            ASSERT_NE(wardrobe(), nullptr) << "back over the same wardrobe";
            EXPECT_EQ(wardrobe()->getCurrentElement(), scarf);
            press(byTag(wardrobe(), utility::UI::BACK_BUTTON_TAG));
            press(byTag(screen<shop::ShopMainLayer>(), utility::UI::CLOSE_BUTTON_TAG));
        } else {
            EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0);
            EXPECT_TRUE(flag(hat, catalogue::KEY_IS_ENABLED));
            EXPECT_TRUE(flag(scarf, catalogue::KEY_IS_ENABLED));
            EXPECT_FALSE(flag(hat, catalogue::KEY_IS_LOCKED));
            // With everything tried on now owned, there is nothing left for this button to sell.
            EXPECT_FALSE(showsTag(ShopWearableLayer::BUY_ALL_BUTTON_TAG));
            // A kill now keeps the clothes and the coins paid for them.
            EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), 0);
            // Each slot has a file of its own, so both are read; one written file would not prove
            // the other.
            for (auto [type, file, item] :
                 {std::tuple{catalogue::WEARABLE_HAT, "WearableHat.plist", hat},
                  std::tuple{catalogue::WEARABLE_SCARF, "WearableScarf.plist", scarf}}) {
                engine::Dictionary* stored = sameItemIn(onDisk(file), type, item);
                ASSERT_NE(stored, nullptr) << file;
                EXPECT_FALSE(flag(stored, catalogue::KEY_IS_LOCKED)) << file;
                EXPECT_TRUE(flag(stored, catalogue::KEY_IS_ENABLED)) << file;
            }
        }
    }
}

// Buying refreshes the controls while the colour bar is open. That must not show the open button
// beside the close button or bring back the bottom panel too early.
TEST_F(ShopWearableTest, BuyAllWithTheColoursOpenLeavesThemOpenAndTheirButtonsInOrder) {
    catalogue::ShopItemManager::shared()->loadAllData();
    catalogue::setFlag(items(catalogue::WEARABLE_HAT)[1], catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(5000), nullptr);
    chooseSlot("hat_button");
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    press(byTag(wardrobe(), ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    // Picks the second colour, so that the owned mark is later looked for on a swatch the player
    // chose and not on the one set at the start.
    press(byTag(wardrobe(), ShopWearableLayer::BASE_SWATCH_TAG + 1));
    press(byTag(wardrobe(), ShopWearableLayer::BUY_ALL_BUTTON_TAG));
    ASSERT_FALSE(flag(items(catalogue::WEARABLE_HAT)[1], catalogue::KEY_IS_LOCKED)) << "bought";

    // Still open, the bought colour marked as owned; one of the two picker buttons.
    EXPECT_TRUE(showsTag(ShopWearableLayer::COLOR_BAR_TAG));
    // The mark is searched for inside this swatch, so a mark on another colour cannot satisfy the
    // check.
    EXPECT_TRUE(shownWithAncestors(byTag(byTag(wardrobe(), ShopWearableLayer::BASE_SWATCH_TAG + 1),
                                         ShopWearableLayer::SWATCH_OWNED_MARK_TAG)));
    EXPECT_TRUE(showsTag(ShopWearableLayer::COLOR_PICKER_CLOSE_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::BOTTOM_PANEL_TAG));
    // One tap closes it and brings the bottom row back.
    press(byTag(wardrobe(), ShopWearableLayer::COLOR_PICKER_CLOSE_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::COLOR_BAR_TAG));
    EXPECT_TRUE(showsTag(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    EXPECT_FALSE(showsTag(ShopWearableLayer::COLOR_PICKER_CLOSE_TAG));
    EXPECT_TRUE(showsTag(ShopWearableLayer::BOTTOM_PANEL_TAG));
    EXPECT_TRUE(showsTag(ShopWearableLayer::ON_TOGGLE_TAG));
}

// A pressed button is drawn with a separate picture, which needs its own label. The test holds
// each button down and reads the text from that picture.
TEST_F(ShopWearableTest, AButtonHeldDownKeepsItsPriceOrLevelOnItsPressedPicture) {
    catalogue::ShopItemManager::shared()->loadAllData();
    // Index 1 is used for the two buying buttons and index 2 for the level lock.
    ASSERT_GE(items(catalogue::WEARABLE_HAT).size(), 3u);
    catalogue::setFlag(items(catalogue::WEARABLE_HAT)[1], catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    const std::vector<engine::Dictionary*> hats = items(catalogue::WEARABLE_HAT);
    ASSERT_TRUE(flag(hats[2], catalogue::KEY_IS_LOCKED_BY_LEVEL));
    chooseSlot("hat_button");
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    const std::string price = std::to_string(wardrobe()->getItemPrice());

    // The taps count from the item the previous case ended on, so the order of the cases matters.
    struct Held {
        int arrowTaps;  // to the item that shows the button
        int button;
        int label;
        std::string text;
    };
    // The first two cases stay on the second hat and the third moves on to the next one. Only that
    // one hat is tried on to buy, so the total on the "buy all" button equals its price.
    const Held cases[] = {
        {0, ShopWearableLayer::BUY_BUTTON_TAG, ShopWearableLayer::PRICE_LABEL_TAG, price},
        {0, ShopWearableLayer::BUY_ALL_BUTTON_TAG, ShopWearableLayer::BUY_ALL_LABEL_TAG,
         localization::LocalizationManager::shared()->getLocalizedString("Shop_7") + " " + price},
        {1, ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG, ShopWearableLayer::LEVEL_LABEL_TAG,
         hats[2]->stringForKey(catalogue::KEY_LOCKED_BY_LEVEL)},
    };
    for (const Held& held : cases) {
        SCOPED_TRACE(held.button);
        for (int n = 0; n < held.arrowTaps; ++n) press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
        auto* button = dynamic_cast<engine::MenuItemSprite*>(byTag(wardrobe(), held.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(shownWithAncestors(button));
        const engine::Vec2 centre = centreOf(button);
        harness.touchDown(centre);
        // One step lets the game handle the touch, so that the button is in its pressed state when
        // it is examined.
        harness.step();
        ASSERT_NE(button->selectedImage(), nullptr) << "a pressed picture of its own";
        EXPECT_TRUE(shownWithAncestors(button->selectedImage()));
        // Searched for under the pressed picture only, since the button's normal picture may carry
        // a label with the same tag.
        auto* label = dynamic_cast<engine::Label*>(byTag(button->selectedImage(), held.label));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(shownWithAncestors(label));
        EXPECT_EQ(label->string(), held.text);
        // Let go away from the button: nothing is bought.
        harness.touchUp(centre + engine::Vec2{0, 300});
        harness.step();
    }
    EXPECT_TRUE(flag(hats[1], catalogue::KEY_IS_LOCKED));
}

TEST_F(ShopWearableTest, InRussianItemsShowTheirRussianNameAndARecordWithoutOneItsName) {
    // Created before the catalogue is loaded and kept until the test ends, so the launch and all
    // the name lookups happen with Russian as the device's language.
    const shop_test::DeviceSpeaking russian("ru");
    catalogue::ShopItemManager::shared()->loadAllData();
    // A record kept from before the catalogues had Russian names.
    items(catalogue::WEARABLE_HAT)[1]->remove(catalogue::KEY_RUSSIAN_NAME);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openWardrobe(0), nullptr);
    // The label is taken before any slot is chosen and its text is read again after each move, so
    // the screen has to update this same node and not replace it.
    auto* name = dynamic_cast<engine::Label*>(byTag(wardrobe(), ShopWearableLayer::NAME_LABEL_TAG));
    ASSERT_NE(name, nullptr);
    chooseSlot("hat_button");
    EXPECT_EQ(name->string(), "Шапка-мишка");
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    // Compared with the record's plain name and then with the literal text, so an empty name in
    // the record could not pass unnoticed.
    EXPECT_EQ(name->string(), items(catalogue::WEARABLE_HAT)[1]->stringForKey(catalogue::KEY_NAME));
    EXPECT_EQ(name->string(), "Cat hat");
}

TEST_F(ShopWearableTest, ALevelLockedItemOpensTheLockedScreenOverTheWardrobeAndComesBack) {
    ASSERT_NE(openWardrobe(2000), nullptr);
    chooseSlot("hat_button");
    engine::Dictionary* locked = nullptr;
    // Walks to the right until the level button appears, giving up after eight taps so that a
    // catalogue without such a hat ends in the assertion below.
    for (int n = 0; n < 8 && !locked; ++n) {
        press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
        if (showsTag(ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG)) locked = wardrobe()->getCurrentElement();
    }
    ASSERT_NE(locked, nullptr) << "a hat above level 1";
    EXPECT_FALSE(showsTag(ShopWearableLayer::BUY_BUTTON_TAG));
    auto* level = dynamic_cast<engine::Label*>(byTag(wardrobe(), ShopWearableLayer::LEVEL_LABEL_TAG));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->string(), locked->stringForKey(catalogue::KEY_LOCKED_BY_LEVEL));
    press(byTag(wardrobe(), ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG));
    auto* lockedScreen = screen<shop::ShopItemLockedLayer>();
    ASSERT_NE(lockedScreen, nullptr);
    // The locked screen takes its item from a static member, which must point to the very record
    // the wardrobe was showing.
    EXPECT_EQ(shop::ShopItemLockedLayer::sItem, locked);
    lockedScreen->onUnlock(nullptr);
    settle();
    ASSERT_NE(wardrobe(), nullptr);
    EXPECT_EQ(wardrobe()->getCurrentElement(), locked) << "the same wardrobe, as it was";
    // The unlock costs 1000 of the 2000 coins. It removes only the level lock, and the hat itself
    // must still be paid for.
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 1000);
    EXPECT_TRUE(showsTag(ShopWearableLayer::BUY_BUTTON_TAG)) << "unlocked but still to buy";
    EXPECT_FALSE(showsTag(ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG));
    // The thousand coins are not taken for an unlock a kill would lose.
    EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), 1000);
    engine::Dictionary* stored = sameItemIn(onDisk("WearableHat.plist"), catalogue::WEARABLE_HAT, locked);
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(flag(stored, catalogue::KEY_IS_LOCKED_BY_LEVEL));
}

// The hat and its two starting colours all get negative prices. The screen must show 0, hand over
// the hat and leave the balance alone; subtracting a negative sum would have raised it.
TEST_F(ShopWearableTest, AnEditedNegativePriceNeverPaysThePlayer) {
    ASSERT_NE(openWardrobe(999990), nullptr);
    // Edited in memory, past the checks of reading.
    engine::Dictionary* hat = items(catalogue::WEARABLE_HAT)[1];
    // Changed after the launch, unlike in the other tests, and never saved, so these values reach
    // the price calculation directly.
    hat->set(catalogue::KEY_PRICE, engine::Value("-500"));
    catalogue::setFlag(hat, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    for (const char* key : {catalogue::KEY_BASE_COLOR_DICTIONARY, catalogue::KEY_PATTERN_COLOR_DICTIONARY})
        colours(hat, key).front()->set(catalogue::KEY_PRICE, engine::Value("-999999"));
    chooseSlot("hat_button");
    press(byTag(wardrobe(), ShopWearableLayer::RIGHT_ARROW_TAG));
    // Makes sure the edited record is the one on display, without which the price of 0 would prove
    // nothing.
    ASSERT_EQ(wardrobe()->getCurrentElement(), hat);
    EXPECT_EQ(priceShown(), "0");
    press(byTag(wardrobe(), ShopWearableLayer::BUY_BUTTON_TAG));
    EXPECT_FALSE(flag(hat, catalogue::KEY_IS_LOCKED));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 999990);
}

}  // namespace

/*
 * Plays through the food, potion, coin-pack and free-coins screens from the kitchen, checking
 * navigation, purchases, stock, level locks and what reaches the disk. The fixture sets the
 * experience, launches the game, taps its way to a list and scrolls the wanted row into view
 * before a test reads its button or labels. Calls to the platform end in a recording host, and the
 * tests send its purchase confirmations themselves. Two tests compare label boxes with the pixels
 * of the pictures behind them, and one without the fixture compares the number of goods with the
 * rows of each list.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "game/location/KitchenLayer.h"
#include "game/location/Rotator.h"
#include "game/logic/Goods.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/main/NativeEntries.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/shop/ShopCoinsListLayer.h"
#include "game/shop/ShopFoodCategoriesLayer.h"
#include "game/shop/ShopFreeCoinsLayer.h"
#include "game/shop/ShopGoodsListLayer.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/location/RoomTestSupport.h"
#include "tests/game/shop/ShopScreenTest.h"

namespace {

using layer::LayerType;
using room_test::RoomTest;
using shop_test::centreOf;
using shop_test::shownWithAncestors;

// Experience at which levels 3 and 4 begin (levelup/data.plist).
constexpr int kLevel3Exp = 50;
// Each level lasts until the next begins, so 50 to 114 is level 3 and a player with 50 is exactly
// one level short of the strawberries.
constexpr int kLevel4Exp = 115;
// Rows of the fruits list: Apple (6 coins, from level 0) and Strawberries (10 coins, level 4).
constexpr int kAppleRow = 1;
// Row 0 is a spacer, so the stock index of a good is its row less one: the apple in row 1 has
// index 0, the strawberries in row 6 index 5.
constexpr int kStrawberriesRow = 6;
constexpr int kApplePrice = 6;

// How many pixels of a package picture, drawn as `node` at its own size, lie within `box` (in the
// node's points) and answer `counted`.
int pixelsUnder(const std::string& path, const engine::Node* node, const engine::Rect& box,
                const std::function<bool(engine::Color4B)>& counted) {
    const engine::Image* picture = engine::Image::createFromFile(utility::fullPathForFilename(path));
    // A count can't be negative, so a picture that fails to load makes a test that expects 0 fail
    // instead of pass.
    if (!picture) return -1;
    // The width alone gives the scale for both directions. A picture 200 pixels wide on a node 100
    // points wide has 2 pixels per point, so a box from 10 to 30 points covers pixels 20 to 59.
    const float perPoint = static_cast<float>(picture->width()) / node->contentSize().width;
    int found = 0;
    for (int y = std::max(0, static_cast<int>(box.minY() * perPoint));
         y < static_cast<int>(box.maxY() * perPoint); ++y) {
        for (int x = std::max(0, static_cast<int>(box.minX() * perPoint));
             x < static_cast<int>(box.maxX() * perPoint); ++x) {
            // Node coordinates grow upwards while the picture's rows count from the top, so y is
            // turned round: in a picture 100 pixels high, y 0 reads row 99. The predicate's bool
            // adds 1 or 0.
            found += counted(picture->pixel(x, picture->height() - 1 - y));
        }
    }
    return found;
}

// Goes depth first, a node before its children and the children in order. The helpers below depend
// on that order when they take the first label as a caption. A null node is simply skipped.
void visit(engine::Node* node, const std::function<void(engine::Node*)>& each) {
    if (!node) return;
    each(node);
    for (engine::Node* child : node->children()) visit(child, each);
}

// Includes labels that are hidden. A null node gives an empty list, so an expected text is then
// missing and no crash follows.
std::vector<std::string> labelsIn(engine::Node* node) {
    std::vector<std::string> texts;
    visit(node, [&texts](engine::Node* each) {
        if (auto* label = dynamic_cast<engine::Label*>(each)) texts.push_back(label->string());
    });
    return texts;
}

// The shown buttons in a node.
std::vector<engine::MenuItem*> buttonsIn(engine::Node* node) {
    // Buttons that are hidden, or that sit under a hidden node, are left out, so a row's unused
    // button does not count.
    std::vector<engine::MenuItem*> buttons;
    visit(node, [&buttons](engine::Node* each) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(each); item && shownWithAncestors(item))
            buttons.push_back(item);
    });
    return buttons;
}

// The shown button whose caption is `text`.
engine::MenuItem* buttonWith(engine::Node* screen, const std::string& text) {
    // Only a button's first label is compared, and buttons with no label are passed over. Without
    // a match the result is null, which press reports as a failure.
    for (engine::MenuItem* item : buttonsIn(screen)) {
        const std::vector<std::string> texts = labelsIn(item);
        if (!texts.empty() && texts.front() == text) return item;
    }
    return nullptr;
}

// The game from its launch, past the tutorial in the kitchen, the shop one tap away.
class ShopScreensTest : public RoomTest {
protected:
    // The host is set first so that platform calls are recorded from the start. Several tests
    // count on the 500 coins given here as their opening balance.
    ShopScreensTest() {
        bridge::setHost(&host);
        setUpFinishedTutorial(LayerType::KITCHEN);
        logic::Coins::shared()->set(500);
        // This static pointer outlives a test, so it is cleared lest a couch or other item left by
        // an earlier one be taken for the locked good.
        shop::ShopItemLockedLayer::sItem = nullptr;
    }

    // The experience goes into the saved state before the launch and into the shared LevelData
    // after it, so the stored and the live value agree.
    void launchAtLevel(int exp) {
        savedstate::set(savedstate::EXP, exp);
        launch();
        logic::LevelData::shared()->setExp(exp);
    }

    // Takes the first child of the class whether it is visible or not, unlike the lookup in
    // ShopScreenTest, which skips hidden screens.
    template <typename Screen>
    Screen* screen() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            if (auto* found = dynamic_cast<Screen*>(child)) return found;
        }
        return nullptr;
    }
    // Taps the centre of a node and lets the fade that may follow run out.
    void press(const engine::Node* node) {
        // Only null is refused. A hidden node would still be tapped at its centre, so callers pick
        // buttons that are shown.
        ASSERT_NE(node, nullptr);
        harness.tap(centreOf(node));
        settle();
    }
    engine::Node* byTag(engine::Node* root, int tag) const { return utility::Util::getChildByTag(tag, root); }

    // Kitchen → shop → food → fruits.
    shop::ShopFruitsListLayer* openFruits() {
        // Each screen is looked up only after the press before it has waited for the change. The
        // result is null if the walk did not end on the fruits list.
        press(shown(LocationLayer::TAG_SHOP_BUTTON));
        press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::FOOD_BUTTON_TAG));
        press(
            byTag(screen<shop::ShopFoodCategoriesLayer>(), shop::ShopFoodCategoriesLayer::FRUITS_BUTTON_TAG));
        return screen<shop::ShopFruitsListLayer>();
    }
    engine::TableViewCell* row(shop::ShopGoodsListLayer* list, int index) {
        engine::TableView* table = list->table();
        // Rows further down come in as the table scrolls to them.
        const float rowTop = 10 + (index - 1) * 80.0f + 80;
        // rowTop is the distance from the top of the list to the row's lower edge: 10 for the
        // spacer and 80 for each good, so 490 for row 6. When that exceeds the view, the list
        // moves by the difference, here 90 points in a view 400 high, and the row ends at the
        // view's bottom edge.
        if (rowTop > table->viewSize().height)
            table->setContentOffset(table->minOffset() + rowTop - table->viewSize().height);
        // The table creates the cells for a new offset during a frame, so one has to run before
        // the cell is asked for.
        harness.step();
        return table->cellAtIndex(index);
    }
    // Gives null unless exactly one button is shown, so a row with both or neither of its buy and
    // lock buttons fails the test that uses it.
    engine::MenuItem* button(shop::ShopGoodsListLayer* list, int index) {
        engine::TableViewCell* cell = row(list, index);
        const std::vector<engine::MenuItem*> buttons = buttonsIn(cell);
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
    // An empty text stands for a missing label and can't be mistaken for a stock of "0".
    std::string stockShown(shop::ShopGoodsListLayer* list, int index) {
        auto* label =
            dynamic_cast<engine::Label*>(byTag(row(list, index), shop::ShopGoodsListLayer::STOCK_LABEL_TAG));
        return label ? label->string() : "";
    }
    std::string balanceShown(engine::Node* screen) {
        auto* label = dynamic_cast<engine::Label*>(byTag(screen, utility::UI::COINS_LABEL_TAG));
        return label ? label->string() : "";
    }
    layer::LayerNavigationController& navigation() {
        return *layer::LayerNavigationController::sharedController();
    }

    room_test::RecordingHost host;
};

TEST_F(ShopScreensTest, CloseGoesBackToTheRoomItWasOpenedFromAndBackGoesOneScreen) {
    launchAtLevel(0);
    shop::ShopFruitsListLayer* fruits = openFruits();
    ASSERT_NE(fruits, nullptr);
    // The stack holds the screens to return to; the list on show is not counted.
    EXPECT_EQ(navigation().stackSize(), 3);  // kitchen, main, food categories
    press(byTag(fruits, utility::UI::BACK_BUTTON_TAG));
    ASSERT_NE(screen<shop::ShopFoodCategoriesLayer>(), nullptr);
    press(byTag(screen<shop::ShopFoodCategoriesLayer>(), shop::ShopFoodCategoriesLayer::FRUITS_BUTTON_TAG));
    // Close skips the levels in between: it goes from the third screen straight to the kitchen and
    // empties the stack, whereas back removes one entry.
    press(byTag(screen<shop::ShopFruitsListLayer>(), utility::UI::CLOSE_BUTTON_TAG));
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), LayerType::KITCHEN);
    EXPECT_EQ(navigation().stackSize(), 0);

    // The potions straight from the main screen, and the device's back key.
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    // The potions have no category screen in front of them, so one back key reaches the main shop
    // screen.
    press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::POTIONS_BUTTON_TAG));
    ASSERT_NE(screen<shop::ShopPotionsListLayer>(), nullptr);
    harness.backKey();
    settle();
    ASSERT_NE(screen<shop::ShopMainLayer>(), nullptr);
    press(byTag(screen<shop::ShopMainLayer>(), utility::UI::CLOSE_BUTTON_TAG));
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), LayerType::KITCHEN);

    // The kitchen's buy-food button opens the food categories, back returns to the kitchen.
    engine::Node* buyFoodMenu = byTag(room(), KitchenLayer::TAG_BUTTON_BUY_FOOD);
    ASSERT_NE(buyFoodMenu, nullptr);
    // The tag belongs to the menu, and the button to tap is its first child.
    engine::Node* buyFood = buyFoodMenu->children().front();
    ASSERT_TRUE(shownWithAncestors(buyFood)) << "the kitchen's stock is empty";
    press(buyFood);
    ASSERT_NE(screen<shop::ShopFoodCategoriesLayer>(), nullptr);
    // Here the food categories were opened from the room and not from the main shop screen, so
    // back has to return to the kitchen.
    press(byTag(screen<shop::ShopFoodCategoriesLayer>(), utility::UI::BACK_BUTTON_TAG));
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->getType(), LayerType::KITCHEN);
}

TEST_F(ShopScreensTest, ScreensNotBuiltYetAreRefusedAndTheFreeCoinsLeadToTheGamesAndBack) {
    launchAtLevel(0);
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    auto* main = screen<shop::ShopMainLayer>();
    press(byTag(main, utility::UI::COINS_BUTTON_TAG));
    ASSERT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
    press(buttonWith(screen<shop::ShopCoinsListLayer>(), "Free coins"));
    auto* freeCoins = screen<shop::ShopFreeCoinsLayer>();
    ASSERT_NE(freeCoins, nullptr);
    engine::TableView* table = dynamic_cast<engine::TableView*>(byTag(freeCoins, 50014));
    ASSERT_NE(table, nullptr);
    // Remembered so that the visit to the mini-games can be checked as one entry added and the
    // same one removed.
    const int stack = navigation().stackSize();
    press(buttonsIn(table->cellAtIndex(2)).front());
    // The host only records the request and sends no reward, so any change in the balance would
    // come from the screen itself.
    EXPECT_EQ(host.count("showVideoAd"), 1);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500) << "the screen credits nothing by itself";
    press(buttonsIn(table->cellAtIndex(1)).front());  // the mini-games
    ASSERT_NE(screen<MainmenuLayer>(), nullptr);
    EXPECT_EQ(navigation().stackSize(), stack + 1);
    // The screen left behind is on top of the stack while the games are shown, which is what makes
    // their way back end there.
    EXPECT_EQ(navigation().getTopLayer(), LayerType::SHOP_FREE_COINS);
    // The games' back handler is called directly, and a single frame must be enough for the
    // free-coins screen to return.
    screen<MainmenuLayer>()->BackHandler(nullptr);
    harness.step();
    EXPECT_NE(screen<shop::ShopFreeCoinsLayer>(), nullptr) << "leaving the games comes back here";
    EXPECT_EQ(navigation().stackSize(), stack);
    press(byTag(screen<shop::ShopFreeCoinsLayer>(), utility::UI::BACK_BUTTON_TAG));
    EXPECT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
}

TEST_F(ShopScreensTest, BuyingPutsTheGoodInTheStockUpToNinetyNine) {
    launchAtLevel(0);
    // Exactly the price of one apple, so the purchase is tested at the limit and must leave 0.
    logic::Coins::shared()->set(kApplePrice);
    shop::ShopFruitsListLayer* fruits = openFruits();
    ASSERT_NE(fruits, nullptr);
    EXPECT_EQ(balanceShown(fruits), std::to_string(kApplePrice));
    press(button(fruits, kAppleRow));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0);
    EXPECT_EQ(balanceShown(fruits), "0") << "exactly the price";
    EXPECT_EQ(stockShown(fruits, kAppleRow), "1");
    EXPECT_EQ(fruits->stock().consumableCount(kAppleRow - 1), 1);

    auto stock = Rotator::createWithConsumableType(Goods::CONSUMABLE_FOOD_FRUITS);
    // A second Rotator for the same kind of food works on the same stored stock: 1 apple bought
    // and 97 added make 98, so the next purchase reaches the limit of 99.
    stock->increaseConsumable(97, kAppleRow - 1);
    logic::Coins::shared()->set(100);
    press(button(fruits, kAppleRow));
    EXPECT_EQ(fruits->stock().consumableCount(kAppleRow - 1), 99);
    // 100 less 6 leaves 94. The refused purchase that follows must leave both this balance and the
    // 99 as they are.
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100 - kApplePrice);
    press(button(fruits, kAppleRow));
    EXPECT_EQ(fruits->stock().consumableCount(kAppleRow - 1), 99) << "the stock is full";
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100 - kApplePrice) << "and the coins are kept";
    // A full stock is refused on the spot; it does not lead to the coin packs as too few coins do.
    EXPECT_NE(screen<shop::ShopFruitsListLayer>(), nullptr);
}

// A kill right after a purchase keeps both halves or neither: the coins, the experience and the
// stock or the unlock file are on disk when the list shows the purchase.
TEST_F(ShopScreensTest, ABoughtOrUnlockedGoodIsOnDiskWithItsCoinsAtOnce) {
    launchAtLevel(kLevel3Exp);
    // The apple takes 6 coins and leaves exactly the 1000 that the unlock costs, so each step has
    // a round balance to look for on disk.
    logic::Coins::shared()->set(1000 + kApplePrice);
    shop::ShopFruitsListLayer* fruits = openFruits();
    press(button(fruits, kAppleRow));
    EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), 1000);
    // The stock object supplies the key its count is stored under, so the test does not depend on
    // how the key is spelled.
    EXPECT_EQ(storedOnDisk(fruits->stock().getSettingsKey(kAppleRow - 1)), 1);

    press(button(fruits, kStrawberriesRow));
    press(buttonWith(screen<shop::ShopItemLockedLayer>(), "Unlock now for 1000"));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0);
    EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), 0);
    // Spending coins also earns experience, so the stored value is compared with the current one
    // and not with the starting 50.
    EXPECT_EQ(storedOnDisk(savedstate::EXP.name), logic::LevelData::shared()->getExp());
    const engine::Dictionary* unlocks = onDisk(Goods::FILE_NAME);
    ASSERT_NE(unlocks, nullptr);
    // Buying the apple adds nothing to this file; the one entry is the strawberries' unlock.
    EXPECT_EQ(unlocks->size(), 1u);
}

// The price of an early unlock is read from the store, where an edited value could pay the player.
TEST_F(ShopScreensTest, ANegativeUnlockPriceCostsTheDefaultThousand) {
    // Written and flushed before the launch, so the game meets the value as it would one left from
    // an earlier run.
    store().setInteger(savedstate::SHOP_ITEM_LOCKED_COINS.name, -5000);
    store().flush();
    launchAtLevel(kLevel3Exp);
    logic::Coins::shared()->set(1500);
    shop::ShopFruitsListLayer* fruits = openFruits();
    press(button(fruits, kStrawberriesRow));
    // The caption is part of the check: the button must already offer 1000. The balance then falls
    // from 1500 to 500, where a price of -5000 taken as it is would raise it to 6500.
    press(buttonWith(screen<shop::ShopItemLockedLayer>(), "Unlock now for 1000"));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500);
}

TEST_F(ShopScreensTest, TooFewCoinsOpenTheCoinPacksAndBackComesToTheSameList) {
    launchAtLevel(0);
    // One coin short of the price, the largest balance that must still be refused.
    logic::Coins::shared()->set(kApplePrice - 1);
    shop::ShopFruitsListLayer* fruits = openFruits();
    press(button(fruits, kAppleRow));
    ASSERT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), kApplePrice - 1);
    // Reads the stock through a new Rotator because the list, with its own, has been replaced by
    // the coin packs.
    EXPECT_EQ(
        Rotator::createWithConsumableType(Goods::CONSUMABLE_FOOD_FRUITS)->consumableCount(kAppleRow - 1), 0);
    press(byTag(screen<shop::ShopCoinsListLayer>(), utility::UI::BACK_BUTTON_TAG));
    EXPECT_NE(screen<shop::ShopFruitsListLayer>(), nullptr);
    // The list is back on show and so no longer on the stack; its own way back, the food
    // categories, is on top again.
    EXPECT_EQ(navigation().getTopLayer(), LayerType::SHOP_FOOD_CATEGORIES);
}

TEST_F(ShopScreensTest, AGoodOneLevelAboveThePlayerIsLockedAndCanBeUnlockedForAThousandCoins) {
    launchAtLevel(kLevel3Exp);
    ASSERT_EQ(logic::LevelData::shared()->getLevel(), 3);
    // One coin less than the unlock costs, so the first attempt has to fail.
    logic::Coins::shared()->set(999);
    shop::ShopFruitsListLayer* fruits = openFruits();
    engine::MenuItem* locked = button(fruits, kStrawberriesRow);
    ASSERT_NE(locked, nullptr);
    // A locked good's button shows the level it needs, while an open one shows the price; the last
    // check of this test sees the label change from 4 to 10.
    EXPECT_EQ(labelsIn(locked), std::vector<std::string>{"4"});
    press(locked);
    ASSERT_NE(screen<shop::ShopItemLockedLayer>(), nullptr);
    // A null item tells the locked screen that it is about a good and not about furniture or
    // clothes. The good is then named by the category and the index checked next.
    EXPECT_EQ(shop::ShopItemLockedLayer::sItem, nullptr);
    EXPECT_EQ(shop::ShopItemLockedLayer::s_goods_category, Goods::CATEGORY_FRUITS);
    // This is the row in the list, 6, not the stock index, which would be 5.
    EXPECT_EQ(shop::ShopItemLockedLayer::s_shopitem_index, kStrawberriesRow);

    // 999 coins are not enough: the coin packs, and back to the same screen.
    auto unlock = [this] { return buttonWith(screen<shop::ShopItemLockedLayer>(), "Unlock now for 1000"); };
    // The button is looked up again on each call, since the locked screen is not the same object
    // after the trip to the coin packs.
    press(unlock());
    ASSERT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 999);
    press(byTag(screen<shop::ShopCoinsListLayer>(), utility::UI::BACK_BUTTON_TAG));
    ASSERT_NE(screen<shop::ShopItemLockedLayer>(), nullptr);

    logic::Coins::shared()->set(1500);
    press(unlock());
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500);
    // The list was rebuilt on the way back, so the old pointer is replaced before its row is read.
    fruits = screen<shop::ShopFruitsListLayer>();
    ASSERT_NE(fruits, nullptr);
    engine::MenuItem* buy = button(fruits, kStrawberriesRow);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(labelsIn(buy), std::vector<std::string>{"10"}) << "the buy button with the price";
}

TEST_F(ShopScreensTest, TheLevelOfALockedGoodStandsOnThePlainMiddleOfItsButton) {
    launchAtLevel(kLevel3Exp);
    engine::MenuItem* locked = button(openFruits(), kStrawberriesRow);
    ASSERT_NE(locked, nullptr);
    const engine::Label* level = nullptr;
    // Looks at the button's direct children only, as the box used below must be in the button's
    // own coordinates.
    for (engine::Node* child : locked->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) level = label;
    }
    ASSERT_NE(level, nullptr);
    // The button is its picture's size: the label's box holds none of the padlock's dark outline.
    const int ink = pixelsUnder(
        "shop/temp_goods/PictLocked.png", locked, level->boundingBox(), [](engine::Color4B pixel) {
            // Counts a pixel as dark outline when it is more than half opaque and its brightness
            // is below 110. The weights are the usual ones for perceived brightness, with green
            // counting most: an opaque grey of 100 gives 100 and is counted, white gives 255 and
            // is not.
            return pixel.a > 128 && 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b < 110;
        });
    EXPECT_EQ(ink, 0);
}

TEST_F(ShopScreensTest, TheBonusBadgesLeaveTheirPacksAmountUncovered) {
    launchAtLevel(0);
    for (std::uint8_t row = 1; row <= 4; ++row) {
        // The row's sprite is built by itself, without opening the screen. Rows count from 1, so
        // row 1 belongs to entry 0 of PACKS.
        shop::CoinsItem pack(row);
        ASSERT_NE(pack.GetSprite(), nullptr);
        const engine::Node* amount = nullptr;
        const engine::Node* badge = nullptr;
        for (engine::Node* child : pack.GetSprite()->children()) {
            if (dynamic_cast<engine::Label*>(child)) amount = child;
            if (dynamic_cast<engine::Sprite*>(child)) badge = child;  // the last picture of the row
        }
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(badge, nullptr);
        // The amount's box in the badge's own points, where the badge draws nothing.
        const engine::Rect box = amount->boundingBox();
        // Moves the amount's box into the badge's coordinates by taking off the badge's corner and
        // dividing by its scale. With the badge at 100 and a scale of 0.5, an amount that starts
        // at 120 and is 30 wide starts at 40 and is 60 wide.
        const engine::Rect under{{(box.minX() - badge->boundingBox().minX()) / badge->scaleX(),
                                  (box.minY() - badge->boundingBox().minY()) / badge->scaleY()},
                                 {box.size.width / badge->scaleX(), box.size.height / badge->scaleY()}};
        const std::string picture =
            shop::CoinsItem::ImagePath + shop::ShopCoinsListLayer::PACKS[row - 1].bonusBadge;
        // Pixels with an alpha of 40 or less pass as empty, so the faint rim of the badge does not
        // count as covering the amount.
        EXPECT_EQ(pixelsUnder(picture, badge, under, [](engine::Color4B pixel) { return pixel.a > 40; }), 0)
            << picture;
    }
}

TEST_F(ShopScreensTest, TheLockedGoodOpensAtItsLevelAndTheWaitButtonChargesNothing) {
    // Exactly the experience at which level 4 begins, so the strawberries must be open at the
    // limit itself, without a paid unlock.
    launchAtLevel(kLevel4Exp);
    shop::ShopFruitsListLayer* fruits = openFruits();
    EXPECT_EQ(labelsIn(button(fruits, kStrawberriesRow)), std::vector<std::string>{"10"});
    // Grapes (row 7) open at level 6.
    press(button(fruits, 7));
    ASSERT_NE(screen<shop::ShopItemLockedLayer>(), nullptr);
    // Waiting returns to the list like an unlock does, but the 500 coins from the fixture stay
    // untouched.
    press(buttonWith(screen<shop::ShopItemLockedLayer>(), "I'll wait"));
    EXPECT_NE(screen<shop::ShopFruitsListLayer>(), nullptr);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500);
}

TEST_F(ShopScreensTest, ThePackCallbackRewritesTheCoinListWhileItIsShownAndOnlyTheBalanceAfterwards) {
    launchAtLevel(0);
    press(shown(LocationLayer::TAG_COIN_BUTTON));
    auto* coinList = screen<shop::ShopCoinsListLayer>();
    ASSERT_NE(coinList, nullptr);
    // The pack callback has no screen passed to it; this static pointer is set while the coin list
    // is shown and lets the new balance appear there.
    ASSERT_NE(shop::ShopCoinsListLayer::sCoinSpriteButtonLabel, nullptr);
    EXPECT_EQ(balanceShown(coinList), "500");

    engine::TableView* table = dynamic_cast<engine::TableView*>(byTag(coinList, 50014));
    // No wait is needed, as the tap only sends a request to the host and the screen stays.
    harness.tap(centreOf(table->cellAtIndex(1)));
    EXPECT_EQ(host.count("buyDollar25"), 1);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500) << "only the host's confirmation credits";
    bridge::onCoinPackBought(bridge::CoinPack::Dollar25);
    // The pack adds 82500 coins to the 500, and the label must show the sum without the screen
    // being opened again.
    EXPECT_EQ(balanceShown(coinList), "83000");

    press(byTag(coinList, utility::UI::CLOSE_BUTTON_TAG));
    // Closing has to clear the pointer, or the next callback would write to a label that went away
    // with its screen.
    EXPECT_EQ(shop::ShopCoinsListLayer::sCoinSpriteButtonLabel, nullptr);
    bridge::onCoinPackBought(bridge::CoinPack::Dollar1);
    // With no list on show the coins are still credited: 83000 and the 2000 of the small pack.
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 85000);
}

TEST_F(ShopScreensTest, RowsShowTheirEffectsWithSignsAndTheSpacerHasNoButtons) {
    launchAtLevel(kLevel4Exp);
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::POTIONS_BUTTON_TAG));
    auto* potions = screen<shop::ShopPotionsListLayer>();
    ASSERT_NE(potions, nullptr);
    EXPECT_TRUE(buttonsIn(row(potions, 0)).empty());
    // Ten points for the spacer and 80 for each of the seven potions, 570 in all; row() counts on
    // the same sizes.
    EXPECT_EQ(potions->table()->container()->contentSize().height, 10 + 7 * 80);
    // The fizzy potion: fun 15, satiety -10, health 25, energy 10.
    const std::vector<std::string> fizzy = labelsIn(row(potions, 7));
    EXPECT_NE(std::find(fizzy.begin(), fizzy.end(), "Fizzy potion"), fizzy.end());
    // A gain carries a plus sign as well, so the texts are compared whole.
    for (const char* effect : {"+15%", "-10%", "+25%", "+10%"}) {
        EXPECT_NE(std::find(fizzy.begin(), fizzy.end(), effect), fizzy.end()) << effect;
    }
    // The energy potion has no fun or satiety to show: health 10 and energy 50 only.
    const std::vector<std::string> energy = labelsIn(row(potions, 1));
    EXPECT_NE(std::find(energy.begin(), energy.end(), "+10%"), energy.end());
    EXPECT_NE(std::find(energy.begin(), energy.end(), "+50%"), energy.end());
    // An effect of nothing is left out of the row and not shown as zero.
    EXPECT_EQ(std::find(energy.begin(), energy.end(), "0%"), energy.end());
}

TEST_F(ShopScreensTest, ADragOverABuyButtonScrollsTheListAndBuysNothing) {
    launchAtLevel(0);
    shop::ShopFruitsListLayer* fruits = openFruits();
    engine::TableView* table = fruits->table();
    const float before = table->contentOffset();
    // The finger comes down in the middle of a buy button, the place where a drag could most
    // easily be taken for a tap.
    const engine::Vec2 start = centreOf(button(fruits, 2));
    harness.drag(start, {start.x, start.y + 120}, 0.3f);
    // Leaves time for the list to come to rest after the drag before its position is read.
    harness.wait(2);
    EXPECT_NE(table->contentOffset(), before);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 500);
    // Row 2 was dragged over, which is index 1 in the stock.
    EXPECT_EQ(fruits->stock().consumableCount(1), 0);
}

TEST_F(ShopScreensTest, TheClothesButtonCarriesTheNewItemStarWhenAWearableIsNew) {
    // The flag has to be saved before the launch, so the catalogue is loaded and changed by hand
    // first.
    logic::shop::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* hats =
        logic::shop::ShopItemManager::shared()->getWearableDictionaryForType("WEARABLE_HAT");
    // One new item is enough for the star, so only the first hat is marked. The flag is stored as
    // the text "true".
    hats->dictionaryForKey("ItemDictionary")
        ->begin()
        ->value.asDictionary()
        ->set("IsNewItem", engine::Value("true"));
    logic::shop::ShopItemManager::shared()->saveAllData();
    launchAtLevel(0);
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    auto* main = screen<shop::ShopMainLayer>();
    EXPECT_NE(byTag(byTag(main, shop::ShopMainLayer::CLOTH_BUTTON_TAG), utility::Util::NEW_ITEM_STAR_TAG),
              nullptr);
    // The food button serves as the counterexample: the star must not simply appear on every
    // button.
    EXPECT_EQ(byTag(byTag(main, shop::ShopMainLayer::FOOD_BUTTON_TAG), utility::Util::NEW_ITEM_STAR_TAG),
              nullptr);
}

TEST(ShopCatalogue, EveryListHasAGoodForEachOfItsRows) {
    // There is no fixture here, so the test makes its own sandbox for the saved state before Goods
    // is created.
    testing_support::SavedStateSandbox sandbox;
    Goods goods(Goods::ImagePath.c_str(), Goods::FILE_NAME);
    const std::pair<int, int> lists[] = {
        {shop::ShopDrinksListLayer::GOODS_PLIST_CATEGORY, shop::ShopDrinksListLayer::TABLE_CELL_NUMBER},
        {shop::ShopFruitsListLayer::GOODS_PLIST_CATEGORY, shop::ShopFruitsListLayer::TABLE_CELL_NUMBER},
        {shop::ShopVegetablesListLayer::GOODS_PLIST_CATEGORY,
         shop::ShopVegetablesListLayer::TABLE_CELL_NUMBER},
        {shop::ShopSweetsListLayer::GOODS_PLIST_CATEGORY, shop::ShopSweetsListLayer::TABLE_CELL_NUMBER},
        {shop::ShopFastFoodListLayer::GOODS_PLIST_CATEGORY, shop::ShopFastFoodListLayer::TABLE_CELL_NUMBER},
        {shop::ShopSpecialsListLayer::GOODS_PLIST_CATEGORY, shop::ShopSpecialsListLayer::TABLE_CELL_NUMBER},
        {shop::ShopPotionsListLayer::GOODS_PLIST_CATEGORY, shop::ShopPotionsListLayer::TABLE_CELL_NUMBER},
    };
    // One row of each list is the spacer, so a list of eight rows needs seven goods. With fewer, a
    // row would have no good to show; with more, a good would never be listed. The category is
    // printed to tell which list failed.
    for (const auto& [category, rows] : lists)
        EXPECT_EQ(goods.GetCategoriesSize(category), rows - 1) << category;
}

}  // namespace

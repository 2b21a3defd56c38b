/*
 * Walks through the shop's list screens on each phone size and language, saves a picture of each
 * and measures the layout. Each step presses a button found in the running scene, asks screen for
 * the layer that should now be open, shoots it and hands it to an expect helper, which compares
 * boxes from location::screenBox. The steps depend on each other: every list is left with the back
 * key before the next is opened, and the 5000 coins set at the start must be unspent when the
 * balance is read at the end.
 */
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "game/app/CoinPack.h"
#include "game/location/RoomLayout.h"
#include "game/main/NativeEntries.h"
#include "game/shop/ShopCoinsListLayer.h"
#include "game/shop/ShopFoodCategoriesLayer.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopFreeCoinsLayer.h"
#include "game/shop/ShopGoodsListLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/render/PhoneScreens.h"

namespace {

using shop_test::shownWithAncestors;

// The shop's list screens (food categories, the food and potion lists, the coin packs and the
// free coins) as the player sees them.
class ShopListScreens : public phone_screens::PhoneScreens {
protected:
    ShopListScreens() : PhoneScreens("shop-screenshots") {}

    // Searches whichever scene is running at the moment of the call, so the screen holding the
    // button must already be open.
    engine::Node* inScene(int tag) const {
        return utility::Util::getChildByTag(tag, engine::Director::shared().runningScene());
    }

    // The cards' captions share one size and keep within the plate each card draws for them.
    void expectCaptionsOnTheirPlates(engine::Node* categories) {
        std::vector<float> scales;
        // Relies on the category tags being consecutive from drinks to specials; a category
        // outside that range would not be measured.
        for (int tag = shop::ShopFoodCategoriesLayer::DRINKS_BUTTON_TAG;
             tag <= shop::ShopFoodCategoriesLayer::SPECIALS_BUTTON_TAG; ++tag) {
            auto* card = dynamic_cast<engine::MenuItemSprite*>(byTag(categories, tag));
            ASSERT_NE(card, nullptr) << tag;
            engine::Node* caption =
                card->normalImage()->getChildByTag(shop::ShopUI<engine::Node>::CAPTION_TAG);
            ASSERT_NE(caption, nullptr) << tag;
            scales.push_back(caption->scaleX());
            const engine::Rect cardBox = location::screenBox(card);
            const engine::Rect box = location::screenBox(caption);
            // The plate's round ends: 24 of the card's 170 points on either side.
            const float inset = cardBox.size.width * 24 / 170;
            // A card drawn 340 wide has an inset of 48, so its caption must lie between 48 and 292
            // from the card's left edge, give or take half a point for rounding.
            EXPECT_GE(box.minX(), cardBox.minX() + inset - 0.5f) << tag;
            EXPECT_LE(box.maxX(), cardBox.maxX() - inset + 0.5f) << tag;
        }
        for (float scale : scales) EXPECT_FLOAT_EQ(scale, scales.front());
    }
    // The rows scroll above the wooden counter of the background and are cut off there.
    void expectRowsAboveTheCounter(engine::Node* list) {
        const engine::Node* background = nullptr;
        // The background is recognised by its unscaled size, as the first sprite child of 540 by
        // 960.
        for (engine::Node* child : list->children()) {
            if (!background && dynamic_cast<engine::Sprite*>(child) &&
                child->contentSize() == engine::Size{540, 960})
                background = child;
        }
        ASSERT_NE(background, nullptr);
        // The counter's height is in the picture's own points, so it is scaled like the picture
        // and measured up from its bottom edge, wherever that lies on the screen.
        const float counterTop = location::screenBox(background).minY() +
                                 shop::frame::BACKGROUND_COUNTER_HEIGHT * background->scaleY();
        EXPECT_GE(location::screenBox(byTag(list, shop::frame::TABLE_TAG)).minY(), counterTop - 0.5f);
    }
    // Long names are drawn as tall as short ones: each row's title is its first label.
    void expectTitlesOfOneSize(shop::ShopGoodsListLayer* list) {
        auto* table = dynamic_cast<engine::TableView*>(byTag(list, shop::frame::TABLE_TAG));
        ASSERT_NE(table, nullptr);
        // Kept and put back after the measuring, because the test afterwards chooses which end to
        // scroll to from the current offset.
        const float shown = table->contentOffset();
        std::vector<std::pair<std::string, float>> heights;
        // Row 0 is left out of the comparison.
        for (int row = 1; row < list->numberOfCellsInTableView(table); ++row) {
            // Only rows in sight have cells: scroll until this one is.
            engine::TableViewCell* cell = nullptr;
            // The bound goes one step past the end and the offset is clamped, so the end is
            // reached even when the range is no multiple of 40: from -100 to 0 the stops are -100,
            // -60, -20 and 0.
            for (float offset = table->minOffset(); !cell && offset <= table->maxOffset() + 40;
                 offset += 40) {
                table->setContentOffset(std::min(offset, table->maxOffset()));
                cell = table->cellAtIndex(row);
            }
            ASSERT_NE(cell, nullptr) << row;
            ASSERT_FALSE(cell->children().empty());
            // The labels are children of the cell's first child, not of the cell itself.
            for (engine::Node* part : cell->children().front()->children()) {
                if (auto* label = dynamic_cast<engine::Label*>(part)) {
                    heights.emplace_back(label->string(), location::screenBox(label).size.height);
                    break;
                }
            }
        }
        table->setContentOffset(shown);
        // Without any title the comparison below would pass with nothing checked.
        ASSERT_FALSE(heights.empty());
        for (const auto& [name, height] : heights)
            EXPECT_NEAR(height, heights.front().second, 0.5f)
                << name << " is drawn smaller than " << heights.front().first;
    }
    // Each row's caption (with the video's coin and amount) lies on the screen and clear of the
    // row's button.
    void expectFreeCoinsRowsClearOfTheirButtons(engine::Node* freeCoins) {
        auto* table = dynamic_cast<engine::TableView*>(byTag(freeCoins, shop::frame::TABLE_TAG));
        ASSERT_NE(table, nullptr);
        const engine::Rect visible = location::visibleArea();
        // No scrolling here: both rows must be in sight as the screen opens, or they have no cell.
        for (int row : {1, 2}) {
            engine::TableViewCell* cell = table->cellAtIndex(row);
            ASSERT_NE(cell, nullptr);
            engine::Node* button = nullptr;
            // The button is the first entry of the row's menu; an empty menu is passed over.
            for (engine::Node* part : cell->children()) {
                if (dynamic_cast<engine::Menu*>(part) && !part->children().empty())
                    button = part->children().front();
            }
            ASSERT_NE(button, nullptr);
            const engine::Rect buttonBox = location::screenBox(button);
            std::vector<std::string> texts;
            for (engine::Node* part : cell->children()) {
                // Parts wider than half the visible area count as dividers: with 540 visible,
                // those over 270. They span the row and would overlap the button, so they are
                // skipped, as is the menu that holds it.
                const bool divider = location::screenBox(part).size.width > visible.size.width / 2;
                if (divider || dynamic_cast<engine::Menu*>(part)) continue;
                const engine::Rect box = location::screenBox(part);
                // A shift of zero means the box already lies wholly inside the visible area.
                EXPECT_EQ(location::shiftInto(box, visible), (engine::Vec2{0, 0})) << "row " << row;
                EXPECT_FALSE(location::overlap(box, buttonBox)) << "row " << row << " runs into its button";
                if (auto* label = dynamic_cast<engine::Label*>(part)) texts.push_back(label->string());
            }
            // Labels are gathered in child order, so the amount has to be the last label of the
            // video's row.
            if (row == 2) {
                EXPECT_EQ(texts.back(), std::to_string(bridge::REWARDED_VIDEO_COINS))
                    << "the video names its coins";
            }
        }
    }
};

TEST_P(ShopListScreens, EveryListScreenAsThePlayerSeesIt) {
    ASSERT_TRUE(gl.isReady());
    openTheShopAtLevelThree();
    shoot("shop-0-main");
    press(inScene(shop::ShopMainLayer::FOOD_BUTTON_TAG));
    ASSERT_NE(screen<shop::ShopFoodCategoriesLayer>(), nullptr);
    shoot("shop-1-food");
    expectCaptionsOnTheirPlates(screen<shop::ShopFoodCategoriesLayer>());

    const std::pair<int, const char*> lists[] = {
        {shop::ShopFoodCategoriesLayer::DRINKS_BUTTON_TAG, "drinks"},
        {shop::ShopFoodCategoriesLayer::SWEETS_BUTTON_TAG, "sweets"},
        {shop::ShopFoodCategoriesLayer::FRUITS_BUTTON_TAG, "fruits"},
        {shop::ShopFoodCategoriesLayer::FAST_FOOD_BUTTON_TAG, "fastfood"},
        {shop::ShopFoodCategoriesLayer::VEGETABLES_BUTTON_TAG, "vegetables"},
        {shop::ShopFoodCategoriesLayer::SPECIALS_BUTTON_TAG, "specials"},
    };
    // Each round begins and ends on the categories screen, where the next button is looked up.
    for (const auto& [tag, name] : lists) {
        press(inScene(tag));
        auto* list = screen<shop::ShopGoodsListLayer>();
        ASSERT_NE(list, nullptr) << name;
        shoot(std::string("shop-2-") + name);
        expectRowsAboveTheCounter(list);
        expectTitlesOfOneSize(list);
        // Scrolled to the end of the list.
        auto* table = dynamic_cast<engine::TableView*>(byTag(list, shop::frame::TABLE_TAG));
        ASSERT_NE(table, nullptr);
        // Goes to the end opposite to where the list opened: with offsets from -600 to 0, a list
        // opened at -600 moves to 0, and one opened at 0 moves to -600.
        table->setContentOffset(table->contentOffset() == table->minOffset() ? table->maxOffset()
                                                                             : table->minOffset());
        shoot(std::string("shop-3-") + name + "-end");
        harness.backKey();
        // Gives the change of screens time to finish before the next button is sought.
        harness.wait(0.7f);
    }
    harness.backKey();
    harness.wait(0.7f);

    press(inScene(utility::UI::COINS_BUTTON_TAG));
    auto* packs = screen<shop::ShopCoinsListLayer>();
    ASSERT_NE(packs, nullptr);
    shoot("shop-4-coin-packs");
    // Calls the handler directly instead of pressing the button, so the wait for the new screen is
    // spelled out here.
    packs->onFreeCoinsButtonClick(nullptr);
    harness.wait(0.7f);
    auto* freeCoins = screen<shop::ShopFreeCoinsLayer>();
    ASSERT_NE(freeCoins, nullptr);
    shoot("shop-5-free-coins");
    expectFreeCoinsRowsClearOfTheirButtons(freeCoins);
    // The coins button of the shop's screens, and the video's coins arriving on it.
    auto* balance = dynamic_cast<engine::Label*>(byTag(freeCoins, utility::UI::COINS_LABEL_TAG));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(shownWithAncestors(balance));
    // The amount set by openTheShopAtLevelThree, as nothing is bought on the way.
    EXPECT_EQ(balance->string(), "5000");
    bridge::increaseCoins(bridge::REWARDED_VIDEO_COINS);
    harness.step();
    // The literal expects a reward of 50, 5000 + 50 = 5050, and the label must show it after a
    // single step.
    EXPECT_EQ(balance->string(), "5050");
}

// Every pair of size and language runs the whole walk as its own test, named like P540x960_ru.
INSTANTIATE_TEST_SUITE_P(Phones, ShopListScreens, phone_screens::phones(), phone_screens::phoneName);

}  // namespace

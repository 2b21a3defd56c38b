#include <string>
#include <vector>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopBottomControls.h"
#include "game/shop/ShopCoinsListLayer.h"
#include "game/shop/ShopInteriorCategoriesLayer.h"
#include "game/shop/ShopInteriorLayer.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/shop/ShopScreenTest.h"

namespace {

using layer::LayerType;
namespace catalogue = logic::shop;
namespace bottom = shop::bottom;

constexpr int kCouchTag = 1005;

using shop_test::centreOf;
using shop_test::shownWithAncestors;

std::vector<engine::Dictionary*> couches() {
    std::vector<engine::Dictionary*> result;
    engine::Dictionary* root =
        catalogue::ShopItemManager::shared()->getInteriorDictionaryForType(catalogue::INTERIOR_LR_COUCH);
    for (const auto& entry : *root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY))
        result.push_back(entry.value.asDictionary());
    return result;
}

// The picture an item puts on the couch's node.
engine::Texture2D* couchPicture(engine::Dictionary* item) {
    engine::Dictionary* pattern = item->arrayForKey(catalogue::KEY_PATTERNS)->at(0).asDictionary();
    engine::Sprite* sprite = engine::Sprite::create(
        utility::fullPathForFilename(pattern->stringForKey(catalogue::KEY_PATTERN_PICTURE_PATH)));
    return sprite ? sprite->texture() : nullptr;
}

engine::Texture2D* shownAt(engine::Node* root, int tag) {
    auto* sprite = dynamic_cast<engine::Sprite*>(utility::Util::getChildByTag(tag, root));
    return sprite ? sprite->texture() : nullptr;
}

class ShopInteriorTest : public shop_test::ShopScreenTest {
protected:
    shop::ShopInteriorLayer* shopScreen() const { return screen<shop::ShopInteriorLayer>(); }
    bool showsTag(int tag) const { return shownWithAncestors(byTag(shopScreen(), tag)); }

    shop::ShopInteriorLayer* openLivingRoomShop(int coins) {
        launch();
        logic::Coins::shared()->set(coins);
        press(shown(LocationLayer::TAG_SHOP_BUTTON));
        press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG));
        press(byTag(screen<shop::ShopInteriorCategoriesLayer>(),
                    shop::ShopInteriorCategoriesLayer::LIVING_ROOM_BUTTON_TAG));
        return shopScreen();
    }
    void backToTheRoom() {
        ASSERT_NE(shopScreen(), nullptr);
        press(byTag(shopScreen(), utility::UI::BACK_BUTTON_TAG));
        ASSERT_NE(screen<shop::ShopInteriorCategoriesLayer>(), nullptr);
        press(byTag(screen<shop::ShopInteriorCategoriesLayer>(), utility::UI::CLOSE_BUTTON_TAG));
    }
};

TEST_F(ShopInteriorTest, OpensWithoutControlsAndTheArrowsStopAtBothEnds) {
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    EXPECT_FALSE(showsTag(bottom::MENU_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couches().front())) << "the default couch";
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    const std::vector<engine::Dictionary*> all = couches();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(shopScreen()->getCurrentElement(), all.front());
    EXPECT_FALSE(showsTag(bottom::LEFT_ARROW_TAG));
    EXPECT_TRUE(showsTag(bottom::RIGHT_ARROW_TAG));
    for (std::size_t n = 1; n < all.size(); ++n) press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    EXPECT_EQ(shopScreen()->getCurrentElement(), all.back());
    EXPECT_FALSE(showsTag(bottom::RIGHT_ARROW_TAG));
    EXPECT_TRUE(showsTag(bottom::LEFT_ARROW_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(all.back())) << "the preview shows it, not owned";
}

TEST_F(ShopInteriorTest, BuyingWithExactlyThePricePlacesItAndTakingItOutBringsBackTheDefault) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* couch = couches()[1];
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    const int price = std::stoi(couch->stringForKey(catalogue::KEY_PRICE));
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openLivingRoomShop(price), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    press(byTag(shopScreen(), bottom::BUY_BUTTON_TAG));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0);
    couch = couches()[1];
    EXPECT_FALSE(catalogue::isFlagSet(couch, catalogue::KEY_IS_LOCKED));
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    EXPECT_TRUE(showsTag(bottom::ON_TOGGLE_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couch));
    // Out and in again with the toggles.
    press(byTag(shopScreen(), bottom::ON_TOGGLE_TAG));
    EXPECT_FALSE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couches().front())) << "the default";
    press(byTag(shopScreen(), bottom::OFF_TOGGLE_TAG));
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(shownAt(room(), kCouchTag), couchPicture(couch)) << "the room has the new couch";
}

TEST_F(ShopInteriorTest, TakingOutThePlacedCouchLeavesTheDefaultInTheRoom) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* couch = couches()[1];
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED, false);
    catalogue::setFlag(couch, catalogue::KEY_IS_ENABLED, true);
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    couch = couches()[1];
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couch));
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    EXPECT_EQ(shopScreen()->getCurrentElement(), couch) << "the placed one first";
    press(byTag(shopScreen(), bottom::ON_TOGGLE_TAG));
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(shownAt(room(), kCouchTag), couchPicture(couches().front()));
}

TEST_F(ShopInteriorTest, TooFewCoinsBuyNothingAndALevelLockComesBackToTheSameShop) {
    ASSERT_NE(openLivingRoomShop(1100), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    engine::Dictionary* couch = shopScreen()->getCurrentElement();
    ASSERT_TRUE(showsTag(bottom::LEVEL_LOCKED_BUTTON_TAG));
    press(byTag(shopScreen(), bottom::LEVEL_LOCKED_BUTTON_TAG));
    auto* locked = screen<shop::ShopItemLockedLayer>();
    ASSERT_NE(locked, nullptr);
    locked->onUnlock(nullptr);
    settle();
    ASSERT_NE(shopScreen(), nullptr);
    EXPECT_EQ(shopScreen()->getCurrentElement(), couch);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100);
    ASSERT_TRUE(showsTag(bottom::BUY_BUTTON_TAG));
    ASSERT_GT(std::stoi(couch->stringForKey(catalogue::KEY_PRICE)), 100);
    press(byTag(shopScreen(), bottom::BUY_BUTTON_TAG));
    EXPECT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_LOCKED));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100);
}

}  // namespace

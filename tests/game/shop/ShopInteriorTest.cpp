/*
 * Opens the furniture shop of a launched game by taps and follows what happens to a couch or
 * fridge there: browsing, buying, placing, taking out, unlocking and leaving. Results are read
 * from the nodes on the screen, from the catalogue dictionaries in the shared ShopItemManager and
 * from the copies on disk, which have to agree. A test that needs certain item flags loads the
 * catalogue, changes the flags and saves it before the launch. The fixture walks to the living
 * room shop and back out, and a derived parameterised fixture repeats one test for several ways of
 * leaving.
 */
#include <string>
#include <vector>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/CoinPack.h"
#include "game/location/LevelUpElement.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/main/NativeEntries.h"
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

// The shop's preview and the real room are both searched with this tag, so one helper can compare
// the couch in either.
constexpr int kCouchTag = 1005;

using shop_test::centreOf;
using shop_test::shownWithAncestors;

// The pointers lead into the manager's own dictionaries, so a flag set through one of them is what
// saveAllData writes. The tests rely on the order: the front entry is the default couch, and entry
// 1 is the one a single press of the right arrow reaches. After a launch or a reload they call
// this again instead of keeping older pointers.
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
    // Only the item's first pattern is used, so the comparisons hold for a couch shown in that
    // pattern.
    engine::Dictionary* pattern = item->arrayForKey(catalogue::KEY_PATTERNS)->at(0).asDictionary();
    // The tests compare texture pointers, not pixels. That works because loading the same path
    // again gives the same texture object as the one the couch's node holds.
    engine::Sprite* sprite = engine::Sprite::create(
        utility::fullPathForFilename(pattern->stringForKey(catalogue::KEY_PATTERN_PICTURE_PATH)));
    return sprite ? sprite->texture() : nullptr;
}

// The result is null both when no node carries the tag and when the node that does is not a
// sprite.
engine::Texture2D* shownAt(engine::Node* root, int tag) {
    auto* sprite = dynamic_cast<engine::Sprite*>(utility::Util::getChildByTag(tag, root));
    return sprite ? sprite->texture() : nullptr;
}

// Adds the way into and out of the living room shop to the taps and screen lookup of the base
// fixture, and reads the stored catalogue.
class ShopInteriorTest : public shop_test::ShopScreenTest {
protected:
    // Searches the running scene on every call. The tests call it again after a screen change,
    // since the shop they had before may have been replaced by a new one.
    shop::ShopInteriorLayer* shopScreen() const { return screen<shop::ShopInteriorLayer>(); }
    // False for a missing control as well as for one hidden by itself or by a node above it.
    bool showsTag(int tag) const { return shownWithAncestors(byTag(shopScreen(), tag)); }

    // Leaves the living room shop open with the given balance, which is set only after the launch.
    // Each press waits for the screen change before the next line looks for its button. A failed
    // ASSERT inside press ends only press and not this walk, so callers check the returned
    // pointer.
    shop::ShopInteriorLayer* openLivingRoomShop(int coins) {
        launch();
        logic::Coins::shared()->set(coins);
        press(shown(LocationLayer::TAG_SHOP_BUTTON));
        press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG));
        press(byTag(screen<shop::ShopInteriorCategoriesLayer>(),
                    shop::ShopInteriorCategoriesLayer::LIVING_ROOM_BUTTON_TAG));
        return shopScreen();
    }
    // The couch at that place of the catalogue's stored copy on disk.
    engine::Dictionary* storedCouch(std::size_t index) const {
        // A missing file, a file without the item dictionary and an index past the end all give
        // null, so a test asserts the pointer before it reads flags from it.
        engine::Dictionary* stored = onDisk("InteriorLivingRoomChair.plist");
        engine::Dictionary* items =
            stored ? stored->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
        if (!items || index >= items->size()) return nullptr;
        // The index counts entries in stored order, so storedCouch(1) matches couches()[1] as long
        // as saving keeps the order.
        return (items->begin() + static_cast<std::ptrdiff_t>(index))->value.asDictionary();
    }
    // Two steps: back to the room categories, then their close button, which leaves the shop
    // altogether. It returns nothing because the ASSERT macros need a void function; callers check
    // room() themselves.
    void backToTheRoom() {
        ASSERT_NE(shopScreen(), nullptr);
        press(byTag(shopScreen(), utility::UI::BACK_BUTTON_TAG));
        ASSERT_NE(screen<shop::ShopInteriorCategoriesLayer>(), nullptr);
        press(byTag(screen<shop::ShopInteriorCategoriesLayer>(), utility::UI::CLOSE_BUTTON_TAG));
    }
};

// Browsing needs no coins, hence the zero balance. No buy or toggle control may show until a
// furniture type is chosen.
TEST_F(ShopInteriorTest, OpensWithoutControlsAndTheArrowsStopAtBothEnds) {
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    EXPECT_FALSE(showsTag(bottom::MENU_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couches().front())) << "the default couch";
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    const std::vector<engine::Dictionary*> all = couches();
    // With at least three couches the walk also passes one that has neighbours on both sides.
    ASSERT_GE(all.size(), 3u);
    // No couch is placed in this test, so choosing the type starts at the default, which has
    // nothing to its left.
    EXPECT_EQ(shopScreen()->getCurrentElement(), all.front());
    EXPECT_FALSE(showsTag(bottom::LEFT_ARROW_TAG));
    EXPECT_TRUE(showsTag(bottom::RIGHT_ARROW_TAG));
    // Starting on the first couch, one press fewer than there are couches reaches the last: with
    // three couches n takes 1 and 2, which is two presses.
    for (std::size_t n = 1; n < all.size(); ++n) press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    EXPECT_EQ(shopScreen()->getCurrentElement(), all.back());
    EXPECT_FALSE(showsTag(bottom::RIGHT_ARROW_TAG));
    EXPECT_TRUE(showsTag(bottom::LEFT_ARROW_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(all.back())) << "the preview shows it, not owned";
}

TEST_F(ShopInteriorTest, BuyingWithExactlyThePricePlacesItAndTakingItOutBringsBackTheDefault) {
    // Loading comes first so that the flag is changed in the stored catalogue's data, and saving
    // comes before the launch so that the game starts with it.
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* couch = couches()[1];
    // With the level lock left on, the shop would offer the unlock button where this test needs
    // the buy button.
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    // The catalogue keeps the price as text. The same number becomes the balance, so the purchase
    // has to work at the exact limit and leave 0 coins.
    const int price = std::stoi(couch->stringForKey(catalogue::KEY_PRICE));
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openLivingRoomShop(price), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    press(byTag(shopScreen(), bottom::BUY_BUTTON_TAG));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 0);
    // The earlier pointer dates from before the launch, so the couch is fetched again.
    couch = couches()[1];
    EXPECT_FALSE(catalogue::isFlagSet(couch, catalogue::KEY_IS_LOCKED));
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    // The visible toggle tells the current state, and a tap reverses it: the on toggle shows for a
    // placed couch and takes it out, the off toggle puts it back.
    EXPECT_TRUE(showsTag(bottom::ON_TOGGLE_TAG));
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couch));
    // A kill now keeps the couch, placed, and the coins paid for it.
    EXPECT_EQ(storedOnDisk(savedstate::COIN_AMOUNT.name), 0);
    // The disk is read straight after the purchase, with no screen left and no move to the
    // background in between, so the purchase itself must have written it.
    ASSERT_NE(storedCouch(1), nullptr);
    EXPECT_FALSE(catalogue::isFlagSet(storedCouch(1), catalogue::KEY_IS_LOCKED));
    EXPECT_TRUE(catalogue::isFlagSet(storedCouch(1), catalogue::KEY_IS_ENABLED));
    // Out and in again with the toggles.
    press(byTag(shopScreen(), bottom::ON_TOGGLE_TAG));
    // Taking a couch out clears only the placed flag; the couch stays bought, which is why the off
    // toggle can put it back without paying.
    EXPECT_FALSE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    EXPECT_FALSE(catalogue::isFlagSet(storedCouch(1), catalogue::KEY_IS_ENABLED)) << "taken out on disk too";
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couches().front())) << "the default";
    press(byTag(shopScreen(), bottom::OFF_TOGGLE_TAG));
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED));
    // The couch was put back just before, so the room must show it and not the default.
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(shownAt(room(), kCouchTag), couchPicture(couch)) << "the room has the new couch";
}

// Starts from a couch that is already bought and placed, made by setting flags instead of buying.
TEST_F(ShopInteriorTest, TakingOutThePlacedCouchLeavesTheDefaultInTheRoom) {
    catalogue::ShopItemManager::shared()->loadAllData();
    engine::Dictionary* couch = couches()[1];
    // Three flags make up that state: not locked means bought, enabled means placed, and the level
    // lock must be off as well.
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED, false);
    catalogue::setFlag(couch, catalogue::KEY_IS_ENABLED, true);
    catalogue::setFlag(couch, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    couch = couches()[1];
    // The preview shows the placed couch before any type is chosen, as it copies the room's
    // present state.
    EXPECT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(couch));
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    // Choosing a type starts on the placed item; only when nothing is placed does it start on the
    // default.
    EXPECT_EQ(shopScreen()->getCurrentElement(), couch) << "the placed one first";
    press(byTag(shopScreen(), bottom::ON_TOGGLE_TAG));
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(shownAt(room(), kCouchTag), couchPicture(couches().front()));
}

// 1100 coins pay for the level unlock of 1000 and leave 100, which is less than the couch costs.
// One run thus covers both the unlock and the refused purchase.
TEST_F(ShopInteriorTest, TooFewCoinsBuyNothingAndALevelLockComesBackToTheSameShop) {
    ASSERT_NE(openLivingRoomShop(1100), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    // The pointer is kept to check that the shop comes back to this very catalogue entry after the
    // unlock.
    engine::Dictionary* couch = shopScreen()->getCurrentElement();
    ASSERT_TRUE(showsTag(bottom::LEVEL_LOCKED_BUTTON_TAG));
    press(byTag(shopScreen(), bottom::LEVEL_LOCKED_BUTTON_TAG));
    auto* locked = screen<shop::ShopItemLockedLayer>();
    ASSERT_NE(locked, nullptr);
    // Calls the button's handler directly instead of tapping it, so the wait for the screen change
    // has to be made here.
    locked->onUnlock(nullptr);
    settle();
    ASSERT_NE(shopScreen(), nullptr);
    EXPECT_EQ(shopScreen()->getCurrentElement(), couch);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100);
    ASSERT_TRUE(showsTag(bottom::BUY_BUTTON_TAG));
    // Guards the test's own premise: were the price 100 or less, the next tap would be a real
    // purchase.
    ASSERT_GT(std::stoi(couch->stringForKey(catalogue::KEY_PRICE)), 100);
    press(byTag(shopScreen(), bottom::BUY_BUTTON_TAG));
    EXPECT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
    // Two separate locks are at work. Paying the 1000 coins lifted the level lock, which is why
    // the buy button appeared, while this flag stays set until the couch itself is bought.
    EXPECT_TRUE(catalogue::isFlagSet(couch, catalogue::KEY_IS_LOCKED));
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 100);
}

// What the player does to leave a room shop after looking at a couch without buying it.
enum class Leaving { BACK_AND_CLOSE, BACK_KEY, COIN_PACKS, LOCKED_ITEM_CLOSE, BACKGROUND_AND_RESTART };

// Runs the tests written for it once with each value of Leaving.
class ShopInteriorLeavingTest : public ShopInteriorTest, public testing::WithParamInterface<Leaving> {
protected:
    // Every branch has to end in the room, because the test reads the couch there. A new way needs
    // a case here and an entry in the instantiation below.
    void leave(Leaving way) {
        switch (way) {
            case Leaving::BACK_AND_CLOSE: backToTheRoom(); break;
            case Leaving::BACK_KEY:
                // Three screens lie between this shop and the room: the shop itself, the room
                // categories and the main shop screen. Each key press removes one and needs its
                // own wait.
                for (int screen = 0; screen < 3; ++screen) {
                    harness.backKey();
                    settle();
                }
                break;
            case Leaving::COIN_PACKS:
                // The coin packs' close button leads straight to the room, not back to the
                // furniture shop.
                press(byTag(shopScreen(), utility::UI::COINS_BUTTON_TAG));
                ASSERT_NE(screen<shop::ShopCoinsListLayer>(), nullptr);
                press(byTag(screen<shop::ShopCoinsListLayer>(), utility::UI::CLOSE_BUTTON_TAG));
                break;
            case Leaving::LOCKED_ITEM_CLOSE:
                // Works only while the couch on show is locked by level; otherwise press fails
                // because the button is not shown.
                press(byTag(shopScreen(), bottom::LEVEL_LOCKED_BUTTON_TAG));
                ASSERT_NE(screen<shop::ShopItemLockedLayer>(), nullptr);
                press(byTag(screen<shop::ShopItemLockedLayer>(), utility::UI::CLOSE_BUTTON_TAG));
                break;
            case Leaving::BACKGROUND_AND_RESTART:
                // Going to the background is a moment when the game may write its state. The new
                // launch then shows whether a couch that was only previewed got into it.
                application->applicationDidEnterBackground();
                launch();
                break;
        }
    }
};

TEST_P(ShopInteriorLeavingTest, ACouchLookedAtButNotBoughtIsNeitherPlacedNorSaved) {
    // The balance is compared again at the end, so coins taken on the way out would be noticed.
    ASSERT_NE(openLivingRoomShop(5000), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    const std::size_t count = couches().size();
    for (std::size_t n = 1; n < count; ++n) press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    engine::Dictionary* last = couches().back();
    ASSERT_EQ(shopScreen()->getCurrentElement(), last);
    ASSERT_EQ(shownAt(shopScreen(), kCouchTag), couchPicture(last)) << "the preview shows the couch";
    // Either button proves that the last couch is not owned; an owned one would show a toggle.
    ASSERT_TRUE(showsTag(bottom::LEVEL_LOCKED_BUTTON_TAG) || showsTag(bottom::BUY_BUTTON_TAG));

    leave(GetParam());
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 5000);
    EXPECT_EQ(shownAt(room(), kCouchTag), couchPicture(couches().front()))
        << "the room keeps its default couch";
    // Reloading replaces what is in memory, so the flags checked next are the stored ones.
    catalogue::ShopItemManager::shared()->loadAllData();
    for (engine::Dictionary* couch : couches()) {
        // The default couch is included: it carries no placed flag either, because it is what the
        // room shows when no couch has one.
        EXPECT_FALSE(catalogue::isFlagSet(couch, catalogue::KEY_IS_ENABLED)) << "stored as placed";
    }
}

// Only the values listed here are run; one added to the enum alone would not be tested.
INSTANTIATE_TEST_SUITE_P(EveryWayOut, ShopInteriorLeavingTest,
                         testing::Values(Leaving::BACK_AND_CLOSE, Leaving::BACK_KEY, Leaving::COIN_PACKS,
                                         Leaving::LOCKED_ITEM_CLOSE, Leaving::BACKGROUND_AND_RESTART));

// Opens the shop a second time within the same game, after closing it from inside, to show that
// the first visit left nothing behind that blocks the button.
TEST_F(ShopInteriorTest, TheShopOpensAgainFromTheRoomAfterARoomShop) {
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    ASSERT_NE(screen<shop::ShopMainLayer>(), nullptr);
    press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG));
    press(byTag(screen<shop::ShopInteriorCategoriesLayer>(),
                shop::ShopInteriorCategoriesLayer::BEDROOM_BUTTON_TAG));
    ASSERT_NE(shopScreen(), nullptr);
    // One class serves the rooms' shops, so the layer type is what tells the bedroom's from the
    // living room's.
    EXPECT_EQ(shopScreen()->room().layerType, LayerType::SHOP_INTERIOR_BEDROOM);
}
// Spending coins earns experience: a purchase that crosses a level shows the level-up pop-up in the
// room the player comes back to, and the room's buttons wait until it is closed.
TEST_F(ShopInteriorTest, ABuyThatCrossesALevelShowsTheLevelUpInTheRoomAndTheShopOpensAfterIt) {
    catalogue::ShopItemManager::shared()->loadAllData();
    // Lifts the level lock so that the second couch can be bought at the starting level.
    catalogue::setFlag(couches()[1], catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    catalogue::ShopItemManager::shared()->saveAllData();
    ASSERT_NE(openLivingRoomShop(5000), nullptr);
    shopScreen()->onChooserButtonClick("chooserButtonCouch");
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    press(byTag(shopScreen(), bottom::BUY_BUTTON_TAG));
    backToTheRoom();
    ASSERT_NE(room(), nullptr);
    // The purchase alone has earned the experience for level 2; nothing else in this test spends
    // coins.
    EXPECT_EQ(logic::LevelData::shared()->getLevel(), 2);
    location::LevelUpElement* levelUp = nullptr;
    // The pop-up is looked for among the room's direct children only.
    for (engine::Node* child : room()->children()) {
        if (auto* found = dynamic_cast<location::LevelUpElement*>(child)) levelUp = found;
    }
    ASSERT_NE(levelUp, nullptr);
    ASSERT_TRUE(LocationLayer::isShowingDialog);
    // The shop button is still visible, so press accepts it, but the tap must have no effect while
    // the dialog flag is set.
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    EXPECT_EQ(screen<shop::ShopMainLayer>(), nullptr) << "the pop-up holds the room";

    // The point is in the pop-up's own coordinates and has to be converted, since taps are given
    // in world coordinates.
    harness.tap(levelUp->convertToWorldSpace({200, 50}));  // its OK
    ASSERT_FALSE(LocationLayer::isShowingDialog);
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    EXPECT_NE(screen<shop::ShopMainLayer>(), nullptr);
}

// The locked-item screen lies over the room shop in the same scene; going back takes it away and
// shows the very same shop, still on the couch it was showing.
TEST_F(ShopInteriorTest, TheLockedItemScreenIsAnOverlayAndBackShowsTheSameHiddenShop) {
    ASSERT_NE(openLivingRoomShop(0), nullptr);
    // Kept for the whole test: the lookup skips hidden screens, so shopScreen() would not find
    // this shop while the locked-item screen covers it.
    shop::ShopInteriorLayer* roomShop = shopScreen();
    // Comparing this pointer later proves that neither opening nor closing the locked-item screen
    // replaced the scene.
    engine::Scene* scene = engine::Director::shared().runningScene();
    roomShop->onChooserButtonClick("chooserButtonCouch");
    press(byTag(roomShop, bottom::RIGHT_ARROW_TAG));
    engine::Dictionary* couch = roomShop->getCurrentElement();
    press(byTag(roomShop, bottom::LEVEL_LOCKED_BUTTON_TAG));
    auto* locked = screen<shop::ShopItemLockedLayer>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(engine::Director::shared().runningScene(), scene);
    EXPECT_EQ(locked->tag(), layer::LayerNavigationController::LOCKED_ITEM_OVERLAY_TAG);
    EXPECT_EQ(locked->parent(), roomShop->parent());
    EXPECT_FALSE(roomShop->isVisible());
    // The locked-item screen learns which couch it is about through this static pointer, the same
    // entry the shop was showing.
    EXPECT_EQ(shop::ShopItemLockedLayer::sItem, couch);

    harness.backKey();
    settle();
    EXPECT_EQ(engine::Director::shared().runningScene(), scene);
    // The same pointer as before means that the shop was only hidden and shown again, not rebuilt.
    EXPECT_EQ(shopScreen(), roomShop);
    EXPECT_EQ(screen<shop::ShopItemLockedLayer>(), nullptr);
    EXPECT_EQ(roomShop->getCurrentElement(), couch);
    EXPECT_TRUE(showsTag(bottom::LEVEL_LOCKED_BUTTON_TAG)) << "nothing was unlocked";
}

// The coin packs replace a room shop (only the wardrobe keeps its screen under them); coming back
// builds the room shop anew, showing what the packs brought.
TEST_F(ShopInteriorTest, TheCoinPacksReplaceTheRoomShopAndBackBuildsItWithTheNewBalance) {
    ASSERT_NE(openLivingRoomShop(10), nullptr);
    // Used only up to the tap on the coins button, after which this shop is no longer in the
    // scene.
    shop::ShopInteriorLayer* before = shopScreen();
    before->onChooserButtonClick("chooserButtonCouch");
    press(byTag(before, bottom::RIGHT_ARROW_TAG));
    ASSERT_TRUE(showsTag(bottom::LEVEL_LOCKED_BUTTON_TAG));
    press(byTag(before, utility::UI::COINS_BUTTON_TAG));
    auto* packs = screen<shop::ShopCoinsListLayer>();
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(shopScreen(), nullptr) << "no room shop left in the scene";
    // Calls the host's confirmation directly, without a real payment. This pack adds 2000 coins,
    // so 10 becomes the 2010 expected below.
    bridge::onCoinPackBought(bridge::CoinPack::Dollar1);

    press(byTag(packs, utility::UI::BACK_BUTTON_TAG));
    ASSERT_NE(shopScreen(), nullptr);
    auto* balance = dynamic_cast<engine::Label*>(byTag(shopScreen(), utility::UI::COINS_LABEL_TAG));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->string(), "2010");
    EXPECT_FALSE(showsTag(bottom::MENU_TAG)) << "a new shop, with no type chosen";
    // Checks that replacing the shop's scene kept the way back: the categories still come next.
    press(byTag(shopScreen(), utility::UI::BACK_BUTTON_TAG));
    EXPECT_NE(screen<shop::ShopInteriorCategoriesLayer>(), nullptr) << "the stack still leads back";
}

// Each chooser's marker follows its own type only, and goes once every new item of it was seen.
TEST_F(ShopInteriorTest, TheFridgeChooserCarriesTheMarkerForANewFridgeWhateverTheFlowersAre) {
    catalogue::ShopItemManager* manager = catalogue::ShopItemManager::shared();
    manager->loadAllData();
    // Looks the type up on each call, so the items used after the launch are the ones the game
    // holds then.
    auto items = [manager](const char* type) {
        std::vector<engine::Dictionary*> result;
        for (const auto& entry :
             *manager->getInteriorDictionaryForType(type)->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY))
            result.push_back(entry.value.asDictionary());
        return result;
    };
    // Clears the new flag on every fridge and flower first, so that the single flag set below is
    // the only one among these two types.
    for (const char* type : {catalogue::INTERIOR_KN_FRIDGE, catalogue::INTERIOR_KN_FLOWER}) {
        for (engine::Dictionary* item : items(type))
            catalogue::setFlag(item, catalogue::KEY_IS_NEW_ITEM, false);
    }
    // The last fridge is marked so that it is also the last one the arrows reach, which leaves
    // time to see the marker stay.
    catalogue::setFlag(items(catalogue::INTERIOR_KN_FRIDGE).back(), catalogue::KEY_IS_NEW_ITEM, true);
    manager->saveAllData();
    launch();
    press(shown(LocationLayer::TAG_SHOP_BUTTON));
    press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG));
    auto* rooms = screen<shop::ShopInteriorCategoriesLayer>();
    ASSERT_NE(rooms, nullptr);
    // The star is searched for inside the button's normal picture, where the marker is attached. A
    // node that is not such a button counts as unmarked.
    auto marked = [this](engine::Node* button) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(button);
        return item && byTag(item->normalImage(), utility::Util::NEW_ITEM_STAR_TAG) != nullptr;
    };
    EXPECT_TRUE(marked(byTag(rooms, shop::ShopInteriorCategoriesLayer::KITCHEN_BUTTON_TAG)));
    press(byTag(rooms, shop::ShopInteriorCategoriesLayer::KITCHEN_BUTTON_TAG));
    ASSERT_NE(shopScreen(), nullptr);
    EXPECT_TRUE(marked(shopScreen()->chooserButton("chooserButtonFridge")));
    EXPECT_FALSE(marked(shopScreen()->chooserButton("chooserButtonFlower")));

    shopScreen()->onChooserButtonClick("chooserButtonFridge");
    const std::size_t fridges = items(catalogue::INTERIOR_KN_FRIDGE).size();
    // Stops one fridge short of the new one. With four fridges n takes 2 and 3, so two presses
    // lead from the first to the third, and the next press shows the fourth.
    for (std::size_t n = 2; n < fridges; ++n) press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    EXPECT_TRUE(marked(shopScreen()->chooserButton("chooserButtonFridge"))) << "the new one not seen yet";
    press(byTag(shopScreen(), bottom::RIGHT_ARROW_TAG));
    // Showing the item was enough to clear its flag, without a purchase, and the chooser's marker
    // went at once.
    EXPECT_FALSE(marked(shopScreen()->chooserButton("chooserButtonFridge")));
}

}  // namespace

/*
 * Walks through the furniture shop in a running game and checks the layout of what it shows, once
 * for each device size and language. The test prepares a saved game, starts the program and
 * creates the script player; after that, taps, waits and screenshots go through the player as
 * script commands. Screens are found again in the running scene after each change, and their nodes
 * are compared as boxes in world coordinates. The path goes from the room to the shop, to the room
 * cards, and then in and out of each room's shop, with one visit to the locked-item screen on the
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/location/LocationLayer.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopBottomControls.h"
#include "game/shop/ShopInteriorCategoriesLayer.h"
#include "game/shop/ShopInteriorLayer.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/InProcessGame.h"
#include "tests/support/program/ScriptCommands.h"

namespace {

namespace fs = std::filesystem;
namespace bottom = shop::bottom;
namespace catalogue = logic::shop;
using Kind = desktop::ScriptCommand::Kind;

// One set of test parameters: it sets the size and language in the program's options and names the
// test and its screenshots.
struct Screen {
    int width;
    int height;
    const char* language;
};

// Gives names such as 540x960_en. GoogleTest accepts only letters, digits and underscores in a
// parameter's name, so no other separator would do.
std::string nameOf(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + "_" + screen.language;
}

// GoogleTest finds this by its name and argument type and uses it to print the parameter in its
// messages, in place of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << nameOf(screen); }

constexpr std::int64_t kClockStart = 1800000000;

// The node's own box, from its origin to its content size, carried through the transforms of the
// node and its ancestors, so boxes from different parents can be compared.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->nodeToWorldTransform().apply(engine::Rect{0, 0, size.width, size.height});
}

// A node's flag says nothing about its parents, so a visible button in a hidden panel is found
// only by walking up to the root. A null node yields true, so callers test for null first.
bool shownWithAncestors(const engine::Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Half a unit of slack absorbs rounding in the transforms: with an outer right edge of 540, an
// inner edge at 540.5 still passes and one at 541 does not.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// Overlapping by more than a sliver.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The shared part must exceed this in both directions. Spans 0 to 100 and 98 to 200 share 2
    // and do not count; 97 to 200 shares 3 and does, if the other axis agrees.
    constexpr float sliver = 2;
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > sliver &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > sliver;
}

// For failure messages only: the casts cut off fractions, so an edge at 540.6 reads as 540.
std::string text(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.minX())) + ", " +
           std::to_string(static_cast<int>(r.minY())) + ") to (" +
           std::to_string(static_cast<int>(r.maxX())) + ", " + std::to_string(static_cast<int>(r.maxY())) +
           ")";
}

// The name goes into the screenshot file names as well as the failure messages.
struct RoomCard {
    int tag;
    const char* name;
};
constexpr RoomCard kRoomCards[] = {
    {shop::ShopInteriorCategoriesLayer::LIVING_ROOM_BUTTON_TAG, "living-room"},
    {shop::ShopInteriorCategoriesLayer::BEDROOM_BUTTON_TAG, "bedroom"},
    {shop::ShopInteriorCategoriesLayer::BATHROOM_BUTTON_TAG, "bathroom"},
    {shop::ShopInteriorCategoriesLayer::KITCHEN_BUTTON_TAG, "kitchen"},
};

// The furniture shop on one device and in one language: the room cards, then every room shop
// with no type chosen, with each type chosen and one step further along it. Every control must lie
// on the screen, the choosers clear of the top and bottom rows and of the furniture they sell.
// TOBBLE_SCREENSHOT_DIR keeps the pictures for people to look at.
class RoomShopScreens : public testing::TestWithParam<Screen> {
protected:
    RoomShopScreens() {
        const char* kept = std::getenv("TOBBLE_SCREENSHOT_DIR");
        // Without the variable the pictures go into the test's own game folder. folder_ is
        // declared before shots_, so it is ready here.
        shots_ = kept ? fs::path(kept) : folder_.path();
        fs::create_directories(shots_);
    }

    // Needs player_, which the test creates only once the game has started.
    bool play(const desktop::ScriptCommand& command) { return player_->play(command); }
    void wait(float seconds) { play(testing_support::waitCommand(seconds)); }
    // Taps the middle of a shown node; a tap that changes the screen waits for the fade to end.
    void press(const engine::Node* node, const std::string& what, bool changesScreen = true) {
        // A failed ASSERT returns from this helper alone, so the test checks the next screen for
        // null itself before using it.
        ASSERT_NE(node, nullptr) << what;
        ASSERT_TRUE(shownWithAncestors(node)) << what;
        const engine::Rect box = worldBox(node);
        play(testing_support::tapCommand({box.midX(), box.midY()}));
        if (changesScreen) wait(0.7f);
    }
    void shoot(const std::string& what) {
        const fs::path file = shots_ / ("roomshop_" + nameOf(GetParam()) + "_" + what + ".png");
        desktop::ScriptCommand command;
        command.kind = Kind::Screenshot;
        command.path = file.string();
        EXPECT_TRUE(play(command)) << what;
        // A size limit catches a picture with next to nothing in it; file_size throws when the
        // file is missing, which also fails the test.
        EXPECT_GT(fs::file_size(file), 10000u) << what;
    }
    // Finds the first visible direct child of the running scene that is of the wanted layer type,
    // or null. The template's Screen is that layer type, not the parameter struct above.
    template <typename Screen>
    Screen* running() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            auto* found = dynamic_cast<Screen*>(child);
            if (found && found->isVisible()) return found;
        }
        return nullptr;
    }
    // Passing a null root on as null lets a missing layer show up as a failed check in press or
    // expectOnScreen.
    engine::Node* byTag(engine::Node* root, int tag) const {
        return root ? utility::Util::getChildByTag(tag, root) : nullptr;
    }
    // The visible part of the design area need not begin at zero, so its origin is taken along
    // with its size.
    engine::Rect visibleArea() const {
        const engine::Director& director = engine::Director::shared();
        return {director.visibleOrigin(), director.visibleSize()};
    }
    void expectOnScreen(const engine::Node* node, const std::string& what) const {
        ASSERT_NE(node, nullptr) << what;
        EXPECT_TRUE(inside(worldBox(node), visibleArea()))
            << what << " at " << text(worldBox(node)) << " leaves " << text(visibleArea());
    }
    // The shown pieces of furniture in the preview, less the wall and the floor behind them: the
    // pieces as wide as the room.
    std::vector<engine::Rect> furnitureOf(shop::ShopInteriorLayer* shop) const {
        std::vector<engine::Rect> pieces;
        // The widest shown piece stands for the room's width. If that is 540, pieces wider than
        // 486 are dropped as background; the widest piece always goes with them.
        float roomWidth = 0;
        for (int tag : shop->room().elementTags) {
            engine::Node* piece = byTag(shop, tag);
            if (!piece || !shownWithAncestors(piece)) continue;
            pieces.push_back(worldBox(piece));
            roomWidth = std::max(roomWidth, pieces.back().size.width);
        }
        std::erase_if(pieces,
                      [roomWidth](const engine::Rect& box) { return box.size.width > 0.9f * roomWidth; });
        return pieces;
    }
    // Checks that the choosers lie in the band between the top buttons and the bottom panel, and
    // that they cover neither each other nor the furniture shown at that moment.
    void checkRoomShop(shop::ShopInteriorLayer* shop, const std::string& room) {
        const engine::Node* back = byTag(shop, utility::UI::BACK_BUTTON_TAG);
        const engine::Node* coins = byTag(shop, utility::UI::COINS_BUTTON_TAG);
        expectOnScreen(back, room + " back");
        expectOnScreen(coins, room + " coins");
        const engine::Node* panel = byTag(shop, bottom::PANEL_TAG);
        ASSERT_NE(panel, nullptr);
        // World y grows upwards, so the band ends at the lower of the two buttons' bottom edges
        // and begins at the panel's top edge.
        const float top = std::min(worldBox(back).minY(), worldBox(coins).minY());
        const float floor = worldBox(panel).maxY();
        const std::vector<engine::Rect> furniture = furnitureOf(shop);
        std::vector<engine::Rect> choosers;
        for (const shop::ShopInteriorLayer::Chooser& chooser : shop->room().choosers) {
            const engine::Node* button = shop->chooserButton(chooser.key);
            const std::string what = room + " " + chooser.key;
            expectOnScreen(button, what);
            // expectOnScreen has already recorded the failure for a null button; this only keeps
            // worldBox from using it.
            if (!button) continue;
            const engine::Rect box = worldBox(button);
            EXPECT_LE(box.maxY(), top) << what << " under the top row";
            EXPECT_GE(box.minY(), floor) << what << " over the bottom row";
            // Each button is compared with those before it, so each pair is checked once.
            for (const engine::Rect& other : choosers) EXPECT_FALSE(overlap(box, other)) << what;
            for (const engine::Rect& piece : furniture) {
                EXPECT_FALSE(overlap(box, piece))
                    << what << " at " << text(box) << " covers furniture at " << text(piece);
            }
            choosers.push_back(box);
        }
    }
    void checkBottomRow(shop::ShopInteriorLayer* shop, const std::string& what) {
        for (int tag :
             {bottom::NAME_LABEL_TAG, bottom::LEFT_ARROW_TAG, bottom::RIGHT_ARROW_TAG, bottom::BUY_BUTTON_TAG,
              bottom::LEVEL_LOCKED_BUTTON_TAG, bottom::ON_TOGGLE_TAG, bottom::OFF_TOGGLE_TAG}) {
            const engine::Node* node = byTag(shop, tag);
            // The controls differ with the chosen item, so one that is absent or hidden is passed
            // over and only those shown must fit.
            if (node && shownWithAncestors(node))
                expectOnScreen(node, what + " control " + std::to_string(tag));
        }
    }

    const testing_support::GameFolder folder_{"room-shops"};
    fs::path shots_;
    std::unique_ptr<desktop::ScriptPlayer> player_;
};

TEST_P(RoomShopScreens, EveryRoomShopShowsItsControlsOnScreenClearOfTheFurniture) {
    const Screen screen = GetParam();
    // Past the tutorial at level 3 with coins to spare: some furniture is for sale, some still
    // waits for a level.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::TUTORIAL_STAGE, 8)
                    .set(savedstate::LEVEL, 3)
                    .set(savedstate::LAST_LEVEL, 3)
                    .set(savedstate::EXP, 60)
                    .set(savedstate::LEVEL_UP_AFTER_TUTORIAL_SHOWN, true)
                    .set(savedstate::COIN_AMOUNT, 5000)
                    .caughtUpAt(kClockStart)
                    .writeTo(folder_.data()));
    desktop::Options options;
    options.width = screen.width;
    options.height = screen.height;
    options.language = screen.language;
    // A fixed seed keeps random choices from differing between runs.
    options.seeded = true;
    options.seed = 7;
    testing_support::InProcessGame game(folder_, kClockStart, options);
    ASSERT_TRUE(game.start());
    player_ = std::make_unique<desktop::ScriptPlayer>(game.program(), engine::Director::shared());
    // A new couch and a new fridge: their room cards and choosers carry the new-item marker.
    for (const char* type : {catalogue::INTERIOR_LR_COUCH, catalogue::INTERIOR_KN_FRIDGE}) {
        // The marker is set on the last item of each catalogue, in the shared manager's
        // dictionary, before the shop is opened for the first time.
        engine::Dictionary* root = catalogue::ShopItemManager::shared()->getInteriorDictionaryForType(type);
        ASSERT_NE(root, nullptr) << type;
        engine::Dictionary* items = root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY);
        catalogue::setFlag((items->end() - 1)->value.asDictionary(), catalogue::KEY_IS_NEW_ITEM, true);
    }
    wait(1);
    ASSERT_NE(running<LocationLayer>(), nullptr);
    press(byTag(running<LocationLayer>(), LocationLayer::TAG_SHOP_BUTTON), "the shop button");
    press(byTag(running<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG), "furniture");
    // This pointer serves only until a room is opened; the loop below looks the layer up again
    // each time.
    auto* categories = running<shop::ShopInteriorCategoriesLayer>();
    ASSERT_NE(categories, nullptr);
    shoot("0-rooms");
    for (const RoomCard& card : kRoomCards) expectOnScreen(byTag(categories, card.tag), card.name);

    // The locked-item screen is visited once per device and language, at the first level-locked
    // item met.
    bool lockedShown = false;
    for (const RoomCard& card : kRoomCards) {
        press(byTag(running<shop::ShopInteriorCategoriesLayer>(), card.tag), card.name);
        shop::ShopInteriorLayer* shop = running<shop::ShopInteriorLayer>();
        ASSERT_NE(shop, nullptr) << card.name;
        shoot(std::string(card.name) + "-0");
        // The first check sees the room as it opens, before a type is chosen.
        checkRoomShop(shop, card.name);
        for (const shop::ShopInteriorLayer::Chooser& chooser : shop->room().choosers) {
            const std::string what = std::string(card.name) + "-" + chooser.key;
            // Choosing a type stays on the same screen, so there is no fade to wait for; the same
            // holds for the arrow below.
            press(shop->chooserButton(chooser.key), what, false);
            checkBottomRow(shop, what);
            shoot(what);
            engine::Node* next = byTag(shop, bottom::RIGHT_ARROW_TAG);
            // With no arrow shown there is no further item, and the step is skipped.
            if (next && shownWithAncestors(next)) {
                press(next, what + " next", false);
                checkBottomRow(shop, what + " next");
                shoot(what + "-next");
            }
            // Looked up after the step, so it reflects the item now selected, whether that is the
            // first one or the next.
            engine::Node* levelLocked = byTag(shop, bottom::LEVEL_LOCKED_BUTTON_TAG);
            if (!lockedShown && levelLocked && shownWithAncestors(levelLocked)) {
                // The locked-item screen over the shop, and back to the same shop.
                lockedShown = true;
                press(levelLocked, what + " level-locked");
                auto* locked = running<shop::ShopItemLockedLayer>();
                ASSERT_NE(locked, nullptr) << what;
                shoot(what + "-locked");
                for (int tag : {utility::UI::BACK_BUTTON_TAG, utility::UI::CLOSE_BUTTON_TAG,
                                utility::UI::COINS_BUTTON_TAG})
                    expectOnScreen(byTag(locked, tag), what + " locked-item screen " + std::to_string(tag));
                press(byTag(locked, utility::UI::BACK_BUTTON_TAG), what + " locked-item back");
                // It must be the very same layer object, since the loop is still going through
                // this shop's choosers and uses the pointer afterwards.
                ASSERT_EQ(running<shop::ShopInteriorLayer>(), shop) << what;
            }
        }
        // Checked again because going through the types may have changed the furniture in the
        // preview, and the choosers must stay clear of the new pieces too.
        checkRoomShop(shop, card.name);
        press(byTag(shop, utility::UI::BACK_BUTTON_TAG), std::string(card.name) + " back");
    }
    // Guards against the locked-item checks being skipped unnoticed when no item in any room was
    // level-locked.
    EXPECT_TRUE(lockedShown) << "no level-locked furniture was reached";
    game.close();
}

// Three shapes in two languages: 9:16, the much taller 9:20 and the wider 3:4, so both narrow and
// broad layouts are tried with shorter and longer texts.
INSTANTIATE_TEST_SUITE_P(Devices, RoomShopScreens,
                         testing::Values(Screen{540, 960, "en"}, Screen{540, 960, "ru"},
                                         Screen{1080, 2400, "en"}, Screen{1080, 2400, "ru"},
                                         Screen{768, 1024, "en"}, Screen{768, 1024, "ru"}),
                         [](const testing::TestParamInfo<Screen>& info) { return nameOf(info.param); });

}  // namespace

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/location/RoomLayout.h"
#include "game/shop/ShopInteriorCategoriesLayer.h"
#include "game/shop/ShopInteriorLayer.h"
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopWearableLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"
#include "tests/game/render/PhoneScreens.h"

namespace {

using shop::ShopWearableLayer;
using shop_test::shownWithAncestors;

// The name is for failure messages; the box is a copy taken when the control was found and does
// not follow a later move.
struct Control {
    std::string name;
    engine::Rect box;
};

// The wardrobe on every slot at the sizes and in the languages the game is checked in: every
// control a finger needs lies wholly on the screen and clear of the others. The pictures land in
// wardrobe-screenshots/ of the screenshot folder for people to look at.
class WardrobeScreens : public phone_screens::PhoneScreens {
protected:
    WardrobeScreens() : PhoneScreens("wardrobe-screenshots") {}

    ShopWearableLayer* wardrobe() const { return screen<ShopWearableLayer>(); }
    // Taps within the wardrobe redraw it without a fade.
    void press(const engine::Node* node, float seconds = 0.2f) { ShopScreenTest::press(node, seconds); }
    engine::Node* control(int tag) const { return utility::Util::getChildByTag(tag, wardrobe()); }
    // The shown controls of a shop screen's top and bottom rows, and in the wardrobe its own.
    std::vector<Control> controls(engine::Node* screen) const {
        std::vector<Control> found;
        auto add = [&](const std::string& name, const engine::Node* node) {
            if (shownWithAncestors(node)) found.push_back({name, location::screenBox(node)});
        };
        const std::pair<const char*, int> tagged[] = {
            {"left arrow", ShopWearableLayer::LEFT_ARROW_TAG},
            {"right arrow", ShopWearableLayer::RIGHT_ARROW_TAG},
            {"name", ShopWearableLayer::NAME_LABEL_TAG},
            {"buy", ShopWearableLayer::BUY_BUTTON_TAG},
            {"level lock", ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG},
            {"on toggle", ShopWearableLayer::ON_TOGGLE_TAG},
            {"off toggle", ShopWearableLayer::OFF_TOGGLE_TAG},
            {"colour picker", ShopWearableLayer::COLOR_PICKER_OPEN_TAG},
            {"colour picker close", ShopWearableLayer::COLOR_PICKER_CLOSE_TAG},
            {"buy all", ShopWearableLayer::BUY_ALL_BUTTON_TAG},
            {"back", utility::UI::BACK_BUTTON_TAG},
            {"coins", utility::UI::COINS_BUTTON_TAG},
        };
        for (const auto& [name, tag] : tagged) add(name, utility::Util::getChildByTag(tag, screen));
        auto* wardrobe = dynamic_cast<ShopWearableLayer*>(screen);
        if (!wardrobe) return found;
        for (const ShopWearableLayer::Slot& slot : ShopWearableLayer::SLOTS)
            add(slot.key, wardrobe->getClothButton(slot.key));
        // Swatches wholly in sight; the ones the screen's edge cuts scroll into it.
        const engine::Rect visible = location::visibleArea();
        for (int row : {ShopWearableLayer::BASE_SWATCH_TAG, ShopWearableLayer::PATTERN_SWATCH_TAG}) {
            for (int n = 0;; ++n) {
                const engine::Node* swatch = utility::Util::getChildByTag(row + n, wardrobe);
                if (!swatch) break;
                if (location::shiftInto(location::screenBox(swatch), visible) == engine::Vec2{0, 0})
                    add("swatch " + std::to_string(row + n), swatch);
            }
        }
        return found;
    }
    void expectEverythingFits(const std::string& where, engine::Node* shop = nullptr) {
        const std::vector<Control> found = controls(shop ? shop : wardrobe());
        EXPECT_GE(found.size(), 5u) << where;
        const engine::Rect screen = location::visibleArea();
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(location::shiftInto(found[i].box, screen), (engine::Vec2{0, 0}))
                << where << ": the " << found[i].name << " sticks out of the screen at ("
                << found[i].box.minX() << ", " << found[i].box.minY() << ") to (" << found[i].box.maxX()
                << ", " << found[i].box.maxY() << ")";
            for (std::size_t j = i + 1; j < found.size(); ++j) {
                EXPECT_FALSE(location::overlap(found[i].box, found[j].box))
                    << where << ": the " << found[i].name << " and the " << found[j].name << " overlap";
            }
        }
    }
};

TEST_P(WardrobeScreens, EverySlotShowsItsControlsOnScreenAndApart) {
    ASSERT_TRUE(gl.isReady());
    openTheShopAtLevelThree();
    engine::Scene* scene = engine::Director::shared().runningScene();
    press(utility::Util::getChildByTag(shop::ShopMainLayer::CLOTH_BUTTON_TAG, scene), 0.7f);
    ASSERT_NE(wardrobe(), nullptr);
    shoot("wardrobe-0-opened");
    expectEverythingFits("opened");

    int shot = 1;
    for (const ShopWearableLayer::Slot& slot : ShopWearableLayer::SLOTS) {
        ASSERT_NE(wardrobe(), nullptr) << "still in the wardrobe before " << slot.key;
        press(wardrobe()->getClothButton(slot.key));
        // The second item: one to buy or to wait for, where the first is owned.
        if (std::string(slot.key) != "body_button") press(control(ShopWearableLayer::RIGHT_ARROW_TAG));
        std::string key = slot.key;
        key = key.substr(0, key.find("_button"));
        shoot("wardrobe-" + std::to_string(shot++) + "-" + key);
        expectEverythingFits(slot.key);
    }
    // The colours of the last slot, open.
    press(control(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    shoot("wardrobe-8-colours");
    expectEverythingFits("colours");
    // A finger held on the second base colour: the pressed look.
    const engine::Node* swatch = control(ShopWearableLayer::BASE_SWATCH_TAG + 1);
    ASSERT_NE(swatch, nullptr);
    const engine::Rect box = location::screenBox(swatch);
    harness.touchDown({box.midX(), box.midY()});
    harness.step();
    shoot("wardrobe-8-colours-pressed");
    harness.touchUp({box.midX(), box.midY()});
    harness.step();
    // The hat bought and worn: the on toggle, and buy-all for what else was tried on.
    press(control(ShopWearableLayer::COLOR_PICKER_CLOSE_TAG));
    press(wardrobe()->getClothButton("hat_button"));
    // Held down, the buy and buy-all buttons keep their coin and sum.
    for (const auto& [tag, name] : {std::pair{ShopWearableLayer::BUY_BUTTON_TAG, "buy"},
                                    std::pair{ShopWearableLayer::BUY_ALL_BUTTON_TAG, "buy-all"}}) {
        const engine::Rect held = location::screenBox(control(tag));
        harness.touchDown({held.midX(), held.midY()});
        harness.step();
        shoot(std::string("wardrobe-9-") + name + "-pressed");
        harness.touchUp({held.midX(), held.midY() - 300});
        harness.step();
    }
    press(control(ShopWearableLayer::BUY_BUTTON_TAG), 0.5f);
    EXPECT_TRUE(shownWithAncestors(control(ShopWearableLayer::ON_TOGGLE_TAG)));
    EXPECT_TRUE(shownWithAncestors(control(ShopWearableLayer::BUY_ALL_BUTTON_TAG)));
    shoot("wardrobe-9-bought");
    expectEverythingFits("bought");
    // The toggles speak the device's language.
    const bool russian = std::string(GetParam().language) == "ru";
    for (const auto& [tag, english, inRussian] :
         {std::tuple{ShopWearableLayer::ON_TOGGLE_TAG, "shop/toggle/On.png", "shop/toggle/On_1.png"},
          std::tuple{ShopWearableLayer::OFF_TOGGLE_TAG, "shop/toggle/Off.png", "shop/toggle/Off_1.png"}}) {
        auto* toggle = dynamic_cast<engine::MenuItemSprite*>(control(tag));
        ASSERT_NE(toggle, nullptr);
        auto* face = dynamic_cast<engine::Sprite*>(toggle->normalImage());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->texture(), engine::TextureCache::shared().addImage(
                                       utility::fullPathForFilename(russian ? inRussian : english)))
            << tag;
    }

    // The locked-item screen and the coin packs over the wardrobe, and back to it as it was.
    press(wardrobe()->getClothButton("eye_button"));
    engine::Dictionary* eyes = wardrobe()->getCurrentElement();
    press(control(ShopWearableLayer::LEVEL_LOCKED_BUTTON_TAG), 0.7f);
    ASSERT_EQ(wardrobe(), nullptr) << "hidden under the locked-item screen";
    shoot("wardrobe-10-locked-item");
    harness.backKey();
    harness.wait(0.7f);
    ASSERT_NE(wardrobe(), nullptr);
    EXPECT_EQ(wardrobe()->getCurrentElement(), eyes);
    press(control(utility::UI::COINS_BUTTON_TAG), 0.7f);
    ASSERT_EQ(wardrobe(), nullptr) << "hidden under the coin packs";
    shoot("wardrobe-11-coin-packs");
    harness.backKey();
    harness.wait(0.7f);
    ASSERT_NE(wardrobe(), nullptr);
    EXPECT_EQ(wardrobe()->getCurrentElement(), eyes);
}

// Buy all pressed while the colours are open leaves them open, with one picker button.
TEST_P(WardrobeScreens, TheColoursStayWholeAfterBuyAll) {
    ASSERT_TRUE(gl.isReady());
    openTheShopAtLevelThree();
    press(utility::Util::getChildByTag(shop::ShopMainLayer::CLOTH_BUTTON_TAG,
                                       engine::Director::shared().runningScene()),
          0.7f);
    ASSERT_NE(wardrobe(), nullptr);
    press(wardrobe()->getClothButton("hat_button"));
    press(control(ShopWearableLayer::RIGHT_ARROW_TAG));
    press(control(ShopWearableLayer::COLOR_PICKER_OPEN_TAG));
    press(control(ShopWearableLayer::BASE_SWATCH_TAG + 1));
    press(control(ShopWearableLayer::BUY_ALL_BUTTON_TAG), 0.5f);
    shoot("wardrobe-12-colours-after-buy-all");
    expectEverythingFits("colours after buy all");
    EXPECT_TRUE(shownWithAncestors(control(ShopWearableLayer::COLOR_BAR_TAG)));
}

// The room shops share the wardrobe's top and bottom rows.
TEST_P(WardrobeScreens, TheRoomShopsRowsFitToo) {
    ASSERT_TRUE(gl.isReady());
    launch();
    logic::Coins::shared()->set(5000);
    press(shown(LocationLayer::TAG_SHOP_BUTTON), 0.7f);
    press(byTag(screen<shop::ShopMainLayer>(), shop::ShopMainLayer::INTERIOR_BUTTON_TAG), 0.7f);
    press(byTag(screen<shop::ShopInteriorCategoriesLayer>(),
                shop::ShopInteriorCategoriesLayer::LIVING_ROOM_BUTTON_TAG),
          0.7f);
    auto* roomShop = screen<shop::ShopInteriorLayer>();
    ASSERT_NE(roomShop, nullptr);
    // Calls the chooser's handler by name in place of a tap, so reaching that button with a finger
    // is not tested here.
    roomShop->onChooserButtonClick("chooserButtonCouch");
    press(byTag(roomShop, ShopWearableLayer::RIGHT_ARROW_TAG));
    shoot("room-shop-couch");
    // The shop is passed in because wardrobe() is null on this screen.
    expectEverythingFits("living-room shop", roomShop);
}

INSTANTIATE_TEST_SUITE_P(Phones, WardrobeScreens, phone_screens::phones(), phone_screens::phoneName);

}  // namespace

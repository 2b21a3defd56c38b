#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/render/FrameCapture.h"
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
#include "tests/game/shop/ShopScreenTest.h"
#include "tests/support/GLContext.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

using shop::ShopWearableLayer;

struct Phone {
    const char* name;
    engine::Size frame;
    const char* language;
};

class DeviceSpeaking : public engine::Platform {
public:
    explicit DeviceSpeaking(std::string code) : code_(std::move(code)) { engine::setPlatform(this); }
    ~DeviceSpeaking() override { engine::setPlatform(nullptr); }
    std::string languageCode() const override { return code_; }

private:
    std::string code_;
};

using shop_test::shownWithAncestors;

struct Control {
    std::string name;
    engine::Rect box;
};

// The wardrobe on every slot at the sizes and in the languages the game is checked in: every
// control a finger needs lies wholly on the screen and clear of the others. The pictures land in
// wardrobe-screenshots/ in the working folder (the build's tests folder under ctest) for people to
// look at.
class WardrobeScreens : public shop_test::ShopScreenTest, public testing::WithParamInterface<Phone> {
protected:
    WardrobeScreens()
        : ShopScreenTest(GetParam().frame),
          speaking(GetParam().language),
          gl(static_cast<int>(GetParam().frame.width), static_cast<int>(GetParam().frame.height)) {}

    ShopWearableLayer* wardrobe() const { return screen<ShopWearableLayer>(); }
    // Taps within the wardrobe redraw it without a fade.
    void press(const engine::Node* node, float seconds = 0.2f) { ShopScreenTest::press(node, seconds); }
    engine::Node* control(int tag) const { return utility::Util::getChildByTag(tag, wardrobe()); }
    void shoot(const std::string& what) {
        harness.step();
        std::optional<engine::FrameImage> frame = engine::captureFrame();
        ASSERT_TRUE(frame);
        const std::filesystem::path folder = testing_support::screenshotFolder("wardrobe-screenshots");
        const std::string name = what + "-" + GetParam().name + "-" + GetParam().language + ".png";
        EXPECT_TRUE(engine::writePng(*frame, (folder / name).string()));
    }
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

    DeviceSpeaking speaking;
    testing_support::GLContext gl;
};

TEST_P(WardrobeScreens, EverySlotShowsItsControlsOnScreenAndApart) {
    ASSERT_TRUE(gl.isReady());
    // Level 3: the first items are owned, the level-3 ones can be bought, others wait for a level.
    savedstate::set(savedstate::LEVEL, 3);
    savedstate::set(savedstate::LAST_LEVEL, 3);
    savedstate::set(savedstate::EXP, 60);
    launch();
    logic::Coins::shared()->set(5000);
    press(shown(LocationLayer::TAG_SHOP_BUTTON), 0.7f);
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
    roomShop->onChooserButtonClick("chooserButtonCouch");
    press(byTag(roomShop, ShopWearableLayer::RIGHT_ARROW_TAG));
    shoot("room-shop-couch");
    expectEverythingFits("living-room shop", roomShop);
}

INSTANTIATE_TEST_SUITE_P(
    Phones, WardrobeScreens,
    testing::Values(Phone{"540x960", {540, 960}, "en"}, Phone{"540x960", {540, 960}, "ru"},
                    Phone{"1080x2400", {1080, 2400}, "en"}, Phone{"1080x2400", {1080, 2400}, "ru"},
                    Phone{"768x1024", {768, 1024}, "en"}, Phone{"768x1024", {768, 1024}, "ru"}),
    [](const testing::TestParamInfo<Phone>& info) {
        return std::string("P") + info.param.name + "_" + info.param.language;
    });

}  // namespace

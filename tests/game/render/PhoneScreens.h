#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/FrameCapture.h"
#include "tests/game/shop/ShopScreenTest.h"
#include "tests/support/GLContext.h"
#include "tests/support/ScreenshotFolder.h"

namespace phone_screens {

struct Phone {
    const char* name;
    engine::Size frame;
    const char* language;
};

// The sizes and languages the shop's screens are checked in.
inline auto phones() {
    return testing::Values(Phone{"540x960", {540, 960}, "en"}, Phone{"540x960", {540, 960}, "ru"},
                           Phone{"1080x2400", {1080, 2400}, "en"}, Phone{"1080x2400", {1080, 2400}, "ru"},
                           Phone{"768x1024", {768, 1024}, "en"}, Phone{"768x1024", {768, 1024}, "ru"});
}

inline std::string phoneName(const testing::TestParamInfo<Phone>& info) {
    return std::string("P") + info.param.name + "_" + info.param.language;
}

// The shop past the tutorial on a phone of that size and language, drawn, its frames written
// into `folder` of the screenshot folder (testing_support::screenshotFolder) for people to look at.
class PhoneScreens : public shop_test::ShopScreenTest, public testing::WithParamInterface<Phone> {
protected:
    explicit PhoneScreens(std::string folder)
        : ShopScreenTest(GetParam().frame),
          folder_(std::move(folder)),
          speaking(GetParam().language),
          gl(static_cast<int>(GetParam().frame.width), static_cast<int>(GetParam().frame.height)) {}

    // Level 3 (the first items are owned, the level-3 ones can be bought, others wait for a level)
    // and 5000 coins, on the shop's main screen.
    void openTheShopAtLevelThree() {
        savedstate::set(savedstate::LEVEL, 3);
        savedstate::set(savedstate::LAST_LEVEL, 3);
        savedstate::set(savedstate::EXP, 60);
        launch();
        logic::Coins::shared()->set(5000);
        press(shown(LocationLayer::TAG_SHOP_BUTTON), 0.7f);
    }
    void shoot(const std::string& what) {
        harness.step();
        std::optional<engine::FrameImage> frame = engine::captureFrame();
        ASSERT_TRUE(frame);
        const std::filesystem::path folder = testing_support::screenshotFolder(folder_);
        const std::string name = what + "-" + GetParam().name + "-" + GetParam().language + ".png";
        EXPECT_TRUE(engine::writePng(*frame, (folder / name).string(), engine::PngCompression::Fast));
    }

private:
    std::string folder_;

protected:
    shop_test::DeviceSpeaking speaking;
    testing_support::GLContext gl;
};

}  // namespace phone_screens

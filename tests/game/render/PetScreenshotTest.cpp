#include <filesystem>

#include "engine/render/FrameCapture.h"
#include "tests/game/render/PuppetRenderFixture.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

using namespace puppet_render;

// Pictures of the pet through four of its sections, for people to look at: written to
// puppet-screenshots/ of the screenshot folder (testing_support::screenshotFolder), four moments of
// each section from its first frame to its last.
TEST_F(PuppetRenderTest, PetSectionsMoveThePicture) {
    ASSERT_TRUE(ready());
    Puppet::PuppetNode* pet = showCentred("character/Character50%.pup", "IdleBreathLoop");
    ASSERT_TRUE(pet);
    pet->setColorForSprite("Character50%_240x239.png", Puppet::PuppetNode::DEFAULT_BODY_COLOR);
    const std::filesystem::path folder = testing_support::screenshotFolder("puppet-screenshots");

    for (const char* section : {"IdleBreathLoop", "KitchenGetsFood", "BedroomSleepLoop", "PurPur01"}) {
        ASSERT_TRUE(pet->PlaySection(section, false)) << section;
        const int frames = pet->handler().sectionEnd - pet->handler().sectionStart;
        ASSERT_GT(frames, 0) << section;
        std::vector<std::vector<std::uint8_t>> pictures;
        for (int moment = 0; moment < 4; ++moment) {
            const int target = pet->handler().sectionStart + frames * moment / 3;
            while (pet->handler().currentFrame + 0.5f < static_cast<float>(target)) drawFrame();
            drawFrame();
            std::optional<engine::FrameImage> frame = engine::captureFrame();
            ASSERT_TRUE(frame);
            const std::string name = std::string(section) + "_" + std::to_string(moment) + ".png";
            EXPECT_TRUE(engine::writePng(*frame, (folder / name).string(), engine::PngCompression::Fast));
            // The pet stands at the centre.
            EXPECT_NE(frame->pixel(270, 480), (engine::Color4B{0, 0, 0, 255})) << name;
            pictures.push_back(frame->rgba);
        }
        bool moved = false;
        for (const auto& picture : pictures) moved = moved || picture != pictures.front();
        EXPECT_TRUE(moved) << section << " shows the same picture throughout";
    }
}

}  // namespace

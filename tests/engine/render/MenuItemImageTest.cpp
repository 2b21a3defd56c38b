/*
 * Drives a MenuItemImage through its normal, selected and disabled states and checks which texture
 * it shows, then creates items whose files are missing. The shown texture is read from the item's
 * visible child and compared by pointer with the one TextureCache returns for the same file, so
 * both sides must get the same cached object.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::MenuItemImage;
using render_test::fixture;

// The picture of the one sprite shown.
const engine::Texture2D* shownPicture(const MenuItemImage& item) {
    const engine::Sprite* shown = nullptr;
    int visible = 0;
    for (const engine::Node* child : item.children()) {
        if (!child->isVisible()) continue;
        ++visible;
        shown = dynamic_cast<const engine::Sprite*>(child);
    }
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The result is null when no child is visible or the last visible one is not a sprite.
    EXPECT_EQ(visible, 1);
    return shown ? shown->texture() : nullptr;
}

const engine::Texture2D* picture(const char* name) {
    return engine::TextureCache::shared().addImage(fixture(name));
}

TEST(MenuItemImage, ShowsThePictureOfEachState) {
    testing_support::Harness harness;
    MenuItemImage* item =
        MenuItemImage::create(fixture("red.png"), fixture("green.png"), fixture("half_blue.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), engine::Size(16, 16));
    EXPECT_EQ(shownPicture(*item), picture("red.png"));
    item->setSelected(true);
    EXPECT_EQ(shownPicture(*item), picture("green.png"));
    // Deselected first, so that the disabled picture is due to the enabled flag alone.
    item->setSelected(false);
    item->setEnabled(false);
    EXPECT_EQ(shownPicture(*item), picture("half_blue.png"));
}

TEST(MenuItemImage, MissingPicturesAreLoggedAndTheNormalOneStandsIn) {
    testing_support::Harness harness;
    testing_support::LogCapture log;
    EXPECT_EQ(MenuItemImage::create(fixture("absent.png"), fixture("green.png")), nullptr);
    EXPECT_TRUE(log.contains("absent.png"));
    // Only a missing normal picture makes creation fail; a missing selected one leaves a usable
    // item.
    MenuItemImage* item = MenuItemImage::create(fixture("red.png"), fixture("gone.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(log.contains("gone.png"));
    item->setSelected(true);
    EXPECT_EQ(shownPicture(*item), picture("red.png"));
}

}  // namespace

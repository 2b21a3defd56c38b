/*
 * Checks the game's small helper functions against the engine's real nodes, clock, file lookup and
 * texture cache. The lookup, colour and anchor tests need only plain values or a few nodes. The
 * path and menu item tests depend on a SavedStateSandbox, which has to stay alive while paths are
 * asked for, since the expected folders are the ones it sets up. Menu items are judged by
 * comparing their sprites' textures with those the shared cache returns for the same pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/data/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/utility/Util.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using utility::Util;

// Returns the new node, not the parent, so calls nest: child(child(first, 2), 5) hangs a node
// tagged 5 two levels below first.
engine::Node* child(engine::Node* parent, int tag) {
    engine::Node* node = engine::Node::create();
    node->setTag(tag);
    parent->addChild(node);
    return node;
}

TEST(UtilGetChildByTagTest, FindsAGrandchildWhenNoDirectChildHasTheTag) {
    engine::Node* root = engine::Node::create();
    child(root, 1);
    engine::Node* second = child(root, 2);
    engine::Node* grandchild = child(second, 7);
    EXPECT_EQ(Util::getChildByTag(7, root), grandchild);
    // An absent tag and a null root both give null, so callers need not test the root beforehand.
    EXPECT_EQ(Util::getChildByTag(8, root), nullptr);
    EXPECT_EQ(Util::getChildByTag(7, nullptr), nullptr);
}

// Pins the search order when a tag occurs twice. With no direct child tagged 5, the whole subtree
// of first is searched before that of second, so the deeper node wins over the shallower one. A
// breadth-first search would return the node under second instead.
TEST(UtilGetChildByTagTest, DirectChildFirstThenTheSubtreeOfTheEarliestChild) {
    engine::Node* root = engine::Node::create();
    engine::Node* first = child(root, 1);
    engine::Node* deep = child(child(first, 2), 5);
    engine::Node* second = child(root, 3);
    child(second, 5);
    EXPECT_EQ(Util::getChildByTag(5, root), deep);

    // Added last, yet it beats deep, because direct children are compared before any subtree is
    // entered.
    engine::Node* direct = child(root, 5);
    EXPECT_EQ(Util::getChildByTag(5, root), direct);
}

// In 0x01d800 the bytes 01, d8 and 00 become red 1, green 216 and blue 0. Alpha is 255 even when
// the top byte is set or the whole value is 0.
TEST(UtilGetColorTest, TakesRedGreenBlueFromTheirBytesAndIgnoresHigherBits) {
    EXPECT_EQ(Util::getColor(0x01d800), (engine::Color4B{1, 216, 0, 255}));
    EXPECT_EQ(Util::getColor(0xff123456), (engine::Color4B{0x12, 0x34, 0x56, 255}));
    EXPECT_EQ(Util::getColor(0), (engine::Color4B{0, 0, 0, 255}));
}

TEST(UtilAnchorTest, CentreAndBottomLeft) {
    engine::Node* node = engine::Node::create();
    utility::anchorToCenter(node);
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    utility::anchorToBottomLeft(node);
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0, 0}));
}

TEST(UtilTimeTest, FollowsTheEnginesClockNotTheWallClock) {
    engine::Clock::fix(992606400);  // 15 June 2001, noon UTC: the same date in every time zone
    const std::tm now = Util::getTime();
    // The clock is shared, so it goes back to system time before later tests can read the fixed
    // one.
    engine::Clock::useSystemTime();
    // std::tm counts years from 1900 and months from 0, so 101 is 2001 and 5 is June.
    EXPECT_EQ(now.tm_year, 101);
    EXPECT_EQ(now.tm_mon, 5);
    EXPECT_EQ(now.tm_mday, 15);
}

TEST(UtilWritablePathTest, EndsInASeparatorAndFollowsTheFolderWhenItIsGone) {
    std::string first;
    {
        testing_support::SavedStateSandbox sandbox;
        first = Util::getWritablePath();
        // Appending an empty part adds the trailing separator, and path comparison does tell
        // "folder/" from "folder".
        EXPECT_EQ(std::filesystem::path(first), sandbox.folder() / "");
        EXPECT_EQ(first.back(), '/');
        EXPECT_EQ(Util::getWritablePath(), first);
    }
    // The first sandbox ended with its block, so the path must now name this one's folder.
    testing_support::SavedStateSandbox next;
    EXPECT_EQ(std::filesystem::path(Util::getWritablePath()), next.folder() / "");
}

TEST(UtilFullPathTest, ResolvesPackagePaths) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    EXPECT_EQ(utility::fullPathForFilename("hud/Indicator0001.png"),
              std::string(TOBBLE_PACKAGE_DIR) + "/hud/Indicator0001.png");
}

class UtilMenuItemTest : public testing::Test {
protected:
    // Gives null for a null node or one that is not a sprite, which lets a test assert the type
    // before using it.
    static engine::Sprite* image(engine::Node* node) { return dynamic_cast<engine::Sprite*>(node); }
    // Textures are compared by pointer, which relies on the cache handing out one texture per
    // path.
    static engine::Texture2D* texture(const char* picture) {
        return engine::TextureCache::shared().addImage(utility::fullPathForFilename(picture));
    }

    testing_support::SavedStateSandbox sandbox{std::string(TOBBLE_TEST_FIXTURES) + "/package"};
};

TEST_F(UtilMenuItemTest, ThreeStatesFromTwoPicturesWithTheSelectedOneSmaller) {
    int pressed = 0;
    engine::MenuItemSprite* item = Util::createMenuItem(
        "buttons/Normal.png", "buttons/Disabled.png", [&](engine::MenuItem*) { ++pressed; }, false);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(image(item->normalImage()) && image(item->selectedImage()) && image(item->disabledImage()));
    EXPECT_EQ(image(item->normalImage())->texture(), texture("buttons/Normal.png"));
    EXPECT_EQ(image(item->selectedImage())->texture(), texture("buttons/Normal.png"));
    EXPECT_EQ(image(item->disabledImage())->texture(), texture("buttons/Disabled.png"));
    EXPECT_FLOAT_EQ(item->selectedImage()->scale(), 0.9f);
    EXPECT_FLOAT_EQ(item->normalImage()->scale(), 1);
    // The star is added only when the last argument is true.
    EXPECT_EQ(item->normalImage()->getChildByTag(Util::NEW_ITEM_STAR_TAG), nullptr);
    item->activate();
    EXPECT_EQ(pressed, 1);
}

TEST_F(UtilMenuItemTest, NewItemsCarryTheStarOnTheTopRightCornerOfEveryPicture) {
    engine::MenuItemSprite* item =
        Util::createMenuItem("buttons/Normal.png", "buttons/Disabled.png", {}, true);
    ASSERT_NE(item, nullptr);
    for (engine::Node* state : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        engine::Node* star = state->getChildByTag(Util::NEW_ITEM_STAR_TAG);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(image(star)->texture(), texture(Util::NEW_ITEM_STAR_PICTURE));
        // With its anchor in the middle, the star is centred on the corner point, not tucked
        // inside it.
        EXPECT_EQ(star->position(), (engine::Vec2{40, 30}));
        EXPECT_EQ(star->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    }
}

TEST_F(UtilMenuItemTest, MissingNormalPictureGivesNoItem) {
    EXPECT_EQ(Util::createMenuItem("buttons/Gone.png", "buttons/Disabled.png", {}, false), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/data/FileUtils.h"
#include "engine/scene/Node.h"
#include "game/utility/Util.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using utility::Util;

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
    EXPECT_EQ(Util::getChildByTag(8, root), nullptr);
    EXPECT_EQ(Util::getChildByTag(7, nullptr), nullptr);
}

TEST(UtilGetChildByTagTest, DirectChildFirstThenTheSubtreeOfTheEarliestChild) {
    engine::Node* root = engine::Node::create();
    engine::Node* first = child(root, 1);
    engine::Node* deep = child(child(first, 2), 5);
    engine::Node* second = child(root, 3);
    child(second, 5);
    EXPECT_EQ(Util::getChildByTag(5, root), deep);

    engine::Node* direct = child(root, 5);
    EXPECT_EQ(Util::getChildByTag(5, root), direct);
}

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
    engine::Clock::useSystemTime();
    EXPECT_EQ(now.tm_year, 101);
    EXPECT_EQ(now.tm_mon, 5);
    EXPECT_EQ(now.tm_mday, 15);
}

TEST(UtilWritablePathTest, EndsInASeparatorAndFollowsTheFolderWhenItIsGone) {
    std::string first;
    {
        testing_support::SavedStateSandbox sandbox;
        first = Util::getWritablePath();
        EXPECT_EQ(std::filesystem::path(first), sandbox.folder() / "");
        EXPECT_EQ(first.back(), '/');
        EXPECT_EQ(Util::getWritablePath(), first);
    }
    testing_support::SavedStateSandbox next;
    EXPECT_EQ(std::filesystem::path(Util::getWritablePath()), next.folder() / "");
}

TEST(UtilFullPathTest, ResolvesPackagePaths) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    EXPECT_EQ(utility::fullPathForFilename("hud/Indicator0001.png"),
              std::string(TOBBLE_PACKAGE_DIR) + "/hud/Indicator0001.png");
}

}  // namespace

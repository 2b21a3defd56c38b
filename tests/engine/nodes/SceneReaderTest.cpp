/*
 * Checks that SceneReader turns JSON into a node tree and copes with input it cannot use. One test
 * reads a whole scene file, compares the tags of the tree in depth-first order and then looks
 * nodes up by tag to check their properties. The parameterised cases pass in short texts with one
 * fault apiece and expect the faulty node to be gone, the rest of the tree to be kept and a single
 * warning to give the place. The fixture points the shared FileUtils at the test fixtures, which
 * is where the relative names are looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Node;
using engine::SceneReader;

// Tags depth-first, in child order.
void collectTags(const Node* node, std::vector<int>& tags) {
    // The node goes in before the recursion, so a parent's tag precedes those of its whole
    // subtree.
    tags.push_back(node->tag());
    for (const Node* child : node->children()) collectTags(child, tags);
}

// A null root gives an empty list and a built one gives at least its own tag, so comparing with {}
// also checks that nothing was built.
std::vector<int> tagsOf(const Node* root) {
    std::vector<int> tags;
    if (root) collectTags(root, tags);
    return tags;
}

class SceneReaderTest : public testing::Test {
protected:
    // FileUtils is shared by the process: without the second call, in the destructor, the root set
    // here would still hold for tests that run later.
    SceneReaderTest() { engine::FileUtils::shared().setPackageRoot(TOBBLE_TEST_FIXTURES); }
    ~SceneReaderTest() override { engine::FileUtils::shared().setPackageRoot(""); }

    testing_support::Harness harness;
};

TEST_F(SceneReaderTest, BuildsTheTreeWithEveryPropertyAndAnswersTagQueriesDepthFirst) {
    // The frame must be in the shared cache before the file is read, because node 2008 is checked
    // against its 4 by 4 rectangle further down.
    engine::Texture2D* dot = engine::TextureCache::shared().addImage("particle.png");
    ASSERT_NE(dot, nullptr);
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(dot, engine::Rect(0, 0, 4, 4)), "dot");
    testing_support::LogCapture log;
    Node* root = SceneReader::readFile("scene.json");
    // Taken out before the tree is first asserted on: a failing ASSERT_NE returns from the test at
    // once and would leave the frame in the shared cache.
    engine::SpriteFrameCache::shared().removeSpriteFrameByName("dot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.problemCount(), 0u);
    // Children in z order; equal z in file order.
    EXPECT_EQ(tagsOf(root),
              (std::vector<int>{1, 2002, 2003, 2004, 2005, 2006, 2003, 2007, 2008, 2009, 2001}));
    EXPECT_EQ(root->name(), "layout");

    Node* placed = SceneReader::nodeByTag(root, 2001);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), engine::Vec2(120.5f, 300));
    EXPECT_EQ(placed->localZOrder(), 3);
    EXPECT_EQ(placed->rotation(), -15);

    Node* hidden = SceneReader::nodeByTag(root, 2002);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->localZOrder(), -1);
    EXPECT_EQ(hidden->scaleX(), 2);
    EXPECT_EQ(hidden->scaleY(), 0.5f);

    Node* inner = SceneReader::nodeByTag(root, 2003);  // the nested one comes first
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->name(), "inner");
    EXPECT_EQ(inner->anchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(inner->opacity(), 128);
    EXPECT_EQ(inner->color(), (engine::Color3B{255, 0, 10}));

    // dynamic_cast of null gives null, so the one assertion catches both a missing tag and a node
    // of the wrong type.
    auto* shade = dynamic_cast<engine::LayerColor*>(SceneReader::nodeByTag(root, 2004));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->color(), (engine::Color3B{0, 15, 37}));
    EXPECT_EQ(shade->opacity(), 191);
    EXPECT_EQ(shade->contentSize(), engine::Size(100, 50));

    auto* label = dynamic_cast<engine::Label*>(SceneReader::nodeByTag(root, 2005));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "AB\nA");
    EXPECT_EQ(label->alignment(), engine::TextAlignment::Right);
    EXPECT_EQ(label->lineCount(), 2);

    auto* particles = dynamic_cast<engine::ParticleSystem*>(SceneReader::nodeByTag(root, 2006));
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->position(), engine::Vec2(270, 480));

    auto* picture = dynamic_cast<engine::Sprite*>(SceneReader::nodeByTag(root, 2007));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->contentSize(), engine::Size(8, 8));
    EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0, 0));
    auto* framed = dynamic_cast<engine::Sprite*>(SceneReader::nodeByTag(root, 2008));
    ASSERT_NE(framed, nullptr);
    // The frame left the cache right after reading, so the sprite has to hold this rectangle by
    // itself.
    EXPECT_EQ(framed->textureRect(), engine::Rect(0, 0, 4, 4));
    auto* patch = dynamic_cast<engine::Scale9Sprite*>(SceneReader::nodeByTag(root, 2009));
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->capInsets(), engine::Rect(10, 10, 20, 10));
    EXPECT_EQ(patch->contentSize(), engine::Size(200, 100));

    // The search takes in the node it starts from, and a tag that nobody has gives null.
    EXPECT_EQ(SceneReader::nodeByTag(root, 1), root);
    EXPECT_EQ(SceneReader::nodeByTag(root, 9999), nullptr);
}

struct BrokenScene {
    // Becomes the last part of the test's name through the lambda below, so gtest wants it unique
    // and made of letters, digits and underscores.
    const char* what;
    std::string json;
    std::vector<int> survivingTags;  // depth-first; empty when nothing is built
    const char* place;               // named in the warning
};

// Inherits the package root, so that particle.png can be found and a scale9 case fails over its
// insets, not over its picture.
class BrokenSceneFile : public SceneReaderTest, public testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenSceneFile, SkipsTheBadNodeWithOneWarningNamingItsPlace) {
    testing_support::LogCapture log;
    Node* root = SceneReader::read(GetParam().json, "broken.json");
    EXPECT_EQ(tagsOf(root), GetParam().survivingTags);
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_TRUE(log.contains("broken.json")) << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains(GetParam().place)) << testing::PrintToString(log.lines());
}

// Opens the root, its child 2 and that child's own list, and leaves all of them open. A case adds
// the grandchildren and then "]}]}" to close the two lists and two objects, which puts its first
// grandchild at root.children[0].children[0].
const std::string kTwoChildren = R"({"tag": 1, "children": [{"tag": 2, "children": [)";

// 4294967296 is 2 to the power 32: cut to 32 bits it would become 0, and the tags would read {1,
// 2, 0}. The too_deep text opens 100000 arrays and closes none, yet the warning expected is the
// one about depth, so reading has to stop on the way down. A wrong property is named at the end of
// the place, with an index from 0 for a colour channel; a missing font, or a file and a frame
// together, is blamed on the node itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneFile,
    testing::Values(
        BrokenScene{"not_json", R"({"tag": 1,)", {}, "not JSON"},
        BrokenScene{"root_not_object", "[1, 2]", {}, "root"},
        BrokenScene{"too_deep", std::string(100000, '['), {}, "deeper"},
        BrokenScene{"tag_not_integer",
                    kTwoChildren + R"({"tag": "x"}, {"tag": 4}]}]})",
                    {1, 2, 4},
                    "root.children[0].children[0].tag"},
        BrokenScene{"tag_too_big",
                    kTwoChildren + R"({"tag": 4294967296}]}]})",
                    {1, 2},
                    "root.children[0].children[0].tag"},
        BrokenScene{"unknown_type",
                    R"({"tag": 1, "children": [{"type": "robot", "tag": 2}, {"tag": 3}]})",
                    {1, 3},
                    "root.children[0].type"},
        BrokenScene{"opacity_out_of_range",
                    R"({"tag": 1, "children": [{"tag": 2, "opacity": 300}]})",
                    {1},
                    "root.children[0].opacity"},
        BrokenScene{"short_position",
                    R"({"tag": 1, "children": [{"tag": 2, "position": [1]}]})",
                    {1},
                    "root.children[0].position"},
        BrokenScene{"colour_channel",
                    R"({"tag": 1, "children": [{"tag": 2, "color": [1, 2, 3.5]}]})",
                    {1},
                    "root.children[0].color[2]"},
        BrokenScene{"visible_not_bool",
                    R"({"tag": 1, "children": [{"tag": 2, "visible": 1}]})",
                    {1},
                    "root.children[0].visible"},
        BrokenScene{"children_not_array",
                    R"({"tag": 1, "children": [{"tag": 2, "children": {}}]})",
                    {1},
                    "root.children[0].children"},
        BrokenScene{"label_without_font",
                    R"({"tag": 1, "children": [{"type": "label", "tag": 2}]})",
                    {1},
                    "root.children[0]"},
        BrokenScene{"sprite_with_file_and_frame",
                    R"({"tag": 1, "children": [{"type": "sprite", "file": "particle.png", "frame": "dot"}]})",
                    {1},
                    "root.children[0]"},
        BrokenScene{
            "short_insets",
            R"({"tag": 1, "children": [{"type": "scale9", "file": "particle.png", "insets": [1, 2, 3]}]})",
            {1},
            "root.children[0].insets"},
        BrokenScene{
            "bad_alignment",
            R"({"tag": 1, "children": [{"type": "label", "font": "font.fnt", "alignment": "middle"}]})",
            {1},
            "root.children[0].alignment"}),
    [](const testing::TestParamInfo<BrokenScene>& info) { return std::string(info.param.what); });

// The caller sees null, just as for a text from which no root could be built.
TEST_F(SceneReaderTest, AMissingFileGivesNothingAndOneWarning) {
    testing_support::LogCapture log;
    EXPECT_EQ(SceneReader::readFile("absent.json"), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
}

}  // namespace

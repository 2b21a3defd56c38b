/*
 * Tests the node that plays sections of a puppet file, judging it by the list of objects it would
 * draw and not by pixels. A test takes a node from the fixture, starts a section by its label,
 * lets frames of a thirtieth of a second pass, and then reads the drawn objects, the handler's
 * current frame or what the recorders collected. Message boxes reach a platform object that the
 * fixture installs globally for the length of one test. The iris test also depends on static
 * fields of the node, which outlive a single test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Platform.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Scene.h"
#include "game/animation/PuppetNode.h"
#include "tests/game/animation/PupBytes.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using engine::Color4B;
using Puppet::PuppetDrawInfo;
using Puppet::PuppetNode;

const std::string kFixtures = TOBBLE_TEST_FIXTURES;
const std::string kPuppet = kFixtures + "/puppet.pup";
constexpr float kFrame = 1.0f / 30;

class RecordingPlatform : public engine::Platform {
public:
    void showMessageBox(const std::string& message, const std::string& title) override {
        boxes.push_back(title + ": " + message);
    }
    std::vector<std::string> boxes;
};

// Keeps each reported end as the node's id, a space and the label, such as "7 First", so the
// length of the list tells how often an end was reported.
class EndRecorder : public Puppet::PuppetNodeListener {
public:
    void OnAnimSectionEnd(int animId, std::string label) override {
        ends.push_back(std::to_string(animId) + " " + label);
    }
    std::vector<std::string> ends;
};

engine::Vec2 centreOf(const Puppet::PuppetQuad& quad) {
    return {(quad.topLeft.x + quad.bottomRight.x) / 2, (quad.topLeft.y + quad.bottomRight.y) / 2};
}

class PuppetNodeTest : public testing::Test {
protected:
    // This body runs once the members exist, and the destructor's body while they still do, so the
    // global pointer does not outlive the platform. The harness is declared first and so destroyed
    // last, when the platform is already unset.
    PuppetNodeTest() { engine::setPlatform(&platform); }
    ~PuppetNodeTest() override { engine::setPlatform(nullptr); }

    // A node of the fixture in the running scene.
    PuppetNode* runPuppet(Puppet::PuppetNodeListener* listener = nullptr, int id = 0) {
        // EXPECT_TRUE and not ASSERT_TRUE: the latter returns without a value, which only a void
        // function allows.
        PuppetNode* node = PuppetNode::create(kPuppet, id, listener);
        EXPECT_TRUE(node);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        harness.director().runWithScene(scene);
        harness.step(0);
        return node;
    }
    std::vector<PuppetDrawInfo> drawn(const PuppetNode* node) {
        std::vector<PuppetDrawInfo> infos;
        node->IterateAnimObjDrawInfo(infos);
        return infos;
    }
    // The drawn object whose picture's path ends with `name`, the nth of them.
    const PuppetDrawInfo* find(const std::vector<PuppetDrawInfo>& infos, const std::string& name,
                               int nth = 0) {
        for (const PuppetDrawInfo& info : infos) {
            // The && leaves nth alone for other pictures: with nth 1 the first match lowers it to
            // 0 and the second is returned. The result points into infos, so a list made within
            // the call serves only until the end of that expression.
            if (info.sprite->matches(name) && nth-- == 0) return &info;
        }
        return nullptr;
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = sandbox.folder() / name;
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before anyone gets its path. Binary mode keeps bytes that look like line ends
        // unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
    RecordingPlatform platform;
};

TEST_F(PuppetNodeTest, AFileThatIsNotAPuppetGivesAMessageBoxAndNoNode) {
    const std::string rest = PupBytes().shortValue(0).shortValue(0).bytes();
    // Three ways to fail: there is no file, the first value is a different one, or the header is
    // given 2 as its last argument.
    const std::string paths[] = {
        sandbox.folder().string() + "/absent.pup",
        writeFile("magic.pup", PupBytes().longValue(0x2E505551).longValue(1).bytes() + rest),
        writeFile("version.pup", PupBytes().header(30, 20, 20, 2).bytes() + rest),
    };
    for (const std::string& path : paths) {
        // The comparison below wants exactly one box, so those of the paths before must go.
        platform.boxes.clear();
        EXPECT_EQ(PuppetNode::create(path, 0, nullptr), nullptr);
        EXPECT_EQ(platform.boxes, std::vector<std::string>{"Error: Can't load the Puppet " + path + "."});
    }
}

TEST_F(PuppetNodeTest, AMissingPictureIsReportedAndItsObjectsAreNotDrawn) {
    // The copy lies beside the puppet file written below, under the bare name that file uses;
    // nothere.png gets no such copy.
    std::filesystem::copy_file(kFixtures + "/spot.png", sandbox.folder() / "lonely.png");
    PupBytes file;
    file.header().shortValue(2).plainImage("lonely.png", 8, 8).plainImage("nothere.png", 8, 8).shortValue(1);
    file.byte(0x02 | 0x08).byte(2).shortValue(1).byte(0).shortValue(2).byte(1).string("Only");
    PuppetNode* node = PuppetNode::create(writeFile("missing.pup", file.bytes()), 0, nullptr);
    ASSERT_TRUE(node);
    EXPECT_EQ(platform.boxes, std::vector<std::string>{"Error: nothere.png is missing."});
    ASSERT_TRUE(node->PlaySection("Only", false));
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_TRUE(infos[0].sprite->matches("/lonely.png"));
}

TEST_F(PuppetNodeTest, IsSetUpStoppedWithItsSizeAndTheOverlayProgram) {
    PuppetNode* node = runPuppet();
    EXPECT_EQ(node->playState(), PuppetNode::PLAY_STATE_STOPPED);
    EXPECT_EQ(node->contentSize(), (engine::Size{300, 300}));
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(drawn(node).empty());
    ASSERT_TRUE(node->program());
    EXPECT_EQ(engine::ShaderCache::shared().programForKey("__overlay_shader_"), node->program());
    EXPECT_FALSE(node->hasSpriteSheet());
}

// Frames 0 to 9 lie nine steps apart, so the end comes with the ninth step and not the tenth:
// after eight the frame is 8 and nothing has been reported.
TEST_F(PuppetNodeTest, ASectionOfTenFramesEndsAfterNineFramesOfTimeAndRepeatsItsReport) {
    EndRecorder listener;
    PuppetNode* node = runPuppet(&listener, 7);
    ASSERT_TRUE(node->PlaySection("First", false));
    harness.step(8);
    EXPECT_TRUE(listener.ends.empty());
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 8);
    harness.step(1);  // 0.3 s
    EXPECT_EQ(listener.ends, std::vector<std::string>{"7 First"});
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 9);
    // Nobody played anything new: the node stays on the end frame and reports each whole frame.
    harness.step(2);
    EXPECT_EQ(listener.ends.size(), 3u);
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 9);
}

// From frame 10 to 24 it takes 24 - 10 = 14 steps. The step that reaches the end also goes back to
// 10, so another 14 steps, not 15, bring the second report.
TEST_F(PuppetNodeTest, ALoopingSectionRestartsAtItsStartAndReportsEveryEnd) {
    EndRecorder listener;
    PuppetNode* node = runPuppet(&listener);
    ASSERT_TRUE(node->PlaySection("Second", true));
    EXPECT_EQ(node->handler().sectionStart, 10);
    EXPECT_EQ(node->handler().sectionEnd, 24);
    harness.step(14);
    EXPECT_EQ(listener.ends, std::vector<std::string>{"0 Second"});
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 10);
    harness.step(14);
    EXPECT_EQ(listener.ends.size(), 2u);
    EXPECT_TRUE(node->isLooping());
}

TEST_F(PuppetNodeTest, AnUnknownSectionHidesAndFreezesTheNodeUntilAKnownOneIsPlayed) {
    EndRecorder listener;
    PuppetNode* node = runPuppet(&listener);
    ASSERT_TRUE(node->PlaySection("First", false));
    harness.step(3);
    // An empty label is refused and leaves the picture alone. The label below, wrong only in its
    // case, is refused too but takes the drawing away.
    EXPECT_FALSE(node->PlaySection("", false));
    EXPECT_FALSE(drawn(node).empty());
    EXPECT_FALSE(node->PlaySection("first", false));
    // The state still says playing although time stands still, so playState() alone does not tell
    // whether the node moves.
    EXPECT_EQ(node->playState(), PuppetNode::PLAY_STATE_PLAYING);
    harness.step(20);
    EXPECT_TRUE(drawn(node).empty());
    EXPECT_TRUE(listener.ends.empty());
    // Only the three steps before the failed call count. The 20 after it would have passed the end
    // at frame 9 and caused a report.
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 3);

    ASSERT_TRUE(node->PlaySection("First", false));
    EXPECT_FALSE(drawn(node).empty());
}

TEST_F(PuppetNodeTest, PausedNodeKeepsItsPictureAndTime) {
    EndRecorder listener;
    PuppetNode* node = runPuppet(&listener);
    ASSERT_TRUE(node->PlaySection("First", false));
    harness.step(4);
    node->Pause();
    harness.step(20);
    EXPECT_EQ(node->playState(), PuppetNode::PLAY_STATE_PAUSED);
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 4);
    EXPECT_FALSE(drawn(node).empty());
    node->Resume();
    // Four steps before the pause and five after it make the nine that the section needs; the 20
    // in between add nothing.
    harness.step(5);
    EXPECT_EQ(listener.ends.size(), 1u);
}

TEST_F(PuppetNodeTest, PlacesPicturesFromTheFilesDownwardYIntoTheNodesUpwardY) {
    PuppetNode* node = runPuppet();
    ASSERT_TRUE(node->PlaySection("First", false));
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    ASSERT_EQ(infos.size(), 7u);
    // Drawing order is the parts' order: the body behind, the hat in front.
    EXPECT_TRUE(infos.front().sprite->matches("Character50%_240x239.png"));
    EXPECT_TRUE(infos.back().sprite->matches("hat.png"));
    const Puppet::PuppetQuad& body = infos.front().quad;
    // The picture of 240 by 239 lies around the middle of the 300 by 300 node, so its edges are
    // 120 and 119.5 away from 150. The top has the greater y.
    EXPECT_NEAR(body.topLeft.x, 150 - 120, 0.01);
    EXPECT_NEAR(body.topLeft.y, 150 + 119.5, 0.01);
    EXPECT_NEAR(body.bottomRight.x, 150 + 120, 0.01);
    EXPECT_NEAR(body.bottomRight.y, 150 - 119.5, 0.01);
    // The body is centred, so its middle would be at 150 even without turning y round. The iris
    // lies off the middle, and its 300 - 100 = 200 proves the turn.
    const engine::Vec2 iris = centreOf(find(infos, "Character50%_71x71.png")->quad);
    EXPECT_NEAR(iris.x, 150, 0.01);
    EXPECT_NEAR(iris.y, 300 - 100, 0.01);
}

TEST_F(PuppetNodeTest, NearWhiteObjectsTurnMidGreyKeepingTheirAlpha) {
    PuppetNode* node = runPuppet();
    ASSERT_TRUE(node->PlaySection("First", false));
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    // The cases stand on both sides of the limit: a colour whose lowest channel is 246 turns grey,
    // while a red of 245 keeps the whole colour, its two full channels included. The number in
    // front is the place among the spot pictures in drawing order.
    const std::pair<int, Color4B> cases[] = {
        {0, {127, 127, 127, 200}},  // (255, 255, 255, 200)
        {1, {127, 127, 127, 255}},  // (246, 250, 255, 255)
        {2, {245, 255, 255, 255}},  // (245, 255, 255, 255)
    };
    for (const auto& [nth, expected] : cases) {
        const PuppetDrawInfo* spot = find(infos, "spot.png", nth);
        ASSERT_TRUE(spot);
        EXPECT_EQ(spot->color, expected) << nth;
    }
    EXPECT_EQ(find(infos, "Character50%_240x239.png")->color, (Color4B{127, 127, 127, 255}));
}

TEST_F(PuppetNodeTest, HalfwayBetweenFramesColoursAndPlacesAreBlended) {
    PuppetNode* node = runPuppet();
    ASSERT_TRUE(node->PlaySection("Fade", false));
    EXPECT_EQ(find(drawn(node), "spot.png", 3)->color, (Color4B{0, 0, 0, 255}));
    // Half a frame on from frame 25, red is halfway between 0 and 255: 127.5, cut to 127.
    node->update(kFrame / 2);
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    const PuppetDrawInfo* fader = find(infos, "spot.png", 3);
    EXPECT_EQ(fader->color, (Color4B{127, 0, 0, 255}));
    EXPECT_NEAR(centreOf(fader->quad).x, 85, 0.01);
    // The last frame of the file has no next one to blend with.
    node->update(kFrame / 2);
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 26);
    node->update(kFrame / 2);
    // Half a frame past the end stays in currentFrame, while the colour remains that of frame 26.
    EXPECT_FLOAT_EQ(node->handler().currentFrame, 26.5);
    EXPECT_EQ(find(drawn(node), "spot.png", 3)->color, (Color4B{255, 0, 0, 255}));
}

TEST_F(PuppetNodeTest, IrisesMoveUpToFifteenUnitsTowardsTheFingerAndSitFiveLower) {
    // The flag and the quad are static, so an earlier test in this process may have set them.
    // Clearing the flag makes this node store its own iris quad, on which the comparisons below
    // rest.
    PuppetNode::sHasSetDefaultIrisQuad = false;
    PuppetNode* node = runPuppet();
    ASSERT_TRUE(PuppetNode::sHasSetDefaultIrisQuad);
    node->setPosition(270, 480);
    Puppet::PuppetSprite* iris = node->GetSpriteByPngName(PuppetNode::IRIS_SPRITE_NAME);
    ASSERT_TRUE(iris);
    const Puppet::PuppetQuad rest = PuppetNode::sDefaultIrisQuad;
    ASSERT_EQ(iris->quad(), rest);

    struct Case {
        engine::Vec2 finger;
        float dx, dy;
    };
    // The way from the node at (270, 480) to the finger is shortened to at most 15, then y loses
    // 5. A finger 100 to the right gives (15, -5); one at (3, 4), only 5 away, gives (3, 4 - 5) =
    // (3, -1); one 100 below gives (0, -15 - 5) = (0, -20). A finger right on the node has length
    // 0 and must still give plain numbers.
    const Case cases[] = {
        {{370, 480}, 15, -5}, {{273, 484}, 3, -1}, {{270, 380}, 0, -20}, {{270, 480}, 0, -5}};
    for (const Case& c : cases) {
        // The creator of a touch holds a claim on it and Retained adds another. Releasing the
        // first leaves Retained as the owner until this turn of the loop ends.
        engine::Retained<engine::Touch> touch(new engine::Touch(0, c.finger));
        touch->release();
        node->setEyePositionForTouches({touch.get()});
        // Measured from the rest position in each case, so a new move has to replace the last one
        // and not add to it.
        EXPECT_NEAR(iris->quad().topLeft.x, rest.topLeft.x + c.dx, 1e-4) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(iris->quad().bottomRight.y, rest.bottomRight.y + c.dy, 1e-4)
            << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(iris->quad().bottomLeft.x - iris->quad().topRight.x, rest.bottomLeft.x - rest.topRight.x,
                    1e-4);
    }
    // Without touches the sideways shift is gone. The height is compared only after
    // setEyePositionDefault(), which must restore the quad exactly.
    node->setEyePositionForTouches({});
    EXPECT_NEAR(iris->quad().topLeft.x, rest.topLeft.x, 1e-4);
    node->setEyePositionDefault();
    EXPECT_EQ(iris->quad(), rest);
}

TEST_F(PuppetNodeTest, ColoursAreKeptPerSpriteAndReachReplacements) {
    PuppetNode* node = runPuppet();
    PuppetNode* other = PuppetNode::create(kPuppet, 0, nullptr);
    const Color4B body{10, 20, 30, 255}, hat{200, 100, 50, 128};
    node->setColorForSprite("Character50%_240x239.png", body);
    EXPECT_EQ(node->getColorForSprite("Character50%_240x239.png"), body);
    // An unknown name and a known sprite without a colour of its own give the same answer, so a
    // caller cannot tell them apart.
    EXPECT_EQ(node->getColorForSprite("nothing.png"), (Color4B{1, 216, 0, 255}));
    EXPECT_EQ(other->getColorForSprite("Character50%_240x239.png"), (Color4B{1, 216, 0, 255}));

    node->replaceSprite("hat.png", kFixtures + "/cap.png");
    // The old name still reaches the sprite after the replacement, for setting and reading alike,
    // while the drawn object goes by the new picture's path.
    node->setColorForSprite("hat.png", hat);
    EXPECT_EQ(node->getColorForSprite("hat.png"), hat);
    ASSERT_TRUE(node->PlaySection("First", false));
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    EXPECT_EQ(find(infos, "Character50%_240x239.png")->color, body);
    EXPECT_EQ(find(infos, "hat.png"), nullptr);
    ASSERT_TRUE(find(infos, "cap.png"));
    EXPECT_EQ(find(infos, "cap.png")->color, hat);

    // Naming the replacing picture colours it too.
    node->setColorForSprite("cap.png", body);
    EXPECT_EQ(find(drawn(node), "cap.png")->color, body);
}

TEST_F(PuppetNodeTest, AHiddenSpriteThatIsReplacedShowsItsNewPicture) {
    PuppetNode* node = runPuppet();
    ASSERT_TRUE(node->PlaySection("First", false));
    node->setShowSprite("hat.png", false);
    node->setShowSprite("absent.png", false);
    EXPECT_EQ(drawn(node).size(), 6u);
    EXPECT_EQ(find(drawn(node), "hat.png"), nullptr);

    // Nothing calls setShowSprite with true, so the return from six objects to seven is due to the
    // replacement alone.
    node->replaceSprite("hat.png", kFixtures + "/cap.png");
    const std::vector<PuppetDrawInfo> infos = drawn(node);
    EXPECT_EQ(infos.size(), 7u);
    const PuppetDrawInfo* cap = find(infos, "cap.png");
    ASSERT_TRUE(cap);
    EXPECT_NEAR(cap->quad.topRight.x - cap->quad.topLeft.x, 12, 1e-4);
    EXPECT_NEAR(centreOf(cap->quad).x, 150, 1e-4);
}

}  // namespace

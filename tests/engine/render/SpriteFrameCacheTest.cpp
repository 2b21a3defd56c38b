/*
 * Loads sprite sheets from plist fixtures into the shared SpriteFrameCache and checks which frames
 * get in, what they hold and which removals take them out again. A bad frame is skipped and logged
 * by name while its sheet still loads; an unreadable sheet adds nothing. The cache outlives the
 * tests, so the fixture empties it after each one, and the exact counts rely on that.
 */
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Rect;
using engine::SpriteFrameCache;
using render_test::fixture;

class SpriteSheet : public testing::Test {
protected:
    void TearDown() override { cache.removeAllSpriteFrames(); }

    testing_support::Harness harness;
    SpriteFrameCache& cache = SpriteFrameCache::shared();
};

TEST_F(SpriteSheet, LoadsGoodFramesAndNamesEachBadOne) {
    testing_support::LogCapture log;
    ASSERT_TRUE(cache.addSpriteFramesWithFile(fixture("sheet.plist")));
    // The three are red, blue and trimmed; the five names below are in the sheet's bad entries and
    // do not count.
    EXPECT_EQ(cache.count(), 3u);
    ASSERT_NE(cache.spriteFrameByName("blue"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("blue")->rect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(cache.spriteFrameByName("blue")->texture(), cache.spriteFrameByName("red")->texture());
    EXPECT_EQ(cache.spriteFrameByName("red")->texture(),
              engine::TextureCache::shared().addImage(fixture("sheet.png")));
    for (const char* bad :
         {"past the edge", "negative", "text numbers", "trim too big", "not a dictionary"}) {
        EXPECT_EQ(cache.spriteFrameByName(bad), nullptr) << bad;
        EXPECT_TRUE(log.contains(std::string("\"") + bad + "\"")) << bad;
    }
    // One problem for each of the five bad names, so none is reported twice and the good frames
    // cause no noise.
    EXPECT_EQ(log.problemCount(), 5u);
}

TEST_F(SpriteSheet, TrimmedFrameKeepsItsOriginalSizeAndPlace) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(fixture("sheet.plist")));
    const engine::SpriteFrame* trimmed = cache.spriteFrameByName("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->originalSize(), engine::Size(32, 32));
    // 2 pixels from the top of a 32-pixel picture, 8 high: its bottom is 22 pixels up.
    EXPECT_EQ(trimmed->trimOffset(), engine::Vec2(4, 22));
}

TEST_F(SpriteSheet, UnreadableSheetsAddNothing) {
    for (const char* sheet : {"no_texture.plist", "scrambled.plist", "absent.plist"}) {
        // A new capture for each sheet, so that an earlier sheet's warning cannot satisfy the
        // check for a later one.
        testing_support::LogCapture log;
        EXPECT_FALSE(cache.addSpriteFramesWithFile(fixture(sheet))) << sheet;
        EXPECT_GE(log.problemCount(), 1u) << sheet;
        EXPECT_EQ(cache.count(), 0u) << sheet;
    }
}

TEST_F(SpriteSheet, RemovingASheetKeepsFramesAddedOtherwise) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::Texture2D* texture = cache.spriteFrameByName("red")->texture();
    // This frame uses the sheet's own texture, which shows that sharing a texture is not enough
    // for a frame to be removed with the sheet.
    cache.addSpriteFrame(engine::SpriteFrame::create(texture, Rect(0, 0, 4, 4)), "by hand");
    cache.removeSpriteFramesFromFile(fixture("sheet.plist"));
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_NE(cache.spriteFrameByName("by hand"), nullptr);
}

TEST_F(SpriteSheet, UnusedFramesGoAndUsedOnesStay) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::Retained<engine::Sprite> shown = engine::Sprite::createWithSpriteFrameName("blue");
    // Newly created objects can still be held by the autorelease pool, which would make frames
    // look used. After draining, the retained sprite is what keeps "blue" in use, so it alone
    // stays.
    engine::AutoreleasePool::shared().drain();
    cache.removeUnusedSpriteFrames();
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_TRUE(shown->isFrameDisplayed(cache.spriteFrameByName("blue")));
}

TEST_F(SpriteSheet, ReadsOpaqueAndClearAreasAndSkipsFramesWithBadOnes) {
    testing_support::LogCapture log;
    ASSERT_TRUE(cache.addSpriteFramesWithFile(fixture("areas.plist")));
    const engine::SpriteFrame* frame = cache.spriteFrameByName("with areas");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->opaqueAreas(), std::vector<Rect>{Rect(2, 4, 20, 10)});
    EXPECT_EQ(frame->clearAreas(), std::vector<Rect>{Rect(0, 20, 32, 12)});
    // A bad area costs the whole frame, not just the area, and the log names the frame in quotes.
    for (const char* bad : {"area past the frame", "areas not a list"}) {
        EXPECT_EQ(cache.spriteFrameByName(bad), nullptr) << bad;
        EXPECT_TRUE(log.contains(std::string("\"") + bad + "\"")) << bad;
    }
}

}  // namespace

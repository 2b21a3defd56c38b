/*
 * Drives AnimationClass over three real sprites and judges it by which of them are visible. The
 * fixture hangs the sprites under one parent and keeps raw pointers to them; tests hand that list
 * to an animation, start it, feed it time through Refresh and read the outcome back with shown().
 * Time counts only while the animation runs, so a start has to come before the refreshes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "game/ui/AnimationClass.h"

namespace {

constexpr float kFrame = 0.1f;

class AnimationClassTest : public testing::Test {
protected:
    AnimationClassTest() {
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* sprite = engine::Sprite::create();
            parent->addChild(sprite);
            frames.push_back(sprite);
        }
    }

    // Indices of the frames shown now.
    std::vector<int> shown() const {
        std::vector<int> indices;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            // A test may null an entry to make a gap, so the pointer is checked before the
            // visibility.
            if (frames[i] && frames[i]->isVisible()) indices.push_back(i);
        }
        return indices;
    }

    engine::Retained<engine::Node> parent = engine::Node::create();
    std::vector<engine::Sprite*> frames;
};

using Shown = std::vector<int>;

TEST_F(AnimationClassTest, StartsStoppedWithEveryFrameHidden) {
    AnimationClass animation(frames, kFrame);
    EXPECT_EQ(shown(), Shown{});
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_FALSE(animation.Refresh(kFrame));
    EXPECT_EQ(shown(), Shown{});
    EXPECT_EQ(animation.GetCurrentSprite(), frames[0]);
}

TEST_F(AnimationClassTest, ForwardLoopShowsOneFrameAtATimeAndStartsOver) {
    AnimationClass animation(frames, kFrame);
    animation.StartForward();
    // The braces build a list holding the index 0; Shown(0) would be an empty list.
    EXPECT_EQ(shown(), Shown{0});
    // Each refresh shows the current frame, then moves on once a frame's time has passed; the pass
    // ends in the refresh that uses up the last frame's time, and the first frame shows at once
    // again: across the seam the last frame loses half a frame and the first gains it.
    const Shown expected[] = {{0}, {0}, {1}, {1}, {2}, {0}, {0}, {0}, {1}};
    for (const Shown& frame : expected) {
        EXPECT_FALSE(animation.Refresh(kFrame / 2));
        EXPECT_EQ(shown(), frame);
    }
    EXPECT_TRUE(animation.IsRunning());
}

TEST_F(AnimationClassTest, ShortFramesWaitAndLongFramesStillStepOnce) {
    AnimationClass animation(frames, kFrame);
    animation.StartForward();
    // Refresh times add up: 0.06 + 0.03 = 0.09 stays under the 0.1 of a frame, and 0.02 more makes
    // 0.11 and moves on.
    animation.Refresh(0.06f);
    animation.Refresh(0.03f);
    EXPECT_EQ(animation.GetCurrentIndex(), 0);
    animation.Refresh(0.02f);
    EXPECT_EQ(animation.GetCurrentIndex(), 1);
    // A full second is ten frames' time, yet one refresh moves on by a single frame.
    animation.Refresh(1.0f);
    EXPECT_EQ(animation.GetCurrentIndex(), 2);
}

TEST_F(AnimationClassTest, ForwardOneShotEndsHiddenAndReportsOnce) {
    AnimationClass animation(frames, kFrame);
    animation.SetOneShot(true);
    animation.StartForward();
    EXPECT_FALSE(animation.Refresh(kFrame));
    EXPECT_FALSE(animation.Refresh(kFrame));
    // The third whole frame time ends the pass: the picture is hidden and the animation stops. The
    // next call returns false, so a caller sees the end once.
    EXPECT_TRUE(animation.Refresh(kFrame));
    EXPECT_EQ(shown(), Shown{});
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_FALSE(animation.Refresh(kFrame));
    animation.ShowLastActive();
    EXPECT_EQ(shown(), Shown{2});
}

TEST_F(AnimationClassTest, BackwardRunsFromTheLastFrame) {
    AnimationClass looping(frames, kFrame);
    looping.StartReverse();
    EXPECT_EQ(shown(), Shown{2});
    // The forward timing with the indices turned round: the sixth refresh ends the pass and shows
    // frame 2 at once, which is why it appears three times in a row.
    const Shown expected[] = {{2}, {2}, {1}, {1}, {0}, {2}, {2}, {2}, {1}};
    for (const Shown& frame : expected) {
        EXPECT_FALSE(looping.Refresh(kFrame / 2));
        EXPECT_EQ(shown(), frame);
    }

    looping.Stop();
    AnimationClass once(frames, kFrame);
    once.SetOneShot(true);
    once.StartReverse();
    EXPECT_FALSE(once.Refresh(kFrame));
    EXPECT_FALSE(once.Refresh(kFrame));
    EXPECT_TRUE(once.Refresh(kFrame));
    EXPECT_EQ(shown(), Shown{});
    once.ShowLastActive();
    EXPECT_EQ(shown(), Shown{0});
}

TEST_F(AnimationClassTest, PlacementReachesEveryFrame) {
    AnimationClass animation(frames, kFrame);
    animation.SetPosition({30, 40});
    animation.SetAngle(45);
    animation.SetScale(2);
    animation.SetZOrder(7);
    for (engine::Sprite* frame : frames) {
        EXPECT_EQ(frame->position(), engine::Vec2(30, 40));
        EXPECT_FLOAT_EQ(frame->rotation(), 45);
        EXPECT_FLOAT_EQ(frame->scaleX(), 2);
        EXPECT_EQ(frame->localZOrder(), 7);
    }
    // A frame moved by someone else is shown at the animation's place again.
    frames[1]->setPosition(0, 0);
    animation.StartForward();
    // The first refresh shows frame 0 and uses up its time; the second shows frame 1, which puts
    // it back in place.
    animation.Refresh(kFrame);
    animation.Refresh(kFrame);
    EXPECT_EQ(frames[1]->position(), engine::Vec2(30, 40));
    animation.Stop();
    animation.ShowFirst();
    EXPECT_EQ(shown(), Shown{0});
}

TEST_F(AnimationClassTest, MissingFramesAreGaps) {
    frames[1] = nullptr;
    AnimationClass animation(frames, kFrame);
    animation.StartForward();
    // The refreshes pass frame 0, the gap, frame 2 with its wrap to 0, and frame 0 again.
    for (int i = 0; i < 4; ++i) animation.Refresh(kFrame);
    EXPECT_EQ(shown(), Shown{0});

    AnimationClass none({}, kFrame);
    none.StartForward();
    EXPECT_FALSE(none.Refresh(kFrame));
    EXPECT_EQ(none.GetCurrentSprite(), nullptr);
}

}  // namespace

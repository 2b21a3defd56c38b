/*
 * The tests drive the fruit cutting rules directly, with no scene or drawing. They plant fruits
 * and bombs through the mutable accessors, feed strokes as touch calls, and let Update advance
 * time in frames of a thirtieth of a second. Outcomes are then read from the score, misses, bonus
 * and frame state. Touches alone can cut, so several tests score without calling Update, while
 * falling, explosions and new throws need it. SetDefault starts a new game between the parts of
 * one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/minigames/ninja/FruitCutterRules.h"

namespace {

constexpr engine::Size kScreen{540, 960};
constexpr float kHalfWidth = 0.2f * 540;
constexpr float kFrame = 1.0f / 30;

class FruitCutterRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random throws repeat from run to run. It comes before SetDefault
        // so that numbers drawn there are covered too.
        engine::random::seedArc4random(6);
        rules.SetDefault();
    }

    // Puts the lane's fruit of that kind in the air at a point, not yet sliced.
    void throwAt(int lane, int kind, engine::Vec2 at) {
        FruitCutterRules::Lane& l = rules.lane(lane);
        l.countdown = FruitCutterRules::FLYING;
        l.kind = kind;
        FruitCutterRules::Fruit& fruit = l.flying();
        // The fresh value clears what an earlier throw left in this lane, above all its sliced
        // flag, so a lane can be reused many times in one game.
        fruit = FruitCutterRules::Fruit{};
        fruit.half1 = fruit.half2 = at;
        fruit.clock = 5;
    }
    // Needs at least one point, because the first opens the touch. The others follow as moves in
    // the given order, and the touch is closed at the end.
    void stroke(const std::vector<engine::Vec2>& points) {
        rules.TouchBegan(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) rules.TouchMoved(points[i]);
        rules.TouchEnded();
    }
    // Frames until the lane's fruit has fallen back below the screen.
    void landAll() {
        // The count covers all lanes, not just the planted one. The limit of 200 frames stops a
        // fruit that never lands from hanging the test.
        for (int frame = 0; frame < 200 && rules.FlyingCount() > 0 && !rules.over(); ++frame) {
            rules.Update(kFrame);
        }
    }

    FruitCutterRules rules{kScreen, kHalfWidth, kHalfWidth};
};

TEST_F(FruitCutterRulesTest, AStraightStrokeThroughThreeFruitsGivesTenMoreThanAZigZagThroughThem) {
    const std::vector<engine::Vec2> fruits{{200, 300}, {200, 400}, {200, 500}};
    for (int i = 0; i < 3; ++i) throwAt(i, 1 + i, fruits[i]);
    stroke({{200, 250}, {200, 300}, {200, 350}, {200, 400}, {200, 450}, {200, 500}});
    EXPECT_EQ(rules.score(), 3 + 10);
    EXPECT_TRUE(rules.bonus().visible);
    // Shown where the last fruit was cut: the finger reached it within two thirds of its width.
    EXPECT_EQ(rules.bonus().position, (engine::Vec2{200, 450}));
    EXPECT_EQ(rules.coins(), 8);  // two thirds of the points, rounded down

    rules.SetDefault();
    for (int i = 0; i < 3; ++i) throwAt(i, 1 + i, fruits[i]);
    // The same three fruits are hit at the same heights, but x swings between 100 and 300, so only
    // the shape of the stroke differs from the first part.
    stroke({{100, 250}, {200, 300}, {300, 350}, {200, 400}, {100, 450}, {200, 500}});
    EXPECT_EQ(rules.score(), 3);
    EXPECT_FALSE(rules.bonus().visible);

    // Two fruits in a straight line are not enough.
    rules.SetDefault();
    for (int i = 0; i < 2; ++i) throwAt(i, 1 + i, fruits[i]);
    stroke({{200, 250}, {200, 300}, {200, 350}, {200, 400}});
    EXPECT_EQ(rules.score(), 2);
}

TEST_F(FruitCutterRulesTest, AnUncutGingerbreadCostsNoLifeAndACutOneGivesTenOutsideTheStrokeBonus) {
    // Lane 0 would otherwise throw its first fruit after ten frames, and that fruit, left uncut,
    // could add a miss of its own.
    rules.lane(0).countdown = FruitCutterRules::IDLE;  // nothing else in the air
    // A kind number has meaning only within its lane: kind 0 is gingerbread in lane 3 but an apple
    // in lane 0.
    throwAt(3, 0, {200, 300});
    landAll();
    EXPECT_EQ(rules.misses(), 0);

    // An uncut apple costs one.
    throwAt(0, 0, {200, 300});
    landAll();
    EXPECT_EQ(rules.misses(), 1);

    // Gingerbread and two fruits on one straight stroke: 10 + 2, and no stroke bonus.
    rules.SetDefault();
    throwAt(3, 0, {200, 300});
    throwAt(0, 1, {200, 400});
    throwAt(1, 2, {200, 500});
    stroke({{200, 250}, {200, 300}, {200, 350}, {200, 400}, {200, 450}, {200, 500}});
    // With the stroke bonus this would be 22. Three things are cut, but only two of them count as
    // fruits.
    EXPECT_EQ(rules.score(), 12);
    // The bonus mark is at the gingerbread, the first thing cut, and not at the end of the stroke.
    EXPECT_EQ(rules.bonus().position, (engine::Vec2{200, 300}));
    const auto& splashes = rules.splashes();
    ASSERT_EQ(splashes.size(), 3u);
    EXPECT_EQ(splashes[0].colour, FruitCutterRules::KindOf(3, 0).splash);
    EXPECT_STREQ(FruitCutterRules::KindOf(3, 0).name, "GingerBread");
    EXPECT_STREQ(FruitCutterRules::KindOf(0, 0).name, "Apple");
}

TEST_F(FruitCutterRulesTest, TheThirdMissEndsTheGame) {
    for (int miss = 1; miss <= 3; ++miss) {
        throwAt(0, 4, {200, 300});
        landAll();
        EXPECT_EQ(rules.misses(), miss);
    }
    EXPECT_TRUE(rules.over());
    EXPECT_FALSE(rules.Update(kFrame));
}

TEST_F(FruitCutterRulesTest, ASlicedBombEndsTheGameOnlyAfterItsTwelveExplosionFrames) {
    FruitCutterRules::Bomb& bomb = rules.bomb(2);
    bomb.launched = true;
    bomb.position = {250, 480};
    rules.TouchBegan({240, 470});
    rules.TouchMoved({250, 480});
    rules.TouchEnded();
    ASSERT_TRUE(rules.bomb(2).sliced);
    const auto sounds = rules.TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), FruitCutterRules::Sound::Bomb), 1);
    std::vector<int> shown;
    // Twelve pictures of five updates make 60 updates: 59 must keep the game going and the 60th
    // ends it.
    for (int update = 1; update <= 59; ++update) {
        ASSERT_TRUE(rules.Update(kFrame)) << "over at update " << update;
        shown.push_back(rules.bombs()[2].frame);
        EXPECT_EQ(rules.bombs()[2].angle, 90);
    }
    EXPECT_FALSE(rules.Update(kFrame));
    EXPECT_TRUE(rules.over());
    // Every explosion picture in turn, five updates each.
    for (int frame = 0; frame < 12; ++frame) {
        // Pictures are numbered 3 to 14. The last is seen only four times because the ending
        // update is not recorded: 11 * 5 + 4 = 59.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 3 + frame), frame == 11 ? 4 : 5) << frame;
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(FruitCutterRulesTest, AtTwoHundredPointsFiveFruitsFlyAtOnceAndBombsComeEveryEightyToTwoHundredFrames) {
    // Twenty gingerbreads make 200 points.
    for (int cookie = 0; cookie < 20; ++cookie) {
        throwAt(3, 0, {200, 300});
        rules.TouchBegan({190, 300});
        rules.TouchMoved({200, 300});
        rules.TouchEnded();
    }
    ASSERT_EQ(rules.score(), 200);
    EXPECT_EQ(rules.difficulty(), 5);
    rules.lane(3).countdown = FruitCutterRules::FLYING;

    int mostInTheAir = 0;
    int previousCountdown = rules.bombCountdown();
    std::vector<int> bombGaps;
    for (int frame = 0; frame < 1500; ++frame) {
        // Every fruit in the air counts as cut, so no life is lost while we watch.
        for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) {
            if (rules.lanes()[lane].countdown == FruitCutterRules::FLYING) rules.lane(lane).flying().sliced = true;
        }
        // A sliced bomb would run its explosion and end the game, failing the check on Update
        // below.
        for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) rules.bomb(lane).sliced = false;
        ASSERT_TRUE(rules.Update(kFrame));
        ASSERT_LE(rules.BusyLanes(), 5);
        mostInTheAir = std::max(mostInTheAir, rules.FlyingCount());
        // The countdown rises only when a new one is drawn, so the value after a rise is the whole
        // gap. A jump from 1 to 137 records 137.
        if (rules.bombCountdown() > previousCountdown) bombGaps.push_back(rules.bombCountdown());
        previousCountdown = rules.bombCountdown();
    }
    EXPECT_EQ(mostInTheAir, 5);
    // Without enough gaps the range checks below would pass having tested little or nothing.
    ASSERT_GE(bombGaps.size(), 3u);
    for (int gap : bombGaps) {
        EXPECT_GE(gap, 80);
        EXPECT_LE(gap, 200);
    }
}

TEST_F(FruitCutterRulesTest, AThrownFruitRisesInAnArcAndFallsBackBelowTheScreen) {
    // The first throw comes from lane 0 after ten frames.
    for (int frame = 0; frame < 9; ++frame) rules.Update(kFrame);
    EXPECT_EQ(rules.FlyingCount(), 0);
    rules.Update(kFrame);
    ASSERT_EQ(rules.FlyingCount(), 1);
    float highest = 0;
    int frames = 0;
    while (rules.FlyingCount() == 1 && frames < 200) {
        // The throw rises along x here, so its peak is compared with the screen's width: 0.7 * 540
        // = 378.
        highest = std::max(highest, rules.lanes()[0].flying().half1.x);
        rules.Update(kFrame);
        ++frames;
    }
    EXPECT_NEAR(highest, 0.7f * kScreen.width, 2);
    EXPECT_GT(frames, 40);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(rules.misses(), 1);
}

}  // namespace

namespace {

TEST_F(FruitCutterRulesTest, MorePointsMeanMoreFruitsInTheAirAtOnce) {
    struct Tier {
        int score;
        int difficulty;
    };
    // The scores sit on both sides of each step. They must ascend, since one game runs through the
    // whole list and points are never taken away.
    const std::vector<Tier> tiers{{2, 1}, {3, 2}, {59, 2}, {60, 3}, {99, 3}, {100, 4}, {199, 4}, {200, 5}};
    for (const Tier& tier : tiers) {
        // Cookies for the tens, carrots for the rest.
        while (rules.score() < tier.score) {
            // From 3 to 59 this takes five cookies, reaching 53, and then six carrots. A cookie
            // with fewer than ten points missing would overshoot the tier.
            const bool cookie = tier.score - rules.score() >= 10;
            throwAt(cookie ? 3 : 0, cookie ? 0 : 1, {200, 300});
            stroke({{190, 300}, {200, 300}});
        }
        ASSERT_EQ(rules.score(), tier.score);
        EXPECT_EQ(rules.difficulty(), tier.difficulty) << "at " << tier.score << " points";
    }
}

}  // namespace

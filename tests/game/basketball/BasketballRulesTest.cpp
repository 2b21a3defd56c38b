#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/minigames/basketball/BasketballRules.h"

namespace {

using Rules = BasketballRules;

constexpr engine::Size kScreen{540, 960};
constexpr float kBallRadius = 0.04f * 540;

bool has(const std::vector<Rules::Report>& reports, Rules::Event event) {
    return std::any_of(reports.begin(), reports.end(), [&](const Rules::Report& r) { return r.event == event; });
}

class BasketballRulesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::random::seedArc4random(5);
        rules.SetDefault();
        rules.TakeReports();
    }

    engine::Vec2 inHand() const { return rules.balls()[rules.ballInHand()].position; }
    // A short pull down and to the side from the ball: a real throw.
    int throwBall() {
        const int index = rules.ballInHand();
        const engine::Vec2 at = inHand();
        rules.TouchBegan(at);
        rules.TouchMoved(at - engine::Vec2{60, 80});
        rules.TouchEnded(at - engine::Vec2{60, 80});
        return index;
    }
    // Moves a ball in flight into the hoop's window, falling.
    void dropIntoHoop(int index) {
        Rules::Ball& ball = rules.ball(index);
        ball.position = {0.605f * kScreen.width, 0.7925f * kScreen.height};
        ball.velocity = {-200, 0};
        ball.acceleration = {};
        ball.throwSubSteps = 0;
    }
    // Moves a ball in flight onto the floor, falling.
    void dropOnFloor(int index) {
        Rules::Ball& ball = rules.ball(index);
        ball.position = {rules.floorLine() + 0.5f, 0.3f * kScreen.height};
        ball.velocity = {-300, 0};
        ball.acceleration = {};
        ball.throwSubSteps = 0;
    }

    Rules rules{kScreen, 240, kBallRadius, {6, 6, 7, 20}};
};

TEST_F(BasketballRulesTest, PullingTowardsTheOriginEdgesCancelsTheThrowAndTheBallStaysInHand) {
    const engine::Vec2 ball = inHand();
    const std::vector<engine::Vec2> edges{{0.05f * kScreen.width, ball.y}, {ball.x, 0.05f * kScreen.height}};
    for (engine::Vec2 edge : edges) {
        rules.TouchBegan(ball);
        rules.TouchMoved(ball - engine::Vec2{40, 40});
        EXPECT_EQ(rules.dotsShown(), Rules::DOTS);
        rules.TouchMoved(edge);
        EXPECT_EQ(rules.dotsShown(), 0);
        EXPECT_FALSE(rules.dragLive());
        rules.TouchEnded(edge);
        EXPECT_TRUE(rules.holding());
        EXPECT_EQ(rules.InFlight(), 0);
    }
    // Just inside the edge the pull still counts; the next drag throws.
    rules.TouchBegan(ball);
    rules.TouchMoved({0.07f * kScreen.width, ball.y});
    EXPECT_EQ(rules.dotsShown(), Rules::DOTS);
    rules.TouchEnded({0.07f * kScreen.width, ball.y});
    EXPECT_EQ(rules.InFlight(), 1);
    // A touch that ends where it began throws nothing.
    const engine::Vec2 next = inHand();
    rules.TouchBegan(next);
    rules.TouchEnded(next);
    EXPECT_EQ(rules.InFlight(), 1);
}

TEST_F(BasketballRulesTest, StreaksTurnBallsGoldenThenDarkMatterWhichScoreMoreAndTheStreakGoesOnFromSix) {
    struct Basket {
        int type;
        int points;
        int coins;
    };
    std::vector<Basket> baskets;
    std::vector<int> thrownTypes;
    int experience = 0;
    for (int basket = 1; basket <= 17; ++basket) {
        const int index = throwBall();
        thrownTypes.push_back(rules.balls()[index].type);
        const int scoreBefore = rules.score(), coinsBefore = rules.coins();
        dropIntoHoop(index);
        rules.Update();
        const auto reports = rules.TakeReports();
        ASSERT_TRUE(has(reports, Rules::Event::Basket)) << "basket " << basket;
        baskets.push_back({thrownTypes.back(), rules.score() - scoreBefore, rules.coins() - coinsBefore});
        experience += rules.TakeExperienceEarned();
        // Points 1, 1, 2 give half of each pair as experience.
        if (basket == 3) {
            EXPECT_EQ(experience, 2);
        }
        rules.ball(index) = Rules::Ball{};  // out of play, so the next throw readies a ball
    }
    // Ball j is readied when ball j - 1 is thrown, before it scores: at a streak of j - 2.
    for (int j = 1; j <= 17; ++j) {
        const int expected = j == 16 ? Rules::DARK_MATTER : (j >= 8 ? Rules::GOLDEN : Rules::NORMAL);
        EXPECT_EQ(thrownTypes[j - 1], expected) << "ball " << j;
    }
    EXPECT_EQ(baskets[0].points, 1);  // no bonus for the first two baskets in a row
    EXPECT_EQ(baskets[1].points, 1);
    EXPECT_EQ(baskets[2].points, 1 + 1);
    EXPECT_EQ(baskets[2].coins, 2 + 2);
    EXPECT_EQ(baskets[7].points, 1 + 2);  // golden
    EXPECT_EQ(baskets[7].coins, 2 + 4);
    EXPECT_EQ(baskets[15].points, 1 + 3);  // dark matter
    EXPECT_EQ(baskets[15].coins, 2 + 6);
    // The dark-matter ball set the streak back to 6; fifteen and sixteen scored since.
    EXPECT_EQ(rules.streak(), 9);
}

TEST_F(BasketballRulesTest, AMissMakesEveryBallNormalAndTakesAwayOneBallThatMayFly) {
    const int first = throwBall();
    rules.ball(rules.ballInHand()).type = Rules::GOLDEN;
    dropOnFloor(first);
    rules.Update();
    auto reports = rules.TakeReports();
    ASSERT_TRUE(has(reports, Rules::Event::Miss));
    auto miss = std::find_if(reports.begin(), reports.end(), [](auto& r) { return r.event == Rules::Event::Miss; });
    EXPECT_EQ(miss->value, 2);  // the last of the three life icons goes
    EXPECT_EQ(rules.misses(), 1);
    EXPECT_EQ(rules.ballsAllowed(), 2);
    EXPECT_EQ(rules.streak(), 0);
    for (const Rules::Ball& ball : rules.balls()) EXPECT_EQ(ball.type, Rules::NORMAL);
    // The missed ball still bounces; one more throw fills the two places and leaves nothing in hand.
    ASSERT_TRUE(rules.balls()[first].inFlight);
    throwBall();
    EXPECT_EQ(rules.InFlight(), 2);
    EXPECT_FALSE(rules.holding());
    // Further bounces of a missed ball count once.
    for (int frame = 0; frame < 5; ++frame) rules.Update();
    EXPECT_EQ(rules.misses(), 1);
}

TEST_F(BasketballRulesTest, TheThirdMissEndsTheRun) {
    for (int miss = 1; miss <= 3; ++miss) {
        // Wait until a ball is in hand again (a missed ball must first stop bouncing).
        for (int frame = 0; frame < 600 && !rules.holding(); ++frame) rules.Update();
        ASSERT_TRUE(rules.holding()) << "miss " << miss;
        const int index = throwBall();
        dropOnFloor(index);
        rules.Update();
        EXPECT_EQ(rules.misses(), miss);
    }
    EXPECT_TRUE(has(rules.TakeReports(), Rules::Event::RunOver));
}

TEST_F(BasketballRulesTest, EveryFrameIsOneFixedStepAndTheFlightFollowsTheDottedPreview) {
    const engine::Vec2 start = inHand();
    const engine::Vec2 pull = start - engine::Vec2{120, 90};
    rules.TouchBegan(start);
    rules.TouchMoved(pull);
    ASSERT_EQ(rules.dotsShown(), Rules::DOTS);
    const auto dots = rules.dots();
    rules.TouchEnded(pull);
    const int thrown = rules.ballInHand() == 0 ? 1 : 0;
    // A dot every 0.04 s of flight: two frames of 0.02 s each.
    for (int dot = 0; dot < 6; ++dot) {
        rules.Update();
        rules.Update();
        const engine::Vec2 at = rules.balls()[thrown].position;
        EXPECT_NEAR(at.x, dots[dot].x, 6) << "dot " << dot;
        EXPECT_NEAR(at.y, dots[dot].y, 6) << "dot " << dot;
    }
}

TEST_F(BasketballRulesTest, TheRimPushesABallOutAndHalvesItsSpeed) {
    const int index = throwBall();
    Rules::Ball& ball = rules.ball(index);
    const Rules::Collider rim = rules.colliders()[0];
    ball.position = rim.centre + engine::Vec2{kBallRadius + rim.radius + 1, 0};
    ball.velocity = {-400, 0};
    ball.acceleration = {};
    ball.throwSubSteps = 0;
    rules.Update();
    EXPECT_TRUE(has(rules.TakeReports(), Rules::Event::Bounce));
    EXPECT_GE(rules.balls()[index].position.distance(rim.centre), kBallRadius + rim.radius - 0.01f);
    EXPECT_LT(rules.balls()[index].velocity.length(), 400);
}

}  // namespace

namespace {

TEST_F(BasketballRulesTest, OfTwoBallsInFlightThatTouchTheFasterIsPushedOffTheSlowerAtItsOwnSpeed) {
    const int first = throwBall();
    const int second = throwBall();
    ASSERT_EQ(rules.InFlight(), 2);
    for (int index : {first, second}) {
        rules.ball(index).acceleration = {};
        rules.ball(index).throwSubSteps = 0;
    }
    // Side by side in mid-air, overlapping; the second one is the faster.
    rules.ball(first).position = {300, 300};
    rules.ball(first).velocity = {0, 50};
    rules.ball(second).position = {300 + kBallRadius, 300};
    rules.ball(second).velocity = {0, -400};
    rules.Update();
    const Rules::Ball& slow = rules.balls()[first];
    const Rules::Ball& fast = rules.balls()[second];
    EXPECT_GE(fast.position.distance(slow.position), 2 * kBallRadius - 1);
    // Sent away from the slower ball, to its side, with about the speed it had (less a frame of gravity).
    EXPECT_GT(fast.velocity.x, 300);
    EXPECT_NEAR(slow.velocity.y, 50, 1);
}

}  // namespace

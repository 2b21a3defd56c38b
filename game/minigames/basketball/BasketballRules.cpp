/*
 * Simulates the balls, the hoop and the scoring without drawing anything. A touch sequence aims
 * and throws the ball in hand, and Update then moves each flying ball through small sub-steps that
 * test the floor, board, colliders and hoop in turn. What happens is queued as reports, which the
 * owner collects with TakeReports. x is height, so gravity pulls towards smaller x. SetDefault
 * must run before play, since it readies the first ball, and it is also the way out of a finished
 * run.
 */
#include "game/minigames/basketball/BasketballRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/minigames/RangeRand.h"

namespace {

constexpr float kThrowPerPoint = 100;
constexpr float kSidewaysPerPoint = 139;
// The share of the rim's height down to which a falling ball counts as in: with the rim at 400,
// from 400 down to 368.
constexpr float kBasketFloor = 0.92f;
constexpr int kGoldenStreak = 5;
constexpr int kDarkMatterStreak = 14;
// Falling back to 6 keeps the next balls golden, and eight more baskets in a row lead to dark
// matter again.
constexpr int kStreakAfterDarkMatter = 6;
constexpr int kBonusStreak = 2;

}  // namespace

// The stop speed scales with screen density: 160 dpi gives about 13.3 points per second. Other
// methods pick colliders by index, so the order must stay rim near end, rim far end, board top,
// board base.
BasketballRules::BasketballRules(engine::Size screen, float dpi, float ballRadius,
                                 const std::array<float, 4>& colliderRadii)
    : screen_(screen), stopSpeed_(dpi / 12), ballRadius_(ballRadius) {
    const float w = screen.width, h = screen.height;
    colliders_ = {{{{RIM_X * w, RIM_NEAR_Y * h}, colliderRadii[0]},
                   {{RIM_X * w, RIM_FAR_Y * h}, colliderRadii[1]},
                   {{BOARD_TOP_X * w, BOARD_TOP_Y * h}, colliderRadii[2]},
                   {{RIM_X * w, BOARD_BASE_Y * h}, colliderRadii[3]}}};
}

// x is the height, so on a 540 by 960 screen the ball waits between about 162 and 432 above the
// bottom and 192 and 480 along the floor.
engine::Vec2 BasketballRules::RandomSpot() const {
    const int x = RangeRand(static_cast<int>(0.3f * screen_.width), static_cast<int>(0.8f * screen_.width));
    const int y = RangeRand(static_cast<int>(0.2f * screen_.height), static_cast<int>(0.5f * screen_.height));
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Streaks of 0 to 5 give a normal ball and 6 to 13 a golden one. Exactly 14 gives dark matter and
// also lowers the streak, so call this once per new ball.
int BasketballRules::TypeForStreak() {
    if (streak_ == kDarkMatterStreak) {
        streak_ = kStreakAfterDarkMatter;
        return DARK_MATTER;
    }
    return streak_ > kGoldenStreak ? GOLDEN : NORMAL;
}

// Wipes the slot before filling it, so no speed or flags remain from an earlier throw. The ball is
// not in flight yet, and Update passes over it until TouchEnded throws it.
void BasketballRules::Ready(int index) {
    Ball& ball = balls_[index];
    ball = Ball{};
    ball.type = TypeForStreak();
    ball.visible = true;
    ball.position = RandomSpot();
    ballInHand_ = index;
    holding_ = true;
    reports_.push_back({Event::BallReadied, index, ball.type});
}

void BasketballRules::SetDefault() {
    for (Ball& ball : balls_) ball = Ball{};
    misses_ = 0;
    streak_ = 0;
    ballsAllowed_ = BALLS;
    score_ = coins_ = 0;
    experienceCarry_ = 0;
    dotsShown_ = 0;
    dragLive_ = false;
    runOver_ = false;
    // Old reports go before Ready adds its own, so the new ball's report survives. Experience
    // earned but not yet taken is kept across the reset.
    reports_.clear();
    Ready(0);
}

int BasketballRules::InFlight() const {
    int flying = 0;
    for (const Ball& ball : balls_) flying += ball.inFlight ? 1 : 0;
    return flying;
}

void BasketballRules::TouchBegan(engine::Vec2 point) {
    if (!holding_) return;
    dragStart_ = lastPreview_ = point;
    dragLive_ = true;
}

// The throw goes opposite to the pull, on top of a fixed push up and along the floor. On a 540 by
// 960 screen, pulling 50 down and 20 back gives 50 * 100 + 10800 = 15800 upwards and 960 + 20 *
// 139 = 3740 sideways.
engine::Vec2 BasketballRules::ThrowAcceleration(engine::Vec2 end) const {
    return {(dragStart_.x - end.x) * kThrowPerPoint + 20 * screen_.width,
            screen_.height + (dragStart_.y - end.y) * kSidewaysPerPoint};
}

void BasketballRules::TouchMoved(engine::Vec2 point) {
    if (!holding_ || !dragLive_) return;
    if (point.x < CANCEL_EDGE * screen_.width || point.y < CANCEL_EDGE * screen_.height) {
        // Reaching the low edge of either axis cancels the aim. The ball stays in hand, and
        // further moves are ignored until a new touch begins.
        dragLive_ = false;
        dotsShown_ = 0;
        return;
    }
    if (point.distance(lastPreview_) < PREVIEW_MIN_MOVE) return;
    lastPreview_ = point;
    Preview(point);
}

// Runs the flight ahead with the throw's push in the first step only and gravity in each one. The
// floor bounce is included but the rim, board and other balls are not, so the dots go straight
// through them.
void BasketballRules::Preview(engine::Vec2 finger) {
    const float s = STEP, g = gravity();
    const engine::Vec2 push = ThrowAcceleration(finger);
    engine::Vec2 v{push.x * s - g * s, push.y * s};
    engine::Vec2 p = balls_[ballInHand_].position;
    dotsShown_ = 0;
    float sinceDot = 0;
    bool first = true;
    while (dotsShown_ < DOTS) {
        if (!first) v.x -= g * s;
        first = false;
        p += v * s;
        if (p.x < floorLine() && v.x < 0) v.x = -v.x * BOUNCE;
        sinceDot += s;
        // Two steps make one dot interval; the small margin keeps float sums from skipping one.
        if (sinceDot >= DOT_INTERVAL - s / 2) {
            sinceDot = 0;
            dots_[dotsShown_++] = p;
        }
    }
}

void BasketballRules::TouchEnded(engine::Vec2 point) {
    if (!holding_ || !dragLive_) return;
    dragLive_ = false;
    // Letting go exactly where the touch began throws nothing and keeps the ball in hand.
    if (point == dragStart_) return;
    dotsShown_ = 0;
    Ball& ball = balls_[ballInHand_];
    ball.acceleration = ThrowAcceleration(point);
    ball.throwSubSteps = SUB_STEPS;
    ball.inFlight = true;
    holding_ = false;
    // Each miss lowers ballsAllowed_, so after one miss a run that began with three balls at once
    // allows two.
    if (InFlight() >= ballsAllowed_) return;
    for (int i = 0; i < BALLS; ++i) {
        if (!balls_[i].visible) {
            Ready(i);
            return;
        }
    }
}

// Returns true when the ball is finished, either because it is too slow or because it has touched
// the floor too often; SubStep then clears its slot.
bool BasketballRules::Fly(int index, float dt) {
    Ball& ball = balls_[index];
    if (!ball.inFlight) return false;
    const float g = gravity();
    ball.velocity.x += (ball.acceleration.x - g) * dt;
    ball.velocity.y += ball.acceleration.y * dt;
    ball.position += ball.velocity * dt;
    // The throw pushes for one frame of sub-steps, the same time the preview gives it.
    if (ball.throwSubSteps > 0 && --ball.throwSubSteps == 0) ball.acceleration = {};
    if (ball.velocity.length() < stopSpeed_) return true;
    if (ball.position.x < floorLine() && ball.velocity.x < 0) {
        ball.position.x = floorLine();
        ball.velocity.x = -ball.velocity.x * BOUNCE;
        reports_.push_back({Event::Bounce, index, 0});
        if (++ball.floorContacts > MAX_FLOOR_CONTACTS) return true;
    }
    return false;
}

// Moves the body out until the two circles just touch and turns its whole speed directly away from
// the centre, whatever the angle it came in at. With radii 10 and 20 and a distance of 25, it is
// pushed out to 30. Equal centres have no direction, so the body is sent upwards.
bool BasketballRules::Collide(engine::Vec2 centre, float radius, Ball& body, float bodyRadius) {
    const engine::Vec2 apart = body.position - centre;
    const float distance = apart.length();
    if (distance >= radius + bodyRadius) return false;
    const engine::Vec2 away = distance > 0 ? apart / distance : engine::Vec2{1, 0};
    body.position = centre + away * (radius + bodyRadius);
    body.velocity = away * body.velocity.length();
    return true;
}

void BasketballRules::Earn(int points, int coins) {
    score_ += points;
    coins_ += coins;
    experienceCarry_ += points;
    // Two points make one experience. A single point waits for the next earnings, while a carry of
    // 3 pays 1 and is cleared.
    if (experienceCarry_ >= 2) {
        experienceEarned_ += experienceCarry_ / 2;
        experienceCarry_ = 0;
    }
}

void BasketballRules::Miss() {
    // Balls already in flight lose their golden or dark-matter type too.
    for (Ball& ball : balls_) ball.type = NORMAL;
    --ballsAllowed_;
    streak_ = 0;
    ++misses_;
    reports_.push_back({Event::Miss, 0, LIVES - misses_});
    if (misses_ >= LIVES) {
        runOver_ = true;
        reports_.push_back({Event::RunOver, 0, 0});
    }
}

void BasketballRules::Basket(int index) {
    Ball& ball = balls_[index];
    reports_.push_back({Event::Basket, index, ball.type});
    // A golden or dark-matter ball stops dead in the hoop and bursts there.
    if (ball.type != NORMAL) ball.velocity = {};
    // Centres the ball between the rim ends and removes its sideways speed, so it drops straight
    // through the net.
    ball.position.y = (colliders_[0].centre.y + colliders_[1].centre.y) / 2;
    ball.velocity.y = 0;
    ball.velocity.x /= 2;
    ball.scored = true;
    // Counted before the test, so the third basket in a row is the first to bring a bonus.
    ++streak_;
    if (streak_ > kBonusStreak) {
        const Bonus bonus = BONUSES[ball.type];
        reports_.push_back({Event::Bonus, index, bonus.points});
        Earn(bonus.points, bonus.coins);
    }
    Earn(BASKET_POINTS, BASKET_COINS);
}

bool BasketballRules::SubStep(int index, int& extraSteps) {
    Ball& ball = balls_[index];
    const float w = screen_.width, h = screen_.height;
    if (Fly(index, STEP / SUB_STEPS)) {
        // The slot is emptied first so that InFlight no longer counts this ball when deciding
        // whether another may be readied.
        ball = Ball{};
        if (!holding_ && InFlight() < ballsAllowed_) Ready(index);
        return false;
    }
    // The first floor contact without a basket is the miss. The flag stops later bounces of the
    // same ball from costing another life.
    if (ball.floorContacts > 0 && !ball.scored && !ball.missCounted) {
        ball.missCounted = true;
        Miss();
        if (runOver_) return false;
    }
    const float boardY = colliders_[2].centre.y;
    const bool acrossBoard = std::abs(boardY - ball.position.y) <= ballRadius_;
    // Only a ball moving towards the board's face bounces, so one inside it is not turned back and
    // forth for ever.
    const bool towardsBoard = (boardY - ball.position.y) * ball.velocity.y > 0;
    if (acrossBoard && towardsBoard && ball.position.x > RIM_X * w && ball.position.x < BOARD_TOP_X * w) {
        ball.velocity.y = -ball.velocity.y * BOUNCE;
        reports_.push_back({Event::Bounce, index, 0});
        ++extraSteps;
    }
    for (const Collider& collider : colliders_) {
        if (Collide(collider.centre, collider.radius, ball, ballRadius_)) {
            ball.velocity = ball.velocity / 2;
            reports_.push_back({Event::Bounce, index, 0});
            ++extraSteps;
            // One collider per sub-step is enough, so a ball touching two loses half its speed
            // only once.
            break;
        }
    }
    const float y = ball.position.y, x = ball.position.x;
    // The ball must be falling, between the rim ends, just below the rim and not yet have touched
    // the floor, so one coming up from below does not count.
    if (y > RIM_NEAR_Y * h && y < RIM_FAR_Y * h && x < RIM_X * w && x > kBasketFloor * RIM_X * w &&
        ball.velocity.x < 0 && !ball.scored && ball.floorContacts == 0) {
        Basket(index);
    }
    return true;
}

void BasketballRules::Update() {
    if (runOver_) return;
    static constexpr std::array<std::pair<int, int>, 3> kPairs{{{0, 1}, {1, 2}, {0, 2}}};
    for (auto [a, b] : kPairs) {
        Ball& first = balls_[a];
        Ball& second = balls_[b];
        if (!first.inFlight || !second.inFlight) continue;
        // Only the faster ball is deflected; the slower one acts as a fixed obstacle and keeps its
        // course.
        Ball& faster = first.velocity.length() >= second.velocity.length() ? first : second;
        Ball& slower = &faster == &first ? second : first;
        Collide(slower.position, ballRadius_, faster, ballRadius_);
    }
    for (int i = 0; i < BALLS; ++i) {
        if (!balls_[i].inFlight) continue;
        int extraSteps = 0;
        for (int step = 0; step < SUB_STEPS + extraSteps; ++step) {
            if (!SubStep(i, extraSteps)) break;
            // Each bounce asks for another sub-step, and the cap keeps a ball caught between
            // colliders from prolonging the loop without end.
            extraSteps = std::min(extraSteps, MAX_EXTRA_SUB_STEPS);
        }
        // Leaving at once keeps RunOver the last report in the queue.
        if (runOver_) return;
    }
}

// Hands over the reports in the order they happened and leaves the queue empty, so each is
// delivered once.
std::vector<BasketballRules::Report> BasketballRules::TakeReports() { return std::exchange(reports_, {}); }

int BasketballRules::TakeExperienceEarned() { return std::exchange(experienceEarned_, 0); }

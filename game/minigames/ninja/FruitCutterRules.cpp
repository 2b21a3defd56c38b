/*
 * Plays a fruit-slicing game without drawing it: fruits and bombs fly in arcs over a sideways
 * screen, and the finger cuts them. Update() moves the bombs and then the fruits, charges misses
 * and plans new throws. TouchMoved() tests the finger against what is in the air, scores the cuts
 * and sets the difficulty, which the planning of throws reads. SetDefault() gives lanes, bombs and
 * counters their starting state. Too many misses or a finished bomb explosion set `over_`, after
 * which neither flight nor slicing goes on until the next reset.
 */
#include "game/minigames/ninja/FruitCutterRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/minigames/RangeRand.h"

namespace {

// The ninth entry repeats the first, so a kind of 8 looks and splashes like an apple unless
// IsGingerbread() claims it for that lane.
constexpr std::array<FruitCutterRules::Kind, FruitCutterRules::KINDS> kLowLanes{{
    {"Apple", {255, 239, 203}},
    {"Carrot", {245, 107, 0}},
    {"Lemon", {255, 238, 0}},
    {"Peach", {255, 216, 119}},
    {"Pear", {227, 241, 165}},
    {"Pineapple", {255, 252, 215}},
    {"Plum", {255, 231, 154}},
    {"Tomato", {255, 55, 0}},
    {"Apple", {255, 239, 203}},
}};
constexpr FruitCutterRules::Kind kGingerbread{"GingerBread", {201, 83, 83}};

constexpr float kSway = 0.1f;
constexpr float kArcShare = 0.7f;
constexpr float kDegreesPerRadian = 57.3f;
constexpr float kRightAngle = 1.57075f;
constexpr float kFruitCutterCoinsPerPoint = 0.66f;
constexpr int kFirstLaneDelay = 10;
constexpr int kFirstBombDelay = 500;
constexpr int kFruitCutterBonusFadeStep = 2;
constexpr int kFruitCutterBonusFaintest = 2;
constexpr int kSplashFadeStep = 2;

// The score's tier: more points, more fruits in the air at once.
int difficultyFor(int score, int current) {
    // Under 3 points the tier stays as it was, which is 1 after SetDefault(). It becomes 2 at 3
    // points, 3 at 60, 4 at 100 and 5 at 200.
    if (score < 3) return current;
    if (score < 60) return 2;
    if (score < 100) return 3;
    if (score < 200) return 4;
    return 5;
}

}  // namespace

const FruitCutterRules::Kind& FruitCutterRules::KindOf(int lane, int kind) {
    return IsGingerbread(lane, kind) ? kGingerbread : kLowLanes[kind];
}

int FruitCutterRules::Fruit::slashFrame() const {
    // A negative clock means that no slash has begun; -1 is also returned once the last picture
    // has had its time.
    if (slashClock < 0) return -1;
    const int frame = static_cast<int>(slashClock / SLASH_FRAME_TIME);
    return frame < SLASH_FRAMES ? frame : -1;
}

FruitCutterRules::FruitCutterRules(engine::Size screen, float halfWidth, float bombWidth)
    : screen_(screen), halfWidth_(halfWidth), bombWidth_(bombWidth) {}

// 0 and 1 give side 1 and only 2 gives side -1, so the two sides are not equally likely.
int FruitCutterRules::RandomSide() const { return RangeRand(0, 2) < 2 ? 1 : -1; }

// The side is the direction of drift: side 1 moves towards smaller y and so starts at least a
// margin up, side -1 the reverse. An arc lasts about 31.4 units of clock, a drift of 31.4 lifts,
// so a margin of 34 lifts keeps it on the screen.
engine::Vec2 FruitCutterRules::StartPoint(int side, float lift) const {
    const int height = static_cast<int>(screen_.height);
    const int margin = static_cast<int>(34 * lift);
    const int y = side < 0 ? RangeRand(0, height - margin) : RangeRand(margin, height);
    return {bottomLine(), static_cast<float>(y)};
}

void FruitCutterRules::ResetFruit(Fruit& fruit) {
    fruit = Fruit{};
    fruit.side = RandomSide();
    // Both halves start at one point and stay together until Crush() gives them a separation.
    fruit.half1 = fruit.half2 = StartPoint(fruit.side, fruitLift());
}

void FruitCutterRules::ResetBomb(Bomb& bomb) {
    bomb = Bomb{};
    bomb.side = RandomSide();
    bomb.position = StartPoint(bomb.side, bombLift());
}

void FruitCutterRules::SetDefault() {
    for (int i = 0; i < LANES; ++i) {
        Lane& lane = lanes_[i];
        lane.countdown = IDLE;
        lane.kind = RangeRand(0, KINDS - 1);
        ResetBomb(bombs_[i]);
        for (Fruit& fruit : lane.fruits) ResetFruit(fruit);
    }
    // One lane has to be started by hand: LaunchFruits() runs only when a fruit has finished its
    // flight, so with all lanes idle none would ever be thrown.
    lanes_[0].countdown = kFirstLaneDelay;
    difficulty_ = 1;
    bombCountdown_ = kFirstBombDelay;
    bonus_ = Bonus{};
    misses_ = 0;
    // The splashes are hidden but kept, so that ShowSplash() can use them again.
    for (Splash& splash : splashes_) splash.visible = false, splash.fade = 0;
    slopes_.clear();
    sounds_.clear();
    slicedInTouch_ = 0;
    score_ = coins_ = 0;
    over_ = false;
}

// Moves a fruit by `t` units of its clock and returns true when both halves are back below the
// bottom line. The test for a clock over 1 keeps a fruit that was just thrown from counting as
// landed.
bool FruitCutterRules::Fly(Fruit& fruit, float t) {
    fruit.clock += t;
    if (fruit.slashClock >= 0) fruit.slashClock += t;
    // The slash clock starts after the advance above, so its first picture begins at exactly 0.
    if (fruit.sliced && fruit.slashPending) {
        fruit.slashPending = false;
        fruit.slashClock = 0;
    }
    const float g = fruitLift();
    // The separation is applied per update and not scaled by `t`. With a lift of 10, a separation
    // of 1 and `t` of 1/3, the halves move 2.33 and 4.33 points, so the gap grows by 2 each
    // update.
    fruit.half1.y -= (t * g - fruit.separation) * fruit.side;
    fruit.half2.y -= (t * g + fruit.separation) * fruit.side;
    // The sine peaks at clock 15.7, at 0.7 of the width, and is back at zero at 31.4. Update()
    // feeds fruits 20 units a second, so that takes about 1.6 seconds.
    const float x = kArcShare * screen_.width * std::sin(kSway * fruit.clock);
    fruit.half1.x = fruit.half2.x = x;
    fruit.rotation = 5 * fruit.clock;
    return fruit.half1.x < bottomLine() && fruit.half2.x < bottomLine() && fruit.clock > 1;
}

void FruitCutterRules::Crush(Fruit& fruit, float angle) {
    fruit.sliced = true;
    fruit.separation = fruitLift() / 10;
    fruit.slashPosition = fruit.half1;
    fruit.slashAngle = angle * kDegreesPerRadian;
}

// True has two meanings: an unsliced bomb has landed and was reset, or the explosion of a sliced
// one is over. Update() tells them apart by `sliced` and ends the game only for the second.
bool FruitCutterRules::FlyBomb(Bomb& bomb, float t) {
    if (!bomb.sliced) {
        bomb.frame = (bomb.frame + 1) % FUSE_FRAMES;
        bomb.angle += 5;
        bomb.position.y -= t * bombLift() * bomb.side;
        bomb.clock += t;
        bomb.position.x = kArcShare * screen_.width * std::sin(kSway * bomb.clock);
        if (bomb.position.x < bottomLine() && bomb.clock > 1) {
            ResetBomb(bomb);
            return true;
        }
        return false;
    }
    // Each of the twelve explosion pictures stays for five updates; the bomb is done after the last.
    bomb.angle = 90;
    // Counts 0 to 4 show the first explosion picture and 55 to 59 the twelfth; true is returned
    // when the count reaches 60.
    bomb.frame = FUSE_FRAMES + bomb.explosionUpdates / UPDATES_PER_EXPLOSION_FRAME;
    ++bomb.explosionUpdates;
    return bomb.explosionUpdates >= EXPLOSION_FRAMES * UPDATES_PER_EXPLOSION_FRAME;
}

int FruitCutterRules::FlyingCount() const {
    int flying = 0;
    for (const Lane& lane : lanes_) flying += lane.countdown == FLYING ? 1 : 0;
    return flying;
}

int FruitCutterRules::BusyLanes() const {
    int busy = 0;
    for (const Lane& lane : lanes_) busy += lane.countdown != IDLE ? 1 : 0;
    return busy;
}

void FruitCutterRules::LaunchFruits() {
    // Lanes about to throw count as busy, so no more than `difficulty` fruits are ever on their way.
    for (int i = BusyLanes(); i < difficulty_; ++i) {
        // Draws again until it hits an idle lane, so there must be at least as many lanes as the
        // highest difficulty, 5.
        int index = RangeRand(0, LANES - 1);
        while (lanes_[index].countdown != IDLE) index = RangeRand(0, LANES - 1);
        // The wait is counted in updates and its upper end shrinks with the tier: 100 at
        // difficulty 2, 40 at 5.
        lanes_[index].countdown = RangeRand(3, 200 / difficulty_);
        lanes_[index].kind = RangeRand(0, KINDS - 1);
    }
}

void FruitCutterRules::LoseLife() {
    ++misses_;
    if (misses_ >= LIVES) over_ = true;
}

bool FruitCutterRules::Update(float dt) {
    if (over_) return false;
    for (Bomb& bomb : bombs_) {
        if (!bomb.launched) continue;
        if (!FlyBomb(bomb, dt * 15)) continue;
        if (bomb.sliced) {
            over_ = true;
            return false;
        }
    }
    if (--bombCountdown_ <= 0) {
        // The pick may fall on a bomb already in the air, which then simply flies on. The next
        // wait is 400 to 1000 updates at difficulty 1 and 100 to 250 at 4.
        Bomb& bomb = bombs_[RangeRand(0, LANES - 1)];
        bomb.launched = true;
        bombCountdown_ = RangeRand(400 / difficulty_, 1000 / difficulty_);
    }
    for (int i = 0; i < LANES; ++i) {
        Lane& lane = lanes_[i];
        // Counting down comes before the test, so a lane whose wait ends now already flies in this
        // update.
        if (lane.countdown > 0) --lane.countdown;
        if (lane.countdown != FLYING) continue;
        Fruit& fruit = lane.flying();
        if (!Fly(fruit, dt * 20)) continue;
        // Only an uncut fruit costs a life on landing; a gingerbread is free to fall.
        if (!fruit.sliced && !IsGingerbread(i, lane.kind)) {
            LoseLife();
            if (over_) return false;
        }
        ResetFruit(fruit);
        // The lane must be idle before LaunchFruits() counts the busy ones, or the landed fruit
        // would still hold a place and not be replaced.
        lane.countdown = IDLE;
        LaunchFruits();
    }
    for (Splash& splash : splashes_) {
        if (!splash.visible) continue;
        // Here the fade counts up: after 128 updates it passes 255 and the splash is free for the
        // next cut.
        splash.fade += kSplashFadeStep;
        if (splash.fade > 255) splash.fade = 0, splash.visible = false;
    }
    if (bonus_.fading && bonus_.opacity > kFruitCutterBonusFaintest) {
        bonus_.opacity = std::max(kFruitCutterBonusFaintest, bonus_.opacity - kFruitCutterBonusFadeStep);
    }
    return true;
}

void FruitCutterRules::TouchBegan(engine::Vec2 point) {
    lastTouch_ = point;
    slicedInTouch_ = 0;
}

void FruitCutterRules::ShowBonus(engine::Vec2 at) {
    bonus_.position = at;
    bonus_.visible = true;
    bonus_.opacity = 255;
    bonus_.fading = true;
}

// Takes the first hidden splash and adds a new one only when all are showing, so the list grows to
// the largest number seen at once. The picture is drawn by lot at creation and kept; place and
// colour change with each use.
void FruitCutterRules::ShowSplash(engine::Vec2 at, engine::Color3B colour) {
    Splash* splash = nullptr;
    for (Splash& candidate : splashes_) {
        if (!candidate.visible) {
            splash = &candidate;
            break;
        }
    }
    if (!splash) {
        splashes_.push_back(Splash{});
        splash = &splashes_.back();
        splash->picture = RangeRand(0, SPLASH_PICTURES - 1);
    }
    splash->position = at;
    splash->colour = colour;
    splash->fade = 0;
    splash->visible = true;
}

// Works from the whole score and replaces the old figure, so repeated calls do no harm. The
// fraction is dropped: 10 points give 6 coins.
void FruitCutterRules::PayScore() { coins_ = static_cast<int>(score_ * kFruitCutterCoinsPerPoint); }

void FruitCutterRules::TouchMoved(engine::Vec2 point) {
    const engine::Vec2 delta = point - lastTouch_;
    lastTouch_ = point;
    if (over_) return;
    // Strokes are recorded as x over y, so a move without any y is left out to avoid dividing by
    // zero.
    if (delta.y != 0) slopes_.push_back(delta.x / delta.y);
    // The angle is in radians, turned by a right angle: a move of (1, 1) gives 45 + 90 = 135
    // degrees once Crush() has converted it.
    const float angle = (delta.y != 0 ? std::atan(delta.x / delta.y) : (delta.x == 0 ? 0.0f : kRightAngle)) +
                        kRightAngle;
    for (int i = 0; i < LANES; ++i) {
        Lane& lane = lanes_[i];
        if (lane.countdown != FLYING) continue;
        Fruit& fruit = lane.flying();
        // A sliced fruit cannot score twice. With a half 60 points wide, the finger must come
        // within 40 points of the centre.
        if (fruit.sliced || fruit.half1.distance(point) > halfWidth_ * 2 / 3) continue;
        lastSlice_ = point;
        sounds_.push_back(Sound::Slice);
        Crush(fruit, angle);
        if (IsGingerbread(i, lane.kind)) {
            // A gingerbread pays its own points but does not count towards the straight-stroke
            // bonus.
            score_ += GINGERBREAD_POINTS;
            ShowBonus(fruit.half1);
        } else {
            score_ += 1;
            ++slicedInTouch_;
        }
        ShowSplash(fruit.half1, KindOf(i, lane.kind).splash);
    }
    for (Bomb& bomb : bombs_) {
        if (!bomb.launched || bomb.position.distance(point) > bombWidth_ / 3) continue;
        // The sound is added on the first touch only. The game goes on during the explosion, and
        // Update() ends it afterwards.
        if (!bomb.sliced) sounds_.push_back(Sound::Bomb);
        bomb.sliced = true;
    }
    PayScore();
    difficulty_ = difficultyFor(score_, difficulty_);
}

// A stroke that cut at least three fruits earns a bonus if its slopes vary little. Slopes of 0.5,
// 1 and 1.5 have a variance of about 0.17 and qualify; -2, 0 and 2 have 2.67 and do not.
void FruitCutterRules::TouchEnded() {
    // Without a recorded slope there is no mean to take, and the divisions below would be by zero.
    if (slopes_.empty()) return;
    if (slicedInTouch_ > 2 && !over_) {
        float mean = 0;
        for (float slope : slopes_) mean += slope;
        mean /= static_cast<float>(slopes_.size());
        float variance = 0;
        for (float slope : slopes_) variance += (slope - mean) * (slope - mean);
        variance /= static_cast<float>(slopes_.size());
        if (variance < 1) {
            ShowBonus(lastSlice_);
            score_ += STRAIGHT_STROKE_POINTS;
            PayScore();
        }
    }
    slopes_.clear();
}

// Hands the list over and leaves an empty one behind, so a sound is given out once.
std::vector<FruitCutterRules::Sound> FruitCutterRules::TakeSounds() { return std::exchange(sounds_, {}); }

#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

// Basketball without the engine: the slingshot throw with its dotted preview, the balls' flight on
// a fixed step, the floor, the hoop and the backboard, baskets, streaks and misses. The court is
// seen sideways: x is the player's up (the floor is the line x = 0.11 W), y runs along the floor.
// Balls and the hoop's colliders are round; collisions push the faster body out of the other.
class BasketballRules {
public:
    static constexpr int BALLS = 3;
    static constexpr int DOTS = 15;
    static constexpr int LIVES = 3;
    static constexpr float STEP = 0.02f;
    static constexpr int SUB_STEPS = 3;
    // Extra sub-steps that hits may add to one ball's frame, so a ball wedged against the rim
    // cannot hold the frame forever.
    static constexpr int MAX_EXTRA_SUB_STEPS = 9;
    static constexpr float BOUNCE = 0.8f;
    static constexpr int MAX_FLOOR_CONTACTS = 3;
    static constexpr float FLOOR = 0.11f;
    static constexpr float RIM_X = 0.61f;
    static constexpr float BOARD_TOP_X = 0.82f;
    static constexpr float RIM_NEAR_Y = 0.75f;
    static constexpr float RIM_FAR_Y = 0.835f;
    static constexpr float BOARD_TOP_Y = 0.865f;
    static constexpr float BOARD_BASE_Y = 0.854f;
    static constexpr float CANCEL_EDGE = 0.06f;
    static constexpr float PREVIEW_MIN_MOVE = 10;
    static constexpr float DOT_INTERVAL = 0.04f;

    enum Type { NORMAL = 0, GOLDEN = 1, DARK_MATTER = 2 };

    struct Ball {
        engine::Vec2 position;
        engine::Vec2 velocity;
        engine::Vec2 acceleration;
        // Sub-steps left in which the throw still pushes.
        int throwSubSteps = 0;
        int floorContacts = 0;
        bool inFlight = false;
        bool visible = false;
        bool scored = false;
        bool missCounted = false;
        int type = NORMAL;
    };
    struct Collider {
        engine::Vec2 centre;
        float radius;
    };
    enum class Event {
        BallReadied,  // `ball` waits at its spot
        Bounce,       // on the floor, the rim or the board
        Basket,       // `ball` went in; `value` its type
        Bonus,        // a streak bonus of `value` points for `ball`
        Miss,         // `value`: the life icon that goes, 0 to 2
        RunOver,      // the third miss
    };
    struct Report {
        Event event;
        int ball = 0;
        int value = 0;
    };
    struct Bonus {
        int points;
        int coins;
    };
    static constexpr std::array<Bonus, 3> BONUSES{{{1, 2}, {2, 4}, {3, 6}}};
    static constexpr int BASKET_POINTS = 1;
    static constexpr int BASKET_COINS = 2;

    // `screen` is the visible size; the radii are those of a ball and of the hoop's four colliders
    // (rim near end, rim far end, board top, board base).
    BasketballRules(engine::Size screen, float dpi, float ballRadius, const std::array<float, 4>& colliderRadii);

    void SetDefault();
    void TouchBegan(engine::Vec2 point);
    void TouchMoved(engine::Vec2 point);
    void TouchEnded(engine::Vec2 point);
    // One frame: always STEP seconds of flight, however long the frame took.
    void Update();

    // What happened since the last call, in order; and the experience earned since then.
    std::vector<Report> TakeReports();
    int TakeExperienceEarned();

    const std::array<Ball, BALLS>& balls() const { return balls_; }
    // The tests put a ball where a basket or a bounce happens.
    Ball& ball(int index) { return balls_[index]; }
    const std::array<Collider, 4>& colliders() const { return colliders_; }
    const std::array<engine::Vec2, DOTS>& dots() const { return dots_; }
    int dotsShown() const { return dotsShown_; }
    bool holding() const { return holding_; }
    int ballInHand() const { return ballInHand_; }
    bool dragLive() const { return dragLive_; }
    int misses() const { return misses_; }
    int streak() const { return streak_; }
    int ballsAllowed() const { return ballsAllowed_; }
    int score() const { return score_; }
    int coins() const { return coins_; }
    int InFlight() const;
    float gravity() const { return 2 * screen_.width; }
    float floorLine() const { return FLOOR * screen_.width; }

private:
    engine::Vec2 RandomSpot() const;
    int TypeForStreak();
    void Ready(int index);
    engine::Vec2 ThrowAcceleration(engine::Vec2 end) const;
    void Preview(engine::Vec2 finger);
    // One sub-step of a ball's flight; true when the ball is finished.
    bool Fly(int index, float dt);
    // Pushes `body` out of the still circle and sends it off at its speed; false when apart.
    static bool Collide(engine::Vec2 centre, float radius, Ball& body, float bodyRadius);
    // One sub-step of a ball in flight with its consequences; false when the frame must stop.
    bool SubStep(int index, int& extraSteps);
    void Miss();
    void Basket(int index);
    void Earn(int points, int coins);

    engine::Size screen_;
    float stopSpeed_;
    float ballRadius_;
    std::array<Collider, 4> colliders_;
    std::array<Ball, BALLS> balls_;
    std::array<engine::Vec2, DOTS> dots_{};
    int dotsShown_ = 0;
    int ballInHand_ = 0;
    bool holding_ = false;
    engine::Vec2 dragStart_;
    engine::Vec2 lastPreview_;
    bool dragLive_ = false;
    int misses_ = 0;
    int streak_ = 0;
    int ballsAllowed_ = BALLS;
    int score_ = 0;
    int coins_ = 0;
    int experienceCarry_ = 0;
    int experienceEarned_ = 0;
    bool runOver_ = false;
    std::vector<Report> reports_;
};

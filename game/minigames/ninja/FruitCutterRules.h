#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// Fruit Cutter without the engine: fruits and bombs thrown in arcs, the finger's strokes that slice
// them, splashes, lives, the bonuses and the rising number of fruits in the air. The game is seen
// sideways: x is the player's up, fruits start just below x = 0.
class FruitCutterRules {
public:
    static constexpr int LANES = 5;
    static constexpr int KINDS = 9;
    static constexpr int LIVES = 3;
    static constexpr int MAX_DIFFICULTY = 5;
    static constexpr int SPLASH_PICTURES = 6;
    static constexpr int FUSE_FRAMES = 3;
    static constexpr int EXPLOSION_FRAMES = 12;
    static constexpr int UPDATES_PER_EXPLOSION_FRAME = 5;
    static constexpr int SLASH_FRAMES = 7;
    static constexpr float SLASH_FRAME_TIME = 0.3f;
    static constexpr int GINGERBREAD_POINTS = 10;
    static constexpr int STRAIGHT_STROKE_POINTS = 10;
    static constexpr int IDLE = -1;
    static constexpr int FLYING = 0;

    struct Kind {
        const char* name;
        engine::Color3B splash;
    };
    // The kinds of a lane: lanes 3 and 4 throw a gingerbread cookie instead of the first apple.
    static const Kind& KindOf(int lane, int kind);
    static bool IsGingerbread(int lane, int kind) { return lane >= 3 && kind == 0; }

    struct Fruit {
        engine::Vec2 half1, half2;
        float rotation = 0;
        float separation = 0;
        float clock = 0;
        int side = 1;
        bool sliced = false;
        bool slashPending = true;
        // Flight time since the slash began; negative before it.
        float slashClock = -1;
        engine::Vec2 slashPosition;
        float slashAngle = 0;
        // The slash frame to show, or -1 for none.
        int slashFrame() const;
    };
    struct Lane {
        // IDLE, FLYING, or frames until the throw.
        int countdown = IDLE;
        int kind = 0;
        std::array<Fruit, KINDS> fruits;
        Fruit& flying() { return fruits[kind]; }
        const Fruit& flying() const { return fruits[kind]; }
    };
    struct Bomb {
        // 0 to 2 the fuse, 3 to 14 the explosion.
        int frame = 0;
        float angle = 0;
        bool launched = false;
        bool sliced = false;
        int explosionUpdates = 0;
        engine::Vec2 position;
        float clock = 0;
        int side = 1;
    };
    struct Splash {
        engine::Vec2 position;
        engine::Color3B colour;
        int picture = 0;
        int fade = 0;
        bool visible = false;
    };
    struct Bonus {
        engine::Vec2 position;
        bool visible = false;
        int opacity = 255;
        bool fading = false;
    };
    enum class Sound { Slice, Bomb };

    // `screen` is the visible size; `halfWidth` and `bombWidth` the real widths of a fruit's half
    // and of a bomb.
    FruitCutterRules(engine::Size screen, float halfWidth, float bombWidth);

    void SetDefault();
    // One frame; false once the game is over.
    bool Update(float dt);
    void TouchBegan(engine::Vec2 point);
    void TouchMoved(engine::Vec2 point);
    void TouchEnded();

    // The sounds asked for since the last call.
    std::vector<Sound> TakeSounds();

    bool over() const { return over_; }
    int score() const { return score_; }
    int coins() const { return coins_; }
    int difficulty() const { return difficulty_; }
    int misses() const { return misses_; }
    int bombCountdown() const { return bombCountdown_; }
    int FlyingCount() const;
    // Lanes not idle: in the air or about to be thrown.
    int BusyLanes() const;
    const std::array<Lane, LANES>& lanes() const { return lanes_; }
    // The tests place fruits and bombs where a stroke can reach them.
    Lane& lane(int index) { return lanes_[index]; }
    Bomb& bomb(int index) { return bombs_[index]; }
    const std::array<Bomb, LANES>& bombs() const { return bombs_; }
    const std::vector<Splash>& splashes() const { return splashes_; }
    const Bonus& bonus() const { return bonus_; }
    float fruitLift() const { return screen_.height / 120; }
    float bombLift() const { return screen_.height / 100; }
    float bottomLine() const { return -screen_.width / 7; }

private:
    int RandomSide() const;
    engine::Vec2 StartPoint(int side, float lift) const;
    void ResetFruit(Fruit& fruit);
    void ResetBomb(Bomb& bomb);
    // True when the fruit has fallen back below the screen.
    bool Fly(Fruit& fruit, float t);
    void Crush(Fruit& fruit, float angle);
    // True when the bomb is done: exploded, or fallen back unsliced.
    bool FlyBomb(Bomb& bomb, float t);
    void LaunchFruits();
    void LoseLife();
    void ShowBonus(engine::Vec2 at);
    void ShowSplash(engine::Vec2 at, engine::Color3B colour);
    void PayScore();

    engine::Size screen_;
    float halfWidth_;
    float bombWidth_;
    std::array<Lane, LANES> lanes_;
    std::array<Bomb, LANES> bombs_;
    std::vector<Splash> splashes_;
    Bonus bonus_;
    std::vector<float> slopes_;
    std::vector<Sound> sounds_;
    engine::Vec2 lastTouch_;
    engine::Vec2 lastSlice_;
    int difficulty_ = 1;
    int bombCountdown_ = 0;
    int misses_ = 0;
    int slicedInTouch_ = 0;
    int score_ = 0;
    int coins_ = 0;
    bool over_ = false;
};

#pragma once

#include <array>

#include "game/minigames/MiniGame.h"

// "Match Color": tap a group of three or more same-coloured Bloppos to pop it; those above fall
// and new ones grow in at the top. A 30-second clock that pops wind back and misses wind on.
class MatchColor : public MiniGame {
public:
    static constexpr int ROWS = 7;
    static constexpr int COLUMNS = 6;
    static constexpr float TIME_LIMIT = 30.0f;
    static constexpr int START_COLOURS = 4;
    static constexpr int SMALLEST_POP = 3;
    static constexpr int FIFTH_COLOUR_SCORE = 350;
    static constexpr int BIG_GROUP = 4;
    static constexpr int BIG_GROUPS_FOR_BONUS = 3;
    static constexpr float BIG_GROUP_BONUS_SECONDS = 2;
    static constexpr float SECONDS_BACK_PER_BLOPPO = 0.3f;
    static constexpr float MISS_SECONDS = 1;
    static constexpr int HINT_IDLE_FRAMES = 100;
    static constexpr int POPPED_COLOUR = 6;
    static constexpr float FALL_SPEED = 5;
    // Past these scores the clock runs 10 % and 20 % faster.
    static constexpr int FASTER_SCORE = 800;
    static constexpr int FASTEST_SCORE = 1100;
    static constexpr const char* BACKGROUND = "other/MatchColorbackground.png";
    static constexpr const char* POP_SOUND = "sound/tap sound1.1(bubble).mp3";
    static constexpr const char* MUSIC = "sound/MiniGamesMusic.mp3";

    enum Phase { IDLE = 0, BURSTING = 1, FALLING = 2, GROWING = 3 };

    static MatchColor* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;

    // Taps at a point as a finger does.
    void Tap(engine::Vec2 point);
    // The seed of the largest group on the board.
    BloppoIndex FindCombinations();
    // Makes sure the board holds a group to pop.
    void CreateCombination();

    int phase() const { return phase_; }
    int colours() const { return colours_; }
    float speedFactor() const { return speedFactor_; }

private:
    std::array<int, COLUMNS> popped_{};
    int phase_ = IDLE;
    float idleClock_ = 0;
    int bigGroups_ = 0;
    int colours_ = START_COLOURS;
    float speedFactor_ = 1;
};

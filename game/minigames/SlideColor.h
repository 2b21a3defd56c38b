#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "game/minigames/MiniGame.h"

// "Slide Color": drag a whole row sideways or a column up or down; the line wraps round and settles
// on whole cells when the finger lifts. Groups of three or more that the move joined to creatures
// outside the line burst and are replaced, maybe in a chain; a move that joins nothing slides back.
// A 30-second clock that every burst creature winds back.
class SlideColor : public MiniGame {
public:
    static constexpr int ROWS = 7;
    static constexpr int COLUMNS = 6;
    static constexpr int COLOURS = 7;
    static constexpr float TIME_LIMIT = 30.0f;
    static constexpr float SECONDS_BACK_PER_BLOPPO = 0.4f;
    static constexpr int SLIDE_BACK_FRAMES = 20;
    static constexpr int SMALLEST_GROUP = 3;
    static constexpr float STILL_MOVE_SQUARED = 4;  // moves under 2 points are ignored
    static constexpr const char* BACKGROUND = "other/BackNature.png";
    static constexpr const char* BURST_SOUND = "sound/tap sound1.1(bubble).mp3";
    static constexpr const char* MUSIC = "sound/MiniGamesMusic.mp3";

    enum Phase { IDLE = 0, BURSTING = 1, SLIDING_BACK = 2, GROWING = 3 };

    static SlideColor* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;

    // Moves the chosen line by `d` points along it, wrapping whole cells round.
    void Slide(float d);
    // Puts the line back on whole cells, keeping only the wraps already made.
    void StopSlide();
    // The first touch inside the grid becomes `touchPoint`.
    bool FindTouch(const engine::TouchList& touches);
    // The collected group's creatures that are not bursting yet start to.
    void PushOnExploding();
    // Scores what is bursting; false when nothing is.
    bool CheckExploding();

    int phase() const { return phase_; }
    int shift() const { return shift_; }
    float slideOffset() const { return slideOffset_; }
    bool slidingRow() const { return slidingRow_; }
    bool slidingColumn() const { return slidingColumn_; }
    int slideRow() const { return slideRow_; }
    int slideColumn() const { return slideColumn_; }
    const std::vector<BloppoIndex>& exploding() const { return exploding_; }
    const Bloppo* wrapBloppo() const { return wrapBloppo_.get(); }

private:
    // The creatures of the chosen line, from its start (left or bottom).
    std::vector<Bloppo*> line();
    bool inLine(const BloppoIndex& index) const;
    // After a move: groups it joined to creatures outside the line burst; any smaller group in the
    // line sends it back.
    void judgeMove();
    void growIn(float dt);

    std::vector<BloppoIndex> exploding_;
    int slideColumn_ = 0;
    int slideRow_ = 0;
    bool touching_ = false;
    bool slidingRow_ = false;
    bool slidingColumn_ = false;
    int shift_ = 0;
    float slideOffset_ = 0;
    int backFrames_ = 0;
    std::unique_ptr<Bloppo> wrapBloppo_;
    engine::Vec2 touchPoint_;
    int phase_ = IDLE;
};

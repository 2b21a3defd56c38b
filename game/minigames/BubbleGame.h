#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "game/minigames/MiniGame.h"
#include "game/ui/AnimationClass.h"

// The soap bubble that carries the next creature: whole while it drifts, then thirteen frames of
// bursting film.
class Bubble {
public:
    static constexpr int POP_FRAMES = 13;
    static constexpr const char* WHOLE_PICTURE = "bubble/Bouble.png";
    static constexpr const char* POP_SOUND = "sound/tap sound1.1(bubble).mp3";

    explicit Bubble(engine::Node* parent);
    virtual ~Bubble() = default;

    void SetScale(float scale);
    void SetPosition(engine::Vec2 point);
    void SetPositionY(float y);
    void ShowWhole();
    // One frame of the burst while popping; true on the frame it ends, nothing left visible.
    bool Update();

    bool popping = false;
    int frameIndex() const { return frameIndex_; }
    const engine::Sprite* sprite(int index) const { return sprites_[static_cast<std::size_t>(index)].get(); }

private:
    std::array<engine::Retained<engine::Sprite>, POP_FRAMES + 1> sprites_;
    engine::Node* parent_;
    int frameIndex_ = 0;
};

// "Blow Bubble": stacks of creatures rise from the bottom; a tap pops the drifting bubble above and
// its creature falls onto the stack below. Three or more of one colour touching burst and those
// above close up; a cleared field brings one with another row and another colour. No clock: the
// game ends when the stack under the bubble reaches the top row.
class BubbleGame : public MiniGame {
public:
    static constexpr int ROWS = 14;
    static constexpr int COLUMNS = 10;
    static constexpr int HERBS = 4;
    static constexpr int HERB_FRAMES = 20;
    static constexpr float HERB_FRAME_SECONDS = 0.05f;
    static constexpr int SMALL_BUBBLES = 5;
    static constexpr int EMPTY = 7;
    static constexpr int MOST_COLOUR_LEVEL = 4;
    static constexpr int FIRST_ROWS = 5;
    static constexpr int MOST_ROWS = 7;
    static constexpr int LOWEST_CONTACT_ROW = 9;
    static constexpr int SMALLEST_GROUP = 3;
    static constexpr float FALL_SPEED = 5;
    static constexpr float DRIFT_SPEED = 100;
    static constexpr const char* BACKGROUND = "other/BoubleBack.png";
    static constexpr const char* SMALL_BUBBLE_PICTURE = "bubble/BoubleSmall.png";
    static constexpr const char* BURST_SOUND = "sound/tap sound1.1(bubble).mp3";
    static constexpr const char* MUSIC = "sound/MiniGamesMusic.mp3";

    enum Phase { DRIFTING = 0, BURSTING = 1, FALLING = 2, CLOSING = 4 };

    static BubbleGame* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;

    // Taps at a point as a finger does.
    void Tap(engine::Vec2 point);
    // The highest occupied row of the target column; -1 when it is empty.
    int FindLastRow() const;
    void CountTypes();
    // Where row `row` stands: rows rise from the bottom of the screen.
    float rowY(int row) const;
    // Deals rows 0 to filledRows - 1 of the colours in play.
    void fillRows();
    // Puts the bubble and its creature at `point`.
    void moveBubbleTo(engine::Vec2 point);

    int phase() const { return phase_; }
    bool waitingFirstTouch() const { return waitingFirstTouch_; }
    int colourLevel() const { return colourLevel_; }
    int filledRows() const { return filledRows_; }
    int colourCount(int colour) const { return colourCounts_[static_cast<std::size_t>(colour)]; }
    int targetColumn() const { return targetColumn_; }
    int landingRow() const { return landingRow_; }
    engine::Vec2 bubblePos() const { return bubblePos_; }
    engine::Rect aimArea() const { return aimArea_; }
    Bubble& bubble() { return *bubble_; }
    Bloppo& shooter() { return *shooter_; }
    engine::Vec2 bubbleVelocity() const { return velocity_; }
    void setBubbleVelocity(engine::Vec2 velocity) { velocity_ = velocity; }

private:
    void drift(float dt);
    void fall(float dt);
    void land();
    void closeUp(float dt);
    // One step of a creature closing a gap; true once it has landed.
    bool shiftDown(ShiftingPair& pair, float dt);

    std::vector<std::unique_ptr<AnimationClass>> herbs_;
    std::unique_ptr<Bubble> bubble_;
    std::unique_ptr<Bloppo> shooter_;
    std::array<engine::Retained<engine::Sprite>, SMALL_BUBBLES> smallBubbles_;
    std::array<float, SMALL_BUBBLES> rise_{}, sway_{}, baseX_{};
    int driftFrames_ = 0;
    engine::Vec2 bubblePos_;
    engine::Vec2 velocity_;
    engine::Rect aimArea_;
    float fallClock_ = 0;
    bool waitingFirstTouch_ = true;
    int targetColumn_ = 0;
    int landingRow_ = 0;
    int colourLevel_ = -1;
    std::array<int, 8> colourCounts_{};
    int filledRows_ = FIRST_ROWS;
    float decorClock_ = 0;
    int phase_ = DRIFTING;
};

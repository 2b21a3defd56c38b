#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/input/Touch.h"
#include "game/minigames/MiniGame.h"

// "Change Color": a small board in two colours; a tap switches a creature to the other colour.
// A board showing one colour is solved: it scores the creatures that started in the colour that
// vanished, gives back time for each, and a new board of random size and colours is dealt.
class ChangeColor : public MiniGame {
public:
    static constexpr int MOST_ROWS = 6;
    static constexpr int MOST_COLUMNS = 4;
    static constexpr int FAMILIES = 3;
    static constexpr int SHADES = 5;
    static constexpr float TIME_LIMIT = 15.0f;
    static constexpr float SECONDS_BACK_PER_POINT = 0.2f;
    static constexpr const char* BACKGROUND = "other/ChangeColorBackground.png";
    static constexpr const char* RUG = "other/ChangeColorRug.png";
    static constexpr const char* TAP_SOUND = "sound/tap sound 1.0.mp3";
    // Three families of five shades; the two colours of a board come from different families.
    static const std::array<std::array<engine::Color3B, SHADES>, FAMILIES>& ColourTable();

    static ChangeColor* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;

    // Taps at a point as a finger does.
    void Tap(engine::Vec2 point);
    void SetColors();
    // Deals a new board of random size.
    void CreateBloppoGrid();

    engine::Color3B firstColour() const { return first_; }
    engine::Color3B secondColour() const { return second_; }
    int firstCount() const { return firstCount_; }
    int secondCount() const { return secondCount_; }
    int firstAtStart() const { return firstAtStart_; }
    int secondAtStart() const { return secondAtStart_; }

private:
    void placeRug();
    // Counts the creatures of the board showing each colour.
    void RecountBoard();
    void showBoard();
    void solved(int points);

    engine::Color3B first_, second_;
    std::uint8_t firstCount_ = 0;
    std::uint8_t secondCount_ = 0;
    std::uint8_t firstAtStart_ = 0;
    std::uint8_t secondAtStart_ = 0;
};

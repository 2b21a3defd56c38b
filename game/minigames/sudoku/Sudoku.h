#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/sudoku/SudokuRules.h"

// "Sudoku" with food pictures on boards of 5, 7 and 10 cells a side: drag pictures from the row
// under the board into the free cells so that no picture repeats in a row or a column. No score and
// no clock; a correct board pays coins and experience and ends the game. The rules live in
// SudokuRules; this screen draws them.
class Sudoku : public MiniGame {
public:
    static constexpr const char* BACKGROUND = "other/SudokuBack.png";
    static constexpr const char* FRAME = "other/frame.png";
    static constexpr std::array<const char*, 3> SIZE_BUTTONS{"other/Sudoku5_sd.png", "other/Sudoku7_sd.png",
                                                             "other/Sudoku10_sd.png"};
    static constexpr std::array<const char*, SudokuRules::KINDS> PICTURES{
        "DrinkCola.png",       "FastHotDog.png",   "FastPizza.png",      "FastSushi.png",  "FruitRaspberry.png",
        "FruitWatermelon.png", "SpecialHomar.png", "SweetCandyCane.png", "SweetDonut.png", "VegeChilli.png"};
    static constexpr const char* PICTURE_FOLDER = "sudoku/";
    static constexpr const char* MUSIC = "sound/MiniGamesMusic.mp3";
    static constexpr const char* WIN_TITLE = "Congratulations!";
    static constexpr int DRAGGED_Z = 10;

    static Sudoku* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;

    void FiveCallback(engine::MenuItem* sender);
    void SevenCallback(engine::MenuItem* sender);
    void TenCallback(engine::MenuItem* sender);

    const SudokuRules& rules() const { return *rules_; }

private:
    void showBoard(int boardIndex);
    // Puts every picture and frame where the rules have it.
    void Show();

    std::unique_ptr<SudokuRules> rules_;
    engine::Retained<engine::SpriteBatchNode> frameBatch_;
    std::array<engine::Retained<engine::SpriteBatchNode>, SudokuRules::KINDS> pictureBatches_;
    std::array<engine::Retained<engine::Sprite>, SudokuRules::CELLS> frames_;
    std::vector<engine::Retained<engine::Sprite>> pictures_;
    engine::Retained<engine::Menu> sizeMenu_;
};

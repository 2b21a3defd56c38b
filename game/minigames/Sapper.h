#pragma once

#include <memory>
#include <vector>

#include "game/minigames/IsometricArrayNode.h"
#include "game/minigames/MiniGame.h"
#include "game/ui/AnimationClass.h"

// "Minesweeper", played with the device held sideways: a square isometric board of earth tiles
// under tufts of grass, some hiding mines. A finger drags a highlight over the board and digs the
// cell it lifts on; a flag and a question mark are dragged from their icons onto cells. Digging a
// mine ends the game after an explosion; uncovering every safe cell wins it. Uncovered cells pay
// coins and experience at once; there is no clock and no score.
class Sapper : public MiniGame {
public:
    enum CellChild { GRASS = 0, MINE = 1, QUESTION = 2, FLAG = 3, NUMBER = 4 };
    static constexpr int CHILD_Z = 10;
    static constexpr int EXPLOSION_FRAMES = 19;
    static constexpr float EXPLOSION_FRAME_SECONDS = 0.05f;

    struct Board {
        const char* button;
        int side;
        int mines;
        float coinFactor;
    };
    static constexpr Board BOARDS[] = {{"sapper/7x7.png", 7, 9, 1.025f},
                                       {"sapper/10x10.png", 10, 15, 1.0f},
                                       {"sapper/15x15.png", 15, 35, 0.6052632f}};

    static Sapper* create();
    bool init() override;
    void SetDefault() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;

    void Callback7(engine::MenuItem* sender);
    void Callback10(engine::MenuItem* sender);
    void Callback15(engine::MenuItem* sender);
    void createLand(int columns, int rows);
    void OpenCell(int row, int column);
    void checkForComplete();

    // The board, for tests and scripts that play it.
    IsometricArrayNode* grass() const { return grass_.get(); }
    IsometricArrayNode* earth() const { return earth_.get(); }
    bool hasMine(int row, int column) const { return has(row, column, MINE); }
    bool hasFlag(int row, int column) const { return has(row, column, FLAG); }
    bool hasQuestion(int row, int column) const { return has(row, column, QUESTION); }
    bool isOpen(int row, int column) const;
    int minesLeft() const { return minesLeft_; }
    int boardSide() const { return columns_; }
    bool isExploding() const { return explosion_ && explosion_->IsRunning(); }
    // Where on the screen a cell's top is, and where the flag and question tools stand.
    engine::Vec2 screenPointOf(int row, int column) const;
    engine::Vec2 flagToolPoint() const;
    engine::Vec2 questionToolPoint() const;

private:
    // The grass board lies a side's depth above the earth's, so a cell's earth is hidden while its
    // own grass and that of the cells in front of it (whose sides cover its side) are closed.
    bool earthHidden(int row, int column) const;
    // Draws the earth that opening the cell uncovers.
    void uncoverEarth(int row, int column);
    bool has(int row, int column, int child) const;
    void chooseBoard(const Board& board);
    void addCellChild(int row, int column, const char* picture, int tag, float drop);
    void removeCellChild(int row, int column, int tag);
    // Selects the closed cell under the finger and lights it; hides the light elsewhere.
    void setPointPosition(engine::Vec2 point);
    void placeDraggedTool(engine::Vec2 point);
    void explode(int row, int column);
    void showMinesLeft();

    engine::Retained<IsometricArrayNode> earth_;
    engine::Retained<IsometricArrayNode> grass_;
    engine::Retained<engine::Sprite> spot_;
    int columns_ = 7;
    int rows_ = 7;
    int mines_ = 9;
    int minesLeft_ = 9;
    int selectedRow_ = -1;
    int selectedColumn_ = -1;
    float coinFactor_ = 1;
    float boardScale_ = 1;
    engine::Retained<VisualObject<engine::Sprite>> draggedFlag_;
    engine::Retained<VisualObject<engine::Sprite>> draggedQuestion_;
    std::unique_ptr<AnimationClass> explosion_;
    engine::Retained<VisualObject<engine::Label>> minesLeftLabel_;
    engine::Retained<VisualObject<engine::Sprite>> mineIcon_;
    engine::Retained<VisualObject<engine::Sprite>> flagTool_;
    engine::Retained<VisualObject<engine::Sprite>> questionTool_;
    engine::Retained<VisualObject<engine::Menu>> boardMenu_;
};

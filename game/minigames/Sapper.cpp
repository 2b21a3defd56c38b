/*
 * Plays a mine-finding game on an isometric board turned a quarter for landscape, with an
 * exploding tile as its menu entry. There is no separate model of the board: a cell is open when
 * its grass picture is hidden, and mines, numbers, flags and question marks are tagged children of
 * the grass cell. Touches move a highlight that records the selected cell, and lifting the finger
 * marks, unmarks or digs there. A dug mine starts an explosion that update plays out before the
 * game ends; other digs open cells, pay coins and test for completion.
 */
#include "game/minigames/Sapper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/LevelData.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

constexpr float kTurn = 90;
constexpr int kSpotZ = 1;
constexpr int kToolZ = 1;
constexpr int kMarkZ = 20;
constexpr int kExplosionZ = 30000;
constexpr const char* kDigSound = "sound/lopata.mp3";
constexpr const char* kExplosionSound = "sound/explosion.mp3";
constexpr const char* kWinTitle = "Congratulations!";

using localization::localized;

std::string explosionFrame(int i) {
    // Frame numbers are padded to four digits, so 7 gives Explosion0007.png.
    char name[64];
    std::snprintf(name, sizeof name, "sapper/Explosion/Explosion%04d.png", i);
    return name;
}

// The menu entry: a tile whose tuft blows up once a second.
class MineIcon : public MiniGameEntry {
public:
    static constexpr float WAIT_SECONDS = 1;

    explicit MineIcon(engine::Node* owner) : MiniGameEntry("Minesweeper", owner) {
        factory = [] { return static_cast<MiniGame*>(Sapper::create()); };
        VisualObject<engine::Sprite>* mount = GetMount();
        // Without a mount explosion_ stays null, and Update then does nothing.
        if (!mount) return;
        const engine::Size size = mount->contentSize();
        auto tile = [&](const char* file) {
            VisualObject<engine::Sprite>* sprite =
                VisualObject<engine::Sprite>::Sprite(mount, utility::fullPathForFilename(file));
            if (sprite) sprite->FitToRectangle(previewCentre, size.width * 0.6f, size.height * 0.6f, false);
            return sprite;
        };
        earth_ = tile("sapper/Earth.png");
        tuft_ = tile("sapper/herb.png");
        std::vector<engine::Sprite*> frames;
        for (int i = 1; i <= Sapper::EXPLOSION_FRAMES; ++i) {
            engine::Sprite* frame = engine::Sprite::create(utility::fullPathForFilename(explosionFrame(i)));
            if (frame) mount->addChild(frame, 1);
            // A frame that fails to load keeps its place in the list as a null pointer.
            frames.push_back(frame);
        }
        explosion_ = std::make_unique<AnimationClass>(frames, Sapper::EXPLOSION_FRAME_SECONDS);
        explosion_->SetOneShot(true);
        explosion_->SetPosition(previewCentre);
        if (tuft_) explosion_->SetScale(tuft_->scale() * 1.5f);
    }

    // Alternates between two states: while the explosion runs only it advances, and its end brings
    // the tuft back and restarts the clock; otherwise the clock runs up to the wait and sets off
    // the next one.
    void Update(float dt) override {
        if (!explosion_) return;
        if (explosion_->IsRunning()) {
            if (explosion_->Refresh(dt)) {
                explosion_->Stop();
                if (tuft_) tuft_->setVisible(true);
                phaseClock = 0;
            }
            return;
        }
        phaseClock += dt;
        if (phaseClock < WAIT_SECONDS) return;
        if (tuft_) tuft_->setVisible(false);
        explosion_->StartForward();
    }

private:
    engine::Retained<VisualObject<engine::Sprite>> earth_;
    engine::Retained<VisualObject<engine::Sprite>> tuft_;
    std::unique_ptr<AnimationClass> explosion_;
};

const MiniGameRegistration kSapperEntry("Minesweeper", [](engine::Node* owner) -> MiniGameEntry* {
    return new MineIcon(owner);
});

}  // namespace

Sapper* Sapper::create() { return engine::createAutoreleased<Sapper>(); }

bool Sapper::init() {
    if (!MiniGame::init()) return false;
    const float r = barRatio_;
    // A turned sprite's width lies along the screen's height, so widths are multiplied by height
    // over width: on a 640 × 960 screen this is 1.5, and 1.5 × 640 gives the full 960.
    const float a = visibleSize.height / visibleSize.width;
    ReplaceBackground("other/Background_saper.png");
    if (topBar) {
        topBar->setRotation(kTurn);
        topBar->RelateToScreen(1 - r / 2, 0.5f, a, r * a, true);
    }
    if (pauseBase) {
        pauseBase->setRotation(kTurn);
        pauseBase->RelateToScreen(0.92f, 0.05f, 0.7f * r * a, 0.7f * r * a, false);
        if (pauseItem) {
            pauseItem->setRotation(kTurn);
            pauseItem->FitToObject(pauseBase, 1, false);
        }
    }
    // The base's score, coin and timer displays are hidden, not removed, so the base can go on
    // setting their text.
    for (engine::Node* strip :
         {static_cast<engine::Node*>(scoreLabel_.get()), static_cast<engine::Node*>(scoreTitle.get()),
          static_cast<engine::Node*>(coinPicture.get()), static_cast<engine::Node*>(coinsLabel_.get()),
          static_cast<engine::Node*>(timerLabel_.get())}) {
        if (strip) strip->setVisible(false);
    }
    auto turned = [this](const char* file, engine::Vec2 anchor, float x, float y, float w, float h) {
        VisualObject<engine::Sprite>* sprite =
            VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename(file));
        if (!sprite) return sprite;
        sprite->setAnchorPoint(anchor);
        sprite->setRotation(kTurn);
        sprite->RelateToScreen(x, y, w, h, false);
        return sprite;
    };
    // The picture is anchored at its right end and the count at its left, so that they meet end to
    // end along the turned line, at 0.905 and 0.895 of the height.
    mineIcon_ = turned("sapper/mineFull.png", {1, 0.5f}, 0.8f, 0.905f, 0.3f, 0.04f);
    minesLeftLabel_ = VisualObject<engine::Label>::BMLabel(this, "99", STRIP_FONT);
    if (minesLeftLabel_) {
        minesLeftLabel_->setAnchorPoint({0, 0.5f});
        minesLeftLabel_->setRotation(kTurn);
        minesLeftLabel_->RelateToScreen(0.8f, 0.895f, 0.3f, 0.04f, false);
    }
    auto boardButton = [this](const Board& board, void (Sapper::*callback)(engine::MenuItem*), float x,
                              float y) {
        auto* item = VisualObject<engine::MenuItemImage>::MenuItem(
            utility::fullPathForFilename(board.button),
            [this, callback](engine::MenuItem* sender) { (this->*callback)(sender); });
        if (!item) return item;
        item->setRotation(kTurn);
        item->RelateToScreen(x, y, 0.3f, 0.06f, false);
        return item;
    };
    auto* button7 = boardButton(BOARDS[0], &Sapper::Callback7, 0.92f, 0.35f);
    auto* button10 = boardButton(BOARDS[1], &Sapper::Callback10, 0.795f, 0.21f);
    auto* button15 = boardButton(BOARDS[2], &Sapper::Callback15, 0.67f, 0.07f);
    // The menu needs all three buttons; if one picture is missing, none is offered.
    if (button7 && button10 && button15)
        boardMenu_ = VisualObject<engine::Menu>::Menu(this, {button7, button10, button15});
    flagTool_ = turned("sapper/flag.png", {0.5f, 0.5f}, 0.25f, 0.07f, 0.3f, 0.1f);
    questionTool_ = turned("sapper/Question.png", {0.5f, 0.5f}, 0.15f, 0.21f, 0.3f, 0.1f);
    // The icons made above stay in place, while these hidden copies follow the finger. Their
    // visibility also records which tool is being dragged.
    draggedFlag_ =
        VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename("sapper/flag.png"));
    draggedQuestion_ =
        VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename("sapper/Question.png"));
    for (auto* tool : {draggedFlag_.get(), draggedQuestion_.get()}) {
        if (!tool) continue;
        tool->setRotation(kTurn);
        tool->setVisible(false);
        addChild(tool, kToolZ);
    }
    // Comes after the counter label and the dragged copies are made, because building the board
    // sets the label's text and the copies' scale and z order.
    SetDefault();
    description = localized("Minigame_description_8");
    landscape = true;
    showContinueHint = false;
    if (CommonLayer* display = CommonLayer::SharedLayer()) display->showsScore = false;
    return true;
}

void Sapper::SetDefault() {
    MiniGame::SetDefault();
    if (hintLabel()) hintLabel()->setVisible(false);
    Callback7(nullptr);
    // The base has just stopped the updates, so this must follow it. Play time thus counts from
    // the fresh board, not from the first touch.
    startUpdates();
}

void Sapper::Callback7(engine::MenuItem* /*sender*/) { chooseBoard(BOARDS[0]); }
void Sapper::Callback10(engine::MenuItem* /*sender*/) { chooseBoard(BOARDS[1]); }
void Sapper::Callback15(engine::MenuItem* /*sender*/) { chooseBoard(BOARDS[2]); }

// Sizes and mine count must be stored before createLand, which reads mines_ and, through
// earthHidden, rows_ and columns_. With coins back at 0, earnCoins counts the new board from the
// start.
void Sapper::chooseBoard(const Board& board) {
    coins = 0;
    columns_ = rows_ = board.side;
    mines_ = minesLeft_ = board.mines;
    coinFactor_ = board.coinFactor;
    showMinesLeft();
    createLand(columns_, rows_);
}

void Sapper::showMinesLeft() {
    if (minesLeftLabel_) minesLeftLabel_->setString(std::to_string(minesLeft_));
}

void Sapper::createLand(int columns, int rows) {
    // The explosion's frames are children of the old grass, so it is stopped and released before
    // that grass is removed.
    if (explosion_) explosion_->Stop();
    explosion_.reset();
    if (earth_) earth_->removeFromParent();
    if (grass_) grass_->removeFromParent();
    spot_ = nullptr;
    selectedRow_ = selectedColumn_ = -1;

    earth_ = IsometricArrayNode::create();
    grass_ = IsometricArrayNode::create();
    if (!earth_->initArrayWithFile("sapper/Earth.png", columns, rows) ||
        !grass_->initArrayWithFile("sapper/herb.png", columns, rows)) {
        // Both are dropped together, so that a null grass_ means there is no board; the queries
        // then report no cell as open or holding anything.
        earth_ = grass_ = nullptr;
        return;
    }
    addChild(earth_.get());
    earth_->setPosition(visibleSize.width / 2, visibleSize.height);
    earth_->setRotation(kTurn);
    boardScale_ =
        std::min(visibleSize.height / earth_->totalHeight(), visibleSize.width / earth_->totalWidth());
    earth_->setScale(boardScale_);
    addChild(grass_.get());
    // After the quarter turn the thickness of the earth lies along the screen's x axis, so the
    // grass is shifted sideways by it. The depth is in unscaled units: 20 at a scale of 0.5 moves
    // the grass by 10.
    grass_->setPosition(earth_->position().x + earth_->sideDepth() * boardScale_, earth_->position().y);
    grass_->setRotation(kTurn);
    grass_->setScale(boardScale_);

    spot_ = engine::Sprite::create(utility::fullPathForFilename("sapper/spot.png"));
    if (spot_) {
        spot_->setAnchorPoint(grass_->pictureAnchor());
        spot_->setVisible(false);
        grass_->addChild(spot_.get(), columns + kSpotZ);
    }
    for (auto* tool : {draggedFlag_.get(), draggedQuestion_.get()}) {
        if (!tool) continue;
        tool->setVisible(false);
        reorderChild(tool, columns + kToolZ);
        tool->setScale(boardScale_);
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With all cells closed, just the earth in column 0 and in the last row shows, as its
            // neighbours on one side lie off the board.
            earth_->picture(row, column)->setVisible(!earthHidden(row, column));
        }
    }

    // Draws cells until one without a mine turns up, so mines_ must not exceed the number of cells
    // or the loop would not end. Each try takes a row and then a column from gameRandom; changing
    // that order changes the board a seed gives.
    for (int mine = 0; mine < mines_; ++mine) {
        int row = 0, column = 0;
        do {
            row = static_cast<int>(gameRandom() % static_cast<std::uint32_t>(rows));
            column = static_cast<int>(gameRandom() % static_cast<std::uint32_t>(columns));
        } while (hasMine(row, column));
        addCellChild(row, column, "sapper/mine.png", MINE, earth_->sideDepth());
    }
    // Needs all mines in place. A cell's own position is skipped and neighbours off the board are
    // ignored, so a corner looks at three cells and an inner one at eight.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (hasMine(row, column)) continue;
            int count = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = column + dc;
                    if ((dr || dc) && r >= 0 && r < rows && c >= 0 && c < columns && hasMine(r, c)) ++count;
                }
            }
            // No child is added for zero: OpenCell takes a missing number as the sign to spread
            // further.
            if (count == 0) continue;
            const std::string picture = "sapper/Numbers000" + std::to_string(count) + ".png";
            addCellChild(row, column, picture.c_str(), NUMBER, earth_->sideDepth());
        }
    }
}

// The child's tag is what the game later reads as the cell's state, so a picture that fails to
// load leaves the cell without that mine, number or mark. The drop lowers mines and numbers to the
// earth; marks use 0 and stay level with the grass.
void Sapper::addCellChild(int row, int column, const char* picture, int tag, float drop) {
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    if (!sprite || !grass_) return;
    const engine::Vec2 centre = grass_->tileCentre(row, column);
    sprite->setPosition(centre.x, centre.y - drop);
    // Mines and numbers wait under the grass until the cell opens.
    sprite->setVisible(tag == FLAG || tag == QUESTION);
    grass_->cell(row, column)->addChild(sprite, CHILD_Z, tag);
}

void Sapper::removeCellChild(int row, int column, int tag) {
    if (grass_) grass_->cell(row, column)->removeChildByTag(tag);
}

bool Sapper::has(int row, int column, int child) const {
    return grass_ && grass_->cell(row, column)->getChildByTag(child) != nullptr;
}

bool Sapper::isOpen(int row, int column) const {
    return grass_ && !grass_->picture(row, column)->isVisible();
}

engine::Vec2 Sapper::screenPointOf(int row, int column) const {
    if (!grass_) return {};
    return grass_->convertToWorldSpace(grass_->tileCentre(row, column));
}

engine::Vec2 Sapper::flagToolPoint() const { return flagTool_ ? flagTool_->position() : engine::Vec2{}; }

engine::Vec2 Sapper::questionToolPoint() const {
    return questionTool_ ? questionTool_->position() : engine::Vec2{};
}

void Sapper::setPointPosition(engine::Vec2 point) {
    if (!grass_ || !spot_) return;
    int row = 0, column = 0;
    if (!grass_->cellAt(grass_->convertToNodeSpace(point), &row, &column)) {
        // The selected row and column keep their old values off the board, so they count only
        // while the highlight is visible.
        spot_->setVisible(false);
        return;
    }
    const engine::Vec2 corner = grass_->picture(row, column)->position();
    spot_->setPosition(corner.x, corner.y + grass_->sideDepth());
    // An open cell is selected but not highlighted, which makes lifting the finger there do
    // nothing.
    spot_->setVisible(!isOpen(row, column));
    selectedRow_ = row;
    selectedColumn_ = column;
}

void Sapper::placeDraggedTool(engine::Vec2 point) {
    const bool onCell = spot_ && spot_->isVisible();
    // Over a highlighted cell the dragged mark snaps to the tile's centre, showing where it would
    // land; elsewhere it follows the finger.
    const engine::Vec2 place = onCell ? screenPointOf(selectedRow_, selectedColumn_) : point;
    for (auto* tool : {draggedFlag_.get(), draggedQuestion_.get()}) {
        if (tool && tool->isVisible()) tool->setPosition(place);
    }
}

void Sapper::touchesBegan(const engine::TouchList& touches) {
    if (touches.empty()) return;
    const engine::Vec2 point = touches.front()->location();
    if (hintLabel()) hintLabel()->setVisible(false);
    // Touches start the updates again, in case they were stopped since the board was set up.
    startUpdates();
    setPointPosition(point);
    auto grab = [point](VisualObject<engine::Sprite>* icon, VisualObject<engine::Sprite>* dragged) {
        if (!icon || !dragged) return;
        const float reach = VisualObject<engine::Sprite>::GetRealSize(icon).width / 2;
        const engine::Vec2 centre = icon->position();
        const float dx = point.x - centre.x, dy = point.y - centre.y;
        // Compares squares to test for a circle as wide as the icon: with a reach of 30, an offset
        // of 20 and 20 gives 800 against 900 and grabs it, while 25 and 20 gives 1025 and does
        // not.
        if (dx * dx + dy * dy > reach * reach) return;
        dragged->setVisible(true);
        dragged->setPosition(point);
    };
    grab(flagTool_.get(), draggedFlag_.get());
    grab(questionTool_.get(), draggedQuestion_.get());
}

void Sapper::touchesMoved(const engine::TouchList& touches) {
    if (touches.empty()) return;
    const engine::Vec2 point = touches.front()->location();
    setPointPosition(point);
    placeDraggedTool(point);
}

void Sapper::touchesEnded(const engine::TouchList& /*touches*/) {
    if (isExploding()) return;
    // Read before the copies are hidden, since their visibility is the only record of the drag.
    const bool flagDragged = draggedFlag_ && draggedFlag_->isVisible();
    const bool questionDragged = draggedQuestion_ && draggedQuestion_->isVisible();
    if (draggedFlag_) draggedFlag_->setVisible(false);
    if (draggedQuestion_) draggedQuestion_->setVisible(false);
    // No highlight means the finger was lifted off the board or over an open cell; a dragged tool
    // is then simply dropped.
    if (!spot_ || !spot_->isVisible()) return;
    spot_->setVisible(false);
    const int row = selectedRow_, column = selectedColumn_;
    if (flagDragged) {
        if (hasFlag(row, column)) return;
        // A cell carries one mark at a time, so a flag replaces a question mark.
        removeCellChild(row, column, QUESTION);
        // Counts flags, not mines found, so it can fall below zero when more flags than mines are
        // set.
        --minesLeft_;
        addCellChild(row, column, "sapper/flag.png", FLAG, 0);
        grass_->cell(row, column)
            ->reorderChild(grass_->cell(row, column)->getChildByTag(FLAG), columns_ + kMarkZ);
    } else if (questionDragged) {
        if (hasQuestion(row, column)) return;
        if (hasFlag(row, column)) {
            // Replacing a flag gives its mine back to the counter; placing a question mark on an
            // unmarked cell leaves the counter alone.
            removeCellChild(row, column, FLAG);
            ++minesLeft_;
        }
        addCellChild(row, column, "sapper/Question.png", QUESTION, 0);
        grass_->cell(row, column)
            ->reorderChild(grass_->cell(row, column)->getChildByTag(QUESTION), columns_ + kMarkZ);
    } else if (hasFlag(row, column)) {
        // Without a tool, touching a marked cell just clears the mark. This test comes before the
        // one for mines, so a flagged mine needs a second touch to go off.
        removeCellChild(row, column, FLAG);
        ++minesLeft_;
    } else if (hasQuestion(row, column)) {
        removeCellChild(row, column, QUESTION);
    } else if (hasMine(row, column)) {
        explode(row, column);
        return;
    } else {
        engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(kDigSound));
        OpenCell(row, column);
        // Coins and completion are worked out only after a dig, so a flag set on a mine pays at
        // the next dig.
        checkForComplete();
    }
    showMinesLeft();
}

// The cell must hold a mine, as its child is used without a check. All mines are revealed, but the
// one struck is hidden to make room for the explosion.
void Sapper::explode(int row, int column) {
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            if (engine::Node* mine = grass_->cell(r, c)->getChildByTag(MINE)) mine->setVisible(true);
        }
    }
    grass_->cell(row, column)->getChildByTag(MINE)->setVisible(false);
    grass_->picture(row, column)->setVisible(false);
    uncoverEarth(row, column);
    std::vector<engine::Sprite*> frames;
    for (int i = 1; i <= EXPLOSION_FRAMES; ++i) {
        engine::Sprite* frame = engine::Sprite::create(utility::fullPathForFilename(explosionFrame(i)));
        if (frame) grass_->addChild(frame, columns_ + kExplosionZ);
        frames.push_back(frame);
    }
    explosion_ = std::make_unique<AnimationClass>(frames, EXPLOSION_FRAME_SECONDS);
    explosion_->SetOneShot(true);
    const engine::Vec2 centre = grass_->tileCentre(row, column);
    explosion_->SetPosition({centre.x, centre.y - grass_->sideDepth()});
    if (engine::Sprite* first = frames.empty() ? nullptr : frames.front()) {
        const float width = first->contentSize().width;
        // Scales the frames to one and a half tile widths: a tile 100 wide and frames 300 wide
        // give 0.5.
        if (width > 0) explosion_->SetScale(1.5f * grass_->tileSize().width / width);
    }
    explosion_->StartForward();
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(kExplosionSound));
}

// GameTimer is never called here, so this game has no time limit; the update just counts play time
// and waits for the explosion to finish.
void Sapper::update(float dt) {
    MiniGame::update(dt);
    if (!isExploding()) return;
    if (!explosion_->Refresh(dt)) return;
    // The title is set before GameOver, which reports to the referee at once.
    if (CommonLayer* display = CommonLayer::SharedLayer()) display->gameOverTitle = localized("Minigame_5");
    GameOver();
}

// Earth can be left undrawn only while the cell itself, the one before it in the row, and the same
// two in the next row are all closed. Positions off the board count as not closed.
bool Sapper::earthHidden(int row, int column) const {
    auto closed = [this](int r, int c) {
        return r >= 0 && r < rows_ && c >= 0 && c < columns_ && !isOpen(r, c);
    };
    return closed(row, column) && closed(row, column - 1) && closed(row + 1, column) &&
           closed(row + 1, column - 1);
}

void Sapper::uncoverEarth(int row, int column) {
    // The reverse of earthHidden's offsets, naming the cells whose test reads this one: opening
    // row 3, column 2 affects (3, 2), (3, 3), (2, 2) and (2, 3). The grass must already be hidden
    // when this runs, or the cell would still count as closed.
    const std::pair<int, int> behind[] = {{row, column}, {row, column + 1}, {row - 1, column}, {row - 1, column + 1}};
    for (const auto& [r, c] : behind) {
        if (r >= 0 && r < rows_ && c >= 0 && c < columns_) earth_->picture(r, c)->setVisible(!earthHidden(r, c));
    }
}

// Opens a cell and, if no mine touches it, spreads to all eight neighbours. The spread stops at
// the edge, at open or marked cells, and at numbers, which are opened themselves but go no
// further.
void Sapper::OpenCell(int row, int column) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    if (isOpen(row, column) || hasFlag(row, column) || hasQuestion(row, column)) return;
    engine::Node* number = grass_->cell(row, column)->getChildByTag(NUMBER);
    if (number) number->setVisible(true);
    if (hasMine(row, column)) return;
    // Hidden before the recursion, because an open cell ends the call at the top; otherwise two
    // neighbours would call each other without end.
    grass_->picture(row, column)->setVisible(false);
    uncoverEarth(row, column);
    if (number) return;
    OpenCell(row - 1, column);
    OpenCell(row - 1, column - 1);
    OpenCell(row - 1, column + 1);
    OpenCell(row, column - 1);
    OpenCell(row, column + 1);
    OpenCell(row + 1, column);
    OpenCell(row + 1, column - 1);
    OpenCell(row + 1, column + 1);
}

void Sapper::checkForComplete() {
    int flaggedMines = 0, open = 0;
    bool finished = true;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (hasMine(row, column) && hasFlag(row, column)) ++flaggedMines;
            if (isOpen(row, column)) {
                ++open;
            } else if (!hasMine(row, column)) {
                // Completion requires each cell without a mine to be open; flags are not needed
                // for it.
                finished = false;
            }
        }
    }
    // A flagged mine counts as 1 and an open cell as the board's factor, doubled at the end: with
    // a factor of 0.5, 2 flagged mines and 10 open cells give (2 + 5) × 2 = 14. This is a running
    // total for the board.
    const int total =
        static_cast<int>((static_cast<float>(flaggedMines) + static_cast<float>(open) * coinFactor_) * 2);
    const int rise = earnCoins(total);
    // Experience is half the new coins, rounded down: a rise of 5 gives 2, and a rise of 1 gives
    // 0.
    if (rise > 0) logic::LevelData::shared()->increaseExp(rise / 2);
    if (!finished) return;
    if (CommonLayer* display = CommonLayer::SharedLayer()) {
        const std::string title = localized(kWinTitle);
        // An empty translation falls back to the built-in English title.
        display->gameOverTitle = title.empty() ? kWinTitle : title;
    }
    GameOver();
}

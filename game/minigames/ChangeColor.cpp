/*
 * Deals small boards of creatures in two random colours and lets taps flip single creatures until
 * one colour is gone. Each creature's `gameFlag` says which of the two colours it wears, and the
 * counts of both colours follow the flags. A tap flips one flag, repaints the board and, when a
 * count reaches zero, scores and deals anew. Colours have to be picked before dealing, because
 * dealing ends by painting. A small preview board for the menu is registered here too.
 */
#include "game/minigames/ChangeColor.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/BloppoPreviewEntry.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

// The product is cut to whole coins: a score of 12 gives 2.4, so 2 coins.
constexpr float kChangeColorCoinsPerPoint = 0.2f;
// The rug's box in parts of the play area: on the design screen it stands as drawn with the room.
constexpr float kRugWidth = 0.95f, kRugHeight = 0.95f;
constexpr int kChangeColorCoinZ = 300;

// The menu entry: a 2 × 2 board whose creatures switch colour one after another.
class ChangeColorIcon : public BloppoPreviewEntry {
public:
    static constexpr int SIDE = 2;
    static constexpr int FRAMES_PER_SWITCH = 30;

    explicit ChangeColorIcon(engine::Node* owner) : BloppoPreviewEntry("Change Color", owner, SIDE, 0.8f) {
        factory = [] { return static_cast<MiniGame*>(ChangeColor::create()); };
        Paint([](int row, int column) { return (row + column) % 2 == 0 ? 0 : 5; });
    }

    // Counts calls, not seconds, so the pace follows the frame rate. Cells switch in reading
    // order: cell 2 is row 1, column 0. After four switches the checkerboard is inverted, after
    // eight it is back.
    void Update(float /*dt*/) override {
        if (!board) return;
        board->BlinkTimer();
        if (++frames_ < FRAMES_PER_SWITCH) return;
        frames_ = 0;
        const int cell = next_++ % (SIDE * SIDE);
        Bloppo& bloppo = board->at(cell / SIDE, cell % SIDE);
        bloppo.colourIndex = bloppo.colourIndex == 0 ? 5 : 0;
        bloppo.Show(board->palette());
    }

private:
    int frames_ = 0;
    int next_ = 0;
};

const MiniGameRegistration kChangeColorEntry("Change Color", [](engine::Node* owner) -> MiniGameEntry* {
    return new ChangeColorIcon(owner);
});

}  // namespace

const std::array<std::array<engine::Color3B, ChangeColor::SHADES>, ChangeColor::FAMILIES>&
ChangeColor::ColourTable() {
    static const std::array<std::array<engine::Color3B, SHADES>, FAMILIES> table = {{
        {{{255, 70, 70}, {210, 0, 0}, {255, 70, 232}, {255, 70, 141}, {210, 0, 80}}},
        {{{246, 255, 70}, {210, 208, 0}, {144, 255, 70}, {50, 210, 0}, {255, 171, 70}}},
        {{{70, 255, 249}, {70, 158, 255}, {0, 88, 210}, {83, 70, 255}, {3, 0, 210}}},
    }};
    return table;
}

ChangeColor* ChangeColor::create() { return engine::createAutoreleased<ChangeColor>(); }

// The creatures are made once for the largest board, and each deal then lays out a part of them.
bool ChangeColor::init() {
    if (!MiniGame::init()) return false;
    ReplaceBackground(BACKGROUND);
    placeRug();
    setTouchEnabled(true);
    CreateBloppoObjects(MOST_ROWS, MOST_COLUMNS, false);
    grid()->forEach([this](Bloppo& bloppo) { bloppo.SetScale(grid()->bloppoScale()); });
    SetColors();
    CreateBloppoGrid();
    if (coin) coin->setZOrder(kChangeColorCoinZ);
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_1");
    return true;
}

void ChangeColor::placeRug() {
    // Around the board, which is centred under the strip: whole on every screen, clear of the strip.
    VisualObject<engine::Sprite>* rug =
        VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(RUG));
    if (!rug) return;
    addChild(rug, -1);
    const engine::Size area = PlayArea();
    rug->FitToRectangle({area.width / 2, area.height / 2}, area.width * kRugWidth, area.height * kRugHeight,
                        false);
}

void ChangeColor::SetDefault() {
    timeLimit = TIME_LIMIT;
    MiniGame::SetDefault();
    SetColors();
    CreateBloppoGrid();
}

// The second family is redrawn until it differs from the first, which ends only because there is
// more than one family. Nothing is repainted here.
void ChangeColor::SetColors() {
    const int a = RangeRand(0, FAMILIES - 1);
    int b = RangeRand(0, FAMILIES - 1);
    while (b == a) b = RangeRand(0, FAMILIES - 1);
    first_ = ColourTable()[static_cast<std::size_t>(a)][static_cast<std::size_t>(RangeRand(0, SHADES - 1))];
    second_ = ColourTable()[static_cast<std::size_t>(b)][static_cast<std::size_t>(RangeRand(0, SHADES - 1))];
}

void ChangeColor::CreateBloppoGrid() {
    const int columns = RangeRand(2, MOST_COLUMNS);
    // Keeps a board to 16 creatures: 2 columns allow up to 6 rows, 3 allow 5 and 4 allow 4.
    const int rows = RangeRand(2, std::min(16 / columns, MOST_ROWS));
    // Needs the class name, since the method without arguments hides the inherited one.
    MiniGame::CreateBloppoGrid(rows, columns);
    BloppoGrid& board = *grid();
    board.HideAllBloppo();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) board.at(row, column).gameFlag = 0;
    }
    // Draws may hit the same cell twice, so this is an upper limit. A 4 × 4 board gets 9 draws: 1
    // to 9 creatures in the second colour, at least 7 in the first. Both colours are therefore
    // present on every new board.
    for (int draw = 0; draw < (rows - 1) * (columns - 1); ++draw)
        board.at(RangeRand(0, rows - 1), RangeRand(0, columns - 1)).gameFlag = 1;
    RecountBoard();
    firstAtStart_ = firstCount_;
    secondAtStart_ = secondCount_;
    showBoard();
}

void ChangeColor::RecountBoard() {
    BloppoGrid& board = *grid();
    int first = 0;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            if (board.at(row, column).gameFlag == 0) ++first;
        }
    }
    firstCount_ = static_cast<std::uint8_t>(first);
    secondCount_ = static_cast<std::uint8_t>(board.rows() * board.columns() - first);
}

void ChangeColor::showBoard() {
    BloppoGrid& board = *grid();
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            Bloppo& bloppo = board.at(row, column);
            bloppo.Show(bloppo.gameFlag == 0 ? first_ : second_);
        }
    }
}

void ChangeColor::touchesBegan(const engine::TouchList& touches) {
    if (!touches.empty()) Tap(touches.front()->location());
}

// Eyes turn to the point even when no creature is hit.
void ChangeColor::Tap(engine::Vec2 point) {
    if (hintLabel()) hintLabel()->setVisible(false);
    if (remaining > 0) startUpdates();
    BloppoGrid& board = *grid();
    board.ShiftEyes(point);
    BloppoIndex index;
    if (!board.FindBloppo(point, &index)) return;
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(TAP_SOUND));
    Bloppo& bloppo = board.at(index);
    if (bloppo.gameFlag == 1) {
        bloppo.gameFlag = 0;
        ++firstCount_;
        --secondCount_;
    } else {
        bloppo.gameFlag = 1;
        --firstCount_;
        ++secondCount_;
    }
    showBoard();
    // Dealing leaves both counts above zero, so one tap cannot solve twice. The points go by
    // value, because the deal overwrites the starting counts.
    if (firstCount_ == 0) solved(firstAtStart_);
    if (secondCount_ == 0) solved(secondAtStart_);
    showScore();
    // Passes the coins for the whole score so far, not for this tap.
    if (earnCoins(static_cast<int>(static_cast<float>(score) * kChangeColorCoinsPerPoint)) > 0 && coin)
        coin->New();
}

// Clearing 6 creatures gives 6 points and 1.2 seconds back. Elapsed time stops at zero, so time
// beyond the full limit is not saved up.
void ChangeColor::solved(int points) {
    SetColors();
    score += points;
    elapsed = std::max(0.0f, elapsed - SECONDS_BACK_PER_POINT * static_cast<float>(points));
    CreateBloppoGrid();
}

void ChangeColor::update(float dt) {
    MiniGame::update(dt);
    // Comes before the time check, so that a coin in flight still moves once time is out.
    if (coin) coin->Refresh(dt);
    GameTimer(dt);
    if (remaining <= 0) return;
    grid()->BlinkTimer();
}

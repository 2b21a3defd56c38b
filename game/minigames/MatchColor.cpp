/*
 * Runs a board game in which tapping a group of like-coloured creatures pops it, and a small
 * looping preview of that for the menu. Tap judges the group, settles score, clock and coins, and
 * hands over to update, which takes the board through bursting, falling and growing back to idle.
 * The phases share two records: board.matched holds the popped cells, and popped_ holds how many
 * each column lost. CreateCombination follows each reset and each refill, once the new colours are
 * in place.
 */
#include "game/minigames/MatchColor.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/BloppoPreviewEntry.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

constexpr float kMatchColorCoinsPerPoint = 0.2f;
constexpr int kMatchColorCoinZ = 300;

// The menu entry: a 3 × 3 board whose middle row pops and is filled from above, over and over.
class MatchColorIcon : public BloppoPreviewEntry {
public:
    // The waits are counted in Update calls, not seconds, so the preview's pace follows the frame
    // rate.
    static constexpr int SIDE = 3;
    static constexpr int WAIT_BEFORE_BURST = 30;
    static constexpr int WAIT_BEFORE_FALL = 10;
    static constexpr int WAIT_AFTER_LANDING = 30;

    explicit MatchColorIcon(engine::Node* owner) : BloppoPreviewEntry("Match Color", owner, SIDE, 0.9f) {
        factory = [] { return static_cast<MiniGame*>(MatchColor::create()); };
        drawColours();
    }

    void Update(float dt) override {
        if (!board) return;
        board->BlinkTimer();
        switch (phase) {
            case 0:
                if (++frames_ < WAIT_BEFORE_BURST) return;
                for (int column = 0; column < SIDE; ++column) board->at(1, column).collapsing = true;
                nextPhase();
                return;
            case 1: {
                bool bursting = false;
                board->forEach([&](Bloppo& bloppo) {
                    // Half of dt makes the preview burst at half the pace the game itself uses.
                    bloppo.Collapse(dt / 2);
                    bursting = bursting || bloppo.collapsing;
                });
                // The counter stands still while something bursts, because || skips the increment;
                // the ten-frame wait thus starts after the last creature has gone.
                if (bursting || ++frames_ < WAIT_BEFORE_FALL) return;
                // An index is written column first, so these are columns 0 to 2 of row 1, the row
                // that has just burst.
                board->matched = {{0, 1}, {1, 1}, {2, 1}};
                board->SetShiftingPairs();
                nextPhase();
                return;
            }
            case 2: {
                bool falling = false;
                // ShiftDown stands before || so that it runs for each pair in each frame; with the
                // operands swapped, pairs after the first one still falling would stand still.
                for (ShiftingPair& pair : board->shiftingPairs)
                    falling = !board->ShiftDown(pair, dt) || falling;
                if (!falling) nextPhase();
                return;
            }
            default:
                if (++frames_ < WAIT_AFTER_LANDING) return;
                drawColours();
                phase = 0;
                frames_ = 0;
                return;
        }
    }

private:
    void nextPhase() {
        ++phase;
        frames_ = 0;
    }

    void drawColours() {
        // The middle row takes colour 0 and the others 1 to 6, so the row that bursts never shares
        // a colour with its neighbours.
        Paint([](int row, int /*column*/) { return row == 1 ? 0 : 1 + static_cast<int>(previewRandom() % 6); });
    }

    int frames_ = 0;
};

// The title must match an entry of MiniGameCatalogue::TITLES exactly, or registerGame turns it
// down.
const MiniGameRegistration kMatchColorEntry("Match Color", [](engine::Node* owner) -> MiniGameEntry* {
    return new MatchColorIcon(owner);
});

}  // namespace

MatchColor* MatchColor::create() { return engine::createAutoreleased<MatchColor>(); }

bool MatchColor::init() {
    if (!MiniGame::init()) return false;
    ReplaceBackground(BACKGROUND);
    // The grid has to exist before SetDefault, which dereferences grid() unchecked.
    CreateBloppoObjects(ROWS, COLUMNS, false);
    CreateBloppoGrid(ROWS, COLUMNS);
    SetDefault();
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_4");
    if (coin) coin->setZOrder(kMatchColorCoinZ);
    music = MUSIC;
    return true;
}

void MatchColor::SetDefault() {
    // Set before the base's SetDefault, which derives the seconds left from timeLimit.
    timeLimit = TIME_LIMIT;
    colours_ = START_COLOURS;
    speedFactor_ = 1;
    MiniGame::SetDefault();
    BloppoGrid& board = *grid();
    // A reset can come in mid-fall. Creatures still on their way are put at the centre of their
    // own cell before the list that names them is dropped.
    for (const ShiftingPair& pair : board.shiftingPairs) {
        Bloppo& moving = board.at(pair.fromRow, pair.fromColumn);
        moving.SetPosition(board.cellCentre(pair.fromRow, pair.fromColumn));
    }
    board.shiftingPairs.clear();
    board.forEach([&](Bloppo& bloppo) {
        bloppo.Renew(static_cast<int>(gameRandom() % static_cast<std::uint32_t>(colours_)), board.bloppoScale());
        bloppo.Show(board.palette());
        bloppo.visited = false;
    });
    // Tap adds to these counts, so leftovers from an interrupted pop would make the next refill
    // recolour too many cells.
    popped_.fill(0);
    phase_ = IDLE;
    CreateCombination();
    idleClock_ = 0;
    bigGroups_ = 0;
}

void MatchColor::touchesBegan(const engine::TouchList& touches) {
    if (!touches.empty()) Tap(touches.front()->location());
}

void MatchColor::Tap(engine::Vec2 point) {
    if (hintLabel()) hintLabel()->setVisible(false);
    // Started before the phase is looked at: a game paused (by the background) while creatures
    // pop or fall must go on at the next touch, or it would wait forever.
    if (remaining > 0) startUpdates();
    // A second pop during a move would overwrite board.matched and add to popped_ while update
    // still works from them.
    if (phase_ != IDLE) return;
    BloppoGrid& board = *grid();
    board.ShiftEyes(point);
    BloppoIndex seed;
    if (!board.FindBloppo(point, &seed)) return;
    board.CollectGroup(seed);
    const int n = static_cast<int>(board.matched.size());
    if (n < SMALLEST_POP) {
        // A miss moves the clock on by a second and leaves the score alone; the display follows at
        // the next GameTimer call. A tap that finds no creature costs nothing, as it has returned
        // above.
        elapsed += MISS_SECONDS;
        return;
    }
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(POP_SOUND));
    board.forEach([](Bloppo& bloppo) { bloppo.StopAnimation(); });
    idleClock_ = 0;
    score += n;
    // The clamp keeps the time left from exceeding the limit: five creatures give back 1.5
    // seconds, but with 1 second elapsed the clock just returns to 0.
    elapsed = std::max(0.0f, elapsed - SECONDS_BACK_PER_BLOPPO * static_cast<float>(n));
    if (score > FIFTH_COLOUR_SCORE) {
        colours_ = START_COLOURS + 1;
        // Groups of four or more count only past the fifth-colour score and need not follow one
        // another; the third gives two more seconds back and starts the count again.
        if (n >= BIG_GROUP && ++bigGroups_ == BIG_GROUPS_FOR_BONUS) {
            bigGroups_ = 0;
            elapsed = std::max(0.0f, elapsed - BIG_GROUP_BONUS_SECONDS);
        }
    }
    if (score > FASTEST_SCORE) {
        speedFactor_ = 1.2f;
    } else if (score > FASTER_SCORE) {
        speedFactor_ = 1.1f;
    }
    showScore();
    // The total comes from the whole score and earnCoins pays just the difference, so fractions
    // are not lost between pops: score 12 gives 2 coins, and score 16 gives 3, of which 1 is new.
    if (earnCoins(static_cast<int>(static_cast<float>(score) * kMatchColorCoinsPerPoint)) > 0 && coin)
        coin->New();
    for (const BloppoIndex& index : board.matched) {
        Bloppo& bloppo = board.at(index);
        // Drawn colours run from 0 to 4 at most, so this index cannot be mistaken for a live
        // colour.
        bloppo.colourIndex = POPPED_COLOUR;
        bloppo.collapsing = true;
        ++popped_[static_cast<std::size_t>(index.column)];
    }
    phase_ = BURSTING;
}

void MatchColor::update(float dt) {
    MiniGame::update(dt);
    BloppoGrid& board = *grid();
    if (phase_ != IDLE) setPauseEnabled(false);
    if (coin) coin->Refresh(dt);
    // Only the count-down is sped up; playTime and the animations get the plain dt.
    GameTimer(dt * speedFactor_);
    // GameTimer may have ended the game within this call, so the board must not move on.
    if (remaining <= 0) return;
    board.forEach([dt](Bloppo& bloppo) { bloppo.Collapse(dt); });
    if (phase_ != IDLE) board.forEach([](Bloppo& bloppo) { bloppo.HideClosedEyes(); });
    switch (phase_) {
        case IDLE:
            setPauseEnabled(true);
            board.BlinkTimer();
            board.forEach([dt](Bloppo& bloppo) { bloppo.Animation(dt); });
            // The equality makes the hint fire once, at the hundredth idle frame. A pop or a reset
            // starts the count again; a miss does not.
            if (++idleClock_ == HINT_IDLE_FRAMES) {
                board.CollectGroup(FindCombinations());
                for (const BloppoIndex& index : board.matched) board.at(index).pulsing = true;
            }
            return;
        case BURSTING: {
            const bool bursting =
                std::any_of(board.matched.begin(), board.matched.end(),
                            [&](const BloppoIndex& index) { return board.at(index).collapsing; });
            if (bursting) return;
            phase_ = FALLING;
            board.SetShiftingPairs();
            return;
        }
        case FALLING: {
            bool falling = false;
            for (ShiftingPair& pair : board.shiftingPairs)
                falling = !board.ShiftDown(pair, dt * FALL_SPEED) || falling;
            if (falling) return;
            board.shiftingPairs.clear();
            phase_ = GROWING;
            // After the fall the gaps lie at the top of each column: a column that lost two
            // refills rows 6 and 5.
            for (int column = 0; column < COLUMNS; ++column) {
                for (int k = 0; k < popped_[static_cast<std::size_t>(column)]; ++k) {
                    Bloppo& bloppo = board.at(ROWS - 1 - k, column);
                    bloppo.colourIndex =
                        static_cast<int>(gameRandom() % static_cast<std::uint32_t>(colours_));
                    bloppo.escalating = true;
                    bloppo.Show(board.palette());
                }
            }
            return;
        }
        default: {
            bool growing = false;
            for (int column = 0; column < COLUMNS; ++column) {
                for (int k = 0; k < popped_[static_cast<std::size_t>(column)]; ++k) {
                    Bloppo& bloppo = board.at(ROWS - 1 - k, column);
                    bloppo.Escalate(dt);
                    growing = growing || bloppo.escalating;
                }
            }
            if (growing) return;
            board.forEach([](Bloppo& bloppo) { bloppo.HideClosedEyes(); });
            phase_ = IDLE;
            // Cleared only now, because the growing phase reads the counts in each frame to find
            // the new creatures.
            popped_.fill(0);
            CreateCombination();
            return;
        }
    }
}

// Tries each cell as a seed, row by row, with the cells of earlier groups marked as visited
// beforehand, so that a group is measured from its first cell. The visited flags are clear on
// return.
BloppoIndex MatchColor::FindCombinations() {
    BloppoGrid& board = *grid();
    std::vector<BloppoIndex> seeds;
    std::vector<int> sizes;
    std::vector<BloppoIndex> collected;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            board.ClearVisited();
            for (const BloppoIndex& index : collected) board.at(index).visited = true;
            std::vector<BloppoIndex> group;
            const BloppoIndex seed{column, row};
            board.CheckMatch(seed, seed, group);
            seeds.push_back(seed);
            sizes.push_back(static_cast<int>(group.size()));
            collected.insert(collected.end(), group.begin(), group.end());
        }
    }
    board.ClearVisited();
    // Starting from the last seed needs a board of at least one cell. The strict comparison keeps
    // the earlier of equals: sizes 2, 3, 3, 1 pick the second seed.
    std::size_t best = seeds.size() - 1;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        if (sizes[i] > sizes[best]) best = i;
    }
    return seeds[best];
}

// Changes at most one cell, and none when the largest group already has three. It overwrites
// board.matched, so it must not run while a popped group is still being worked on.
void MatchColor::CreateCombination() {
    BloppoGrid& board = *grid();
    const BloppoIndex seed = FindCombinations();
    board.CollectGroup(seed);
    if (static_cast<int>(board.matched.size()) >= SMALLEST_POP) return;
    const int colour = board.at(seed).colourIndex;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            Bloppo& bloppo = board.at(row, column);
            // CollectGroup leaves its visited flags set; a visited cell of another colour is one
            // the search reached without taking it in, so recolouring it enlarges the group.
            if (!bloppo.visited || bloppo.colourIndex == colour) continue;
            bloppo.colourIndex = colour;
            bloppo.Show(board.palette());
            return;
        }
    }
}

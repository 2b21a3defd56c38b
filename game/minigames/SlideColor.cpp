/*
 * Runs a timed colour puzzle in which a finger drags one row or column of a grid, wrapping round
 * at its ends, to bring creatures of one colour together. Touches are acted on only while the
 * phase is idle: a drag moves the line, and lifting the finger snaps it to whole cells and judges
 * it. The update then drives the outcome frame by frame, either sliding the line back or bursting
 * groups, growing new creatures and bursting again until no new group forms. The creatures keep
 * their places in the grid throughout; wrapping passes colours between them.
 */
#include "game/minigames/SlideColor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/BloppoPreviewEntry.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

constexpr float kSlideColorCoinsPerPoint = 0.2f;
constexpr int kSlideColorCoinZ = 300;
// Scales the time step of collapsing and growing, so both run at half the pace of the game clock.
constexpr float kAnimationPace = 0.5f;
// Float steps of a slide-back land a hair short of a whole cell: that still counts as a wrap.
constexpr float kWrapTolerance = 0.001f;

// The menu entry: a 3 × 3 board whose middle row steps one cell along, over and over.
class SlideColorIcon : public BloppoPreviewEntry {
public:
    static constexpr int SIDE = 3;
    static constexpr int FRAMES_PER_STEP = 40;

    explicit SlideColorIcon(engine::Node* owner) : BloppoPreviewEntry("Slide Color", owner, SIDE, 0.9f) {
        factory = [] { return static_cast<MiniGame*>(SlideColor::create()); };
        // The middle row gets 2, 5, 1 and the others 0, 3, 6 and 4, 0, 3. The middle row shares no
        // number with its neighbours, so no step of it lines up two alike.
        Paint([](int row, int column) { return (row * 2 + column * 3) % 7; });
    }

    void Update(float /*dt*/) override {
        if (!board) return;
        board->BlinkTimer();
        // Counts calls rather than seconds, so the pace of the preview follows the frame rate.
        if (++frames_ < FRAMES_PER_STEP) return;
        frames_ = 0;
        const int last = board->at(1, SIDE - 1).colourIndex;
        // Runs from the right end so that each colour is read before it is overwritten: 2, 5, 1
        // becomes 1, 2, 5.
        for (int column = SIDE - 1; column > 0; --column)
            board->at(1, column).colourIndex = board->at(1, column - 1).colourIndex;
        board->at(1, 0).colourIndex = last;
        for (int column = 0; column < SIDE; ++column) board->at(1, column).Show(board->palette());
    }

private:
    int frames_ = 0;
};

const MiniGameRegistration kSlideColorEntry("Slide Color", [](engine::Node* owner) -> MiniGameEntry* {
    return new SlideColorIcon(owner);
});

}  // namespace

SlideColor* SlideColor::create() { return engine::createAutoreleased<SlideColor>(); }

bool SlideColor::init() {
    if (!MiniGame::init()) return false;
    ReplaceBackground(BACKGROUND);
    engine::Node* clip = CreateBloppoObjects(ROWS, COLUMNS, true);
    // The wrapping creature is clipped with the grid.
    wrapBloppo_ = CreateSpareBloppo(clip ? clip : static_cast<engine::Node*>(this));
    CreateBloppoGrid(ROWS, COLUMNS);
    SetDefault();
    // Taken from a grid creature once SetDefault has renewed them all, so that the spare matches
    // them in size.
    wrapBloppo_->SetScale(grid()->at(0, 0).GetScale());
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_6");
    if (coin) coin->setZOrder(kSlideColorCoinZ);
    music = MUSIC;
    return true;
}

void SlideColor::SetDefault() {
    timeLimit = TIME_LIMIT;
    MiniGame::SetDefault();
    CreateBloppoGrid(ROWS, COLUMNS);
    BloppoGrid& board = *grid();
    board.forEach([&](Bloppo& bloppo) {
        // Colours are drawn independently, so a new board may already hold large groups. They stay
        // until a slide or a regrowth next to them gets them collected.
        bloppo.Renew(static_cast<int>(gameRandom() % COLOURS), board.bloppoScale());
        bloppo.Show(board.palette());
    });
    exploding_.clear();
    slidingRow_ = slidingColumn_ = touching_ = false;
    phase_ = IDLE;
    slideOffset_ = 0;
    backFrames_ = 0;
    if (wrapBloppo_) wrapBloppo_->Hide();
}

// Lists the line being dragged from index 0 upwards, an order Slide relies on when it measures the
// front creature against cell (0, 0). The list is empty when no line has been chosen, which makes
// Slide and StopSlide leave the creatures alone.
std::vector<Bloppo*> SlideColor::line() {
    BloppoGrid& board = *grid();
    std::vector<Bloppo*> out;
    if (slidingRow_) {
        for (int column = 0; column < COLUMNS; ++column) out.push_back(&board.at(slideRow_, column));
    } else if (slidingColumn_) {
        for (int row = 0; row < ROWS; ++row) out.push_back(&board.at(row, slideColumn_));
    }
    return out;
}

bool SlideColor::inLine(const BloppoIndex& index) const {
    return (slidingRow_ && index.row == slideRow_) || (slidingColumn_ && index.column == slideColumn_);
}

bool SlideColor::FindTouch(const engine::TouchList& touches) {
    const BloppoGrid& board = *grid();
    const float left = static_cast<float>(board.gridLeft());
    const float bottom = static_cast<float>(board.gridBottom());
    for (const engine::Touch* touch : touches) {
        const engine::Vec2 p = touch->location();
        if (p.x >= left && p.x <= left + board.gridSize().width && p.y >= bottom &&
            p.y <= bottom + board.gridSize().height) {
            touchPoint_ = p;
            return true;
        }
    }
    return false;
}

// Moves the line by d along its axis. Creatures never stray a full cell from home: at a whole cell
// the colours rotate one place and the creatures step back one cell, which looks the same. With
// cells of 60, a front creature at offset 20 and d = 50, the colours move on once and the offset
// becomes 20 - 60 + 50 = 10.
void SlideColor::Slide(float d) {
    // Sums the drag with its sign reversed, as the distance needed to undo it. It must stay fixed
    // during the slide-back, because update divides it into equal steps.
    if (phase_ != SLIDING_BACK) slideOffset_ -= d;
    std::vector<Bloppo*> creatures = line();
    if (creatures.empty()) return;
    BloppoGrid& board = *grid();
    const float c = board.cellSize();
    const bool alongX = slidingRow_;
    const engine::Vec2 first = board.cellCentre(0, 0);
    const float origin = alongX ? first.x : first.y;
    auto along = [alongX](const Bloppo* bloppo) {
        return alongX ? bloppo->GetPosition().x : bloppo->GetPosition().y;
    };
    auto moved = [alongX](engine::Vec2 p, float by) {
        return alongX ? engine::Vec2{p.x + by, p.y} : engine::Vec2{p.x, p.y + by};
    };
    auto moveAll = [&](float by) {
        for (Bloppo* bloppo : creatures) bloppo->SetPosition(moved(bloppo->GetPosition(), by));
    };
    const float tolerance = kWrapTolerance * c;
    for (;;) {
        if (d + along(creatures.front()) >= origin + c - tolerance) {
            // shift_ keeps the net number of whole cells moved, so going out and back again
            // cancels to 0.
            --shift_;
            const int last = creatures.back()->colourIndex;
            for (std::size_t k = creatures.size() - 1; k > 0; --k)
                creatures[k]->colourIndex = creatures[k - 1]->colourIndex;
            creatures.front()->colourIndex = last;
            moveAll(-c);
        } else if (d + along(creatures.front()) <= origin - c + tolerance) {
            ++shift_;
            const int firstColour = creatures.front()->colourIndex;
            for (std::size_t k = 0; k + 1 < creatures.size(); ++k)
                creatures[k]->colourIndex = creatures[k + 1]->colourIndex;
            creatures.back()->colourIndex = firstColour;
            moveAll(c);
        } else {
            break;
        }
    }
    if (d != 0 && wrapBloppo_) {
        const Bloppo* model = d > 0 ? creatures.back() : creatures.front();
        const engine::Vec2 anchor = d > 0 ? creatures.front()->GetPosition() : creatures.back()->GetPosition();
        wrapBloppo_->SetPosition(moved(anchor, d > 0 ? d - c : c + d));
        wrapBloppo_->SetEyesCoordinate();
        wrapBloppo_->Show(board.palette()[static_cast<std::size_t>(model->colourIndex)]);
    }
    moveAll(d);
    for (Bloppo* bloppo : creatures) {
        bloppo->SetEyesCoordinate();
        bloppo->Show(board.palette());
    }
}

// Takes back the part of a cell left over, never rounding up to the next one. With cells of 60, a
// drag of 100 has wrapped once and stands at 40; sliding by -40 leaves a shift of one cell and
// slideOffset_ at -60. A drag of 50 returns to where it began. The row or column flag stays set,
// since judgeMove and the slide-back still need the line.
void SlideColor::StopSlide() {
    std::vector<Bloppo*> creatures = line();
    if (!creatures.empty()) {
        const engine::Vec2 first = grid()->cellCentre(0, 0);
        const engine::Vec2 at = creatures.front()->GetPosition();
        Slide(slidingRow_ ? first.x - at.x : first.y - at.y);
    }
    CreateBloppoGrid(ROWS, COLUMNS);
    if (wrapBloppo_) wrapBloppo_->Hide();
}

void SlideColor::touchesBegan(const engine::TouchList& touches) {
    if (hintLabel()) hintLabel()->setVisible(false);
    // Started before the phase is looked at: a game continued from a pause in the middle of a
    // burst or a slide-back must go on at the next touch, or it would wait forever.
    if (remaining > 0) startUpdates();
    if (phase_ != IDLE) return;
    if (touching_) StopSlide();
    if (FindTouch(touches)) grid()->ShiftEyes(touchPoint_);
    touching_ = true;
    slidingRow_ = slidingColumn_ = false;
    shift_ = 0;
    slideOffset_ = 0;
}

void SlideColor::touchesMoved(const engine::TouchList& touches) {
    if (phase_ != IDLE || !touching_) return;
    const engine::Vec2 p = touchPoint_;
    // A finger outside the grid leaves touchPoint_ as it was, so the next move inside covers the
    // whole distance since the last point inside.
    if (!FindTouch(touches)) return;
    const engine::Vec2 q = touchPoint_;
    BloppoGrid& board = *grid();
    board.ShiftEyes(q);
    float dx = q.x - p.x;
    float dy = q.y - p.y;
    if (dx * dx < STILL_MOVE_SQUARED) dx = 0;
    if (dy * dy < STILL_MOVE_SQUARED) dy = 0;
    // The line is chosen on the first move and kept until the next touch begins.
    if (!slidingRow_ && !slidingColumn_) {
        const engine::Vec2 first = board.cellCentre(0, 0);
        // Whole units are compared and a tie goes to the row, so a first move of less than one
        // unit each way picks a row.
        if (std::abs(std::trunc(dx)) < std::abs(std::trunc(dy))) {
            // Rounds to the nearest cell centre, with a half going to the lower cell: 1.5 cells
            // gives 1 and 1.6 gives 2. The clamp covers touches on the grid's edge.
            slideColumn_ = std::clamp(static_cast<int>(std::ceil((q.x - first.x) / board.cellSize() - 0.5f)), 0,
                                      COLUMNS - 1);
            slidingColumn_ = true;
        } else {
            slideRow_ = std::clamp(static_cast<int>(std::ceil((q.y - first.y) / board.cellSize() - 0.5f)), 0,
                                   ROWS - 1);
            slidingRow_ = true;
        }
    }
    Slide(slidingRow_ ? dx : dy);
}

void SlideColor::touchesEnded(const engine::TouchList& /*touches*/) {
    if (phase_ != IDLE || !touching_) return;
    StopSlide();
    // With no net shift the colours are back where they started, so there is nothing to judge or
    // undo.
    if (shift_ != 0) judgeMove();
    touching_ = false;
}

// Collects the group around each creature of the moved line. A group bursts only if it is large
// enough and has a member outside the line, because one lying wholly within it was not joined to
// anything by the slide.
void SlideColor::judgeMove() {
    BloppoGrid& board = *grid();
    exploding_.clear();
    const int length = slidingRow_ ? COLUMNS : ROWS;
    for (int i = 0; i < length; ++i) {
        // BloppoIndex takes the column first, unlike board.at(row, column).
        const BloppoIndex seed = slidingRow_ ? BloppoIndex{i, slideRow_} : BloppoIndex{slideColumn_, i};
        board.CollectGroup(seed);
        if (static_cast<int>(board.matched.size()) >= SMALLEST_GROUP) {
            const bool reachesOut = std::any_of(board.matched.begin(), board.matched.end(),
                                                [this](const BloppoIndex& index) { return !inLine(index); });
            if (reachesOut) PushOnExploding();
        } else {
            backFrames_ = 0;
            // Only provisional: a single creature in a small group sets it, but CheckExploding
            // replaces it with BURSTING if any group qualified.
            phase_ = SLIDING_BACK;
        }
    }
    CheckExploding();
}

void SlideColor::PushOnExploding() {
    BloppoGrid& board = *grid();
    for (const BloppoIndex& index : board.matched) {
        Bloppo& bloppo = board.at(index);
        // Several seeds can collect the same group, so the flag keeps a creature from being
        // listed, and scored, twice.
        if (bloppo.collapsing) continue;
        exploding_.push_back(index);
        bloppo.collapsing = true;
    }
}

// Starts a burst if any creature is listed, and reports whether it did. Both judgeMove and growIn
// end with it, so chained bursts score and win back time just as the first one does.
bool SlideColor::CheckExploding() {
    if (exploding_.empty()) return false;
    phase_ = BURSTING;
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(BURST_SOUND));
    const int n = static_cast<int>(exploding_.size());
    score += n;
    showScore();
    // The amount comes from the whole score so far, not from this burst: at 12 points it is 2.4,
    // cut to 2.
    if (earnCoins(static_cast<int>(static_cast<float>(score) * kSlideColorCoinsPerPoint)) > 0 && coin)
        coin->New();
    elapsed = std::max(0.0f, elapsed - SECONDS_BACK_PER_BLOPPO * static_cast<float>(n));
    return true;
}

void SlideColor::update(float dt) {
    MiniGame::update(dt);
    if (coin) coin->Refresh(dt);
    BloppoGrid& board = *grid();
    board.forEach([dt](Bloppo& bloppo) { bloppo.Collapse(dt * kAnimationPace); });
    GameTimer(dt);
    // Once time is up the phases stop advancing, even in the middle of a burst.
    if (remaining <= 0) return;
    board.BlinkTimer();
    if (phase_ != IDLE) setPauseEnabled(false);
    switch (phase_) {
        case IDLE:
            board.forEach([&](Bloppo& bloppo) { bloppo.Show(board.palette()); });
            setPauseEnabled(true);
            return;
        case BURSTING: {
            bool bursting = false;
            for (const BloppoIndex& index : exploding_) {
                Bloppo& bloppo = board.at(index);
                if (!bloppo.collapsing) continue;
                bursting = true;
                bloppo.Show(board.palette());
            }
            // New colours wait until the last listed creature has collapsed, so the whole burst
            // regrows together.
            if (bursting) return;
            phase_ = GROWING;
            for (const BloppoIndex& index : exploding_) {
                Bloppo& bloppo = board.at(index);
                bloppo.colourIndex = static_cast<int>(gameRandom() % COLOURS);
                bloppo.escalating = true;
            }
            return;
        }
        case SLIDING_BACK:
            // The equal steps add up to the whole drag reversed, and the wraps in Slide turn the
            // colours back on the way.
            Slide(slideOffset_ / SLIDE_BACK_FRAMES);
            if (++backFrames_ < SLIDE_BACK_FRAMES) return;
            backFrames_ = 0;
            slideOffset_ = 0;
            CreateBloppoGrid(ROWS, COLUMNS);
            if (wrapBloppo_) wrapBloppo_->Hide();
            phase_ = IDLE;
            return;
        default:
            growIn(dt);
            return;
    }
}

void SlideColor::growIn(float dt) {
    BloppoGrid& board = *grid();
    bool growing = false;
    for (const BloppoIndex& index : exploding_) {
        Bloppo& bloppo = board.at(index);
        if (!bloppo.escalating) continue;
        bloppo.Escalate(dt * kAnimationPace);
        bloppo.Show(board.palette());
        growing = true;
    }
    if (growing) return;
    // Works on a copy because PushOnExploding refills exploding_ during the loop. Only regrown
    // creatures need checking, as a group formed by the new colours must contain one of them. Here
    // a group need not reach outside the dragged line.
    const std::vector<BloppoIndex> grown = exploding_;
    exploding_.clear();
    for (const BloppoIndex& index : grown) {
        board.CollectGroup(index);
        if (static_cast<int>(board.matched.size()) >= SMALLEST_GROUP) PushOnExploding();
    }
    if (!CheckExploding()) phase_ = IDLE;
}

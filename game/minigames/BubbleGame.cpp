/*
 * Runs a game in which a drifting bubble carries a creature, pops on a tap or near a stack, and
 * drops the creature on the column below to form groups of one colour. Each update moves the
 * scenery, then runs the current phase: DRIFTING, FALLING, and for a large enough group BURSTING
 * and CLOSING, before drifting again. While drifting, the target column and landing row are chosen
 * that fall and land then rely on. Grid creatures keep their cells; a fall hands a colour to a
 * lower cell. colourCounts_ tracks the colours on the field and limits which comes next.
 */
#include "game/minigames/BubbleGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/BloppoPreviewEntry.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

constexpr float kBubbleGameCoinsPerPoint = 0.2f;
// A head normally fills 0.89 of a cell; enlarged it takes about 1.07, so neighbours overlap
// slightly.
constexpr float kBloppoEnlargement = 1.2f;
constexpr float kFallAcceleration = 200;
constexpr int kVelocityKickFrames = 5;
constexpr float kMostVerticalSpeedSquared = 3000;

// Pads the number to four digits, so 7 gives "bubble/BoublePops0007.png". The frame number must
// have no more than four digits, since the padding length is unsigned.
std::string popPicture(int frame) {
    std::string number = std::to_string(frame);
    number.insert(0, 4 - number.size(), '0');
    return "bubble/BoublePops" + number + ".png";
}

// The menu entry: two rows of creatures and a bubble whose creature drops on them, over and over.
class BubbleBlowIcon : public BloppoPreviewEntry {
public:
    static constexpr int SIDE = 3;
    static constexpr int FRAMES_PER_DROP = 40;

    explicit BubbleBlowIcon(engine::Node* owner) : BloppoPreviewEntry("Blow Bubble", owner, SIDE, 0.9f) {
        // Set before the early return, so the entry can start the game even when it has no button
        // to draw on.
        factory = [] { return static_cast<MiniGame*>(BubbleGame::create()); };
        VisualObject<engine::Sprite>* mount = GetMount();
        if (!board || !mount) return;
        // Colours 3 and 5 form a chequerboard. The middle of the top row, row 2 and column 1,
        // falls on 5; Hide leaves its index alone, so Update can show it again from the palette.
        Paint([](int row, int column) { return (row + column) % 2 == 0 ? 3 : 5; });
        // The top row stays empty: the bubble's creature drops into its middle.
        for (int column = 0; column < SIDE; ++column) board->at(SIDE - 1, column).Hide();
        bubble_ = engine::Sprite::create(utility::fullPathForFilename(Bubble::WHOLE_PICTURE));
        if (bubble_) {
            mount->addChild(bubble_.get(), 1);
            bubble_->setPosition(board->cellCentre(SIDE - 1, 1));
            const float width = bubble_->contentSize().width;
            if (width > 0) bubble_->setScale(board->cellSize() * 1.3f / width);
        }
    }

    void Update(float /*dt*/) override {
        if (!board) return;
        board->BlinkTimer();
        // Counts calls, not seconds: the picture switches on every 40th, so a full cycle of bubble
        // and dropped creature takes 80.
        if (++frames_ < FRAMES_PER_DROP) return;
        frames_ = 0;
        Bloppo& top = board->at(SIDE - 1, 1);
        dropped_ = !dropped_;
        if (dropped_) {
            top.Show(board->palette());
        } else {
            top.Hide();
        }
        // Exactly one of the two is on view: the bubble before the drop, the creature after it.
        if (bubble_) bubble_->setVisible(!dropped_);
    }

private:
    engine::Retained<engine::Sprite> bubble_;
    int frames_ = 0;
    bool dropped_ = false;
};

// A namespace-scope object: its constructor does the registering during static initialisation,
// with no call from this code.
const MiniGameRegistration kBubbleGameEntry("Blow Bubble", [](engine::Node* owner) -> MiniGameEntry* {
    return new BubbleBlowIcon(owner);
});

}  // namespace

// Slot 0 holds the whole bubble and slots 1 to POP_FRAMES the pop pictures, hidden and drawn above
// it. A missing picture leaves its slot null, so the other indices still match their frames.
Bubble::Bubble(engine::Node* parent) : parent_(parent) {
    for (int i = 0; i <= POP_FRAMES; ++i) {
        const std::string picture = i == 0 ? std::string(WHOLE_PICTURE) : popPicture(i);
        engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
        sprites_[static_cast<std::size_t>(i)] = sprite;
        if (!sprite) continue;
        if (parent_) parent_->addChild(sprite, i == 0 ? 0 : 1);
        sprite->setVisible(i == 0);
    }
}

void Bubble::SetScale(float scale) {
    for (auto& sprite : sprites_) {
        if (sprite) sprite->setScale(scale);
    }
}

void Bubble::SetPosition(engine::Vec2 point) {
    for (auto& sprite : sprites_) {
        if (sprite) sprite->setPosition(point);
    }
}

void Bubble::SetPositionY(float y) {
    for (auto& sprite : sprites_) {
        if (sprite) sprite->setPosition(sprite->position().x, y);
    }
}

// A finished pop leaves every picture hidden, so this has to be called before the bubble can be
// seen again.
void Bubble::ShowWhole() {
    if (sprites_[0]) sprites_[0]->setVisible(true);
}

// Plays one pop picture per call while popping is set, and returns true once, on the call that
// ends the pop. The first call plays the sound with the whole bubble still showing; each later
// call hides the previous picture first. The index goes back to 0 at the end, ready for the next
// pop.
bool Bubble::Update() {
    if (!popping) return false;
    if (frameIndex_ == 0) {
        engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(POP_SOUND));
    } else if (sprites_[static_cast<std::size_t>(frameIndex_ - 1)]) {
        sprites_[static_cast<std::size_t>(frameIndex_ - 1)]->setVisible(false);
    }
    engine::Sprite* shown = sprites_[static_cast<std::size_t>(frameIndex_)].get();
    if (shown) shown->setVisible(true);
    if (frameIndex_ < POP_FRAMES) {
        ++frameIndex_;
        return false;
    }
    if (shown) shown->setVisible(false);
    frameIndex_ = 0;
    popping = false;
    return true;
}

BubbleGame* BubbleGame::create() { return engine::createAutoreleased<BubbleGame>(); }

bool BubbleGame::init() {
    if (!MiniGame::init()) return false;
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float backgroundScale = ReplaceBackground(BACKGROUND);
    for (int i = 0; i < HERBS; ++i) {
        std::vector<engine::Sprite*> frames;
        for (int frame = 0; frame < HERB_FRAMES; ++frame) {
            const std::string picture = "Herb/Herb_" + std::to_string(frame) + ".png";
            engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
            if (sprite) {
                addChild(sprite);
                sprite->setScale(backgroundScale);
            }
            frames.push_back(sprite);
        }
        const float herbHeight = frames.front() ? frames.front()->contentSize().height : 0;
        auto herb = std::make_unique<AnimationClass>(frames, HERB_FRAME_SECONDS);
        // Herbs stand a fifth of the width apart, at a random height between a quarter and half of
        // their scaled height: 200 high at scale 0.5 gives 25 to 50.
        herb->SetPosition({static_cast<float>(i + 1) * w / 5,
                           static_cast<float>(RangeRand(static_cast<int>(herbHeight * backgroundScale * 0.25f),
                                                        static_cast<int>(herbHeight * backgroundScale * 0.5f)))});
        herb->StartForward();
        herbs_.push_back(std::move(herb));
    }
    // The scale and cell size read below come from the grid, so its creatures are made first.
    CreateBloppoObjects(ROWS, COLUMNS, false);
    const float s = grid()->bloppoScale();
    const float c = grid()->cellSize();
    for (int j = 0; j < SMALL_BUBBLES; ++j) {
        engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(SMALL_BUBBLE_PICTURE));
        smallBubbles_[static_cast<std::size_t>(j)] = sprite;
        // The random divisor makes the bubbles differ in size: with s at 0.3 the scale lies
        // between 1 and 3. Rise and sway grow with it, so larger bubbles climb faster and swing
        // wider.
        const float scale = s * 50 / static_cast<float>(RangeRand(5, 15));
        baseX_[static_cast<std::size_t>(j)] = static_cast<float>(j + 1) * w / 6;
        rise_[static_cast<std::size_t>(j)] = h * 0.03f * scale / 10;
        sway_[static_cast<std::size_t>(j)] = h * 0.03f * scale;
        if (!sprite) continue;
        // Behind the herbs and the stacks.
        addChild(sprite, -1);
        sprite->setScale(scale);
        sprite->setPosition(baseX_[static_cast<std::size_t>(j)], -h / 10);
    }
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_3");
    shooter_ = CreateSpareBloppo(this);
    bubble_ = std::make_unique<Bubble>(this);
    bubble_->SetScale(2 * s);
    if (coin) coin->setZOrder(1);
    // The area the bubble drifts in: from ten cells up to 120 below the top edge, nine cells wide.
    // With a height of 1000 and cells of 40 it spans 400 to 880.
    aimArea_ = {static_cast<float>(grid()->gridLeft()), 10 * c, 9 * c, h - 10 * c - 120};
    // Needs the grid, the bubble, its creature and the aim area, all made above. The creature's
    // scale is copied only afterwards, because the reset is what enlarges the grid's creatures.
    SetDefault();
    shooter_->SetScale(grid()->at(0, 0).GetScale());
    music = MUSIC;
    return true;
}

// Row 0 rests on the bottom edge of the scene instead of following the grid's centre: with cells
// of 40, row 0 is at 20 and row 3 at 140.
float BubbleGame::rowY(int row) const {
    const float c = grid()->cellSize();
    return c / 2 + static_cast<float>(row) * c;
}

void BubbleGame::SetDefault() {
    MiniGame::SetDefault();
    if (timerLabel()) timerLabel()->setVisible(false);
    decorClock_ = 0;
    CreateBloppoGrid(ROWS, COLUMNS);
    BloppoGrid& board = *grid();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            Bloppo& bloppo = board.at(row, column);
            // Set before Renew, which centres the eyes on the stored position.
            bloppo.SetPosition({board.cellCentre(row, column).x, rowY(row)});
            bloppo.Renew(EMPTY, kBloppoEnlargement * board.bloppoScale());
            bloppo.Hide();
        }
    }
    board.shiftingPairs.clear();
    board.matched.clear();
    // Colours are drawn from 0 to colourLevel_ + 2, so a new game starts with just colours 0 and
    // 1.
    colourLevel_ = -1;
    filledRows_ = FIRST_ROWS;
    fillRows();
    driftFrames_ = 0;
    if (bubble_) {
        bubble_->popping = false;
        bubble_->ShowWhole();
    }
    moveBubbleTo({visibleSize.width / 2, aimArea_.midY()});
    if (shooter_) {
        shooter_->colourIndex = RangeRand(0, colourLevel_ + 2);
        shooter_->Show(board.palette());
    }
    velocity_ = {DRIFT_SPEED, 0};
    phase_ = DRIFTING;
    fallClock_ = 0;
    waitingFirstTouch_ = true;
}

void BubbleGame::fillRows() {
    BloppoGrid& board = *grid();
    for (int row = 0; row < filledRows_; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            Bloppo& bloppo = board.at(row, column);
            bloppo.colourIndex = RangeRand(0, colourLevel_ + 2);
            bloppo.Show(board.palette());
        }
    }
    // The counts must match the new colours before land uses them to choose the next creature.
    CountTypes();
}

// Moves the bubble and the creature's pupils at once; head and ears follow only at the creature's
// next Show, which drift calls every frame.
void BubbleGame::moveBubbleTo(engine::Vec2 point) {
    bubblePos_ = point;
    if (bubble_) bubble_->SetPosition(point);
    if (shooter_) {
        shooter_->SetPosition(point);
        shooter_->SetEyesCoordinate();
    }
}

// Counts afresh over the whole grid. An index outside the array is not counted, so emptied cells
// must already carry EMPTY and not their old colour.
void BubbleGame::CountTypes() {
    colourCounts_.fill(0);
    grid()->forEach([this](Bloppo& bloppo) {
        if (bloppo.colourIndex >= 0 && bloppo.colourIndex < static_cast<int>(colourCounts_.size()))
            ++colourCounts_[static_cast<std::size_t>(bloppo.colourIndex)];
    });
}

// The highest occupied row in targetColumn_, which must be chosen first. An empty column gives -1,
// so the caller's landing row becomes 0.
int BubbleGame::FindLastRow() const {
    const BloppoGrid& board = *grid();
    for (int row = ROWS - 1; row >= 0; --row) {
        if (board.at(row, targetColumn_).IsHeadVisible()) return row;
    }
    return -1;
}

void BubbleGame::touchesBegan(const engine::TouchList& touches) {
    if (!touches.empty()) Tap(touches.front()->location());
}

void BubbleGame::Tap(engine::Vec2 point) {
    if (hintLabel()) hintLabel()->setVisible(false);
    startUpdates();
    if (phase_ != DRIFTING) return;
    // The first tap of a round only sets the game going; it does not pop the bubble, wherever it
    // lands.
    if (waitingFirstTouch_) {
        waitingFirstTouch_ = false;
        return;
    }
    // Taps count within two cells of the bubble. With cells of 40 the reach is 80, so a tap 50
    // across and 60 up hits: 6100 is below 6400.
    const float reach = 2 * grid()->cellSize();
    const float dx = point.x - bubblePos_.x, dy = point.y - bubblePos_.y;
    if (dx * dx + dy * dy <= reach * reach) bubble_->popping = true;
}

void BubbleGame::update(float dt) {
    MiniGame::update(dt);
    for (auto& herb : herbs_) herb->Refresh(dt);
    decorClock_ += dt;
    const float h = visibleSize.height;
    for (int j = 0; j < SMALL_BUBBLES; ++j) {
        engine::Sprite* sprite = smallBubbles_[static_cast<std::size_t>(j)].get();
        if (!sprite) continue;
        const float rise = rise_[static_cast<std::size_t>(j)];
        // The climb is per update and not scaled by dt. Above one and a half screen heights the
        // bubble starts again just below the bottom edge.
        float y = sprite->position().y + rise;
        if (y > 1.5f * h) y = -h / 10;
        sprite->setPosition(baseX_[static_cast<std::size_t>(j)] +
                                sway_[static_cast<std::size_t>(j)] * std::sin(rise * decorClock_),
                            y);
    }
    // Pausing is off while a creature falls or a group closes; drift turns it on again.
    if (phase_ != DRIFTING) setPauseEnabled(false);
    BloppoGrid& board = *grid();
    board.BlinkTimer();
    if (coin) coin->Refresh(dt);
    // Runs in every phase, because sparks may still be playing after the group has vanished and
    // the game has moved on.
    board.forEach([dt](Bloppo& bloppo) { bloppo.Collapse(dt); });
    switch (phase_) {
        case DRIFTING:
            drift(dt);
            return;
        case FALLING:
            fall(dt);
            return;
        case BURSTING: {
            // The phase holds until the last creature of the group has shrunk away and cleared its
            // own flag.
            const bool bursting =
                std::any_of(board.matched.begin(), board.matched.end(),
                            [&](const BloppoIndex& index) { return board.at(index).collapsing; });
            if (bursting) return;
            // The cells lose their colour only now, and before the falls are worked out; matched
            // must still hold the group for SetShiftingPairs.
            for (const BloppoIndex& index : board.matched) board.at(index).colourIndex = EMPTY;
            board.SetShiftingPairs();
            phase_ = CLOSING;
            return;
        }
        default:
            closeUp(dt);
            return;
    }
}

void BubbleGame::drift(float dt) {
    setPauseEnabled(true);
    BloppoGrid& board = *grid();
    const float c = board.cellSize();
    if (++driftFrames_ == kVelocityKickFrames) {
        velocity_.y += static_cast<float>(RangeRand(-30, 30));
        // Damps a fast climb or dive but is no hard limit: a vertical speed of 60 drops to 54, and
        // 80 to 72, which is still above the threshold of about 55.
        if (velocity_.y * velocity_.y > kMostVerticalSpeedSquared) velocity_.y *= 0.9f;
        driftFrames_ = 0;
    }
    const float nextY = bubblePos_.y + velocity_.y * dt;
    // The speed turns when the next step would leave the area, before the step is taken, so the
    // bubble moves away from the edge in the same frame.
    if (nextY >= aimArea_.maxY() || nextY <= aimArea_.minY()) velocity_.y = -velocity_.y;
    const float nextX = bubblePos_.x + velocity_.x * dt;
    if (nextX >= aimArea_.maxX() + c / 2 || nextX <= static_cast<float>(board.gridLeft())) velocity_.x = -velocity_.x;
    moveBubbleTo({bubblePos_.x + velocity_.x * dt, bubblePos_.y + velocity_.y * dt});
    shooter_->Show(board.palette());

    int nearest = std::numeric_limits<int>::max();
    for (int column = 0; column < COLUMNS; ++column) {
        // Distances are cut to whole numbers and only a strictly smaller one wins, so 20.7 in one
        // column beats 20.2 in a later one.
        const int distance = std::abs(static_cast<int>(board.at(0, column).GetPosition().x - bubblePos_.x));
        if (distance < nearest) {
            nearest = distance;
            targetColumn_ = column;
        }
    }
    landingRow_ = FindLastRow() + 1;
    // The nearest column is full, so the creature would have no cell to land in; the game ends
    // even before a pop.
    if (landingRow_ == ROWS) {
        GameOver();
        return;
    }
    // Creatures from LOWEST_CONTACT_ROW upwards pop the bubble without a tap when their centres
    // come closer than 1.5 cells, 60 for cells of 40.
    const float contact = 1.5f * c;
    for (int row = LOWEST_CONTACT_ROW; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Bloppo& bloppo = board.at(row, column);
            if (!bloppo.IsHeadVisible()) continue;
            const engine::Vec2 p = bloppo.GetPosition();
            const float dx = p.x - shooter_->GetPosition().x, dy = p.y - shooter_->GetPosition().y;
            if (dx * dx + dy * dy < contact * contact) bubble_->popping = true;
        }
    }
    // The bubble keeps drifting while it pops, so the target column and landing row can still
    // change until this call returns true.
    if (bubble_->Update()) {
        phase_ = FALLING;
        fallClock_ = 0;
    }
    board.ShiftEyes(bubblePos_);
}

void BubbleGame::fall(float dt) {
    BloppoGrid& board = *grid();
    fallClock_ += dt;
    // This drop is taken off the current height each frame, so the drops add up. At 60 frames a
    // second the first three are about 0.06, 0.22 and 0.5.
    const float f = kFallAcceleration * fallClock_ * fallClock_;
    const engine::Vec2 target{board.at(0, targetColumn_).GetPosition().x, rowY(landingRow_)};
    engine::Vec2 p = shooter_->GetPosition();
    p.y -= f;
    // Steers towards the column in step with the fall: 4 down with 40 left and 20 to the side
    // moves 2 across. The check also keeps the divisor above zero.
    if (p.y > target.y) p.x -= (p.x - target.x) * f / (p.y - target.y);
    shooter_->SetPosition(p);
    shooter_->SetEyesCoordinate();
    shooter_->Show(board.palette());
    if (p.y <= target.y) land();
}

void BubbleGame::land() {
    BloppoGrid& board = *grid();
    phase_ = DRIFTING;
    const int colour = shooter_->colourIndex;
    // The landed creature joins the count first, so that taking off the whole group below, which
    // includes it, leaves the right number.
    ++colourCounts_[static_cast<std::size_t>(colour)];
    Bloppo& target = board.at(landingRow_, targetColumn_);
    target.colourIndex = colour;
    target.Show(board.palette());
    const BloppoIndex seed{targetColumn_, landingRow_};
    // The cell must have its new colour by now, as the group is collected from the seed's colour.
    board.CollectGroup(seed);
    const int n = static_cast<int>(board.matched.size());
    if (n >= SMALLEST_GROUP) {
        engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(BURST_SOUND));
        score += n;
        showScore();
        // The amount is worked out from the whole score, not this group: 12 points give 2.4, cut
        // to 2.
        if (earnCoins(static_cast<int>(static_cast<float>(score) * kBubbleGameCoinsPerPoint)) > 0 && coin)
            coin->New();
        for (const BloppoIndex& index : board.matched) board.at(index).collapsing = true;
        phase_ = BURSTING;
        colourCounts_[static_cast<std::size_t>(colour)] -= n;
    } else {
        board.matched.clear();
    }
    // bubblePos_ did not change during the fall, so this also lifts the creature back to the
    // height where the bubble popped.
    moveBubbleTo({static_cast<float>(RangeRand(board.gridLeft() + 20, static_cast<int>(aimArea_.maxX() - 20))),
                  bubblePos_.y});
    shooter_->Hide();
    const int inPlay = colourLevel_ + 2;
    const int onField = std::accumulate(colourCounts_.begin(), colourCounts_.begin() + inPlay + 1, 0);
    // With no colour left on the field there is nothing to match. The creature stays hidden, and
    // closeUp refills the rows and shows the bubble again.
    if (onField <= 0) return;
    // Draws again until the colour is one still on the field. The check above makes sure that such
    // a colour exists, so the loop can end.
    int next = RangeRand(0, inPlay);
    while (colourCounts_[static_cast<std::size_t>(next)] <= 0) next = RangeRand(0, inPlay);
    shooter_->colourIndex = next;
    shooter_->Show(board.palette());
    bubble_->ShowWhole();
}

// Moves one falling creature a step and returns true once it is down. The height comes from the
// start row and the time so far: with cells of 40, one row takes about 0.45 of fall time. A cell
// can be the target of one pair and the source of another, so the lower pair has to hand on its
// colour before the upper one overwrites it.
bool BubbleGame::shiftDown(ShiftingPair& pair, float dt) {
    if (pair.done) return true;
    BloppoGrid& board = *grid();
    Bloppo& moving = board.at(pair.fromRow, pair.fromColumn);
    Bloppo& target = board.at(pair.toRow, pair.toColumn);
    const float x = moving.GetPosition().x;
    const float y = rowY(pair.fromRow) - kFallAcceleration * pair.time * pair.time;
    pair.time += dt;
    if (y > rowY(pair.toRow)) {
        moving.SetPosition({x, y});
        moving.SetEyesCoordinate();
        // The pupils lean towards the bottom edge while falling; SetEyesCoordinate has to centre
        // them at the new height first.
        moving.ShiftEyes({x, 0});
        moving.Show(board.palette());
        return false;
    }
    // The creature goes back to its own cell and only its colour moves down, so grid indices keep
    // matching places on screen.
    moving.SetPosition({x, rowY(pair.fromRow)});
    moving.SetEyesCoordinate();
    target.colourIndex = moving.colourIndex;
    moving.colourIndex = EMPTY;
    moving.Hide();
    target.Show(board.palette());
    pair.done = true;
    return true;
}

void BubbleGame::closeUp(float dt) {
    BloppoGrid& board = *grid();
    bool falling = false;
    // shiftDown stands first in the expression so that it runs for every pair; with the operands
    // swapped, one falling pair would stop the rest from moving.
    for (ShiftingPair& pair : board.shiftingPairs) falling = !shiftDown(pair, dt * FALL_SPEED) || falling;
    if (falling) return;
    board.shiftingPairs.clear();
    bool cleared = true;
    // Looking at the bottom row is enough: once the gaps are closed, a column with an empty bottom
    // cell is empty throughout.
    for (int column = 0; column < COLUMNS; ++column) cleared = cleared && !board.at(0, column).IsHeadVisible();
    if (cleared) {
        // Clearing the field adds one colour and one row until their limits: after the first time
        // the level is 0 and colours 0 to 2 are in play.
        colourLevel_ = std::min(colourLevel_ + 1, MOST_COLOUR_LEVEL);
        filledRows_ = std::min(filledRows_ + 1, MOST_ROWS);
        bubble_->ShowWhole();
        fillRows();
    }
    phase_ = DRIFTING;
}

/*
 * Shows a picture Sudoku whose boards share one pool of frame and picture sprites. init builds the
 * pool in the order the rules use, and Show copies cells, pictures and the current drag onto it by
 * index. Touches go to the rules first and are then drawn; passing time matters to the rules only
 * while conflicts are on display. When lifting the finger completes the puzzle, the reward is
 * booked and the game ends. A menu icon with pulsing question marks is registered here too.
 */
#include "game/minigames/sudoku/Sudoku.h"

#include <cmath>
#include <string>

#include "engine/scene/Label.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/LevelData.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/utility/Util.h"

namespace {

// Frames lie under the pictures.
constexpr int kFrameZ = 1, kPictureZ = 2;

// The menu entry: a small board with two cells still to guess.
class SudokuIcon : public MiniGameEntry {
public:
    static constexpr int SIDE = 3;
    // Cells count from the top left, row by row, so 2 is the top right corner and 7 the middle of
    // the bottom row.
    static constexpr std::array<int, 2> QUESTION_CELLS{2, 7};

    explicit SudokuIcon(engine::Node* owner) : MiniGameEntry("Sudoku", owner) {
        factory = [] { return static_cast<MiniGame*>(Sudoku::create()); };
        VisualObject<engine::Sprite>* mount = GetMount();
        if (!mount) return;
        // The board takes 0.8 of the mount's width: a mount 300 wide gives cells of 80.
        const float cell = mount->contentSize().width * 0.8f / SIDE;
        // Seven pictures for the nine cells less the two questions.
        const std::array<const char*, 7> pictures{"DrinkCola.png",      "FastHotDog.png",      "FastPizza.png",
                                                  "FastSushi.png",      "FruitRaspberry.png", "FruitWatermelon.png",
                                                  "SpecialHomar.png"};
        int picture = 0;
        for (int i = 0; i < SIDE * SIDE; ++i) {
            // Column and row are taken relative to the middle cell. Cell 5 has column 2 and row 1,
            // so it sits one cell to the right of the centre at the same height.
            const engine::Vec2 at = previewCentre + engine::Vec2{(i % SIDE - 1) * cell, (1 - i / SIDE) * cell};
            engine::Sprite* frame = engine::Sprite::create(utility::fullPathForFilename(Sudoku::FRAME));
            if (frame) {
                frame->setScale(cell / frame->contentSize().width);
                frame->setPosition(at);
                mount->addChild(frame, 1);
            }
            if (i == QUESTION_CELLS[0] || i == QUESTION_CELLS[1]) {
                VisualObject<engine::Label>* mark = VisualObject<engine::Label>::BMLabel(mount, "?", "font/FoodTitle.fnt");
                if (!mark) continue;
                mark->FitToRectangle(at, cell * 0.6f, cell * 0.6f, false);
                mark->setLocalZOrder(2);
                marks_.push_back(mark);
                // Leaves before picture is advanced, so a question uses up none of the seven.
                continue;
            }
            engine::Sprite* food = engine::Sprite::create(
                utility::fullPathForFilename(std::string(Sudoku::PICTURE_FOLDER) + pictures[picture++ % pictures.size()]));
            if (!food) continue;
            food->setScale(cell * 0.85f / food->contentSize().width);
            food->setPosition(at);
            mount->addChild(food, 2);
        }
    }

    void Update(float dt) override {
        clock_ += dt;
        // The sine moves between -1 and 1, so grow swings between 0.5 and 1.5, about once every
        // 1.26 seconds, starting from 1.
        const float grow = (std::sin(5 * clock_) + 2) / 2;
        for (auto& mark : marks_) {
            // Works from the label's base factor, which has to stay at its fitted value.
            // Multiplying the current scale instead would pile up from frame to frame.
            mark->setScaleX(mark->scaleXFactor() * grow);
            mark->setScaleY(mark->scaleYFactor() * grow);
        }
    }

private:
    std::vector<engine::Retained<VisualObject<engine::Label>>> marks_;
    float clock_ = 0;
};

// Registers the icon while static objects are set up; the lambda makes one for the owner it is
// given.
const MiniGameRegistration kSudokuEntry("Sudoku", [](engine::Node* owner) -> MiniGameEntry* {
    return new SudokuIcon(owner);
});

using localization::localized;

}  // namespace

Sudoku* Sudoku::create() { return engine::createAutoreleased<Sudoku>(); }

bool Sudoku::init() {
    if (!MiniGame::init()) return false;
    const float w = visibleSize.width;
    ReplaceBackground(BACKGROUND);
    std::vector<engine::MenuItem*> buttons;
    // Matched with SIZE_BUTTONS by position, so the order here decides which board a button opens,
    // and that list must not outgrow these three.
    const std::array<engine::MenuCallback, 3> callbacks{[this](engine::MenuItem* s) { FiveCallback(s); },
                                                        [this](engine::MenuItem* s) { SevenCallback(s); },
                                                        [this](engine::MenuItem* s) { TenCallback(s); }};
    for (std::size_t i = 0; i < SIZE_BUTTONS.size(); ++i) {
        auto* button = VisualObject<engine::MenuItemImage>::MenuItem(utility::fullPathForFilename(SIZE_BUTTONS[i]),
                                                                     callbacks[i]);
        if (!button) continue;
        // The position comes from the index, at 0.3, 0.5 and 0.7 along the bar, so a button that
        // failed to load leaves a gap and does not shift the others.
        if (topBar) button->RelateToObject(topBar.get(), 0.3f + 0.2f * static_cast<float>(i), 0.6f, 0.7f, 0.7f, false);
        buttons.push_back(button);
    }
    sizeMenu_ = engine::Menu::create(buttons);
    if (sizeMenu_) {
        // At the origin the menu adds no offset of its own to the places the buttons were given.
        sizeMenu_->setPosition(0, 0);
        addChild(sizeMenu_.get(), 1);
    }

    // A batch node draws its children from one texture in one go, so the frames are created from
    // the batch's own texture.
    frameBatch_ = engine::SpriteBatchNode::create(utility::fullPathForFilename(FRAME));
    float frameWidth = 1;
    if (frameBatch_) {
        addChild(frameBatch_.get(), kFrameZ);
        for (auto& frame : frames_) {
            frame = engine::Sprite::createWithTexture(frameBatch_->texture());
            if (frame) frameBatch_->addChild(frame);
        }
        if (frames_[0]) frameWidth = frames_[0]->contentSize().width;
    }
    float pictureWidth = 1;
    // The pool is flat: object i of a kind stands at kind * OBJECTS_PER_KIND + i. The rules'
    // pictures have to keep the same order, because Show pairs the two lists by index alone. Each
    // kind needs its own batch, as its texture differs.
    for (int kind = 0; kind < SudokuRules::KINDS; ++kind) {
        pictureBatches_[kind] =
            engine::SpriteBatchNode::create(utility::fullPathForFilename(std::string(PICTURE_FOLDER) + PICTURES[kind]));
        for (int i = 0; i < SudokuRules::OBJECTS_PER_KIND; ++i) {
            engine::Sprite* picture =
                pictureBatches_[kind] ? engine::Sprite::createWithTexture(pictureBatches_[kind]->texture()) : nullptr;
            if (picture) {
                picture->setVisible(false);
                pictureBatches_[kind]->addChild(picture);
                // The rules receive this single width for the pictures of all kinds, so picture
                // files should be equally wide.
                if (kind == 0 && i == 0) pictureWidth = picture->contentSize().width;
            }
            // A failed picture is stored as null too; leaving it out would shift the sprites after
            // it to the wrong entries.
            pictures_.emplace_back(picture);
        }
    }
    for (auto& batch : pictureBatches_) {
        if (batch) addChild(batch.get(), kPictureZ);
    }
    // The margins follow the screen's density and are cut to whole numbers. At a dpi of 326 the
    // margin is 32 and the strip taken off is 114, so the area is 146 lower than the visible
    // height.
    const int margin = static_cast<int>(static_cast<float>(dpi) * 0.1f);
    const engine::Size area{w, visibleSize.height - static_cast<float>(static_cast<int>(static_cast<float>(dpi) * 0.35f)) -
                                   static_cast<float>(margin)};
    rules_ = std::make_unique<SudokuRules>(w, margin, area, pictureWidth, frameWidth);
    description = localized("Minigame_description_7");
    music = MUSIC;
    // Needs rules_ and the finished sprite pools, since it resets the rules and draws them at
    // once.
    SetDefault();
    // The win's title in the player's language; the key is the English text itself.
    if (CommonLayer* hud = CommonLayer::SharedLayer()) {
        const std::string title = localized(WIN_TITLE);
        // An empty translation falls back to the English title, so the win does not end under a
        // blank heading.
        hud->gameOverTitle = title.empty() ? WIN_TITLE : title;
        hud->showsScore = false;
    }
    return true;
}

void Sudoku::SetDefault() {
    MiniGame::SetDefault();
    // Hidden after the base reset, so they end up hidden whatever that reset does to them. The
    // casts give the list one element type, which the loop needs.
    for (auto* node : {static_cast<engine::Node*>(timerLabel_.get()), static_cast<engine::Node*>(scoreLabel_.get()),
                       static_cast<engine::Node*>(scoreTitle.get()), static_cast<engine::Node*>(coinPicture.get()),
                       static_cast<engine::Node*>(coinsLabel_.get())}) {
        if (node) node->setVisible(false);
    }
    rules_->SetDefault();
    Show();
}

// The size buttons pass 1 to 3, not 0 to 2. Drawing straight away is needed because update does
// not redraw while there are no conflicts to show.
void Sudoku::showBoard(int boardIndex) {
    rules_->ShowBoard(boardIndex);
    Show();
}

void Sudoku::FiveCallback(engine::MenuItem* /*sender*/) { showBoard(1); }
void Sudoku::SevenCallback(engine::MenuItem* /*sender*/) { showBoard(2); }
void Sudoku::TenCallback(engine::MenuItem* /*sender*/) { showBoard(3); }

// Copies the rules' state by index and changes nothing in it. The pool has a sprite for each
// possible cell, and a board that needs fewer hides the rest through frameShown.
void Sudoku::Show() {
    for (int i = 0; i < SudokuRules::CELLS; ++i) {
        engine::Sprite* frame = frames_[i].get();
        if (!frame) continue;
        const SudokuRules::Cell& cell = rules_->cells()[i];
        frame->setVisible(cell.frameShown);
        frame->setPosition(cell.frame);
        // Set on each drawing, since the same sprites serve boards of different sizes.
        frame->setScale(rules_->frameScale());
    }
    const auto& pictures = rules_->pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::Sprite* sprite = pictures_[i].get();
        if (!sprite) continue;
        const SudokuRules::Picture& picture = pictures[i];
        sprite->setVisible(picture.shown);
        sprite->setPosition(picture.position);
        sprite->setScale(picture.scale);
        sprite->setOpacity(picture.opacity);
        // The picture in the finger is drawn over the others of its kind.
        sprite->setLocalZOrder(static_cast<int>(i) == rules_->dragged() ? DRAGGED_Z : 0);
    }
    // The order inside a batch cannot lift a picture over another batch, so the whole batch of the
    // dragged kind moves up one step. NONE has to be ruled out before the value is used as an
    // index. Batches are lowered only in the other branch, so a finished drag needs a Show before
    // the next one starts.
    if (rules_->dragged() != SudokuRules::NONE) {
        const int kind = pictures[rules_->dragged()].kind;
        if (pictureBatches_[kind]) pictureBatches_[kind]->setLocalZOrder(kPictureZ + 1);
    } else {
        for (auto& batch : pictureBatches_) {
            if (batch) batch->setLocalZOrder(kPictureZ);
        }
    }
}

void Sudoku::update(float dt) {
    MiniGame::update(dt);
    // Outside the conflict display, touches and buttons do their own drawing, so walking through
    // the whole pool each frame would change nothing.
    if (!rules_->showsConflicts()) return;
    rules_->Update(dt);
    Show();
}

void Sudoku::touchesBegan(const engine::TouchList& touches) {
    if (touches.empty()) return;
    // The hint stays until the rules accept a touch, and frame updates are not started once the
    // remaining time has run out.
    if (rules_->TouchBegan(touches.front()->location())) {
        if (hintLabel_) hintLabel_->setVisible(false);
        if (remaining > 0) startUpdates();
    }
    Show();
}

void Sudoku::touchesMoved(const engine::TouchList& touches) {
    if (touches.empty()) return;
    rules_->TouchMoved(touches.front()->location());
    Show();
}

void Sudoku::touchesEnded(const engine::TouchList& touches) {
    if (touches.empty()) return;
    const bool won = rules_->TouchEnded();
    // Drawn before the early return, so a dropped picture appears in its final place whether or
    // not the puzzle is solved.
    Show();
    if (!won) return;
    const SudokuRules::Reward reward = rules_->reward();
    // earnCoins expects the new total: with 3 coins and a reward of 5 it gets 8. Coins and
    // experience are booked before GameOver closes the round.
    earnCoins(coins + reward.coins);
    logic::LevelData::shared()->increaseExp(reward.experience);
    GameOver();
}

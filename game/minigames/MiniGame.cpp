/*
 * Supplies the screen furniture, count-down, coin account and end-of-game report that the
 * mini-games share. After init, SetDefault brings a game to its start with updates stopped, and
 * the derived game starts them. The base update only adds up play time; a game with a time limit
 * calls GameTimer from its own update, and that leads to GameOver when the seconds run out. Pause
 * and game-over messages go to mainLayer and are dropped while none is set. Pictures and labels
 * may be null, so their uses are guarded.
 */
#include "game/minigames/MiniGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Platform.h"
#include "engine/director/Director.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/Coins.h"
#include "game/utility/Util.h"

namespace {

using localization::localized;

std::string number(int value) { return std::to_string(value); }

}  // namespace

// Height over dpi is the screen's height in inches. At 480 points and 160 dpi that is 3, so the
// strip takes 160 × 0.42 / 480 = 0.14 of the height. From 4 inches on it is 0.1, which also serves
// when the dpi is unknown.
float MiniGame::barRatio(float visibleHeight, int dpi) {
    if (dpi <= 0 || visibleHeight / static_cast<float>(dpi) >= 4) return 0.1f;
    return static_cast<float>(dpi) * 0.35f * 1.2f / visibleHeight;
}

void MiniGame::KeepRightAlignedFrom(VisualObject<engine::Label>* caption, float leftEdge) {
    if (!caption) return;
    const float width = VisualObject<engine::Label>::GetRealSize(caption).width;
    // The caption ends at its position, so this is the width it may fill. A caption 120 wide with
    // room for 90 is scaled by 0.75; one that fits is left as it is.
    const float room = caption->position().x - leftEdge;
    if (width > room && width > 0 && room > 0) caption->AddScale(room / width);
}

bool MiniGame::init() {
    if (!engine::Layer::init()) return false;
    visibleSize = engine::Director::shared().visibleSize();
    dpi = static_cast<int>(engine::platform().dotsPerInch());
    best = 0;
    score = 0;
    // Needs visibleSize and dpi, so both are read first.
    barRatio_ = barRatio(visibleSize.height, dpi);
    const float r = barRatio_;

    background = VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename(BACKGROUND_PICTURE));
    if (background) background->RelateToScreen(0.5f, 0.5f, 1, 1, true);
    topBar = VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename(TOP_BAR_PICTURE));
    if (topBar) {
        topBar->RelateToScreen(0.5f, 1 - r / 2, 1, r, true);
        // The hidden bar still matters: the pause base is placed against it, and PlayArea
        // subtracts its height.
        topBar->setVisible(false);
    }
    pauseBase = VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename(PAUSE_BASE_PICTURE));
    if (pauseBase && topBar) pauseBase->RelateToObject(topBar, 0.92f, 0.6f, 0.7f, 0.7f, false);
    pauseItem = VisualObject<engine::MenuItemImage>::MenuItem(
        utility::fullPathForFilename(PAUSE_PICTURE),
        [this](engine::MenuItem* sender) { PauseCallback(sender); });
    if (pauseItem) {
        if (pauseBase) pauseItem->FitToObject(pauseBase, 1, false);
        pauseMenu = VisualObject<engine::Menu>::Menu(this, {pauseItem.get()});
    }

    auto stripLabel = [this](const std::string& text, const char* font, engine::Vec2 anchor, float x, float y,
                             float w, float h) {
        VisualObject<engine::Label>* label = VisualObject<engine::Label>::BMLabel(this, text, font);
        if (!label) return label;
        label->setAnchorPoint(anchor);
        label->RelateToScreen(x, y, w, h, false);
        return label;
    };
    // The sample text has four digits when the label is fitted to its box; later values change the
    // text without fitting it again. Titles end at 0.19 of the width and values begin at 0.21,
    // which leaves a gap between them.
    scoreLabel_ = stripLabel("1234", STRIP_FONT, {0, 0.5f}, 0.21f, 0.97f, 0.3f, 0.05f);
    scoreTitle = stripLabel(localized("Minigame_8") + ":", STRIP_FONT, {1, 0.5f}, 0.19f, 0.97f, 0.3f, 0.05f);
    KeepRightAlignedFrom(scoreTitle.get(), visibleSize.width * 0.02f);
    coinPicture = VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename(COIN_PICTURE));
    if (coinPicture) {
        coinPicture->setAnchorPoint({1, 0.5f});
        coinPicture->RelateToScreen(0.19f, 0.92f, 0.3f, 0.05f, false);
    }
    coinsLabel_ = stripLabel("1234", STRIP_FONT, {0, 0.5f}, 0.21f, 0.92f, 0.3f, 0.05f);
    timerLabel_ = stripLabel("1234", TIMER_FONT, {0.5f, 0.5f}, 0.5f, 0.95f, 0.3f, 0.1f);

    coin = std::make_unique<Coin>(this, visibleSize);
    timeLimit = DEFAULT_TIME_LIMIT;
    setKeypadEnabled(true);

    // Made without a parent so that it can be added at its own z order.
    hintLabel_ = VisualObject<engine::Label>::BMLabel(nullptr, localized("Minigame_10"), HINT_FONT);
    if (hintLabel_) addChild(hintLabel_.get(), HINT_Z);
    ShowHint(localized("Minigame_10"));
    // These are starting values; a derived init sets its own after this one returns, or they would
    // be overwritten.
    music.clear();
    landscape = false;
    showContinueHint = true;
    expDivider = DEFAULT_EXP_DIVIDER;
    return true;
}

void MiniGame::ShowHint(const std::string& text) {
    if (!hintLabel_) return;
    hintLabel_->setString(text);
    // The fit depends on the text, so it follows setString.
    hintLabel_->RelateToScreen(0.5f, 0.5f, 0.8f, 0.1f, false);
    hintLabel_->setVisible(true);
}

// A derived game with a limit of its own must set timeLimit before calling this. The coins zeroed
// here are the count of this game; the wallet keeps what was paid in.
void MiniGame::SetDefault() {
    score = 0;
    coins = 0;
    elapsed = 0;
    remaining = static_cast<int>(timeLimit);
    if (timerLabel_) {
        timerLabel_->setString(number(remaining));
        timerLabel_->setColor(engine::Color3B::white());
        timerLabel_->StopPulse();
    }
    showScore();
    showCoins();
    stopUpdates();
    if (coin) coin->Hide();
    setTouchEnabled(true);
    playTime = 0;
    ShowHint(localized("Minigame_10"));
}

void MiniGame::startUpdates() { scheduleUpdate(); }

void MiniGame::stopUpdates() { unscheduleUpdate(); }

void MiniGame::update(float dt) { playTime += dt; }

void MiniGame::keyBackClicked() {
    if (mainLayer) mainLayer->MessageFromGame(MiniGameReferee::PAUSE);
}

void MiniGame::PauseCallback(engine::MenuItem* /*sender*/) {
    if (mainLayer) mainLayer->MessageFromGame(MiniGameReferee::PAUSE);
}

void MiniGame::SaveScore() {
    if (mainLayer) mainLayer->SaveHighScore();
}

void MiniGame::GameTimer(float dt) {
    elapsed += dt;
    // Only whole elapsed seconds are taken off: with a limit of 30, an elapsed time of 0.9 still
    // shows 30, 29.9 shows 1, and 30 shows 0.
    remaining = static_cast<int>(timeLimit - static_cast<float>(static_cast<int>(elapsed)));
    if (timerLabel_) {
        timerLabel_->setString(number(remaining));
        // Games may lower elapsed, so the time left can climb out of the warning range; colour and
        // pulse are therefore set back here, not just at the start.
        if (remaining > WARNING_SECONDS) {
            timerLabel_->setColor(engine::Color3B::white());
            timerLabel_->StopPulse();
        } else {
            timerLabel_->setColor(WARNING_COLOUR);
            // The check keeps the division away from zero. The second argument grows from 0.2 at
            // five seconds to 1 at the last.
            if (remaining > 0) timerLabel_->Animation(dt, 1.0f / static_cast<float>(remaining));
        }
    }
    // A caller that does more after GameTimer has to look at remaining first, since the game may
    // be over on return.
    if (remaining <= 0) GameOver();
}

void MiniGame::GameOver() {
    if (timerLabel_) timerLabel_->StopPulse();
    engine::AudioEngine::shared().stopAllEffects();
    stopUpdates();
    // Reported last, so that the effects and the frame update have been stopped before the referee
    // reacts.
    if (mainLayer) mainLayer->MessageFromGame(MiniGameReferee::GAME_OVER);
}

void MiniGame::showScore() {
    if (scoreLabel_) scoreLabel_->setString(number(score));
}

void MiniGame::showCoins() {
    if (coinsLabel_) coinsLabel_->setString(number(coins));
}

// Takes the running total, not an increment: with 3 coins earned, a total of 5 pays 2. A lower
// total pays nothing and takes nothing back.
int MiniGame::earnCoins(int total) {
    if (total <= coins) return 0;
    const int rise = total - coins;
    logic::Coins::shared()->increase(rise);
    coins = total;
    showCoins();
    return rise;
}

void MiniGame::setPauseEnabled(bool enabled) {
    if (pauseMenu) pauseMenu->setEnabled(enabled);
}

// Fits the width alone, so the height follows the picture's proportions: a picture 320 wide on a
// screen of 640 gets scale 2. The old background is removed even when the new one fails to load.
float MiniGame::ReplaceBackground(const std::string& picture) {
    if (background) background->removeFromParent();
    background = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(picture));
    if (!background) return 1;
    addChild(background.get(), -1);
    const float width = background->contentSize().width;
    const float scale = width > 0 ? visibleSize.width / width : 1;
    background->setScale(scale);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    return scale;
}

std::unique_ptr<Bloppo> MiniGame::CreateSpareBloppo(engine::Node* home) {
    // The batches stay with the game, while the creature drawn from them belongs to the caller.
    spareBatches_.push_back(std::make_unique<BloppoBatches>(home));
    return spareBatches_.back()->MakeBloppo();
}

engine::Size MiniGame::PlayArea() const {
    // Without a bar picture the whole height is playable.
    const float barHeight = topBar ? VisualObject<engine::Sprite>::GetRealSize(topBar.get()).height : 0;
    return {visibleSize.width, visibleSize.height - barHeight};
}

engine::ClippingNode* MiniGame::CreateBloppoObjects(int rows, int columns, bool clip) {
    const engine::Size area = PlayArea();
    // Replaces any earlier grid, so pointers taken from grid() before this call become invalid.
    // Until it has run, grid() is null.
    grid_ =
        std::make_unique<BloppoGrid>(engine::Vec2{area.width / 2, area.height / 2}, area, rows, columns, dpi,
                                     BloppoGrid::GamePalette(), BloppoGrid::GAME_EMPTIED_COLOUR, gameRandom);
    return grid_->CreateBloppoObjects(this, clip);
}

void MiniGame::CreateBloppoGrid(int rows, int columns) {
    if (grid_) grid_->CreateBloppoGrid(rows, columns);
}

/*
 * Runs the mini-game screen from choosing a game to leaving it. A tap on the grid becomes an entry
 * index, the entry makes a game, and the game waits hidden in the scene while the shared head-up
 * display introduces it. From then on the display and the game report here with message codes, and
 * each handler hides one layer and shows the other. Best scores live in two dictionaries, one to
 * be written and one read back from the file. Leaving pays out experience, restores the rooms'
 * resolution and pops the navigation stack.
 */
#include "game/minigames/MainmenuLayer.h"

#include <cstdio>
#include <limits>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/LivingRoomLayer.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/utility/Util.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;
using localization::localized;

// A game's name as the player reads it; the name itself keys the high scores.
std::string shownName(const std::string& name) {
    // A name without a translation comes back empty and is shown as it stands, so a game missing
    // from the tables still has a title.
    const std::string text = localized(name);
    return text.empty() ? name : text;
}

// The format must take exactly one int. The longest int has 11 characters, so ": %d" needs 13 and
// the terminator, well within 32; a longer format would be cut off, not overrun the buffer.
std::string printed(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The entry that promotes the sister application: its picture on the button, no game.
class XelDownloadIcon : public MiniGameEntry {
public:
    static constexpr const char* PICTURE = "other/Xel.png";

    // The package id does two jobs: RefreshAllGames drops the entry once that package is found on
    // the device, and ChooseEntry takes an entry that makes no game but has an id as a visit to
    // the store. Without a mount the entry still works, just without its picture.
    explicit XelDownloadIcon(engine::Node* owner) : MiniGameEntry(MainmenuLayer::DOWNLOAD_TITLE, owner) {
        packageId = MainmenuLayer::PROMOTED_PACKAGE_ID;
        VisualObject<engine::Sprite>* mount = GetMount();
        if (!mount) return;
        picture_ = VisualObject<engine::Sprite>::Sprite(mount, utility::fullPathForFilename(PICTURE));
        if (picture_)
            picture_->FitToRectangle(previewCentre, mount->contentSize().width * 0.7f,
                                     mount->contentSize().height * 0.7f, false);
    }

private:
    engine::Retained<VisualObject<engine::Sprite>> picture_;
};

// Stays null until shared() succeeds, which lets exists() ask about the menu without building it.
// A failed creation leaves it null, so the next call to shared() tries again.
MainmenuLayer* gShared = nullptr;

// The first function supplies the menu layer, the second puts the display on top of it in the new
// scene. The cast in the second relies on being handed the layer the first one returned.
const layer::ScreenRegistration kMainmenuRegistration(
    LayerType::MINI_GAME, [] { return static_cast<engine::Layer*>(MainmenuLayer::shared()); },
    [](engine::Scene* scene, engine::Layer* miniGameLayer) -> engine::Layer* {
        CommonLayer* display = CommonLayer::SharedLayer();
        if (!display) return nullptr;
        // The display is one shared node that may still hang in an earlier scene, and a node has
        // one parent, so it is detached before it is added here.
        display->removeFromParent(false);
        scene->addChild(display);
        display->SetMainLayer(static_cast<MainmenuLayer*>(miniGameLayer));
        return display;
    });

// A running game pauses (and keeps its best) when the application goes to the background.
const bool kPauseOnBackground = [] {
    // The constant exists for the side effect of its initialiser, which hooks the pause in at
    // program start. Asking exists() first matters because shared() would otherwise build the
    // whole menu merely to pause nothing.
    LivingRoomLayer::setMiniGameStateSaver([] {
        if (MainmenuLayer::exists()) MainmenuLayer::shared()->MessageFromGame(MiniGameReferee::PAUSE);
    });
    return true;
}();

}  // namespace

// Sound effects are one switch for the whole application, not one per layer. When two layers
// change places, the later of the two calls decides whether effects are heard: PLAY hides the
// display first and then shows the game, so they end up resumed.
void ActivateLayer(engine::Layer* layer) {
    if (!layer) return;
    layer->setVisible(true);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->scheduleUpdate();
    engine::AudioEngine::shared().resumeAllEffects();
}

void DeactivateLayer(engine::Layer* layer) {
    if (!layer) return;
    layer->setVisible(false);
    layer->setTouchEnabled(false);
    layer->setKeypadEnabled(false);
    layer->unscheduleUpdate();
    engine::AudioEngine::shared().pauseAllEffects();
}

// create() hands over an autoreleased object, so the extra retain is what keeps the pointer valid
// after the current pool is drained.
MainmenuLayer* MainmenuLayer::shared() {
    if (!gShared) {
        gShared = create();
        // Kept for the whole run.
        if (gShared) gShared->retain();
    }
    return gShared;
}

MainmenuLayer* MainmenuLayer::create() { return engine::createAutoreleased<MainmenuLayer>(); }

MainmenuLayer::~MainmenuLayer() {
    // The head-up display outlives any menu: it must not keep showing one of these entries.
    CommonLayer* display = CommonLayer::SharedLayer();
    if (!display || !display->icon()) return;
    // The entries are members and are destroyed after this body has run, so the display lets go of
    // its icon while the entry is still alive.
    for (const auto& entry : gameIcons_) {
        if (entry.get() == display->icon()) display->SetIcon(nullptr);
    }
}

bool MainmenuLayer::exists() { return gShared != nullptr; }

// The order counts. buildScreen sets the bar ratio that rebuildGrid needs, the entries must exist
// before loadHighScores can list them in a new file, and packages already installed are removed
// before the first grid is laid out.
bool MainmenuLayer::init() {
    if (!engine::Layer::init()) return false;
    buildScreen();
    gameIcons_ = MiniGameCatalogue::makeEntries(this);
    gameIcons_.push_back(std::make_unique<XelDownloadIcon>(this));
    for (const auto& entry : gameIcons_) {
        if (VisualObject<engine::Label>* title = entry->titleLabel())
            title->setString(shownName(entry->title()));
    }
    RefreshAllGames();
    highScoresPath_ = engine::FileUtils::shared().writablePath() + HIGH_SCORES_FILE;
    loadHighScores();
    rebuildGrid();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    scheduleUpdate();
    frameTime_ = 0;
    playedSeconds_ = 0;
    downloadChosen_ = false;
    return true;
}

// A missing picture ends the building early and leaves the later members null, yet init still
// succeeds: the grid works without the bar. The bar is hidden but not useless, as the back button
// is placed relative to it.
void MainmenuLayer::buildScreen() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    barRatio_ = MiniGame::barRatio(visible.height, static_cast<int>(engine::platform().dotsPerInch()));
    const float r = barRatio_;
    background =
        VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename("other/BackGround2.png"));
    if (background) background->RelateToScreen(0.5f, 0.5f, 1, 1, true);
    topBar = VisualObject<engine::Sprite>::Sprite(
        this, utility::fullPathForFilename("other/BackShopTopNarrow.png"));
    if (!topBar) return;
    // With r = 0.1 the bar is centred at 0.95 of the background's height and is 0.1 high, which
    // makes it the top tenth.
    if (background) topBar->RelateToObject(background, 0.5f, 1 - r / 2, 1, r, true);
    topBar->setVisible(false);
    backBase = VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename("other/ButGrey.png"));
    if (backBase) backBase->RelateToObject(topBar, 0.08f, 0.6f, 0.7f, 0.7f, false);
    backItem = VisualObject<engine::MenuItemImage>::MenuItem(
        utility::fullPathForFilename("other/PictBack.png"),
        [this](engine::MenuItem* sender) { BackHandler(sender); });
    coinsItem = VisualObject<engine::MenuItemImage>::MenuItem(
        utility::fullPathForFilename("other/ButGreenForCoins.png"),
        [this](engine::MenuItem* sender) { MoneyHandler(sender); });
    if (!backItem || !coinsItem || !backBase) return;
    backItem->FitToObject(backBase, 1, false);
    coinsItem->MirrorX(backBase);
    coinsItem->setVisible(false);
    buttons = VisualObject<engine::Menu>::Menu(this, {backItem.get(), coinsItem.get()});
    coinsPicture =
        VisualObject<engine::Sprite>::Sprite(this, utility::fullPathForFilename("other/PictCoinsPlus.png"));
    if (!coinsPicture) return;
    coinsPicture->FitToObject(coinsItem, 1, false);
    coinsPicture->setVisible(false);
    coinsLabel = VisualObject<engine::Label>::BMLabel(
        this, printed("%d", logic::Coins::shared()->getCoinAmount()), "font/Money.fnt");
    if (coinsLabel) {
        coinsLabel->RelateToObject(coinsPicture, 0.52f, 0.25f, 0.9f, 0.5f, false);
        coinsLabel->setVisible(false);
    }
}

// The grid fills what the bar leaves: for a visible height of 960 and a ratio of 0.1 it is 864
// high with its middle at 432. Entries are pushed in the order of gameIcons_, and ChooseEntry
// depends on this, since it uses the grid's index directly in that vector.
void MainmenuLayer::rebuildGrid() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float below = visible.height * (1 - barRatio_);
    gameMenu_ = std::make_unique<AnimatedMenu>(engine::Vec2{visible.width / 2, below / 2},
                                               engine::Size{visible.width, below});
    for (const auto& entry : gameIcons_) gameMenu_->PushItem(entry.get());
    gameMenu_->PutItems();
}

// There are three outcomes: a readable file is taken over, an unreadable one is copied aside and
// replaced, and a missing one is created with NO_SCORE for each entry.
void MainmenuLayer::loadHighScores() {
    if (engine::FileUtils::shared().isFileExist(highScoresPath_)) {
        highScores_ = engine::plist::dictionaryFromFile(highScoresPath_);
        if (highScores_) {
            // A score that is no whole number (a dictionary, "NaN", a number past the int range)
            // reads as none yet.
            for (const std::string& name : highScores_->keys()) {
                // The lower bound is -1 because NO_SCORE is a legal entry; "-5" falls below it and
                // is replaced. The correction is made in memory and reaches the file with the next
                // writeHighScores.
                if (savedstate::wholeNumber(highScores_->find(name), -1, std::numeric_limits<int>::max()))
                    continue;
                engine::logWarning("%s: the best score of %s is not a whole number; none is taken",
                                   highScoresPath_.c_str(), name.c_str());
                highScores_->set(name, NO_SCORE);
            }
            // A deep copy keeps the two apart: a score set in highScoresOut_ must not show up in
            // highScores_ before it has been through the file.
            highScoresOut_ = highScores_->deepCopy();
            return;
        }
        // Kept aside for whoever can mend it; the games start again without best scores.
        engine::FileUtils& files = engine::FileUtils::shared();
        const std::string aside = highScoresPath_ + ".unreadable";
        // The copy has to be made before the code below writes a new file over the same path.
        const bool kept = files.writeFileAtomically(aside, files.readFile(highScoresPath_).value_or(""));
        engine::logWarning("%s cannot be read: every game starts without a best score%s",
                           highScoresPath_.c_str(), kept ? " (the old file is kept beside it)" : "");
    }
    highScoresOut_ = engine::Dictionary::create();
    for (const auto& entry : gameIcons_) highScoresOut_->set(entry->title(), NO_SCORE);
    writeHighScores();
}

// After a failed write highScores_ holds the old contents, or nothing if the file cannot be read,
// while highScoresOut_ keeps the new values for a later attempt. highScores_ is not null
// afterwards.
void MainmenuLayer::writeHighScores() {
    if (!engine::plist::writeToFile(engine::Value(highScoresOut_.get()), highScoresPath_)) {
        engine::logError("the best scores could not be written to %s", highScoresPath_.c_str());
    }
    // What the file really holds, so that a write that did not land is seen as such.
    highScores_ = engine::plist::dictionaryFromFile(highScoresPath_);
    if (!highScores_) highScores_ = engine::Dictionary::create();
}

// Two answers mean "no best score": 0 when the name is not listed at all, and -1 when it is listed
// with NO_SCORE. ChooseEntry tells them apart.
int MainmenuLayer::storedScore(const std::string& name) const {
    const engine::Value* value = highScores_ ? highScores_->find(name) : nullptr;
    return value ? value->asInt() : 0;
}

// The promoted application may have been installed since the last visit, so the entries are
// checked again. Clearing downloadChosen_ limits its effect to the departure it was set for.
void MainmenuLayer::onEnter() {
    engine::Layer::onEnter();
    RefreshAllGames();
    downloadChosen_ = false;
    if (gameMenu_) gameMenu_->PutItems();
}

void MainmenuLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    RefreshAllGames();
    downloadChosen_ = false;
    if (gameMenu_) gameMenu_->PutItems();
}

void MainmenuLayer::update(float dt) {
    // Kept for touchesMoved, which gets no time of its own and needs it to turn a distance into a
    // speed.
    frameTime_ = dt;
    if (gameMenu_) gameMenu_->Update(dt);
}

void MainmenuLayer::RefreshAllGames() {
    bool removed = false;
    OpenURLsClass store;
    // Counting down lets an entry be erased without shifting those still to be visited: with three
    // entries the indexes run 2, 1, 0. Entries without a package id are games and stay.
    for (std::size_t i = gameIcons_.size(); i-- > 0;) {
        MiniGameEntry& entry = *gameIcons_[i];
        if (entry.packageId.empty() || !store.FindPackage(entry.packageId.c_str())) continue;
        entry.RemoveFromParent();
        gameIcons_.erase(gameIcons_.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    // The grid keeps the entries it was given: it is laid out anew without the removed ones.
    if (removed && gameMenu_) rebuildGrid();
}

void MainmenuLayer::touchesBegan(const engine::TouchList& touches) {
    if (touches.empty()) return;
    isDragging_ = false;
    lastTouch_ = touches.front()->location();
}

// Until the drag begins lastTouch_ stays at the starting point, so small moves add up: two of 3
// units make 6, and 36 is over the threshold of 25. A distance of exactly 5 still counts as a tap,
// and so does a purely sideways move. Once dragging, each move is measured from the one before.
void MainmenuLayer::touchesMoved(const engine::TouchList& touches) {
    if (touches.empty() || !gameMenu_) return;
    const engine::Vec2 location = touches.front()->location();
    const float d = location.y - lastTouch_.y;
    if (d * d > DRAG_THRESHOLD_SQUARED) isDragging_ = true;
    if (!isDragging_) return;
    // The grid is given a speed: 6 units in a frame of 0.02 s make 300 units per second. Before
    // the first update the frame time is 0 and the division has to be skipped.
    if (frameTime_ > 0) gameMenu_->ChangePosition(d / frameTime_);
    lastTouch_ = location;
}

void MainmenuLayer::touchesEnded(const engine::TouchList& touches) {
    // A finger that scrolled must not also choose an entry on lifting. The flag stays set until
    // the next touch begins.
    if (touches.empty() || isDragging_ || !gameMenu_) return;
    const int index = gameMenu_->ChoosedIndex(touches.front()->location());
    if (index >= 0) ChooseEntry(index);
}

// On success the game sits in the scene, hidden and without touches, until the display sends PLAY.
// The menu is switched off first so that it takes no second tap meanwhile.
void MainmenuLayer::ChooseEntry(int index) {
    if (index < 0 || index >= static_cast<int>(gameIcons_.size())) return;
    MiniGameEntry* entry = gameIcons_[static_cast<std::size_t>(index)].get();
    CommonLayer* display = CommonLayer::SharedLayer();
    DeactivateLayer(this);
    gameMenu_->Hide();
    if (display) display->SetDefault();
    // A game left with "back" is not continued: its screen goes.
    if (currentGame_) currentGame_->removeFromParent();
    currentGame_ = entry->Create();
    currentEntry_ = entry;
    // No game means that a store page was asked for or that the game could not be made. Both leave
    // the screen, but the first sets downloadChosen_ before ReturnFromGames reads it, which spares
    // the player the advertisement.
    if (!currentGame_) {
        if (!entry->packageId.empty()) downloadChosen_ = true;
        ReturnFromGames();
        gameMenu_->PutItems();
        return;
    }
    MiniGame* game = currentGame_.get();
    if (engine::Scene* scene = engine::Director::shared().runningScene()) scene->addChild(game);
    game->SetMainLayer(this);
    DeactivateLayer(game);
    if (display) {
        if (display->descriptionLabel) {
            display->descriptionLabel->setString(game->description);
            display->descriptionLabel->RelateToParent(display->panel.get(), 0.6f, 0.7f, 0.6f, 0.25f, false);
        }
        display->ShowTitle(shownName(game->name));
        display->SetIcon(entry);
        display->SetDecription();
    }
    // An unlisted game reads 0 and gets its NO_SCORE line in the file now; a listed but unbeaten
    // one reads -1 and is turned into 0 for display. A real best score, say 120, passes through
    // unchanged. Records must exceed 0, so a stored score is not mistaken for an unlisted game.
    game->best = storedScore(game->name);
    if (game->best == 0) {
        highScoresOut_->set(game->name, NO_SCORE);
        writeHighScores();
    } else if (game->best == -1) {
        game->best = 0;
    }
    if (display) {
        if (display->bestLabel)
            display->bestLabel->setString(localized("Minigame_4") + printed(": %d", game->best));
        display->SetLandscapeOrientation(game->landscape);
        ActivateLayer(display);
    }
    // A platform that can show the phone on its side does so while the game is on.
    engine::Director::shared().setSideways(game->landscape);
}

void MainmenuLayer::showMenu() {
    engine::Director::shared().setSideways(false);
    // The chosen entry's button went onto the head-up display's panel.
    if (currentEntry_) currentEntry_->AddToLayer(this);
    ActivateLayer(this);
    if (gameMenu_) gameMenu_->PutItems();
}

// CLOSE leaves the whole screen, while BACK returns to the grid and keeps currentGame_ until the
// next choice or the departure. PLAY and RESTART put the game back to its defaults before starting
// it; CONTINUE starts it as it stands.
void MainmenuLayer::MessageFromCommon(int message, int state) {
    CommonLayer* display = CommonLayer::SharedLayer();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    MiniGame* game = currentGame_.get();
    switch (message) {
        case CLOSE:
            audio.stopBackgroundMusic();
            DeactivateLayer(display);
            showMenu();
            ReturnFromGames();
            return;
        case BACK:
            // Ends the timed event that PLAY began, which is why both use the game's name as the
            // key.
            if (game) endFlurryTimedEvent(game->name.c_str());
            DeactivateLayer(display);
            audio.stopBackgroundMusic();
            showMenu();
            return;
        case PLAY:
            if (!game) return;
            sendFlurryTimedEvent(game->name.c_str());
            DeactivateLayer(display);
            game->SetDefault();
            startGame();
            return;
        case SHARE: {
            if (!game) return;
            sendFlurryEvent("ShareGameResultButton");
            std::string text;
            // A game that keeps no score has none to boast of: it invites as the pause does.
            if (state == CommonLayer::PAUSED || (display && !display->showsScore)) {
                text = localized("Minigame_share_4") + " " + game->name + " " + localized("Minigame_share_5");
            } else {
                // The number shared is the best score, not the last one; after a record the two
                // are equal, because MessageFromGame raises the best before the display shows the
                // result.
                text = localized("Minigame_share_1") + " " + game->name + " " +
                       localized("Minigame_share_2") + " " + printed("%d", game->best) +
                       localized("Minigame_share_3");
            }
            ShareText(text.c_str());
            return;
        }
        case RESTART:
            if (!game) return;
            grantExperience();
            DeactivateLayer(display);
            game->SetDefault();
            startGame();
            return;
        case CONTINUE:
            if (!game) return;
            grantExperience();
            DeactivateLayer(display);
            startGame();
            return;
        default: return;
    }
}

// Callers must have checked that currentGame_ is set, as it is used here without a test.
void MainmenuLayer::startGame() {
    MiniGame* game = currentGame_.get();
    ActivateLayer(game);
    // The game starts updating on its first touch.
    game->unscheduleUpdate();
    if (game->music.empty()) return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playBackgroundMusic(utility::fullPathForFilename(game->music));
    // With music switched off the track still plays, at volume 0.
    audio.setBackgroundMusicVolume(savedstate::get(savedstate::MUSIC_ON) ? MUSIC_VOLUME : 0);
}

// Handles GAME_OVER and PAUSE and ignores other messages. The game's play time is moved into
// playedSeconds_ and set to zero, so a pause followed by a game over counts each second once.
void MainmenuLayer::MessageFromGame(int message) {
    MiniGame* game = currentGame_.get();
    if (!game) return;
    CommonLayer* display = CommonLayer::SharedLayer();
    if (message == GAME_OVER) {
        playedSeconds_ += game->playTime;
        game->playTime = 0;
        SaveResults();
        grantExperience();
        // Decided before the best is raised, since the choice of the result text below depends on
        // it. Equalling the best is no record.
        const bool record = game->score > game->best;
        if (record) {
            game->best = game->score;
            highScoresOut_->set(game->name, printed("%d", game->score));
            writeHighScores();
        }
        if (display && display->resultLabel) {
            display->resultLabel->setString(localized(record ? "Minigame_12" : "Minigame_9") +
                                            printed(": %d", game->score));
        }
        if (display && display->gameOverCoinsLabel)
            display->gameOverCoinsLabel->setString(printed("%d", game->coins));
        if (display) {
            display->SetGameOver();
            ActivateLayer(display);
        }
        DeactivateLayer(game);
        return;
    }
    // A hidden game has not started, is already paused or is over, so a PAUSE sent when the
    // application goes to the background changes nothing then.
    if (message != PAUSE || !game->isVisible()) return;
    playedSeconds_ += game->playTime;
    game->playTime = 0;
    SaveResults();
    SaveHighScore();
    game->ShowHint(localized("Minigame_11"));
    if (VisualObject<engine::Label>* hint = game->hintLabel()) hint->setVisible(game->showContinueHint);
    if (display) {
        if (display->pauseScoreLabel) display->pauseScoreLabel->setString(printed("%d", game->score));
        if (display->pauseCoinsLabel) display->pauseCoinsLabel->setString(printed("%d", game->coins));
        display->SetPause();
        ActivateLayer(display);
    }
    DeactivateLayer(game);
    engine::AudioEngine::shared().pauseBackgroundMusic();
}

// Fifty seconds of play give 50 * 0.2 = 10 fun and take 10 / 100 = 0.1 energy. The counter is
// cleared afterwards so that the next call does not pay for the same seconds again.
void MainmenuLayer::SaveResults() {
    if (!currentGame_) return;
    const double x = playedSeconds_ * FUN_PER_SECOND;
    if (x == 0) return;
    auto* meters = logic::indicator::IndicatorManager::shared();
    if (auto* fun = meters->getIndicatorForType(common::indicator::IndicatorType::FUN)) fun->increase(x);
    if (auto* energy = meters->getIndicatorForType(common::indicator::IndicatorType::ENERGY))
        energy->decrease(x / 100);
    playedSeconds_ = 0;
}

void MainmenuLayer::SaveHighScore() {
    MiniGame* game = currentGame_.get();
    if (!game || game->score <= game->best) return;
    game->best = game->score;
    // Each pass first looks at what the file was found to hold. With a best of 40 and a score of
    // 55 the first pass writes 55, and the second finds it and returns; a write that did not land
    // is tried again, up to the limit. The game keeps its new best in memory either way.
    for (int write = 0; write < MOST_HIGH_SCORE_WRITES; ++write) {
        if (storedScore(game->name) == game->best) return;
        highScoresOut_->set(game->name, printed("%d", game->best));
        writeHighScores();
    }
    engine::logError("the best score of %s could not be kept in %s", game->name.c_str(),
                     highScoresPath_.c_str());
}

// A divider of 0 marks a game that gives no experience and also keeps the division valid. The
// fraction is dropped: a score of 95 with a divider of 10 gives 9.
void MainmenuLayer::grantExperience() {
    MiniGame* game = currentGame_.get();
    if (!game || game->expDivider == 0) return;
    logic::LevelData::shared()->increaseExp(
        static_cast<int>(static_cast<float>(game->score) / game->expDivider));
}

// The key arrives here while the menu is the active layer; DeactivateLayer turns it off for the
// time a game or the display is in front.
void MainmenuLayer::keyBackClicked() { ReturnFromGames(); }

void MainmenuLayer::BackHandler(engine::MenuItem* /*sender*/) { ReturnFromGames(); }

void MainmenuLayer::MoneyHandler(engine::MenuItem* /*sender*/) {}

// Experience is granted first because it needs currentGame_, and the entry's button returns to
// this layer before its pointer is cleared. Seconds not yet passed to SaveResults are dropped.
void MainmenuLayer::ReturnFromGames() {
    if (currentGame_) grantExperience();
    playedSeconds_ = 0;
    DeactivateLayer(CommonLayer::SharedLayer());
    DeactivateLayer(this);
    if (currentEntry_) currentEntry_->AddToLayer(this);
    // Gives up this class's hold on the game; the scene may still own it.
    currentGame_ = nullptr;
    currentEntry_ = nullptr;
    engine::Director::shared().setSideways(false);
    // A game may have run at another size, so the rooms' design size is set again before the
    // transition shows the next screen.
    engine::Director::shared().setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::NoBorder);
    LayerNavigationController* navigation = LayerNavigationController::sharedController();
    // Read before popLayer, which changes what is on top; the transition needs the screen being
    // left.
    const LayerType top = navigation->getTopLayer();
    navigation->popLayer();
    LayerNavigationController::doTransitionToLayer(this, top, false);
    if (!downloadChosen_) utility::Util::showInterstitial(true);
}

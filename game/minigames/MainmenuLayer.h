#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/ui/AnimatedMenu.h"
#include "game/ui/VisualObject.h"

// Shows or hides a layer with its touches, back key, frame update and the sound effects.
void ActivateLayer(engine::Layer* layer);
void DeactivateLayer(engine::Layer* layer);

// The menu of the living-room games, a scrolling grid of animated buttons, and the referee between
// the chosen game and the head-up display: it keeps the best scores in "HighScores.plist", turns a
// game's score into experience and play time into fun and tiredness, shares results as text and
// shows an advertisement when the player leaves. One instance for the whole run.
class MainmenuLayer : public engine::Layer, public MiniGameReferee, public CommonReferee {
public:
    static constexpr const char* HIGH_SCORES_FILE = "HighScores.plist";
    static constexpr const char* NO_SCORE = "-1";
    // The sister application the Download entry promotes while it is not installed.
    static constexpr const char* PROMOTED_PACKAGE_ID = "com.pexund.Xel";
    static constexpr const char* DOWNLOAD_TITLE = "Download";
    static constexpr float DRAG_THRESHOLD_SQUARED = 25;
    static constexpr double FUN_PER_SECOND = 100 * 0.002;
    static constexpr int MOST_HIGH_SCORE_WRITES = 31;
    static constexpr float MUSIC_VOLUME = 0.75f;

    // The shared menu, made on first use at the design resolution then in force.
    static MainmenuLayer* shared();
    // A menu of its own (the shared one is made this way), reading the best scores of the
    // writable folder as it is now.
    static MainmenuLayer* create();
    // Whether the shared menu was made yet (nothing to pause before).
    static bool exists();
    bool init() override;
    ~MainmenuLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;
    void keyBackClicked() override;
    void BackHandler(engine::MenuItem* sender);
    void MoneyHandler(engine::MenuItem* sender);

    void RefreshAllGames();
    void ReturnFromGames();
    // Picks the entry at `index` of the grid, as a tap on it does.
    void ChooseEntry(int index);
    void MessageFromCommon(int message, int state) override;
    void MessageFromGame(int message) override;
    void SaveResults();
    void SaveHighScore() override;

    MiniGame* currentGame() const { return currentGame_.get(); }
    const std::vector<std::unique_ptr<MiniGameEntry>>& gameIcons() const { return gameIcons_; }
    AnimatedMenu* gameMenu() const { return gameMenu_.get(); }
    double playedSeconds() const { return playedSeconds_; }
    bool downloadChosen() const { return downloadChosen_; }
    const std::string& highScoresPath() const { return highScoresPath_; }
    engine::Dictionary* highScores() const { return highScores_.get(); }

private:
    void buildScreen();
    void rebuildGrid();
    void loadHighScores();
    // Writes highScoresOut and reads the file back into highScores.
    void writeHighScores();
    int storedScore(const std::string& name) const;
    void grantExperience();
    void startGame();
    void showMenu();

    float barRatio_ = 0.1f;
    engine::Retained<VisualObject<engine::Sprite>> background, topBar, backBase, coinsPicture;
    engine::Retained<VisualObject<engine::MenuItemImage>> backItem, coinsItem;
    engine::Retained<VisualObject<engine::Menu>> buttons;
    engine::Retained<VisualObject<engine::Label>> coinsLabel;

    // The scene owns the game; this keeps it alive while it may still be reported on.
    engine::Retained<MiniGame> currentGame_;
    MiniGameEntry* currentEntry_ = nullptr;
    std::vector<std::unique_ptr<MiniGameEntry>> gameIcons_;
    std::unique_ptr<AnimatedMenu> gameMenu_;
    bool isDragging_ = false;
    engine::Vec2 lastTouch_;
    float frameTime_ = 0;
    double playedSeconds_ = 0;
    engine::Retained<engine::Dictionary> highScores_;
    engine::Retained<engine::Dictionary> highScoresOut_;
    std::string highScoresPath_;
    bool downloadChosen_ = false;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/BloppoGrid.h"
#include "game/minigames/Coin.h"
#include "game/ui/VisualObject.h"

// What a game reports to the one who referees it (the mini-game menu).
class MiniGameReferee {
public:
    enum GameMessage { GAME_OVER = 0, PAUSE = 1 };
    virtual ~MiniGameReferee() = default;
    virtual void MessageFromGame(int message) = 0;
    virtual void SaveHighScore() = 0;
};

// The base of the living-room games: the background, a strip with the score, the coins earned, the
// seconds left and a pause button, a hint in the middle, the count-down that ends a game, the
// flying coin, and the Bloppo grid for the games that use one. A game's frame update starts on its
// first touch after SetDefault.
class MiniGame : public engine::Layer {
public:
    static constexpr const char* BACKGROUND_PICTURE = "other/BackGround2.png";
    static constexpr const char* TOP_BAR_PICTURE = "other/BackShopTopNarrow.png";
    static constexpr const char* PAUSE_BASE_PICTURE = "other/ButGrey.png";
    static constexpr const char* PAUSE_PICTURE = "other/PictPause.png";
    static constexpr const char* COIN_PICTURE = "other/PictShopCoin.png";
    static constexpr const char* STRIP_FONT = "font/FoodTitle.fnt";
    static constexpr const char* TIMER_FONT = "font/Time2.fnt";
    static constexpr const char* HINT_FONT = "font/Tutorial.fnt";
    static constexpr float DEFAULT_TIME_LIMIT = 15.0f;
    static constexpr float DEFAULT_EXP_DIVIDER = 20.0f;
    static constexpr int WARNING_SECONDS = 5;
    static constexpr engine::Color3B WARNING_COLOUR{255, 70, 70};
    static constexpr int HINT_Z = 1000;

    bool init() override;

    // A new game: the common state; every game's override calls this first.
    virtual void SetDefault();
    void update(float dt) override;
    void keyBackClicked() override;
    void PauseCallback(engine::MenuItem* sender);

    void SetMainLayer(MiniGameReferee* referee) { mainLayer = referee; }
    void SaveScore();
    // Advances the count-down; at 0 the game is over in the same call.
    void GameTimer(float dt);
    void GameOver();

    // The game's own picture instead of the common background: as wide as the screen, from the
    // bottom-left corner, behind everything. Its scale, 1 when the picture is missing.
    float ReplaceBackground(const std::string& picture);

    // The area under the strip, from the bottom-left corner, where the games are played.
    engine::Size PlayArea() const;
    // The grid of `rows` × `columns` creatures over the area under the strip; the clipping node
    // holding them when `clip`, else null.
    engine::ClippingNode* CreateBloppoObjects(int rows, int columns, bool clip);
    void CreateBloppoGrid(int rows, int columns);
    BloppoGrid* grid() const { return grid_.get(); }
    // A creature of the game's own beside the grid, drawn from batches of its own added to `home`.
    std::unique_ptr<Bloppo> CreateSpareBloppo(engine::Node* home);

    // The bar ratio of the strip: a tenth of the height on a tall screen, else 0.42 inch.
    static float barRatio(float visibleHeight, int dpi);
    // A caption that ends at its position shrinks, when it must, to start no further left than
    // `leftEdge` (in its parent's points), so that a long word stays on the screen or the panel.
    static void KeepRightAlignedFrom(VisualObject<engine::Label>* caption, float leftEdge);

    // --- read and set by the menu
    std::string description = "Empty description";
    std::string name;
    std::string music;
    int best = 0;
    int coins = 0;
    int score = 0;
    double playTime = 0;
    bool landscape = false;
    float expDivider = DEFAULT_EXP_DIVIDER;
    bool showContinueHint = true;
    VisualObject<engine::Label>* hintLabel() const { return hintLabel_.get(); }
    // The hint with `text`, fitted anew into its box: a longer text at the old scale would run off.
    void ShowHint(const std::string& text);

    float elapsed = 0;
    int remaining = 0;
    float timeLimit = DEFAULT_TIME_LIMIT;
    VisualObject<engine::Label>* timerLabel() const { return timerLabel_.get(); }
    VisualObject<engine::Label>* scoreLabel() const { return scoreLabel_.get(); }
    VisualObject<engine::Label>* coinsLabel() const { return coinsLabel_.get(); }
    engine::MenuItem* pauseButton() const { return pauseItem.get(); }

protected:
    // The update runs while the game is played; games start it on their first touch.
    void startUpdates();
    void stopUpdates();
    void showScore();
    void showCoins();
    // Raises the game's coins to `total`, paying the rise into the wallet; the rise (0 when none).
    int earnCoins(int total);
    // The pause button answers only while no move is under way.
    void setPauseEnabled(bool enabled);

    engine::Size visibleSize;
    int dpi = 0;
    float barRatio_ = 0.1f;
    MiniGameReferee* mainLayer = nullptr;
    engine::Retained<VisualObject<engine::Sprite>> background;
    engine::Retained<VisualObject<engine::Sprite>> topBar;
    engine::Retained<VisualObject<engine::Sprite>> pauseBase;
    engine::Retained<VisualObject<engine::MenuItemImage>> pauseItem;
    engine::Retained<VisualObject<engine::Menu>> pauseMenu;
    engine::Retained<VisualObject<engine::Label>> scoreTitle;
    engine::Retained<VisualObject<engine::Label>> scoreLabel_;
    engine::Retained<VisualObject<engine::Label>> timerLabel_;
    engine::Retained<VisualObject<engine::Label>> coinsLabel_;
    engine::Retained<VisualObject<engine::Label>> hintLabel_;
    engine::Retained<VisualObject<engine::Sprite>> coinPicture;
    std::unique_ptr<Coin> coin;

private:
    std::unique_ptr<BloppoGrid> grid_;
    std::vector<std::unique_ptr<BloppoBatches>> spareBatches_;
};

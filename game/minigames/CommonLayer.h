#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/ui/VisualObject.h"

class GameObject;

// Who the head-up display reports its buttons to (the mini-game menu).
class CommonReferee {
public:
    enum CommonMessages { CLOSE = 0, BACK = 1, PLAY = 2, SHARE = 3, SETTINGS = 4, RESTART = 5, CONTINUE = 6 };
    virtual ~CommonReferee() = default;
    virtual void MessageFromCommon(int message, int state) = 0;
};

// The head-up display over the mini-games: the start, pause and game-over panels with their
// buttons and labels. It only shows and reports; the menu decides what each button does and
// writes the numbers. One instance for the whole run, moved into each mini-game scene.
class CommonLayer : public engine::Layer {
public:
    enum LayerState { START = 0, PAUSED = 1, OVER = 2 };
    static constexpr float LABEL_HEIGHT = 0.15f;
    static constexpr const char* LABEL_FONT = "font/FoodTitle.fnt";
    static constexpr const char* PLAY_FONT = "font/FreeCoins.fnt";

    static CommonLayer* SharedLayer();
    bool init() override;

    void SetMainLayer(CommonReferee* referee) { mainLayer = referee; }
    void SetDefault();
    void SetIcon(GameObject* entry);
    void SetDecription();
    void SetPause();
    void SetGameOver();
    void SetLandscapeOrientation(bool landscape);
    void DisableAll();
    // A text kept inside its line of the panel, however long it is.
    void ShowTitle(const std::string& text);

    void CloseHandler(engine::MenuItem* sender);
    void BackHandler(engine::MenuItem* sender);
    void PlayHandler(engine::MenuItem* sender);
    void ShareHandler(engine::MenuItem* sender);
    void SettingsHandler(engine::MenuItem* sender);
    void RestartHandler(engine::MenuItem* sender);
    void ContinueHandler(engine::MenuItem* sender);
    void keyBackClicked() override;
    // Keeps the chosen game's preview playing on the panel.
    void update(float dt) override;

    int state() const { return state_; }
    GameObject* icon() const { return icon_; }

    std::string gameOverTitle;
    bool showsScore = true;

    using Label = VisualObject<engine::Label>;
    using Item = VisualObject<engine::MenuItemImage>;
    // `coinsWonCaption` stands in the result line's place for a game without a score.
    engine::Retained<Label> titleLabel, descriptionLabel, bestLabel, pauseScoreCaption, pauseScoreLabel,
        resultLabel, coinsWonCaption, pauseCoinsLabel, gameOverCoinsLabel, playLabel;
    engine::Retained<Item> backButton, closeButton, settingsButton, shareButton, playButton, pauseShareButton,
        continueButton, restartButton;
    engine::Retained<VisualObject<engine::Sprite>> panel;

private:
    void send(int message);
    void showPlayText(const std::string& text);
    // The title fitted into its row: beside the game's icon on the start panel, else across.
    void fitTitle(bool besideIcon);
    Label* panelLabel(const std::string& text, float x, float y, float w, float h, engine::Vec2 anchor);

    engine::Size visibleSize_;
    int dpi_ = 0;
    float barRatio_ = 0.1f;
    int state_ = START;
    CommonReferee* mainLayer = nullptr;
    GameObject* icon_ = nullptr;
    engine::Retained<VisualObject<engine::Sprite>> background, topBar, backButtonBack, closeButtonBack,
        continueButtonBack, restartButtonBack, coinIcon;
    engine::Retained<VisualObject<engine::Menu>> buttonMenu, panelMenu, pauseMenu;
};

/*
 * Builds the widgets of the mini-games' display once, then switches between a start, a pause and a
 * game-over panel by showing and hiding them. Each switch records the new state, hides the
 * changing widgets through `DisableAll` and shows its own selection. Button presses and the back
 * key all end in `send`, which passes a message number and the current state to the referee.
 * Positions and sizes are mostly fractions of the panel, so the panel has to exist before its
 * labels and buttons.
 */
#include "game/minigames/CommonLayer.h"

#include "engine/core/Platform.h"
#include "engine/director/Director.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/MiniGame.h"
#include "game/ui/GameObject.h"
#include "game/utility/Util.h"

namespace {

using localization::localized;

// Gives null when the sprite can't be made, and callers check for that. With a null parent the
// sprite is returned unattached.
VisualObject<engine::Sprite>* picture(engine::Node* parent, const char* file, int z = 0) {
    VisualObject<engine::Sprite>* sprite =
        VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(file));
    if (sprite && parent) parent->addChild(sprite, z);
    return sprite;
}

// `Node` is a holder such as `Retained` here, not the scene node itself. Empty holders are
// skipped, so a picture that failed to load needs no check at the call.
template <typename Node>
void show(Node& node, bool visible) {
    if (node) node->setVisible(visible);
}

// The title's row inside the panel's frame: across the panel, or beside the game's icon on the
// start panel (the icon fills the panel's upper left corner).
struct TitleBox {
    float x, width;
};
// Given as centre and width: across, the title runs from 0.08 to 0.92 of the panel; beside the
// icon, from 0.3 to 0.9.
constexpr TitleBox kTitleAcross{0.5f, 0.84f};
constexpr TitleBox kTitleBesideIcon{0.6f, 0.6f};
constexpr float kTitleY = 0.865f;
constexpr float kTitleHeight = 0.12f;

}  // namespace

CommonLayer* CommonLayer::SharedLayer() {
    // Lives to the end of the process, moving from scene to scene.
    static CommonLayer* shared = [] {
        CommonLayer* layer = engine::createAutoreleased<CommonLayer>();
        // The autorelease pool would otherwise drop the only reference. The lambda runs once, so
        // if creation fails, later calls return null as well.
        if (layer) layer->retain();
        return layer;
    }();
    return shared;
}

// The anchor decides what `x` means: with {1, 0.5} it is the label's right edge, with {0, 0.5} its
// left edge. Without a panel the label comes back unattached and unplaced.
CommonLayer::Label* CommonLayer::panelLabel(const std::string& text, float x, float y, float w, float h,
                                            engine::Vec2 anchor) {
    Label* label = Label::BMLabel(nullptr, text, LABEL_FONT);
    if (!label || !panel) return label;
    label->setAnchorPoint(anchor);
    panel->addChild(label, 1);
    label->RelateToParent(panel.get(), x, y, w, h, false);
    return label;
}

bool CommonLayer::init() {
    if (!engine::Layer::init()) return false;
    visibleSize_ = engine::Director::shared().visibleSize();
    dpi_ = static_cast<int>(engine::platform().dotsPerInch());
    barRatio_ = MiniGame::barRatio(visibleSize_.height, dpi_);

    background = picture(this, "other/BackGround2.png");
    if (background) background->RelateToScreen(0.5f, 0.5f, 1, 1, true);
    topBar = picture(this, "other/BackShopTopNarrow.png");
    // Stays hidden, yet its box still matters: in portrait the back button's backing is placed by
    // it.
    show(topBar, false);
    backButtonBack = picture(this, "other/ButGrey.png");
    closeButtonBack = picture(this, "other/ButGrey.png");
    backButton = Item::MenuItem(utility::fullPathForFilename("other/PictBack.png"),
                                [this](engine::MenuItem* sender) { BackHandler(sender); });
    closeButton = Item::MenuItem(utility::fullPathForFilename("other/PictClose.png"),
                                 [this](engine::MenuItem* sender) { CloseHandler(sender); });
    if (backButton && closeButton)
        buttonMenu = VisualObject<engine::Menu>::Menu(this, {backButton.get(), closeButton.get()});

    panel = picture(this, "other/BackLocked.png", 1);
    // Everything below dereferences the panel or hangs on it, so init fails without it.
    if (!panel) return false;
    if (background) panel->FitToObject(background, 1.0f, false);

    // Taking the handler as a member pointer lets one lambda make all the panel's buttons. Their
    // boxes are measured against the panel, although a menu holds them.
    auto panelItem = [this](const char* file, void (CommonLayer::*handler)(engine::MenuItem*), float x,
                            float y, float w, float h) {
        Item* item = Item::MenuItem(utility::fullPathForFilename(file),
                                    [this, handler](engine::MenuItem* sender) { (this->*handler)(sender); });
        if (item) item->RelateToParent(panel.get(), x, y, w, h, false);
        return item;
    };
    settingsButton = panelItem("hud/ButSettings.png", &CommonLayer::SettingsHandler, 0.4f, 0.25f, 0.3f, 0.2f);
    // Beside the settings button's place, in the middle while that button stays hidden (always).
    shareButton = panelItem("hud/Share.png", &CommonLayer::ShareHandler, 0.5f, 0.25f, 0.3f, 0.2f);
    // The centre lies below the panel's lower edge: with a height of 0.35 the button's box reaches
    // from -0.305 to 0.045, so it hangs mostly outside.
    playButton =
        panelItem("other/ButShopFreeCoins.png", &CommonLayer::PlayHandler, 0.5f, -0.13f, 0.5f, 0.35f);
    if (settingsButton && shareButton && playButton) {
        panelMenu = VisualObject<engine::Menu>::Menu(
            nullptr, {settingsButton.get(), shareButton.get(), playButton.get()});
        panel->addChild(panelMenu.get(), 1);
    }
    // A second share button in the same place, because an item can belong to only one menu. Both
    // report the same message, and the state sent along tells the panels apart.
    pauseShareButton = panelItem("hud/Share.png", &CommonLayer::ShareHandler, 0.5f, 0.25f, 0.3f, 0.2f);
    continueButtonBack = picture(panel.get(), "other/ButGreenRestartMenu.png", 1);
    restartButtonBack = picture(panel.get(), "other/ButGreenRestartMenu.png", 1);
    if (continueButtonBack) continueButtonBack->RelateToParent(panel.get(), 0.7f, 0.25f, 0.3f, 0.2f, false);
    if (restartButtonBack) restartButtonBack->RelateToParent(panel.get(), 0.3f, 0.25f, 0.3f, 0.2f, false);
    continueButton = Item::MenuItem(utility::fullPathForFilename("other/Continue.png"),
                                    [this](engine::MenuItem* sender) { ContinueHandler(sender); });
    restartButton = Item::MenuItem(utility::fullPathForFilename("other/PictRestart.png"),
                                   [this](engine::MenuItem* sender) { RestartHandler(sender); });
    if (continueButton && continueButtonBack) continueButton->FitToObject(continueButtonBack, 1.0f, false);
    if (restartButton && restartButtonBack) restartButton->FitToObject(restartButtonBack, 1.0f, false);
    if (pauseShareButton && continueButton && restartButton) {
        pauseMenu = VisualObject<engine::Menu>::Menu(
            nullptr, {pauseShareButton.get(), continueButton.get(), restartButton.get()});
        // Far above the green backings at z 1, so the symbols are drawn on top of them.
        panel->addChild(pauseMenu.get(), 1000);
    }
    playLabel = Label::BMLabel(nullptr, localized("Minigame_1"), PLAY_FONT);
    if (playLabel && playButton) {
        playButton->addChild(playLabel.get());
        playLabel->RelateToParent(playButton.get(), 0.5f, 0.5f, 0.7f, 0.7f, false);
    }
    coinIcon = picture(panel.get(), "other/PictShopCoin.png", 1);
    if (coinIcon) coinIcon->setAnchorPoint({1, 0.5f});

    // One text row, 0.195 of the panel's height. The coins on the pause panel thus stand at 0.7 -
    // 0.195 = 0.505, one row below the score.
    const float line = LABEL_HEIGHT * 1.3f;
    titleLabel =
        panelLabel("Big game label", kTitleAcross.x, kTitleY, kTitleAcross.width, kTitleHeight, {0.5f, 0.5f});
    descriptionLabel = panelLabel("Description", 0.6f, 0.7f, 0.2f, 0.25f, {0.5f, 0.5f});
    bestLabel = panelLabel(localized("Minigame_4") + ": 1234", 0.5f, 0.45f, 1.0f, LABEL_HEIGHT, {0.5f, 0.5f});
    // Caption and number meet around x 0.3: the caption ends at 0.29 and the number starts at
    // 0.31, so the gap stays put whatever their lengths.
    pauseScoreCaption = panelLabel(localized("Minigame_8") + ":", 0.29f, 0.7f, 0.3f, line, {1, 0.5f});
    MiniGame::KeepRightAlignedFrom(pauseScoreCaption.get(), panel->contentSize().width * 0.06f);
    pauseScoreLabel = panelLabel("1234", 0.31f, 0.7f, 0.5f, line, {0, 0.5f});
    resultLabel = panelLabel(localized("Minigame_9") + ": 1234", 0.5f, 0.7f, 0.5f, line, {0.5f, 0.5f});
    coinsWonCaption = panelLabel(localized("Minigame_13"), 0.5f, 0.7f, 0.5f, line, {0.5f, 0.5f});
    pauseCoinsLabel = panelLabel("1234567890", 0.31f, 0.7f - line, 0.5f, line, {0, 0.5f});
    gameOverCoinsLabel = panelLabel("1234567890", 0.51f, 0.5f, 0.5f, line, {0, 0.5f});

    icon_ = nullptr;
    setKeypadEnabled(true);
    SetLandscapeOrientation(false);
    SetDefault();
    // Leaves the display without a chosen panel until one of the three setters is called.
    DisableAll();
    return true;
}

// Leaves the panel, its title and the back and close buttons alone. Each panel setter calls this
// first, so nothing of the previous panel stays visible.
void CommonLayer::DisableAll() {
    for (auto* item : {settingsButton.get(), shareButton.get(), playButton.get(), pauseShareButton.get(),
                       continueButton.get(), restartButton.get()}) {
        if (item) item->setVisible(false);
    }
    show(continueButtonBack, false);
    show(restartButtonBack, false);
    show(coinIcon, false);
    for (auto* label :
         {descriptionLabel.get(), bestLabel.get(), pauseScoreCaption.get(), pauseScoreLabel.get(),
          resultLabel.get(), coinsWonCaption.get(), pauseCoinsLabel.get(), gameOverCoinsLabel.get()}) {
        if (label) label->setVisible(false);
    }
    if (icon_) icon_->setVisible(false);
    // The start and game-over setters switch this menu on again. The pause panel leaves it off, so
    // only the pause menu answers in the place where both share buttons lie.
    if (panelMenu) panelMenu->setEnabled(false);
}

// Both values are read when a panel is set, so a game's own choice has to be written after this
// call and before the setter.
void CommonLayer::SetDefault() {
    gameOverTitle = localized("Minigame_5");
    showsScore = true;
}

// Only the pointer is kept, without ownership. The entry has to outlive its use here, or be
// replaced by passing null, since `update` calls it on each frame.
void CommonLayer::SetIcon(GameObject* entry) {
    icon_ = entry;
    if (!entry || !panel) return;
    entry->AddToLayer(panel.get());
    entry->RelateToParent(panel.get(), 0.15f, 0.74f, 0.23f, 0.5f);
    if (VisualObject<engine::Sprite>* button = entry->GetMount()) panel->reorderChild(button, 1);
}

// Writes no title, it only fits the one already there. The caller sets the title text first, or
// the last panel's heading remains and the fit is made for the wrong length.
void CommonLayer::SetDecription() {
    state_ = START;
    DisableAll();
    showPlayText(localized("Minigame_1"));
    show(shareButton, true);
    show(playButton, true);
    show(settingsButton, false);
    if (panelMenu) panelMenu->setEnabled(true);
    show(descriptionLabel, true);
    if (icon_) icon_->setVisible(true);
    fitTitle(icon_ != nullptr);
    show(bestLabel, showsScore);
}

void CommonLayer::SetPause() {
    state_ = PAUSED;
    DisableAll();
    ShowTitle(localized("Minigame_7"));
    show(pauseScoreCaption, showsScore);
    show(pauseScoreLabel, showsScore);
    show(pauseCoinsLabel, true);
    const float line = LABEL_HEIGHT * 1.3f;
    // The one coin picture serves two panels, so each moves it to its own row. Its right edge goes
    // to 0.29 here, just left of the number at 0.31.
    if (coinIcon) {
        coinIcon->RelateToParent(panel.get(), 0.29f, 0.7f - line, 0.5f, line, false);
        coinIcon->setVisible(true);
    }
    for (auto* item : {pauseShareButton.get(), continueButton.get(), restartButton.get()}) {
        if (item) item->setVisible(true);
    }
    show(continueButtonBack, true);
    show(restartButtonBack, true);
}

void CommonLayer::SetGameOver() {
    state_ = OVER;
    DisableAll();
    ShowTitle(gameOverTitle);
    showPlayText(localized("Minigame_6"));
    show(settingsButton, false);
    show(shareButton, true);
    const float line = LABEL_HEIGHT * 1.3f;
    if (coinIcon) {
        coinIcon->RelateToParent(panel.get(), 0.49f, 0.5f, 0.5f, line, false);
        coinIcon->setVisible(true);
    }
    show(gameOverCoinsLabel, true);
    show(playButton, true);
    if (panelMenu) panelMenu->setEnabled(true);
    // These two share one box, so exactly one of them is shown.
    show(resultLabel, showsScore);
    show(coinsWonCaption, !showsScore);
}

// The screen keeps its portrait measures and the widgets are turned instead. `a` converts height
// to width: on a 720 × 1280 screen it is 1.78, and 1.78 × 720 gives a bar as long as the screen is
// high. The bar's centre at `1 - r / 2` puts its outer edge on the screen's edge: for `r` 0.1 it
// stands at 0.95.
void CommonLayer::SetLandscapeOrientation(bool landscape) {
    const float r = barRatio_;
    const float a = visibleSize_.height / visibleSize_.width;
    const float turn = landscape ? 90.0f : 0.0f;
    for (engine::Node* node :
         {static_cast<engine::Node*>(panel.get()), static_cast<engine::Node*>(topBar.get()),
          static_cast<engine::Node*>(backButtonBack.get()), static_cast<engine::Node*>(closeButtonBack.get()),
          static_cast<engine::Node*>(backButton.get()), static_cast<engine::Node*>(closeButton.get())}) {
        if (node) node->setRotation(turn);
    }
    if (!topBar || !backButtonBack || !closeButtonBack) return;
    if (landscape) {
        topBar->RelateToScreen(1 - r / 2, 0.5f, a, r * a, true);
        closeButtonBack->RelateToScreen(0.92f, 0.05f, 0.7f * a * r, 0.7f * a * r, false);
        backButtonBack->RelateToScreen(0.92f, 0.95f, 0.7f * a * r, 0.7f * a * r, false);
    } else {
        // The order matters: the bar is placed first, the back button's backing is measured from
        // it, and the close button's backing mirrors that one.
        if (background) topBar->RelateToObject(background, 0.5f, 1 - r / 2, 1, r, true);
        backButtonBack->RelateToObject(topBar, 0.08f, 0.6f, 0.7f, 0.7f, false);
        closeButtonBack->MirrorX(backButtonBack);
    }
    // Comes last, since the symbols take their boxes from the backings placed above.
    if (backButton) backButton->FitToObject(backButtonBack, 1.0f, false);
    if (closeButton) closeButton->FitToObject(closeButtonBack, 1.0f, false);
}

// Goes across the full panel, as the pause and game-over panels hide the icon.
void CommonLayer::ShowTitle(const std::string& text) {
    if (!titleLabel || !panel) return;
    titleLabel->setString(text);
    fitTitle(false);
}

void CommonLayer::fitTitle(bool besideIcon) {
    if (!titleLabel || !panel) return;
    const TitleBox box = besideIcon ? kTitleBesideIcon : kTitleAcross;
    titleLabel->RelateToParent(panel.get(), box.x, kTitleY, box.width, kTitleHeight, false);
}

// Fitted again after each change, because the new text may be longer or shorter than the one the
// scale was made for.
void CommonLayer::showPlayText(const std::string& text) {
    if (!playLabel || !playButton) return;
    playLabel->setString(text);
    playLabel->RelateToParent(playButton.get(), 0.5f, 0.5f, 0.7f, 0.7f, false);
}

// Without a referee the press is dropped. The state lets the receiver tell a play press on the
// start panel from one after a finished game.
void CommonLayer::send(int message) {
    if (mainLayer) mainLayer->MessageFromCommon(message, state_);
}

void CommonLayer::CloseHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::CLOSE); }
void CommonLayer::BackHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::BACK); }
void CommonLayer::PlayHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::PLAY); }
void CommonLayer::ShareHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::SHARE); }
void CommonLayer::SettingsHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::SETTINGS); }
void CommonLayer::RestartHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::RESTART); }
void CommonLayer::ContinueHandler(engine::MenuItem* /*sender*/) { send(CommonReferee::CONTINUE); }
void CommonLayer::keyBackClicked() { send(CommonReferee::BACK); }

void CommonLayer::update(float dt) {
    // Runs on while the icon is hidden, so the preview doesn't stand still behind the pause and
    // game-over panels.
    if (icon_) icon_->Update(dt);
}

#include "platform/host/RewardedVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/Action.h"
#include "engine/action/EaseActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/utility/Util.h"
#include "platform/host/PanelParts.h"

namespace host {
namespace {

constexpr engine::Size kVideoCardSize{440, 470};
constexpr engine::Size kScreenSize{360, 220};
constexpr float kBarWidth = 340;
constexpr const char* kScreenPicture = "host/VideoScreen.png";
constexpr const char* kBarPicture = "host/VideoBar.png";
constexpr const char* kCoinsPicture = "shop/temp_goods/PictShopCoinStack.png";
constexpr const char* kCoinPicture = "shop/temp_goods/PictShopCoin.png";

}  // namespace

RewardedVideoPanel* RewardedVideoPanel::show(int coins, std::function<void(bool)> onFinished) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) {
        // On this path onFinished is dropped without being called, so the caller has to look at
        // the null result.
        engine::logWarning("no scene to play the rewarded video over; not shown");
        return nullptr;
    }
    RewardedVideoPanel* panel = engine::createAutoreleased<RewardedVideoPanel>(coins, std::move(onFinished));
    if (panel) scene->addChild(panel, kZOrder);
    return panel;
}

bool RewardedVideoPanel::init(int coins, std::function<void(bool)> onFinished) {
    if (!Layer::init()) return false;
    onFinished_ = std::move(onFinished);
    engine::Node* card = panel::addShadeAndCard(this, kVideoCardSize);
    const float middle = kVideoCardSize.width / 2;
    panel::addLabel(card, panel::text("CoinShop_9"), panel::TITLE_FONT, {middle, kVideoCardSize.height - 42});

    engine::Node* screen = engine::Scale9Sprite::create(utility::fullPathForFilename(kScreenPicture));
    // An empty node takes the place of a missing picture, so the coins and the countdown still
    // have a parent with the screen's size.
    if (!screen) screen = engine::Node::create();
    screen->setContentSize(kScreenSize);
    screen->setAnchorPoint({0.5f, 0.5f});
    screen->setPosition(middle, kVideoCardSize.height - 200);
    card->addChild(screen, 1);
    if (engine::Sprite* coinsPicture = engine::Sprite::create(utility::fullPathForFilename(kCoinsPicture))) {
        coinsPicture->setPosition(kScreenSize.width / 2, kScreenSize.height / 2 - 10);
        screen->addChild(coinsPicture);
        // The "video": the coins hop and squash in a loop.
        auto* hop = engine::Sequence::create(
            {engine::EaseSineInOut::create(engine::MoveBy::create(0.35f, {0, 36})),
             engine::EaseSineInOut::create(engine::MoveBy::create(0.35f, {0, -36})),
             engine::ScaleTo::create(0.1f, 1.15f, 0.85f), engine::ScaleTo::create(0.1f, 1, 1)});
        // The two moves cancel out (36 up, 36 down) and the scale returns to 1, so the loop does
        // not drift; one round takes 0.35 + 0.35 + 0.1 + 0.1 = 0.9 seconds.
        coinsPicture->runAction(engine::RepeatForever::create(hop));
    }
    countdown_ = panel::addLabel(screen, "", panel::GREY_BUTTON_FONT,
                                 {kScreenSize.width - 30, kScreenSize.height - 26}, 0.7f);

    if (engine::Scale9Sprite* track =
            engine::Scale9Sprite::create(utility::fullPathForFilename(kBarPicture))) {
        track->setContentSize({kBarWidth, 18});
        track->setColor({120, 110, 100});
        track->setPosition(middle, 150);
        card->addChild(track, 1);
    }
    if (engine::Scale9Sprite* bar = engine::Scale9Sprite::create(utility::fullPathForFilename(kBarPicture))) {
        // Anchored at its left edge, so that a growing width extends the bar to the right along
        // the track.
        bar->setAnchorPoint({0, 0.5f});
        bar->setContentSize({18, 18});
        bar->setPosition(middle - kBarWidth / 2, 150);
        card->addChild(bar, 2);
        progress_ = bar;
    }
    engine::Label* reward = panel::addLabel(card, panel::withNumber(panel::text("CoinShop_10"), coins),
                                            panel::GREEN_BUTTON_FONT, {middle - 16, 112}, 0.8f);
    if (engine::Sprite* coin = engine::Sprite::create(utility::fullPathForFilename(kCoinPicture));
        coin && reward) {
        // Placed from the label's own width, so it follows the length of the translation: 0.4 is
        // half the label's 0.8 scale, and a text 100 wide puts the coin 40 + 24 = 64 to the right
        // of the label's position.
        coin->setPosition(reward->position().x + reward->contentSize().width * 0.4f + 24, 112);
        card->addChild(coin, 1);
    }
    engine::MenuItemSprite* skipButton =
        panel::captionedButton(panel::GREY_BUTTON_PICTURE, panel::text("CoinShop_11"),
                               panel::GREY_BUTTON_FONT, [this](engine::MenuItem*) { skip(); });
    engine::Menu* menu = engine::Menu::create({skipButton});
    menu->setPosition(0, 0);
    // One below the panel's own priority, so the button is asked first; the panel claims and
    // swallows whatever touch reaches it and would otherwise leave the button none.
    menu->setTouchPriority(kTouchPriority - 1);
    if (skipButton) skipButton->setPosition(middle, 56);
    card->addChild(menu, 1);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Fills in the opening state before the first frame: the countdown reads 4 and the bar has its
    // smallest width. It has to come after both were created.
    update(0);
    engine::logInfo("rewarded video started");
    return true;
}

void RewardedVideoPanel::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void RewardedVideoPanel::update(float dt) {
    // Capped at the end, so a long frame cannot push the bar past its track or the countdown below
    // 0. At 1.5 seconds the share is 0.375, the bar is 127.5 wide and the countdown shows 3, the
    // 2.5 seconds left rounded up.
    played_ = std::min(kVideoSeconds, played_ + dt);
    const float share = played_ / kVideoSeconds;
    // The width never falls below the bar's height of 18; that floor holds for about the first
    // 0.21 seconds.
    if (progress_) progress_->setContentSize({std::max(18.0f, kBarWidth * share), 18});
    if (countdown_)
        countdown_->setString(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - played_))));
    // Stays last: close() takes the panel off the scene and may release it, so no member may be
    // used afterwards.
    if (played_ >= kVideoSeconds) close(false);
}

void RewardedVideoPanel::skip() { close(true); }

void RewardedVideoPanel::close(bool skipped) {
    // The scene may hold the last reference, and the callback may drop others; this one keeps the
    // panel alive until close() returns.
    engine::Retained<RewardedVideoPanel> keep(this);
    // Told first: leaving the stage alone would count as a skip.
    finish(skipped);
    removeFromParent();
}

void RewardedVideoPanel::finish(bool skipped) {
    if (finished_) return;
    // Set before the callback runs, so that a callback which itself removes the panel does not
    // report a second time.
    finished_ = true;
    engine::logInfo("rewarded video %s", skipped ? "skipped" : "played out");
    if (onFinished_) std::exchange(onFinished_, nullptr)(skipped);
}

void RewardedVideoPanel::onExit() {
    unscheduleUpdate();
    Layer::onExit();
    // After close() this does nothing, as the result was already told; it counts when the scene
    // goes away under the panel, which is reported as skipped.
    finish(true);
}

bool RewardedVideoPanel::touchBegan(engine::Touch*) { return true; }

}  // namespace host

/*
 * Shows a coin pack offer on top of the running scene and reports through one callback whether it
 * was bought. The buttons lead through confirm or cancel to close, which reports the result and
 * then takes the panel off the scene. onExit reports a cancel by the same route, finish, where
 * closed_ lets the first result through and drops later ones. The panel covers the game by
 * claiming and swallowing touches, with its own menu placed ahead of it.
 */
#include "platform/host/StorePanel.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/utility/Util.h"
#include "platform/host/PanelParts.h"

namespace host {
namespace {

constexpr engine::Size kStoreCardSize{440, 430};
constexpr const char* kAmountFont = "shop/temp_goods/CoinAmount.fnt";

}  // namespace

StorePanel* StorePanel::show(const Offer& offer, std::function<void(bool)> onClosed) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) {
        engine::logWarning("no scene to show the store's %s over; not shown", offer.method.c_str());
        return nullptr;
    }
    StorePanel* panel = engine::createAutoreleased<StorePanel>(offer, std::move(onClosed));
    // The scene's child list keeps the autoreleased panel alive from here on, so the caller gets a
    // plain pointer that it does not own.
    if (panel) scene->addChild(panel, kZOrder);
    return panel;
}

bool StorePanel::init(const Offer& offer, std::function<void(bool)> onClosed) {
    if (!Layer::init()) return false;
    offer_ = offer;
    onClosed_ = std::move(onClosed);
    engine::Node* card = panel::addShadeAndCard(this, kStoreCardSize);
    const float middle = kStoreCardSize.width / 2;
    panel::addLabel(card, panel::text("CoinShop_4"), panel::TITLE_FONT, {middle, kStoreCardSize.height - 42});
    // A picture that cannot be loaded is left out, and the rest of the card is still built.
    if (engine::Sprite* picture = engine::Sprite::create(utility::fullPathForFilename(offer.picture))) {
        picture->setPosition(middle, kStoreCardSize.height - 130);
        card->addChild(picture, 1);
    }
    panel::addLabel(card, panel::withNumber(panel::text("CoinShop_5"), offer.coins), kAmountFont,
                    {middle, kStoreCardSize.height - 208});

    char price[32];
    // A caption longer than 31 characters is cut off by snprintf, not written past the buffer. A
    // price of 0.99 ends the caption with "$ 0.99".
    std::snprintf(price, sizeof price, "%s $ %.2f", panel::text("CoinShop_6").c_str(),
                  static_cast<double>(offer.price));
    engine::MenuItemSprite* buy =
        panel::captionedButton(panel::GREEN_BUTTON_PICTURE, price, panel::GREEN_BUTTON_FONT,
                               [this](engine::MenuItem*) { confirm(); });
    engine::MenuItemSprite* back =
        panel::captionedButton(panel::GREY_BUTTON_PICTURE, panel::text("CoinShop_7"), panel::GREY_BUTTON_FONT,
                               [this](engine::MenuItem*) { cancel(); });
    engine::Menu* menu = engine::Menu::create({buy, back});
    menu->setPosition(0, 0);
    // Ahead of the panel, which takes every other touch.
    menu->setTouchPriority(kTouchPriority - 1);
    if (buy) buy->setPosition(middle, 150);
    buyButton_ = buy;
    if (back) back->setPosition(middle, 78);
    card->addChild(menu, 1);
    panel::addLabel(card, panel::text("CoinShop_8"), panel::NOTE_FONT, {middle, 26}, 0.6f);

    // These settings work together with touchBegan: each touch is offered singly, claimed there,
    // and swallowed before it can reach the game.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    engine::logInfo("store panel for %s shown", offer.method.c_str());
    return true;
}

engine::Vec2 StorePanel::buyButtonCentre() const {
    // Without a button the result is the zero vector, so callers cannot tell that from a button
    // centred at the origin.
    if (!buyButton_) return {};
    const engine::Size size = buyButton_->contentSize();
    return buyButton_->convertToWorldSpace({size.width / 2, size.height / 2});
}

void StorePanel::confirm() { close(true); }

void StorePanel::cancel() { close(false); }

void StorePanel::close(bool bought) {
    // The callback or the removal may drop the last other reference, so this one keeps the panel
    // alive until close returns.
    engine::Retained<StorePanel> keep(this);
    // Told first: leaving the stage alone would count as a cancel.
    finish(bought);
    removeFromParent();
}

void StorePanel::finish(bool bought) {
    if (closed_) return;
    // Set before the callback runs, so a callback that removes the panel or calls cancel comes
    // back here without a second report.
    closed_ = true;
    engine::logInfo("store panel for %s closed: %s", offer_.method.c_str(), bought ? "bought" : "cancelled");
    // The member is emptied before the call, which also frees whatever the callback captured once
    // it has run.
    if (onClosed_) std::exchange(onClosed_, nullptr)(bought);
}

void StorePanel::onExit() {
    Layer::onExit();
    // After close this does nothing, because the result has already been reported.
    finish(false);
}

bool StorePanel::touchBegan(engine::Touch*) { return true; }

}  // namespace host

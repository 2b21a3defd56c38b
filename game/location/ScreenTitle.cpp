/*
 * Supplies the parts that the menu and settings screens have in common: a title fitted between the
 * corner buttons, and the frame around the content. Both work on the screen passed in and keep no
 * state. The title is returned so that a screen can place its content from it.
 */
#include "game/location/ScreenTitle.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace location {
namespace {

constexpr const char* kFont = "fonts/Tutorial.fnt";
constexpr float kDrop = 20 + 118.5f;
// The grey buttons take 10 + 76 points at each side; the title keeps 10 more from them.
constexpr float kButtonsSide = 96;
constexpr const char* kCoinsPlusEvent = "CoinsPlusButton";

}  // namespace

engine::Label* addScreenTitle(engine::Node* screen, const std::string& text) {
    engine::Label* title =
        engine::Label::create(text, utility::fullPathForFilename(kFont), 0, engine::TextAlignment::Center);
    // Without a screen the label is still returned, but unplaced and without a parent.
    if (!screen || !title) return title;
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float room = visible.width - 2 * kButtonsSide;
    const float width = title->contentSize().width;
    // Titles are only ever shrunk. A visible width of 432 leaves 240 between the buttons, so a
    // title 300 wide gets a scale of 0.8. Its content size stays unscaled for callers that read
    // it.
    if (width > room && room > 0) title->setScale(room / width);
    // Centred on the visible area, which is narrower than the design on tall phones.
    title->setPosition(origin.x + visible.width / 2, origin.y + visible.height - kDrop);
    screen->addChild(title);
    return title;
}

void addMenuScreenFrame(engine::Layer* screen, layer::LayerType own) {
    using utility::UI;
    UI::addShopBackground(screen);
    UI::addIndicators(screen);
    // The screen is captured as a plain pointer, so the callback must not run after the screen is
    // gone. The type is pushed before the transition, which puts it in place for the way back.
    UI::addCoinsPlusButton(screen, [screen, own](engine::MenuItem* /*sender*/) {
        sendFlurryEvent(kCoinsPlusEvent);
        layer::LayerNavigationController::sharedController()->pushLayer(own);
        layer::LayerNavigationController::doTransitionToLayer(screen, layer::LayerType::SHOP_COINS_LIST, true);
    });
    UI::addBackButton(screen, [](engine::MenuItem* sender) { UI::onBackButtonClick(sender); });
    UI::addCloseButton(screen, [](engine::MenuItem* sender) { UI::onCloseButtonClick(sender); });
    // Needed for the screens' keyBackClicked() overrides to be called.
    screen->setKeypadEnabled(true);
}

}  // namespace location

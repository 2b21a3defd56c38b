#include "game/location/MenuLayer.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

using layer::LayerNavigationController;
using layer::LayerType;
using utility::UI;

namespace {

const layer::ScreenRegistration kRegistration(LayerType::MENU, [] { return MenuLayer::create(); });

std::string localized(const std::string& key) {
    return localization::LocalizationManager::shared()->getLocalizedString(key);
}

// A centred label of the column font at `scale`, its left or right edge at `edgeX`; the caller
// places it in height.
engine::Label* columnLabel(engine::Node* parent, const std::string& text, float scale, bool rightEdge,
                           float edgeX) {
    engine::Label* label = engine::Label::create(text, utility::fullPathForFilename(MenuLayer::COLUMN_FONT), 0,
                                                 engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setScale(scale);
    const float halfWidth = label->contentSize().width * scale / 2;
    label->setPosition(rightEdge ? edgeX - halfWidth : edgeX + halfWidth, 0);
    parent->addChild(label);
    return label;
}

float scaledHeight(const engine::Label* label) { return label->contentSize().height * label->scaleY(); }

// The pressed picture shrinks; every state carries the caption near its bottom.
engine::MenuItemSprite* categoryButton(const char* picture, engine::MenuCallback callback,
                                       const std::string& caption, const char* font) {
    engine::MenuItemSprite* item = utility::Util::createMenuItem(picture, picture, std::move(callback), false);
    if (!item) return nullptr;
    for (engine::Node* state : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(font), 0,
                                                     engine::TextAlignment::Center);
        if (!state || !label) continue;
        label->setScale(MenuLayer::CAPTION_SCALE);
        label->setPosition(state->contentSize().width / 2, MenuLayer::CAPTION_HEIGHT);
        state->addChild(label);
    }
    return item;
}

}  // namespace

MenuLayer* MenuLayer::create() { return engine::createAutoreleased<MenuLayer>(); }

bool MenuLayer::init() {
    if (!Layer::init()) return false;
    UI::addShopBackground(this);
    UI::addIndicators(this);
    UI::addCoinsPlusButton(this, [this](engine::MenuItem* sender) { onCoinsPlusButtonClick(sender); });
    UI::addBackButton(this, [](engine::MenuItem* sender) { UI::onBackButtonClick(sender); });
    UI::addCloseButton(this, [](engine::MenuItem* sender) { UI::onCloseButtonClick(sender); });
    setKeypadEnabled(true);
    addLabels();
    addCategoryButtons();
    return true;
}

std::string MenuLayer::formatted(const std::string& key, int value) {
    std::string text = localized(key);
    if (const std::size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

engine::Label* MenuLayer::addTitle() {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::Label* title = engine::Label::create(localized(TITLE_TEXT), utility::fullPathForFilename(TITLE_FONT),
                                                 0, engine::TextAlignment::Center);
    if (!title) return nullptr;
    // Centred on the visible area, which is narrower than the design on tall phones.
    title->setPosition(origin.x + visible.width / 2, origin.y + visible.height - TITLE_DROP);
    addChild(title);
    return title;
}

void MenuLayer::addLabels() {
    engine::Label* title = addTitle();
    if (!title) return;
    const engine::Director& director = engine::Director::shared();
    const float left = director.visibleOrigin().x + COLUMN_MARGIN;
    const float right = director.visibleOrigin().x + director.visibleSize().width - COLUMN_MARGIN;
    const float top = title->position().y - COLUMNS_DROP;

    logic::LevelData* levels = logic::LevelData::shared();
    if (engine::Label* level = columnLabel(this, formatted(LEVEL_TEXT, levels->getLevel()), LEFT_COLUMN_SCALE,
                                           false, left)) {
        level->setPosition(level->position().x, top - 0.375f * title->contentSize().height);
        const int coins = logic::Coins::shared()->getCoinAmount();
        if (engine::Label* balance = columnLabel(this, formatted(COINS_TEXT, coins), LEFT_COLUMN_SCALE, false, left)) {
            balance->setPosition(balance->position().x, level->position().y - scaledHeight(level) / 2 -
                                                            LEFT_COLUMN_GAP - scaledHeight(balance) / 2);
        }
    }

    float nextTop = top;
    for (common::indicator::IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        const double value =
            logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->getValue();
        // Whole points, cut rather than rounded: 59.9 is not yet 60.
        const int shown = static_cast<int>(std::trunc(value));
        engine::Label* label = columnLabel(this, formatted(METER_TEXTS[static_cast<int>(type)], shown),
                                           RIGHT_COLUMN_SCALE, true, right);
        if (!label) continue;
        label->setPosition(label->position().x, nextTop - scaledHeight(label) / 2);
        nextTop -= scaledHeight(label) + RIGHT_COLUMN_GAP;
    }
}

void MenuLayer::addCategoryButtons() {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::MenuItemSprite* settings =
        categoryButton(SETTINGS_PICTURE, [this](engine::MenuItem* sender) { onSettingsButtonClick(sender); },
                       localized(SETTINGS_TEXT), SETTINGS_FONT);
    if (!settings) return;
    const engine::Size button = settings->contentSize();
    settings->setPosition(origin.x + visible.width / 2, origin.y + SETTINGS_BUTTON_MARGIN + button.height / 2);
    engine::Menu* menu = engine::Menu::create({settings});
    utility::anchorToBottomLeft(menu);
    menu->setPosition(0, 0);
    addChild(menu);

    if (engine::Sprite* divider = engine::Sprite::create(utility::fullPathForFilename(DIVIDER_PICTURE))) {
        divider->setPosition(origin.x + visible.width / 2, settings->position().y + button.height / 2 +
                                                               DIVIDER_GAP + divider->contentSize().height / 2);
        addChild(divider);
    }
}

void MenuLayer::onSettingsButtonClick(engine::MenuItem* /*sender*/) {
    LayerNavigationController::sharedController()->pushLayer(LayerType::MENU);
    LayerNavigationController::doTransitionToLayer(this, LayerType::SETTINGS, true);
}

void MenuLayer::onCoinsPlusButtonClick(engine::MenuItem* /*sender*/) {
    sendFlurryEvent(COINS_PLUS_EVENT);
    LayerNavigationController::sharedController()->pushLayer(LayerType::MENU);
    LayerNavigationController::doTransitionToLayer(this, LayerType::SHOP_COINS_LIST, true);
}

void MenuLayer::keyBackClicked() { UI::onBackButtonClick(this); }

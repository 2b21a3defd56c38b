/*
 * Builds the menu screen: a title, a left column with level and coins, a right column with the
 * need meters, and the settings button with a divider above it. The numbers are read once while
 * the screen is built, and nothing here refreshes them later. Labels are first created, then
 * shrunk together if the columns are too wide, and only then placed, because placement depends on
 * their final scale. The settings button puts this screen on the navigation stack before leaving,
 * so that the way back leads here.
 */
#include "game/location/MenuLayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/location/ScreenTitle.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;
using localization::localized;
using utility::UI;

const layer::ScreenRegistration kMenuRegistration(LayerType::MENU, [] { return MenuLayer::create(); });

// A text of the package with its "%d" replaced by `value`; a text without one shows as it is. The
// text is never used as a format, so a stray "%s" in it only shows.
std::string formatted(const std::string& key, int value) {
    std::string text = localized(key);
    // Only the first "%d" is replaced: "Level %d" with 7 becomes "Level 7".
    if (const std::size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

// A centred label of the column font at `scale`; placed later.
engine::Label* columnLabel(engine::Node* parent, const std::string& text, float scale) {
    engine::Label* label = engine::Label::create(text, utility::fullPathForFilename(MenuLayer::COLUMN_FONT), 0,
                                                 engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setScale(scale);
    parent->addChild(label);
    return label;
}

float scaledWidth(const engine::Label* label) { return label->contentSize().width * label->scaleX(); }

// Its left or right edge at `edgeX`, its centre at `centreY`.
void placeLabel(engine::Label* label, bool rightEdge, float edgeX, float centreY) {
    // Positions are centres, so the edge is moved by half the scaled width: a label 100 wide with
    // its right edge at 600 is centred at 550.
    const float halfWidth = scaledWidth(label) / 2;
    label->setPosition(rightEdge ? edgeX - halfWidth : edgeX + halfWidth, centreY);
}

float widest(const std::vector<engine::Label*>& column) {
    float width = 0;
    for (const engine::Label* label : column) width = std::max(width, scaledWidth(label));
    return width;
}

// On a narrow screen the two columns would run into each other: both shrink alike until they fit.
void shrinkToFit(const std::vector<engine::Label*>& leftColumn, const std::vector<engine::Label*>& rightColumn,
                 float room) {
    // Compares the widest label of each column, even if they are in different rows. With widths of
    // 200 and 300 and a room of 400, every label is scaled by 0.8, giving 160 + 240 = 400.
    const float needed = widest(leftColumn) + widest(rightColumn);
    // A room of zero or less would turn the scale to zero or negative, so the labels then keep
    // their size.
    if (needed <= room || room <= 0) return;
    for (const auto* column : {&leftColumn, &rightColumn}) {
        for (engine::Label* label : *column) label->setScale(label->scaleX() * room / needed);
    }
}

float scaledHeight(const engine::Label* label) { return label->contentSize().height * label->scaleY(); }

// The pressed picture shrinks; every state carries the caption near its bottom.
engine::MenuItemSprite* categoryButton(const char* picture, engine::MenuCallback callback,
                                       const std::string& caption, const char* font) {
    engine::MenuItemSprite* item = utility::Util::createMenuItem(picture, picture, std::move(callback), false);
    if (!item) return nullptr;
    // Each state image gets a label of its own, because a node can have only one parent. An image
    // that is missing is skipped.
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
    location::addMenuScreenFrame(this, LayerType::MENU);
    addLabels();
    addCategoryButtons();
    return true;
}

void MenuLayer::addLabels() {
    engine::Label* title = location::addScreenTitle(this, localized(TITLE_TEXT));
    // The columns hang from the title's position, so without a title they are left out altogether.
    if (!title) return;
    const engine::Director& director = engine::Director::shared();
    const float left = director.visibleOrigin().x + COLUMN_MARGIN;
    const float right = director.visibleOrigin().x + director.visibleSize().width - COLUMN_MARGIN;
    const float top = title->position().y - COLUMNS_DROP;

    const int level = logic::LevelData::shared()->getLevel();
    const int coins = logic::Coins::shared()->getCoinAmount();
    std::vector<engine::Label*> leftColumn;
    for (const std::string& text : {formatted(LEVEL_TEXT, level), formatted(COINS_TEXT, coins)}) {
        if (engine::Label* label = columnLabel(this, text, LEFT_COLUMN_SCALE)) leftColumn.push_back(label);
    }
    std::vector<engine::Label*> rightColumn;
    for (common::indicator::IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        const double value = logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->getValue();
        // Whole points, cut rather than rounded: 59.9 is not yet 60.
        const int shown = static_cast<int>(std::trunc(value));
        // METER_TEXTS is indexed by the enum's number, so its order must follow the values of
        // IndicatorType.
        if (engine::Label* label = columnLabel(this, formatted(METER_TEXTS[static_cast<int>(type)], shown),
                                               RIGHT_COLUMN_SCALE)) {
            rightColumn.push_back(label);
        }
    }
    // Has to come before any placing, since both the edges and the row steps below use the scaled
    // sizes.
    shrinkToFit(leftColumn, rightColumn, right - left - COLUMNS_GAP);

    // The level's centre stands lower by a share of the title's height, the balance under it.
    float y = top - 0.375f * title->contentSize().height;
    for (std::size_t row = 0; row < leftColumn.size(); ++row) {
        // `y` is a row's centre, so a step is half of the row above, the gap, and half of this
        // row: for heights of 40 and 30 that is 20 + 15 plus the gap.
        if (row > 0) y -= scaledHeight(leftColumn[row - 1]) / 2 + LEFT_COLUMN_GAP + scaledHeight(leftColumn[row]) / 2;
        placeLabel(leftColumn[row], false, left, y);
    }
    // Here the running value is the next label's top edge, not its centre, so the first label
    // starts exactly at `top`.
    float nextTop = top;
    for (engine::Label* label : rightColumn) {
        placeLabel(label, true, right, nextTop - scaledHeight(label) / 2);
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
    // The divider is placed from this button, so it is left out too when the button cannot be
    // made.
    if (!settings) return;
    const engine::Size button = settings->contentSize();
    settings->setPosition(origin.x + visible.width / 2, origin.y + SETTINGS_BUTTON_MARGIN + button.height / 2);
    engine::Menu* menu = engine::Menu::create({settings});
    // Anchored and placed at the layer's origin, so the button's position can be used directly for
    // the divider below.
    utility::anchorToBottomLeft(menu);
    menu->setPosition(0, 0);
    addChild(menu);

    if (engine::Sprite* divider = engine::Sprite::create(utility::fullPathForFilename(DIVIDER_PICTURE))) {
        // Narrow screens get a shorter rail, never one cut at the edges.
        const float room = visible.width - 2 * COLUMN_MARGIN;
        // Only the width shrinks; the height used below stays true. A picture 800 wide in a room
        // of 500 gets a horizontal scale of 0.625.
        if (divider->contentSize().width > room) divider->setScaleX(room / divider->contentSize().width);
        // Puts the divider's lower edge DIVIDER_GAP above the button's upper edge.
        divider->setPosition(origin.x + visible.width / 2, settings->position().y + button.height / 2 +
                                                               DIVIDER_GAP + divider->contentSize().height / 2);
        addChild(divider);
    }
}

void MenuLayer::onSettingsButtonClick(engine::MenuItem* /*sender*/) {
    // Pushed before the transition, so going back from the settings finds the menu on the stack.
    LayerNavigationController::sharedController()->pushLayer(LayerType::MENU);
    LayerNavigationController::doTransitionToLayer(this, LayerType::SETTINGS, true);
}

void MenuLayer::keyBackClicked() { UI::onBackButtonClick(this); }

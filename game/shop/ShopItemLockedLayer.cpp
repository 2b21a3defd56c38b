/*
 * Shows a card that offers to unlock one item for coins or to go back, and passes the choice on to
 * the player's data. The item comes from static fields set before the screen opens, as the
 * registered factory takes no arguments. init adds the shared background, buttons and indicators,
 * then initUI fits the card under the back button and stacks the text and the two buttons
 * downwards on it. onUnlock tries the purchase and either opens the coins list or leaves; the
 * other ways out go back without touching the selection.
 */
#include "game/shop/ShopItemLockedLayer.h"

#include <algorithm>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/Player.h"
#include "game/shop/ShopFrame.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;

// Constructed during static initialisation, so it hands over a factory and makes no screen yet.
const layer::ScreenRegistration kShopItemLockedRegistration(LayerType::SHOP_ITEM_LOCKED,
                                                            [] { return ShopItemLockedLayer::create(); });

// The description insets and kButtonsGap are multiplied by the card's scale in initUI, while
// kCardMargin stays in screen points. The coin and label values belong to the unlock button's own
// unscaled space.
constexpr float kDescriptionTopInset = 24;
constexpr float kUnlockExtraWidth = 50;
constexpr float kLockedCoinGap = 20;
constexpr float kLabelStart = 0.1f;  // of the unlock button's width
constexpr float kButtonsGap = 24;
constexpr float kCoinRightInset = 14;
constexpr float kCardMargin = 10;
constexpr float kDescriptionSideInset = 60;

std::string text(const char* key) {
    return localization::LocalizationManager::shared()->getLocalizedString(key);
}

// The text with its integer placeholder replaced; the format is data, so it is never handed to
// printf.
std::string withNumber(std::string format, int number) {
    // Only the first "%d" is replaced: "Now for %d" with 50 becomes "Now for 50". A text without
    // it comes back unchanged.
    const std::size_t placeholder = format.find("%d");
    if (placeholder == std::string::npos) return format;
    return format.replace(placeholder, 2, std::to_string(number));
}

// The unlock button's face: the priced text and a coin on the green nine-patch.
engine::Node* unlockFace(const std::string& caption) {
    engine::Scale9Sprite* patch = engine::Scale9Sprite::create(
        utility::fullPathForFilename(ShopItemLockedLayer::UNLOCK_BUTTON_PICTURE));
    engine::Label* label =
        engine::Label::create(caption, utility::fullPathForFilename(ShopItemLockedLayer::UNLOCK_FONT));
    engine::Sprite* coin =
        engine::Sprite::create(utility::fullPathForFilename(ShopItemLockedLayer::COIN_PICTURE));
    // If the label or coin is missing, the bare patch still serves as a face; a missing patch
    // returns null, which button() turns into no button.
    if (!patch || !label || !coin) return patch;
    const engine::Size text = label->contentSize(), coinSize = coin->contentSize();
    // The label starts a tenth of the width in and the coin follows 20 points after it; the width
    // also keeps the coin inside the right edge for long texts.
    const float width =
        std::max(text.width + coinSize.width + kUnlockExtraWidth,
                 (text.width + kLockedCoinGap + coinSize.width + kCoinRightInset) / (1 - kLabelStart));
    // With a text 100 wide and a coin 30 wide, the two widths are 180 and 164 / 0.9 = 182.2, so
    // the second wins. The label then runs from 18.2 to 118.2 and the coin from 138.2 to 168.2,
    // which leaves the 14 points of kCoinRightInset. The second width takes over once text and
    // coin together exceed 110.
    patch->setContentSize({width, text.height + ShopItemLockedLayer::BUTTON_PADDING});
    const engine::Size size = patch->contentSize();
    label->setPosition(size.width * kLabelStart + text.width / 2, size.height / 2);
    coin->setPosition(label->position().x + text.width / 2 + kLockedCoinGap + coinSize.width / 2,
                      size.height / 2);
    patch->addChild(label);
    patch->addChild(coin);
    return patch;
}

// The padding is the total for both sides, so a caption of 200 by 40 gives a face of 230 by 70
// with 15 points around it. The patch must be resized before the label is centred, because the
// centre is read back from it.
engine::Node* waitFace(const std::string& caption) {
    engine::Scale9Sprite* patch =
        engine::Scale9Sprite::create(utility::fullPathForFilename(ShopItemLockedLayer::WAIT_BUTTON_PICTURE));
    engine::Label* label =
        engine::Label::create(caption, utility::fullPathForFilename(ShopItemLockedLayer::WAIT_FONT));
    if (!patch || !label) return patch;
    const engine::Size text = label->contentSize();
    patch->setContentSize({text.width + ShopItemLockedLayer::BUTTON_PADDING,
                           text.height + ShopItemLockedLayer::BUTTON_PADDING});
    label->setPosition(patch->contentSize().width / 2, patch->contentSize().height / 2);
    patch->addChild(label);
    return patch;
}

// The two faces must be separate nodes, as a node has one parent and the pressed one carries its
// own scale. A null face gives a null button, which initUI tests for before placing it.
engine::MenuItemSprite* button(engine::Node* normal, engine::Node* pressed, engine::MenuCallback callback) {
    if (!normal || !pressed) return nullptr;
    pressed->setScale(ShopItemLockedLayer::SELECTED_SCALE);
    return engine::MenuItemSprite::create(normal, pressed, nullptr, std::move(callback));
}

}  // namespace

// Whenever this is set it outranks the category and index below, so a screen that names a good
// must leave it null. It is a plain pointer, and the dictionary has to stay alive while the screen
// is open.
engine::Dictionary* ShopItemLockedLayer::sItem = nullptr;
int ShopItemLockedLayer::s_goods_category = 0;
int ShopItemLockedLayer::s_shopitem_index = 0;

ShopItemLockedLayer* ShopItemLockedLayer::create() {
    return engine::createAutoreleased<ShopItemLockedLayer>();
}

bool ShopItemLockedLayer::init() {
    if (!Layer::init()) return false;
    // With the anchor respected and set to the lower left corner, the layer's own coordinates
    // start at the screen's origin.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setKeypadEnabled(true);
    utility::UI::addShopBackground(this);
    utility::UI::addBackButton(this, [this](engine::MenuItem* item) { onCancel(item); });
    utility::UI::addCloseButton(this, [this](engine::MenuItem*) { utility::UI::onCloseButtonClick(this); });
    utility::UI::addCoinsPlusButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
    utility::UI::addIndicators(this);
    // Must follow addBackButton: initUI looks that button up by its tag to keep the card below it.
    initUI();
    return true;
}

void ShopItemLockedLayer::initUI() {
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::Sprite* background = engine::Sprite::create(utility::fullPathForFilename(BACKGROUND_PICTURE));
    // Everything below is measured from the card, so without its picture the screen keeps just
    // what init has added.
    if (!background) return;
    // The card stands in the middle, lower where the back button would cover it, and it is drawn
    // smaller, all on it too, where the screen is narrower than it or too short for it.
    const engine::Size drawn = background->contentSize();
    // The highest y the card may use: the visible top, or the back button's lower edge when that
    // button is found.
    float ceiling = origin.y + visible.height;
    if (const engine::Node* back = utility::Util::getChildByTag(utility::UI::BACK_BUTTON_TAG, this))
        ceiling = back->convertToWorldSpace({0, 0}).y;
    // The tighter direction decides. A card 600 by 800 with 480 points of width and 900 below the
    // ceiling gets min(460 / 600, 880 / 800), about 0.77. The limits keep the card from being
    // enlarged and the scale positive even when no room is left.
    const float fit = std::clamp(std::min((visible.width - 2 * kCardMargin) / drawn.width,
                                          (ceiling - origin.y - 2 * kCardMargin) / drawn.height),
                                 0.1f, 1.0f);
    const engine::Size card{drawn.width * fit, drawn.height * fit};
    // With a visible height of 800 from y 0, a ceiling of 700 and a card 600 high, the middle
    // would be 400 but the limit is 700 - 10 - 300 = 390, so the card's top ends 10 points under
    // the ceiling.
    const engine::Vec2 centre{origin.x + visible.width / 2,
                              std::min(origin.y + visible.height / 2, ceiling - kCardMargin - card.height / 2)};
    background->setScale(fit);
    background->setPosition(centre);
    addChild(background, 1);
    const float cardTop = centre.y + card.height / 2;

    // `below` is the lower edge of what has been placed so far, and y grows upwards, so each block
    // subtracts from it. A missing block takes no space and the next one moves up.
    float below = cardTop - kDescriptionTopInset * fit;
    // The text breaks its lines itself.
    if (engine::Label* description =
            engine::Label::create(text("Locked_1"), utility::fullPathForFilename(DESCRIPTION_FONT), 0,
                                  engine::TextAlignment::Center)) {
        // On a card 600 wide at full size, 480 points remain between the side insets, so a text
        // 600 wide is drawn at 0.8.
        description->setScale(
            std::min(fit, (card.width - 2 * kDescriptionSideInset * fit) / description->contentSize().width));
        description->setPosition(centre.x, below - description->contentSize().height * description->scale() / 2);
        addChild(description, 2);
        below -= description->contentSize().height * description->scale();
    }

    // The price is read once, while the screen is being built; the caption is not refreshed later.
    const std::string caption = withNumber(text("Locked_2"), logic::Player::unlockPrice());
    engine::MenuItemSprite* unlock =
        button(unlockFace(caption), unlockFace(caption), [this](engine::MenuItem* item) { onUnlock(item); });
    engine::MenuItemSprite* wait = button(waitFace(text("Locked_3")), waitFace(text("Locked_3")),
                                          [this](engine::MenuItem* item) { onCancel(item); });
    engine::Menu* menu = engine::Menu::create({unlock, wait});
    // With the menu at the origin, its items take the same coordinates as the card.
    menu->setPosition(0, 0);
    if (unlock) {
        // A long text in a wide font is set smaller rather than past the card's edges.
        const float widest = card.width - 2 * kButtonsGap * fit;
        unlock->setScale(std::min(fit, widest / unlock->contentSize().width));
        // The slot is measured with `fit` even when a long caption has made the button smaller, so
        // the wait button's place does not depend on the caption's width.
        below -= kButtonsGap * fit + unlock->contentSize().height * fit / 2;
        unlock->setPosition(centre.x, below);
        below -= unlock->contentSize().height * fit / 2;
    }
    if (wait) {
        wait->setScale(fit);
        below -= kButtonsGap * fit + wait->contentSize().height * fit / 2;
        wait->setPosition(centre.x, below);
    }
    addChild(menu, 2);
}

void ShopItemLockedLayer::onUnlock(engine::MenuItem*) {
    // Sent before the attempt, so the event counts presses and not successful unlocks.
    sendFlurryEvent("UnlockItemButton");
    logic::Player& player = logic::Player::shared();
    const logic::Player::Outcome outcome =
        sItem ? player.unlock(sItem) : player.unlock(s_goods_category, s_shopitem_index);
    // The selection is kept here, so the same item is still named if the player returns with more
    // coins.
    if (outcome == logic::Player::Outcome::TooFewCoins) {
        frame::open(this, LayerType::SHOP_ITEM_LOCKED, LayerType::SHOP_COINS_LIST);
        return;
    }
    // The selection is cleared after a successful unlock alone, yet every outcome other than too
    // few coins leaves the screen.
    if (outcome == logic::Player::Outcome::Done) sItem = nullptr;
    utility::UI::onBackButtonClick(this);
}

// Serves both the wait button and the back button.
void ShopItemLockedLayer::onCancel(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopItemLockedLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_ITEM_LOCKED, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopItemLockedLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

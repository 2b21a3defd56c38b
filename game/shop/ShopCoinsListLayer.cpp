/*
 * Shows the coin packs as a table, sends a tapped pack to the host's store and leads on to the
 * free coins screen. The table asks the layer for its cells; each is filled from a temporary
 * CoinsItem, which reads its pack from the same row lookup that a tap uses, so the row shown and
 * the purchase started agree. No coins are credited here. While the screen is entered, its balance
 * label is published through a static pointer so that code outside the layer can update it.
 */
#include "game/shop/ShopCoinsListLayer.h"

#include <cstdio>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/ui/VisualObject.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
using CoinsListUI = ShopUI<ShopCoinsListLayer>;

// Constructed during static initialisation, this ties the layer type to its factory; the lambda
// creates a screen only when it is called.
const layer::ScreenRegistration kShopCoinsListRegistration(LayerType::SHOP_COINS_LIST,
                                                           [] { return ShopCoinsListLayer::create(); });

constexpr float kCoinsListMargin = 10;
constexpr float kButtonPadding = 30;

// The row's fonts are looked up under the image folder as well as its pictures.
std::string coinsRowFile(const std::string& name) {
    return utility::fullPathForFilename(CoinsItem::ImagePath + name);
}

// A nine-patch button around a caption, `padding` points larger both ways; a caption too long
// for the visible width is set smaller.
engine::Node* captionedPatch(const std::string& picture, const std::string& caption, const std::string& font,
                             float padding) {
    engine::Scale9Sprite* patch = engine::Scale9Sprite::create(utility::fullPathForFilename(picture));
    engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(font));
    // Without its label the patch is returned bare, and without the patch the result is null,
    // which callers have to check.
    if (!patch || !label) return patch;
    // On a screen 540 wide with padding 30, the caption may take 540 - 60 - 30 = 450 points. One
    // 600 wide is scaled to 0.75, and the patch becomes 450 + 30 = 480 wide, which leaves 30 on
    // either side of it.
    const float widest = engine::Director::shared().visibleSize().width - 2 * kButtonPadding - padding;
    if (label->contentSize().width > widest) label->setScale(widest / label->contentSize().width);
    // The content size does not include the scale, so the drawn size has to be worked out before
    // the patch is sized around it.
    const engine::Size text{label->contentSize().width * label->scaleX(),
                            label->contentSize().height * label->scaleY()};
    patch->setContentSize({text.width + padding, text.height + padding});
    label->setPosition(patch->contentSize().width / 2, patch->contentSize().height / 2);
    patch->addChild(label);
    return patch;
}

}  // namespace

const std::string CoinsItem::ImagePath = "shop/temp_goods/";
const std::string CoinsItem::FontPath = "shop/temp_goods/";

// The order here is the order on screen, with the first entry in row 1. The price is only what the
// button displays; the purchase goes by the host method's name, so the two must be kept in step.
// The coin amount comes from the bridge's value for the pack.
const CoinPackRow ShopCoinsListLayer::PACKS[5] = {
    {"buyDollar25", 24.99f, bridge::CoinPack::Dollar25, "PictShopCoinChest.png", "PictPlus55%.png"},
    {"buyDollar12", 11.99f, bridge::CoinPack::Dollar12, "PictShopCoinBag.png", "PictPlus40%.png"},
    {"buyDollar5", 4.99f, bridge::CoinPack::Dollar5, "PictShopCoinPot.png", "PictPlus25%.png"},
    {"buyDollar3", 2.99f, bridge::CoinPack::Dollar3, "PictShopCoinStackLarge.png", "PictPlus15%.png"},
    {"buyDollar1", 0.99f, bridge::CoinPack::Dollar1, "PictShopCoinStack.png", nullptr},
};

// Borrowed, not owned: the label belongs to the scene tree, so onExit clears the pointer before
// the label can go away with its screen.
engine::Label* ShopCoinsListLayer::sCoinSpriteButtonLabel = nullptr;

// Row 1 gives PACKS[0] and row 5 gives PACKS[4]; rows 0 and 6 give null.
const CoinPackRow* ShopCoinsListLayer::packForRow(int row) {
    return row >= 1 && row <= static_cast<int>(std::size(PACKS)) ? &PACKS[row - 1] : nullptr;
}

// Any part may fail to load, so each is checked before it is placed, and the rest of the row is
// still built. Without the divider there is nothing to attach to, and GetSprite returns null.
CoinsItem::CoinsItem(std::uint8_t row) : row_(row) {
    auto* root = VisualObject<engine::Sprite>::Sprite(nullptr, coinsRowFile("ShopDivider.png"));
    root_ = root;
    if (!root) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    root->FitToRectangle({0, 0}, visible.width, visible.height / 5, false);
    const CoinPackRow* pack = ShopCoinsListLayer::packForRow(row);
    if (!pack) return;
    amount_ = bridge::coinsOf(pack->pack);
    price_ = pack->price;

    auto* button = VisualObject<engine::Sprite>::Sprite(root, coinsRowFile("ButGreenBuy1.png"));
    buyButton_ = button;
    if (button) {
        button->RelateToParent(root, 0.9f, 7, 1, 10, false);
        char price[32];
        // Two decimals are kept, so the first pack reads "$ 24.99" and the last "$ 0.99".
        std::snprintf(price, sizeof price, "$ %2.2f", static_cast<double>(price_));
        auto* label = VisualObject<engine::Label>::BMLabel(button, price, coinsRowFile("WhiteOk.fnt"));
        priceLabel_ = label;
        if (label) label->RelateToParent(button, 0.5f, 0.5f, 0.8f, 1, false);
    }
    auto* picture = VisualObject<engine::Sprite>::Sprite(root, coinsRowFile(pack->picture));
    picture_ = picture;
    if (picture) picture->RelateToParent(root, 0.1f, 7, 1, 10, false);
    auto* amount =
        VisualObject<engine::Label>::BMLabel(root, std::to_string(amount_), coinsRowFile("CoinAmount.fnt"));
    amountLabel_ = amount;
    if (amount) amount->RelateToParent(root, 0.25f, 7, 0.2f, 7, false);
    if (pack->bonusBadge) {
        auto* badge = VisualObject<engine::Sprite>::Sprite(root, coinsRowFile(pack->bonusBadge));
        bonusBadge_ = badge;
        if (badge) badge->RelateToParent(root, 0.38f, 7, 1, 9, false);
    }
}

CoinsItem::~CoinsItem() = default;

void CoinsItem::setPosition(engine::Vec2 position) {
    if (root_) root_->setPosition(position);
}

ShopCoinsListLayer* ShopCoinsListLayer::create() { return engine::createAutoreleased<ShopCoinsListLayer>(); }

bool ShopCoinsListLayer::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    engine::TableView* table = CoinsListUI::createShopListUI(this, FREE_HEIGHT);
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    // Raises the table to leave a strip of 125 points below it; the free coins button sits at
    // 62.5, halfway up that strip.
    table->setPosition(origin.x, origin.y + TABLE_LIFT);
    frame::removeTopBarAndCoinsButton(this);
    initIndicators();
    initCoinSprite();
    addFreeCoinsButton();
    shiftElements();
    setKeypadEnabled(true);
    return true;
}

void ShopCoinsListLayer::initIndicators() { utility::UI::addIndicators(this); }

void ShopCoinsListLayer::initCoinSprite() {
    // Before the tutorial is completed there is no balance on this screen: balanceLabel_ stays
    // null, and onEnter then publishes nothing.
    if (!savedstate::get(savedstate::TUTORIAL_COMPLETED)) return;
    engine::Sprite* coins = engine::Sprite::create(utility::fullPathForFilename(COIN_SPRITE_PICTURE));
    if (!coins) return;
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const engine::Size size = coins->contentSize();
    // Keeps the picture's edges 10 points inside the visible top-right corner. With the origin at
    // 0 and a 540 by 960 area, a picture 100 by 60 is placed at (480, 920).
    coins->setPosition(origin.x + visible.width - kCoinsListMargin - size.width / 2,
                       origin.y + visible.height - kCoinsListMargin - size.height / 2);
    addChild(coins, utility::UI::COINS_BUTTON_Z_ORDER, COIN_SPRITE_TAG);
    const std::string balance = std::to_string(logic::Coins::shared()->getCoinAmount());
    balanceLabel_ = engine::Label::create(balance, utility::fullPathForFilename(utility::UI::COINS_FONT));
    if (!balanceLabel_) return;
    balanceLabel_->setScale(utility::UI::COINS_LABEL_SCALE);
    // The label is a child of the picture, so this position is measured within the picture, not on
    // the screen.
    balanceLabel_->setPosition(size.width / 2, utility::UI::COINS_LABEL_HEIGHT);
    coins->addChild(balanceLabel_, 1, utility::UI::COINS_LABEL_TAG);
}

void ShopCoinsListLayer::addFreeCoinsButton() {
    const std::string caption = localization::LocalizationManager::shared()->getLocalizedString("CoinShop_1");
    // The two states need separate nodes, since a node can have only one parent and the pressed
    // one has its own scale.
    engine::Node* normal =
        captionedPatch(FREE_COINS_BUTTON_PICTURE, caption, FREE_COINS_FONT, kButtonPadding);
    engine::Node* pressed =
        captionedPatch(FREE_COINS_BUTTON_PICTURE, caption, FREE_COINS_FONT, kButtonPadding);
    if (!normal || !pressed) return;
    pressed->setScale(utility::UI::SELECTED_SCALE);
    auto* button = engine::MenuItemSprite::create(
        normal, pressed, nullptr, [this](engine::MenuItem* item) { onFreeCoinsButtonClick(item); });
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    button->setPosition(origin.x + director.visibleSize().width / 2, origin.y + FREE_COINS_BUTTON_HEIGHT);
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(0, 0);
    addChild(menu, 2);
}

void ShopCoinsListLayer::shiftElements() { frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER); }

// The count covers the spacer and the five packs, so it has to change together with PACKS.
int ShopCoinsListLayer::numberOfCellsInTableView(engine::TableView*) { return ROW_COUNT; }

engine::Size ShopCoinsListLayer::tableCellSizeForIndex(engine::TableView*, int index) {
    return index == 0 ? SPACER_ROW_SIZE : ROW_SIZE;
}

engine::TableViewCell* ShopCoinsListLayer::tableCellAtIndex(engine::TableView* table, int index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell still holds the row it showed before, which would otherwise remain beneath
        // the new one.
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    // The widget lives only until this function returns. Its divider survives because the cell
    // takes it as a child, and the divider's own children stay with it. The index runs from 0 to
    // 5, so the narrowing cast loses nothing.
    CoinsItem row(static_cast<std::uint8_t>(index));
    if (engine::Sprite* root = row.GetSprite()) {
        root->setAnchorPoint({0, 0});
        root->setPosition(0, 0);
        cell->addChild(root);
    }
    return cell;
}

void ShopCoinsListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The spacer row has no pack, so touching it does nothing. For a pack this merely asks the
    // host to start the purchase; the balance is not changed here.
    if (const CoinPackRow* pack = packForRow(cell->index())) {
        bridge::callHostVoidMethod(bridge::kHostClassSlashed, pack->hostMethod);
    }
}

void ShopCoinsListLayer::onFreeCoinsButtonClick(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_COINS_LIST, LayerType::SHOP_FREE_COINS);
    sendFlurryEvent("FreeCoinsButton");
}

void ShopCoinsListLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopCoinsListLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

void ShopCoinsListLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

void ShopCoinsListLayer::onEnter() {
    Layer::onEnter();
    if (balanceLabel_) sCoinSpriteButtonLabel = balanceLabel_;
}

void ShopCoinsListLayer::onExit() {
    // Clears the pointer only if it is still this screen's own. Should another coin list enter
    // before this one exits, the pointer already refers to the newer label and has to stay.
    if (sCoinSpriteButtonLabel == balanceLabel_) sCoinSpriteButtonLabel = nullptr;
    Layer::onExit();
}

}  // namespace shop

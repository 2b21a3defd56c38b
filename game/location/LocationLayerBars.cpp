// The room bars of LocationLayer: the meters, coins, level and the photo, coin-shop and shop
// buttons, and where tapping them leads.

#include <algorithm>
#include <cstdio>

#include "engine/action/Action.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/location/InformationCloud.h"
#include "game/location/LocationLayer.h"
#include "game/location/RoomTable.h"
#include "game/location/TransitionController.h"
#include "game/logic/Coins.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/photo/Screenshot.h"
#include "game/utility/Util.h"

namespace {

using common::indicator::IndicatorType;
using layer::LayerNavigationController;
using layer::LayerType;

// Fixed distance from the screen's edges and between the parts of the top row. The top row scales
// it horizontally with barScale, while its distance from the top and both distances in the bottom
// menu stay unscaled.
constexpr float kBarsMargin = 10;
// Extra room between the photo button and the first meter.
constexpr float kFirstMeterGap = 6.5f;
constexpr const char* kPhotoPicture = "hud/ButFoto.png";
constexpr const char* kCoinButtonPicture = "hud/PictCoinsPlus.png";
constexpr const char* kShopButtonPicture = "hud/ButShop.png";
constexpr const char* kMoneyFont = "fonts/Money.fnt";
// The balance in the coin button: its middle this high in the button, at this scale, and never
// closer to the button's sides than the padding.
constexpr float kBalanceHeight = 20;
constexpr float kBalanceScale = 0.6f;
constexpr float kBalancePadding = 6;
constexpr const char* kPhotoSound = "sound/foto.mp3";
constexpr float kScreenshotDelay = 0.1f;

// Null when the meter does not exist yet; callers test for that and leave the meter out, so a room
// can still be built without it.
engine::Sprite* meterSprite(IndicatorType type) {
    logic::indicator::Indicator* meter =
        logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
    return meter ? meter->getSprite() : nullptr;
}

// The meters are shared by every screen: the room takes them from the screen that had them.
void adoptMeter(engine::Node* room, engine::Sprite* sprite, int tag) {
    // The sprite must leave its former parent before addChild gives it this one. It is made
    // visible because the screen that had it may have hidden it, and that state travels with the
    // shared sprite.
    sprite->removeFromParent(false);
    sprite->setVisible(true);
    room->addChild(sprite, LocationLayer::BARS_Z_ORDER, tag);
}

}  // namespace

// Works in two passes: the first adds up the widths at full size to find barScale, the second
// places everything at that scale. It has to run before initBottomMenu, which reads barScale and
// would otherwise use its default of 1.
void LocationLayer::initTopMenu() {
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float top = origin.y + visible.height - kBarsMargin;
    const bool completed = isTutorialCompleted();

    const std::pair<IndicatorType, int> meters[] = {{IndicatorType::FUN, TAG_FUN_INDICATOR},
                                                    {IndicatorType::SATIETY, TAG_SATIETY_INDICATOR},
                                                    {IndicatorType::HEALTH, TAG_HEALTH_INDICATOR},
                                                    {IndicatorType::ENERGY, TAG_ENERGY_INDICATOR}};
    // The meters line up after the photo button's place, also while the button is not shown.
    engine::Sprite* photo = engine::Sprite::create(utility::fullPathForFilename(kPhotoPicture));
    // Left null during the tutorial, which drops the button and its balance from the row; its
    // width then counts as 0.
    engine::Sprite* coins =
        completed ? engine::Sprite::create(utility::fullPathForFilename(kCoinButtonPicture)) : nullptr;
    const float photoWidth = photo ? photo->contentSize().width : 0;
    const float coinsWidth = coins ? coins->contentSize().width : 0;
    // Sum of the fixed parts, to which each existing meter adds its width and one margin. With a
    // photo button 80 wide, a coin button 120 wide and four meters of 90, the row is 236.5 + 4 *
    // 100 = 636.5, so a visible width of 600 gives a barScale of about 0.94.
    float rowWidth = kBarsMargin + photoWidth + kFirstMeterGap + kBarsMargin + coinsWidth + kBarsMargin;
    for (const auto& [type, tag] : meters) {
        if (engine::Sprite* sprite = meterSprite(type)) rowWidth += kBarsMargin + sprite->contentSize().width;
    }
    // A screen narrower than the design row (long phones) shows the whole row smaller.
    barScale = std::min(1.0f, visible.width / rowWidth);
    // Positions are centres, so subtracting half the scaled height lines up the tops of all
    // sprites, whatever their heights.
    const auto place = [&](engine::Sprite* sprite, float centreX) {
        sprite->setScale(barScale);
        sprite->setPosition(centreX, top - barScale * sprite->contentSize().height / 2);
    };

    const float photoX = origin.x + barScale * (kBarsMargin + photoWidth / 2);
    if (photo && completed) {
        place(photo, photoX);
        addChild(photo, BARS_Z_ORDER, TAG_PHOTO_BUTTON);
    }
    // Right edge of what has been placed so far, in screen units. It starts from the photo
    // button's place even when the button was not added, so the meters do not shift once the
    // tutorial is done.
    float rightEdge = photoX + barScale * (photoWidth / 2 + kFirstMeterGap);
    for (const auto& [type, tag] : meters) {
        engine::Sprite* sprite = meterSprite(type);
        // A missing meter leaves no gap: rightEdge stays put and the next one takes its place,
        // matching the width sum above.
        if (!sprite) continue;
        const float half = barScale * sprite->contentSize().width / 2;
        adoptMeter(this, sprite, tag);
        place(sprite, rightEdge + barScale * kBarsMargin + half);
        rightEdge = sprite->position().x + half;
    }

    // Without the coin button coinBalance stays null, and showCoinBalance then does nothing.
    if (!coins) return;
    place(coins, origin.x + visible.width - barScale * (kBarsMargin + coinsWidth / 2));
    coinBalance = engine::Label::create("", kMoneyFont);
    if (coinBalance) {
        coinBalance->setAnchorPoint({0.5f, 0.5f});
        // Given in the button's own unscaled coordinates; as a child the label shrinks together
        // with the button.
        coinBalance->setPosition(coinsWidth / 2, kBalanceHeight);
        // The label needs its parent before showCoinBalance runs, because that method reads the
        // parent's width to fit the text.
        coins->addChild(coinBalance);
        showCoinBalance();
    }
    addChild(coins, BARS_Z_ORDER, TAG_COIN_BUTTON);
}

void LocationLayer::showCoinBalance() {
    if (!coinBalance) return;
    shownCoinBalance = logic::Coins::shared()->getCoinAmount();
    // A 32-bit int takes at most 11 characters with its sign, plus the terminator, so 16 is
    // enough.
    char balance[16];
    std::snprintf(balance, sizeof balance, "%d", shownCoinBalance);
    coinBalance->setString(balance);
    // Up to 999999 in the badge: a long balance is written smaller rather than past its edges.
    const float room = coinBalance->parent()->contentSize().width - 2 * kBalancePadding;
    // Measured after setString, and without the label's own scale. In a button 100 wide the room
    // is 88: text 120 wide takes 72 at the usual 0.6 and keeps it, while text 200 wide would take
    // 120 and is scaled to 88 / 200 = 0.44.
    const float width = coinBalance->contentSize().width;
    coinBalance->setScale(width * kBalanceScale > room ? room / width : kBalanceScale);
}

// Leaves the level bar and the shop button out until the tutorial is completed. Each is placed on
// its own, so a missing level meter does not stop the shop button from appearing.
void LocationLayer::initBottomMenu() {
    if (!isTutorialCompleted()) return;
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::Sprite* levelBar = meterSprite(IndicatorType::LEVEL)) {
        const engine::Size size = levelBar->contentSize() * barScale;
        adoptMeter(this, levelBar, TAG_LEVEL_BAR);
        levelBar->setScale(barScale);
        levelBar->setPosition(origin.x + kBarsMargin + size.width / 2,
                              origin.y + kBarsMargin + size.height / 2);
    }
    engine::Sprite* shop = engine::Sprite::create(utility::fullPathForFilename(kShopButtonPicture));
    if (!shop) return;
    const engine::Size size = shop->contentSize();
    shop->setScale(barScale);
    shop->setPosition(origin.x + visible.width - kBarsMargin - barScale * size.width / 2,
                      origin.y + kBarsMargin + barScale * size.height / 2);
    if (hasNewItemsInShop()) {
        if (engine::Sprite* star =
                engine::Sprite::create(utility::fullPathForFilename(utility::Util::NEW_ITEM_STAR_PICTURE))) {
            star->setAnchorPoint({0.5f, 0.5f});
            // In the shop button's unscaled coordinates: the star is centred on the top edge, 7 in
            // from the right, so its upper half stands out above the button. It inherits barScale
            // from its parent.
            star->setPosition(size.width - 7, size.height);
            shop->addChild(star);
        }
    }
    addChild(shop, BARS_Z_ORDER, TAG_SHOP_BUTTON);
}

bool LocationLayer::hasNewItemsInShop() { return logic::shop::ShopItemManager::shared()->hasNewItem(); }

// --- where the bars lead

void LocationLayer::runRoomBarAction(int tag) {
    // Tags of other nodes fall through to the default and do nothing.
    switch (tag) {
        case TAG_PHOTO_BUTTON:
            sendFlurryEvent("EnterInPhoto");
            photoButtonHandler();
            break;
        case TAG_FUN_INDICATOR: playfulnessIndicatorHandler(); break;
        case TAG_SATIETY_INDICATOR: satiationIndicatorHandler(); break;
        case TAG_HEALTH_INDICATOR: healthIndicatorHandler(); break;
        case TAG_ENERGY_INDICATOR: energyIndicatorHandler(); break;
        case TAG_COIN_BUTTON: coinShopButtonHandler(); break;
        case TAG_LEVEL_BAR: levelBarIndicatorTapHandler(); break;
        case TAG_SHOP_BUTTON: shopButtonHandler(); break;
        default: break;
    }
}

void LocationLayer::playfulnessIndicatorHandler() { followMeterTo(LayerType::LIVING_ROOM); }

void LocationLayer::satiationIndicatorHandler() { followMeterTo(LayerType::KITCHEN); }

void LocationLayer::healthIndicatorHandler() { followMeterTo(LayerType::BATHROOM); }

void LocationLayer::energyIndicatorHandler() { followMeterTo(LayerType::BEDROOM); }

void LocationLayer::followMeterTo(LayerType room) {
    // During the tutorial only the meter whose room has the current stage in the room table
    // responds; taps on the others are dropped. The table is dereferenced unchecked, so `room`
    // must have an entry there.
    if (isTutorialCompleted() || tutorialStage() == location::roomInfo(room)->meterTutorialStage)
        goToRoom(room);
}

void LocationLayer::goToRoom(LayerType room) {
    // A tap on the meter of the room already open must not rebuild it. Unlike leaveForScreen, a
    // move between rooms adds nothing to the back stack and leaves the pet's flags alone.
    if (room == locationType) return;
    if (engine::Layer* next = LayerNavigationController::createScreen(room)) {
        TransitionController::doTransitionToLayer(this, next);
    }
}

void LocationLayer::leaveForScreen(LayerType screen) {
    engine::Layer* next = LayerNavigationController::createScreen(screen);
    // Checked before any flag or the stack changes, so a screen that cannot be created leaves the
    // room exactly as it was.
    if (!next) return;
    mustHideCharacter = true;
    location::InformationCloud::mustSetupVisibility = true;
    // Pushed before the transition so that going back from the next screen finds this room on the
    // stack. The two flags above are static because they must outlive this layer.
    LayerNavigationController::sharedController()->pushLayer(locationType);
    TransitionController::doTransitionToLayer(this, next);
}

void LocationLayer::coinShopButtonHandler() { leaveForScreen(LayerType::SHOP_COINS_LIST); }

void LocationLayer::shopButtonHandler() { leaveForScreen(LayerType::SHOP_MAIN); }

// Keeps the same records as leaveForScreen, but hands the navigation controller the screen's type
// instead of a ready layer. A change to what is recorded on leaving has to be made in both places.
void LocationLayer::levelBarIndicatorTapHandler() {
    mustHideCharacter = true;
    location::InformationCloud::mustSetupVisibility = true;
    LayerNavigationController::sharedController()->pushLayer(locationType);
    LayerNavigationController::doTransitionToLayer(this, LayerType::MENU, true);
}

// --- photo

void LocationLayer::photoButtonHandler() {
    isTakingPhoto = true;
    if (characterNode) {
        characterNode->setEyePositionDefault();
        characterNode->Pause();
    }
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(kPhotoSound));
    runAction(engine::Sequence::create({engine::DelayTime::create(kScreenshotDelay),
                                        engine::CallFunc::create([this] { createScreenshot(); })}));
    isTakingPhoto = false;
    if (characterNode) characterNode->Resume();
}

// The qualifier is needed: inside the class the bare name would find this member, which takes no
// argument.
void LocationLayer::createScreenshot() { photo::createScreenshot(locationType); }

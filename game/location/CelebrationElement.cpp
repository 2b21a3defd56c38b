/*
 * Builds a coin pop-up from one layout record and keeps its stars twinkling until OK is tapped.
 * The order of the build matters: the panel comes first and is the one picture whose absence fails
 * init, then the sign, whose scaled box gives the stars their slices and the amount row its
 * height, then the labels, which fit the panel to the title. On each frame, a star whose one-shot
 * animation has ended moves to a new random spot in its slice and starts again.
 */
#include "game/location/CelebrationElement.h"

#include <cmath>
#include <cstdio>

#include "engine/action/Action.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/location/LocationLayer.h"
#include "game/logic/LevelData.h"
#include "game/utility/Util.h"

namespace location {
namespace {

constexpr float kRaysTurnSeconds = 6;
// From back to front: rays, panel, the sign and labels at 0, stars, button.
constexpr int kRaysZ = -2;
constexpr int kCelebrationPanelZ = -1;
constexpr int kStarZ = 2;
constexpr int kButtonZ = 3;
constexpr float kAmountRowScale = 0.7f;
// The amount keeps this far inside the panel's sides.
constexpr float kAmountRowPadding = 18;
constexpr engine::Size kButtonSize{100, 50};

// A whole number from `low` to `high`, both included.
int randomBetween(int low, int high) {
    // Also keeps the span at one or more, so the remainder below never divides by zero. For 3 to 7
    // the span is 5 and the offsets are 0 to 4.
    if (high <= low) return low;
    const std::uint32_t span = static_cast<std::uint32_t>(high - low) + 1;
    return low + static_cast<int>(engine::random::arc4random() % span);
}

// The OK button's face: the green nine-patch with "OK" on it.
engine::Node* okFace() {
    // Called once per button state, since each needs its own node. A missing label still leaves a
    // usable plain face.
    engine::Scale9Sprite* face =
        engine::Scale9Sprite::create(utility::fullPathForFilename(CelebrationElement::BUTTON_PICTURE));
    if (!face) return nullptr;
    face->setContentSize(kButtonSize);
    if (engine::Label* ok = engine::Label::create("OK", CelebrationElement::BUTTON_FONT)) {
        ok->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
        face->addChild(ok);
    }
    return face;
}

}  // namespace

CelebrationElement::~CelebrationElement() = default;

bool CelebrationElement::init(const CelebrationLayout& layout, int coins, const std::string& title) {
    if (!engine::Node::init()) return false;
    initSign(layout);
    // The labels step resizes the panel without a check, so init stops here when there is none.
    if (!signBox) return false;
    initStars();
    initLabels(layout, coins, title);
    initOkButton(layout);
    // Reached only when the pop-up was built; the failures above return without saving.
    logic::LevelData::shared()->saveData();
    return true;
}

void CelebrationElement::initSign(const CelebrationLayout& layout) {
    signBox = engine::Scale9Sprite::create(utility::fullPathForFilename(PANEL_PICTURE));
    if (!signBox) return;
    signBox->setContentSize(layout.panelSize);
    // With the corner as anchor and the origin as position, the layout's coordinates count from
    // the panel's bottom-left corner.
    signBox->setAnchorPoint({0, 0});
    signBox->setPosition(0, 0);
    addChild(signBox, kCelebrationPanelZ);

    if (engine::Sprite* rays = utility::packagePicture(RAYS_PICTURE)) {
        rays->setPosition(layout.panelSize.width / 2, layout.panelSize.height / 2);
        rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaysTurnSeconds, 360)));
        addChild(rays, kRaysZ);
    }

    engine::Sprite* sign = utility::packagePicture(layout.signPicture);
    if (!sign) return;
    sign->setScale(layout.signScale);
    sign->setAnchorPoint({0, 0});
    // contentSize ignores scale, so it is multiplied before the layout sees it: a picture 200 wide
    // at scale 0.5 is passed as 100.
    const engine::Size size = sign->contentSize();
    sign->setPosition(
        layout.signPosition(layout.panelSize, {size.width * sign->scaleX(), size.height * sign->scaleY()}));
    // The tag is how the star and label steps find the sign again.
    addChild(sign, 0, SIGN_TAG);
}

void CelebrationElement::initStars() {
    engine::Node* sign = getChildByTag(SIGN_TAG);
    // Without a sign there is nothing to twinkle on, so updates are not scheduled either.
    if (!sign) return;
    const engine::Size size = sign->contentSize();
    // A sign 280 wide on screen gives slices of 40, and star 2 covers 80 to 120 from its left
    // edge. The sign's position is its bottom-left corner because of the anchor set in initSign.
    blinkSliceWidth = size.width * sign->scaleX() / STAR_COUNT;
    blinkLeft = sign->position().x;
    blinkBottom = sign->position().y;
    blinkTop = sign->position().y + size.height * sign->scaleY();
    for (int star = 0; star < STAR_COUNT; ++star) {
        for (int frame = 1; frame <= STAR_FRAME_COUNT; ++frame) {
            char path[64];
            std::snprintf(path, sizeof path, STAR_FRAME_PICTURE, frame);
            engine::Sprite* sprite = utility::packagePicture(path);
            if (sprite) addChild(sprite, kStarZ);
            blinkSprites[star].push_back(sprite);
        }
        auto animation = std::make_unique<AnimationClass>(blinkSprites[star], STAR_FRAME_SECONDS);
        // The animation has to end by itself, as update waits for that end before it moves the
        // star.
        animation->SetOneShot(true);
        animation->SetZOrder(kStarZ);
        animation->SetScale(sign->scaleX());
        // Stored before the next call, which reaches the animation through this array.
        blinkAnimations[star] = std::move(animation);
        placeStarAtRandom(star);
        blinkAnimations[star]->StartForward();
    }
    scheduleUpdate();
}

engine::Rect CelebrationElement::starSlice(int star) const {
    return {blinkLeft + blinkSliceWidth * star, blinkBottom, blinkSliceWidth, blinkTop - blinkBottom};
}

void CelebrationElement::placeStarAtRandom(int star) {
    // floor rounds down below zero as well, where a plain cast would round towards it. With a left
    // edge of 10.5 and slices of 40, star 0 draws from 10 to 50 and star 1 from 50 to 90, so
    // neighbours share a border.
    const int x = randomBetween(static_cast<int>(std::floor(blinkLeft + blinkSliceWidth * star)),
                                static_cast<int>(std::floor(blinkLeft + blinkSliceWidth * (star + 1))));
    const int y =
        randomBetween(static_cast<int>(std::floor(blinkBottom)), static_cast<int>(std::floor(blinkTop)));
    blinkAnimations[star]->SetPosition({static_cast<float>(x), static_cast<float>(y)});
}

void CelebrationElement::update(float dt) {
    for (int star = 0; star < STAR_COUNT; ++star) {
        if (!blinkAnimations[star] || !blinkAnimations[star]->Refresh(dt)) continue;
        placeStarAtRandom(star);
        blinkAnimations[star]->StartForward();
    }
}

void CelebrationElement::initLabels(const CelebrationLayout& layout, int coins, const std::string& title) {
    engine::Node* sign = getChildByTag(SIGN_TAG);
    engine::Node* row = engine::Node::create();
    float width = 0;
    float height = 0;
    // Lays parts out from left to right, with the running width as the next part's x: after a "+"
    // of 12 and a coin of 30, the number starts at 42. A null part takes no room.
    auto append = [&](engine::Node* part) {
        if (!part) return;
        part->setAnchorPoint({0, 0});
        part->setPosition(width, 0);
        row->addChild(part);
        width += part->contentSize().width;
        height = std::max(height, part->contentSize().height);
    };
    append(engine::Label::create("+", TEXT_FONT, 0, engine::TextAlignment::Left));
    engine::Sprite* coin = utility::packagePicture(COIN_PICTURE);
    append(coin);
    // The longest 32-bit value, with its sign and terminator, takes 12 characters.
    char amount[16];
    std::snprintf(amount, sizeof amount, "%d", coins);
    append(engine::Label::create(amount, TEXT_FONT));
    // A plain node has no size of its own; without this the centre anchor would have nothing to
    // centre on.
    row->setContentSize({width, height});
    row->setAnchorPoint({0.5f, 0.5f});
    const float coinHeight = coin ? coin->contentSize().height * coin->scaleY() : 0;
    const float signY = sign ? sign->position().y : layout.panelSize.height;
    // Hangs the row under the sign by the coin's height, less 5: a sign at 200 and a coin of 40
    // give 165. Without a sign the panel's top stands in.
    row->setPosition(layout.amountRowX, signY - coinHeight + 5);
    row->setScale(kAmountRowScale);
    addChild(row, 0, AMOUNT_ROW_TAG);

    engine::Label* titleLabel = engine::Label::create(title, TEXT_FONT, 0, engine::TextAlignment::Center);
    // With no title the panel keeps the layout's size and the row stays where it is.
    if (!titleLabel) return;
    titleLabel->setAnchorPoint({0.5f, 0.5f});
    titleLabel->setPosition(layout.titleCentre);
    addChild(titleLabel);
    const float titleWidth = titleLabel->contentSize().width;
    // A title of 200, a margin of 60 and a base of 150 give a panel 260 wide with its left edge at
    // 35.
    signBox->setContentSize({titleWidth + layout.titleMargin, layout.panelSize.height});
    signBox->setPosition(layout.panelLeftBase - titleWidth / 2 - 15, 0);
    // A short title (the Russian level-up's) narrows the panel: the amount keeps inside it.
    const float rowHalf = width * kAmountRowScale / 2;
    const float lowest = signBox->position().x + kAmountRowPadding + rowHalf;
    const float highest = signBox->position().x + signBox->contentSize().width - kAmountRowPadding - rowHalf;
    // For a panel from 35 to 295 and a row 100 wide before scaling, the centre stays within 88 and
    // 242. If the row is too wide for the panel, the inner maximum makes the lower bound win.
    row->setPosition(std::min(std::max(row->position().x, lowest), std::max(lowest, highest)),
                     row->position().y);
}

void CelebrationElement::initOkButton(const CelebrationLayout& layout) {
    engine::Node* normal = okFace();
    engine::Node* selected = okFace();
    if (!normal || !selected) return;
    selected->setScale(utility::Util::SELECTED_PICTURE_SCALE);
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        normal, selected, nullptr, [this](engine::MenuItem* sender) { onOkButtonClick(sender); });
    button->setPosition(layout.okButtonPosition);
    engine::Menu* menu = engine::Menu::create({button});
    button->setLocalZOrder(kButtonZ);
    // At the origin, so the button's position counts from the pop-up's own corner.
    menu->setPosition(0, 0);
    addChild(menu, kButtonZ);
}

void CelebrationElement::onOkButtonClick(engine::MenuItem* /*sender*/) {
    // Lets the room take gestures again; any other way of closing the pop-up has to clear this
    // too.
    LocationLayer::isShowingDialog = false;
    // The button's menu is still handling the touch: the pop-up lives until the frame ends.
    retain();
    // Balances the retain, so the count is unchanged once the pool drains. Without the pair,
    // removal could destroy this node and the button's callback while it is still running.
    autorelease();
    removeFromParent(true);
}

}  // namespace location

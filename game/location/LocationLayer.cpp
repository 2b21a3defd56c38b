/*
 * Runs what the game's rooms share: the pet, the bars, the furniture, the tutorial's arrow and
 * captions, and the player's input. init builds the children, onEnter hands over to onRoomEntry,
 * and update does the regular upkeep. Gestures arrive at didRecognizeGesture, which turns them
 * into pet animations, bar actions or a change of room, while raw touches steer the pet's eyes and
 * end a stroke. Children are found by tag, so a child that was not built is skipped in most
 * places. The static flags carry over from room to room, and stockRow, filled by stockPlaces, is
 * read later when captions and clouds are placed.
 */
#include "game/location/LocationLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/ConsumableLesson.h"
#include "game/location/ConsumablePager.h"
#include "game/location/DailyRewardElement.h"
#include "game/location/InformationCloud.h"
#include "game/location/LevelUpElement.h"
#include "game/location/RoomLayout.h"
#include "game/location/RoomTable.h"
#include "game/location/TransitionController.h"
#include "game/logic/CharacterData.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/PetState.h"
#include "game/logic/Player.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

// Set once a level-up or daily reward pop-up has been added; while it is true, didRecognizeGesture
// drops swipes, taps and pans.
bool LocationLayer::isShowingDialog = false;
// Starts true, so the first entry has to decide whether the pet is in this room. Once
// showOrHideCharacterOnEntry has shown the pet it turns false, and later calls return at once.
bool LocationLayer::mustHideCharacter = true;

namespace {

using logic::indicator::IndicatorMonitor;

// A pan report that moves less than this share of the screen sideways and more than it up or
// down is a fast drag; one that moves less than the slow share both ways is a stroke.
constexpr float kFastDragShare = 0.1f;
// On a 640 by 960 screen a report of (5, 8) gives 0.008 and 0.008, a stroke; (5, -120) gives
// -0.125 upwards, a fast drag down; (5, 50) gives 0.052 and is neither.
constexpr float kSlowMoveShare = 0.01f;
constexpr double kShakeThreshold = 1.0;

// The node's content box in its parent's space, ignoring scale and rotation.
engine::Rect contentBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 anchor = node->anchorPoint();
    // A node of 100 by 200 at (300, 400) with anchor (0.5, 0) gives a box starting at (250, 400).
    return {node->position().x - size.width * anchor.x, node->position().y - size.height * anchor.y,
            size.width, size.height};
}

// A value exactly on either edge counts as outside.
bool strictlyInside(float value, float low, float high) { return low < value && value < high; }

// The stock corner's arrows are this wide and keep this far from the bottom bar's buttons.
constexpr float kStockArrowWidth = 64;
constexpr float kStockMargin = 6;
// Half the height of the stock row's tallest picture, the buy buttons.
constexpr float kStockRowHalfHeight = 48;
// A caption's text keeps this far inside its backing.
constexpr float kCaptionPadding = 12;
// The top bar and its margins reach this far down from the top of the screen at the most.
constexpr float kTopBarReach = 100;
// The waiting pet's halo grows this much and back in twice this time.
constexpr float kHintPulseScale = 1.15f;
constexpr float kHintPulseSeconds = 0.5f;
// The pet's position stands at least this high above the stock item's.
constexpr float kCharacterAboveStock = 200;

}  // namespace

// Only records which room this is; the children are built in init, which can report failure.
LocationLayer::LocationLayer(layer::LayerType type) : locationType(type) {}

// The player is a member and the pet a child of the base layer, and C++ destroys members before
// the base class, so the pet outlives its listener for a moment.
LocationLayer::~LocationLayer() {
    // The player is the pet's listener and goes first; the pet must not call it any more.
    if (characterNode) characterNode->Pause();
}

// The order matters: the animation player must exist before initCharacter passes its pointer to
// the puppet, and it is given the puppet in return only after that. A pet that fails to load does
// not fail init, so characterNode may be null from here on.
bool LocationLayer::init() {
    if (!engine::Layer::init()) return false;
    // With its corner at the origin, the layer's children have positions that compare directly
    // with touch points, as touchInside and touchArea do.
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setTag(location::roomInfo(locationType)->tag);
    // The flag is static and would otherwise come along from the previous room, where
    // slowSwipeHandler would then refuse to purr or wait for food.
    logic::animation::AnimationPlayer::sIsCharacterSoapy = false;
    animationPlayer = std::make_unique<logic::animation::AnimationPlayer>();
    initGestureRecognizer();
    initCharacter();
    scheduleUpdate(UPKEEP_PRIORITY);
    initArrowForTutorial();
    initTopMenu();
    initBottomMenu();
    animationPlayer->setPuppetNode(characterNode);
    setKeypadEnabled(true);
    setAccelerometerEnabled(true);
    return true;
}

// The value onRoomEntry saves under LAST_LOCATION.
int LocationLayer::lastLocationValue() const { return location::roomInfo(locationType)->lastLocation; }

bool LocationLayer::isTutorialCompleted() { return savedstate::get(savedstate::TUTORIAL_COMPLETED); }

// The consumable lessons move this on: starting one writes its stage plus 1, finishing it writes
// its stage plus 2.
int LocationLayer::tutorialStage() { return savedstate::get(savedstate::TUTORIAL_STAGE); }

// --- building

void LocationLayer::initGestureRecognizer() {
    // The three recognizers share this one callback; didRecognizeGesture tells them apart by the
    // type of gesture delivered.
    auto deliver = [this](const engine::Gesture& gesture) { didRecognizeGesture(gesture); };
    auto add = [&](engine::GestureRecognizer* recognizer, int tag) {
        recognizer->setCallback(deliver);
        // The layer still needs the raw touches of a recognized gesture: touchesEnded stops the
        // stroke and clears the held flags.
        recognizer->setCancelsTouches(false);
        addChild(recognizer, 0, tag);
    };
    engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
    engine::SwipeGestureRecognizer* swipe = engine::SwipeGestureRecognizer::create(touches);
    // Only sideways swipes are asked for; quick moves up and down are picked out of the pan
    // reports in handlePan.
    swipe->setDirectionMask(engine::kSwipeDirectionRight | engine::kSwipeDirectionLeft);
    add(swipe, TAG_SWIPE_RECOGNIZER);
    engine::TapGestureRecognizer* tap = engine::TapGestureRecognizer::create(touches);
    tap->setTapsRequired(1);
    add(tap, TAG_TAP_RECOGNIZER);
    add(engine::PanGestureRecognizer::create(touches), TAG_PAN_RECOGNIZER);
}

void LocationLayer::initCharacter() {
    // The animation player is passed as the puppet's listener, which is why the destructor has to
    // pause the puppet.
    characterNode =
        Puppet::PuppetNode::create(utility::fullPathForFilename(CHARACTER_FILE), 0, animationPlayer.get());
    if (!characterNode) {
        engine::logError("%s cannot be loaded: the room opens without the pet", CHARACTER_FILE);
        return;
    }
    addChild(characterNode);
    utility::Util::showBareCharacter(characterNode);
    utility::Util::updateCharacterSprites(characterNode);
    utility::Util::updateCharacterColors(characterNode);
    utility::Util::updateDirtinessState(characterNode);
    const engine::Size visible = engine::Director::shared().visibleSize();
    // A starting place, in the middle and a quarter of the way up; placeCharacter can move the pet
    // from here.
    characterNode->setPosition(visible.width / 2, visible.height / 4);
    characterNode->setLocalZOrder(CHARACTER_Z_ORDER);
    // touchArea and processTapForNode know the pet by this tag.
    characterNode->setTag(TAG_CHARACTER);
    utility::Util::updateCharacterSize(characterNode);
}

void LocationLayer::placeCharacter(engine::Vec2 position) {
    if (characterNode) characterNode->setPosition(position);
}

void LocationLayer::initArrowForTutorial() {
    // The listener here is the layer, not the animation player, so the arrow's events stay apart
    // from the pet's.
    tutorialArrow = Puppet::PuppetNode::create(utility::fullPathForFilename(TUTORIAL_ARROW_FILE), 0, this);
    if (!tutorialArrow) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    tutorialArrow->setPosition(visible.width / 2, visible.height / 4);
    tutorialArrow->PlaySection("Arrow", true);
    // The animation already loops while hidden; showTutorialArrow only has to place the arrow and
    // make it visible.
    tutorialArrow->setVisible(false);
    addChild(tutorialArrow, 255, TAG_TUTORIAL_ARROW);
}

// Takes only positions, rotations and drawing order from the layout file: for each tag a blank
// node is added to the room, and updateLayerElements then works on these. Returns false only if
// the file cannot be read; a missing tag costs a warning and leaves that node at (0, 0).
bool LocationLayer::initElements(const std::string& layoutFile, const std::vector<int>& tags,
                                 const std::vector<std::string>& interiorTypes) {
    engine::Retained<engine::Node> layout = engine::SceneReader::readFile(layoutFile);
    if (!layout) {
        engine::logError("%s: the room's furniture layout cannot be read", layoutFile.c_str());
        return false;
    }
    for (int tag : tags) {
        engine::Node* place = engine::SceneReader::nodeByTag(layout, tag);
        if (!place) {
            engine::logWarning("%s: no node tagged %d; its furniture stands at the corner",
                               layoutFile.c_str(), tag);
        }
        engine::Node* placeholder = engine::Node::create();
        if (place) {
            placeholder->setPosition(place->position());
            placeholder->setRotation(place->rotation());
        }
        // Keeping the layout's z order makes the furniture overlap as it was laid out; a tag
        // without a place gets 0.
        addChild(placeholder, place ? place->localZOrder() : 0, tag);
    }
    // Has to follow the loop, since the nodes it is to update are added there.
    utility::Util::updateLayerElements(this, interiorTypes);
    return true;
}

// The cloud is placed first, then raised above each node in turn, then brought back on screen.
// Null entries in keepClearOf are skipped, so callers may pass nodes that were not built.
void LocationLayer::initInformationCloud(engine::Vec2 menuPosition, bool mirrored,
                                         std::initializer_list<const engine::Node*> keepClearOf) {
    location::InformationCloud* cloud = location::InformationCloud::create(menuPosition, mirrored);
    if (!cloud) return;
    addChild(cloud, CHARACTER_Z_ORDER, location::InformationCloud::TAG);
    // A cloud over a thing to touch would take the touch meant for it.
    for (const engine::Node* node : keepClearOf) {
        if (!node) continue;
        const engine::Rect box = location::inset(location::screenBox(node), -MARGIN);
        // Measured anew for each node, because an earlier one may already have raised the cloud.
        const engine::Rect shown = location::screenBox(cloud->getMenuItemSprite());
        // If the widened box ends at 500 and the picture starts at 460, the cloud rises by 40.
        // Moves only go up, so boxes already cleared in this loop stay cleared.
        if (location::overlap(box, shown))
            cloud->setPosition(cloud->position() + engine::Vec2{0, box.maxY() - shown.minY()});
    }
    // It is the picture that has to fit on the screen, while the whole cloud is what moves.
    keepOnScreen(cloud, cloud->getMenuItemSprite());
}

// Null when the room has no cloud; callers have to check.
location::InformationCloud* LocationLayer::getInformationCloud() const {
    return dynamic_cast<location::InformationCloud*>(getChildByTag(location::InformationCloud::TAG));
}

// heightFraction is a wish, not a promise: 0.5 on a 960 high screen asks for 480, and clearHeight
// may then choose another height. Returns the node added, or null if the caption could not be
// made.
engine::Node* LocationLayer::addTutorialCaption(const std::string& textKey, float heightFraction, int tag,
                                                int zOrder) {
    engine::Node* caption = createCaption(textKey);
    if (!caption) return nullptr;
    const engine::Rect visible = location::visibleArea();
    // The caption must stand somewhere and be in the layer before its screen box can be measured
    // below.
    caption->setPosition(visible.midX(), visible.minY() + heightFraction * visible.size.height);
    addChild(caption, zOrder, tag);
    // The caption keeps off the pet's face and the wish cloud (whose wish may come up later), as
    // near its own height as the room between the stock row and the top bar allows.
    std::vector<engine::Rect> keepClear;
    // A hidden pet takes up no room, while the cloud below counts whether it shows or not.
    if (characterNode && characterNode->isVisible())
        keepClear.push_back(location::inset(location::screenBox(characterNode), -MARGIN));
    if (const location::InformationCloud* cloud = getInformationCloud())
        keepClear.push_back(location::inset(location::screenBox(cloud->getMenuItemSprite()), -MARGIN));
    // The stock row is known only after stockPlaces has run, so a room with stock has to call that
    // before adding captions.
    const float low = (stockRow ? stockRow->maxY() : visible.minY()) + MARGIN;
    const float high = visible.maxY() - kTopBarReach;
    const engine::Rect box = location::screenBox(caption);
    // clearHeight answers with a height for the caption's middle: with the middle at 480 and an
    // answer of 600, the caption moves up by 120.
    caption->setPosition(caption->position() +
                         engine::Vec2{0, location::clearHeight(box, low, high, keepClear) - box.midY()});
    keepOnScreen(caption, caption);
    return caption;
}

// Returns the backing with the label inside it, the bare label if the backing cannot be made, or
// null without a label. The caller positions the result and adds it to a parent.
engine::Node* LocationLayer::createCaption(const std::string& textKey) {
    const std::string text = localization::LocalizationManager::shared()->getLocalizedString(textKey);
    engine::Label* label = engine::Label::create(text, CAPTION_FONT, 0, engine::TextAlignment::Center);
    if (!label) return nullptr;
    // Wrapped to the screen where a line would run off it (long phones, longer Russian lines), as
    // one paragraph: the text's own line ends would leave a word alone on a line.
    const float widest = location::visibleArea().size.width - 2 * (MARGIN + kCaptionPadding);
    // Text that already fits keeps its own line ends; only wider text is joined up and wrapped
    // again.
    if (label->contentSize().width > widest) {
        std::string paragraph = text;
        std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
        label->setString(paragraph);
        label->setWidth(widest);
    }
    engine::Scale9Sprite* backing =
        engine::Scale9Sprite::create(utility::fullPathForFilename(CAPTION_BACKING));
    if (!backing) return label;
    const engine::Size size = label->contentSize();
    // The padding counts on both sides: a label of 300 by 40 gets a backing of 324 by 64 and sits
    // in its middle at (162, 32).
    backing->setContentSize({size.width + 2 * kCaptionPadding, size.height + 2 * kCaptionPadding});
    label->setPosition(backing->contentSize().width / 2, backing->contentSize().height / 2);
    backing->addChild(label);
    return backing;
}

// May be null, which is why setMeter checks before writing.
logic::indicator::Indicator* LocationLayer::meter(common::indicator::IndicatorType type) {
    return logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
}

// The lessons use 0 to make a need pressing and 100 to show it met.
void LocationLayer::setMeter(common::indicator::IndicatorType type, double value) {
    if (logic::indicator::Indicator* need = meter(type)) need->setValue(value);
}

// Compares the touch with the node's box in its parent's space, so the node should be a direct
// child of a layer standing at the origin. A null node contains nothing.
bool LocationLayer::touchInside(const engine::Node* node, const engine::Touch* touch) {
    return node && node->boundingBox().containsPoint(touch->location());
}

// A meter 60 high at (100, 900) puts the arrow at (170, 867), turned by 180 degrees. Half the
// height is taken off because the meter's position is treated as its middle.
void LocationLayer::showTutorialArrowUnderMeter(int meterTag) {
    if (engine::Node* meter = getChildByTag(meterTag)) {
        showTutorialArrow(
            {meter->position().x + 70, meter->position().y - meter->contentSize().height / 2 - 3}, 180);
    }
}

void LocationLayer::showTutorialArrow(engine::Vec2 position, float rotation) {
    if (!tutorialArrow) return;
    tutorialArrow->setAnchorPoint({0, 0});
    tutorialArrow->setVisible(true);
    tutorialArrow->setRotation(rotation);
    tutorialArrow->setPosition(position);
    // Objects near the screen's edge would push the arrow off it: it is moved in just enough.
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Measured only after anchor, rotation and position are set, since each of them changes the
    // box.
    const engine::Rect box = tutorialArrow->boundingBox();
    engine::Vec2 shift;
    // With the screen starting at 0 and the arrow's left edge at -12, the shift is 12 to the
    // right.
    if (box.minX() < origin.x) shift.x = origin.x - box.minX();
    if (box.maxX() > origin.x + visible.width) shift.x = origin.x + visible.width - box.maxX();
    if (box.minY() < origin.y) shift.y = origin.y - box.minY();
    if (box.maxY() > origin.y + visible.height) shift.y = origin.y + visible.height - box.maxY();
    tutorialArrow->setPosition(position + shift);
}

// Returns the shift applied, which is zero when no child has the tag.
engine::Vec2 LocationLayer::keepOnScreen(int tag) {
    engine::Node* node = getChildByTag(tag);
    return node ? keepOnScreen(node, node) : engine::Vec2{};
}

// Moves node so that shown, which may be only a part of it, lies inside the margins, below the top
// bar and clear of the level bar, shop button and stock row. Returns the shift applied.
engine::Vec2 LocationLayer::keepOnScreen(engine::Node* node, const engine::Node* shown) {
    engine::Rect area = location::inset(location::visibleArea(), MARGIN);
    for (int bar : {TAG_PHOTO_BUTTON, TAG_FUN_INDICATOR, TAG_SATIETY_INDICATOR, TAG_HEALTH_INDICATOR,
                    TAG_ENERGY_INDICATOR, TAG_COIN_BUTTON}) {
        if (const engine::Node* element = getChildByTag(bar)) {
            // The lowest element of the top bar sets the limit: an edge at 880 with a margin of 10
            // brings the area's top down to 870. Hidden meters count as well.
            const float below = element->boundingBox().minY() - MARGIN;
            if (below < area.maxY()) area.size.height = below - area.minY();
        }
    }
    engine::Vec2 shift = location::shiftInto(location::screenBox(shown), area);
    std::vector<engine::Rect> below;
    for (int bar : {TAG_LEVEL_BAR, TAG_SHOP_BUTTON}) {
        if (const engine::Node* element = getChildByTag(bar)) below.push_back(element->boundingBox());
    }
    if (stockRow) below.push_back(*stockRow);
    for (const engine::Rect& obstacle : below) {
        // The node itself has not moved yet, so the shift gathered so far is added to its measured
        // box; each obstacle is then tested against where the earlier ones left it.
        engine::Rect box = location::screenBox(shown);
        box.origin += shift;
        shift += location::shiftClearOf(box, location::inset(obstacle, -MARGIN));
    }
    node->setPosition(node->position() + shift);
    return shift;
}

// With the item at 100 and the pet at 240 the lift is 100 + 200 - 240 = 60; with the pet at 350
// the sum is -50 and the answer 0.
float LocationLayer::liftAboveStock(float characterY, float itemY) {
    return std::max(0.0f, itemY + kCharacterAboveStock - characterY);
}

// Takes only the sideways places from the file, as the height comes from the caller, and fits the
// row between the level bar and the shop button. Call it after the bars are built, or the row is
// fitted to the screen's edges instead. It also records stockRow for captions and keepOnScreen.
location::ConsumablePager::Places LocationLayer::stockPlaces(const char* placesFile, StockTags tags,
                                                             float height, float arrowDistance) {
    engine::Retained<engine::Node> places = engine::SceneReader::readFile(placesFile);
    // An unreadable file and a missing tag both end in the fallback, so the row can be laid out
    // without the file.
    const auto placeX = [&](int tag, float fallback) {
        engine::Node* place = places ? engine::SceneReader::nodeByTag(places, tag) : nullptr;
        if (place) return place->position().x;
        engine::logWarning("%s: no node tagged %d", placesFile, tag);
        return fallback;
    };
    const engine::Rect visible = location::visibleArea();
    const float itemX = placeX(tags.item, visible.midX());
    float left = placeX(tags.leftArrow, itemX - arrowDistance);
    float right = placeX(tags.rightArrow, itemX + arrowDistance);

    const engine::Node* levelBar = getChildByTag(TAG_LEVEL_BAR);
    const engine::Node* shop = getChildByTag(TAG_SHOP_BUTTON);
    const float gapLeft = (levelBar ? levelBar->boundingBox().maxX() : visible.minX()) + kStockMargin;
    const float gapRight = (shop ? shop->boundingBox().minX() : visible.maxX()) - kStockMargin;
    const float half = kStockArrowWidth / 2;
    float shift = 0;
    // Too wide for the gap, so the arrows close in and the row is centred. With a gap from 106 to
    // 506, the item at 300 and arrows at 100 and 500, the row needs 464 of 400: the reach becomes
    // 168, the shift 6, and the arrows end at 138 and 474, their outer edges exactly on the gap's.
    if (right - left + kStockArrowWidth > gapRight - gapLeft) {
        const float reach = (gapRight - gapLeft) / 2 - half;
        shift = (gapLeft + gapRight) / 2 - itemX;
        left = itemX - reach;
        right = itemX + reach;
    } else if (left - half < gapLeft) {
        // The row fits but sticks out on the left, so it moves whole and keeps its spacing: an
        // arrow at 120 reaches 88, and a gap starting at 106 gives a shift of 18.
        shift = gapLeft - (left - half);
    } else if (right + half > gapRight) {
        shift = gapRight - (right + half);
    }
    location::ConsumablePager::Places at;
    const float y = visible.minY() + height;
    at.item = {itemX + shift, y};
    at.leftArrow = {left + shift, y};
    at.rightArrow = {right + shift, y};
    // Covers the arrows' full width, not just their centres: arrows at 138 and 474 give a box from
    // 106, 400 wide and 96 high.
    stockRow = engine::Rect{at.leftArrow.x - half, y - kStockRowHalfHeight,
                            at.rightArrow.x - at.leftArrow.x + kStockArrowWidth, 2 * kStockRowHalfHeight};
    return at;
}

// The stock is emptied, the gift put in and the pager rebuilt whatever the tutorial's stage; the
// meters, arrow and caption follow only if this lesson is due.
void LocationLayer::startConsumableLesson(const location::ConsumableLesson& lesson,
                                          location::ConsumablePager& pager) {
    pager.clear();
    pager.rotator().increaseConsumable(lesson.giftCount, lesson.giftIndex);
    pager.build();
    pager.hideArrows();
    const int stage = tutorialStage();
    // The stage this lesson itself writes is accepted too, so a player who left halfway gets the
    // lesson again on returning.
    if (stage != lesson.stage && stage != lesson.stage + 1) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, lesson.stage + 1);
    setMeter(lesson.need, 0);
    const auto& [fun, satiety, health, energy] = lesson.metersDuring;
    showIndicators(fun, satiety, health, energy);
    if (engine::Sprite* item = pager.item())
        showTutorialArrow(item->position() + lesson.arrowOffset, lesson.arrowRotation);
    addTutorialCaption(lesson.caption, lesson.captionHeight, TAG_TUTORIAL_CAPTION, 255);
}

void LocationLayer::finishConsumableLesson(const location::ConsumableLesson& lesson) {
    if (isTutorialCompleted()) return;
    const int stage = tutorialStage();
    // For a lesson at stage 2, starting wrote 3; finishing accepts 3, or 4 if it has already run,
    // and writes 4. Any other stage leaves the tutorial as it is.
    if (stage != lesson.stage + 1 && stage != lesson.stage + 2) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, lesson.stage + 2);
    setMeter(lesson.need, 100);
    setMeter(lesson.nextNeed, 0);
    const auto& [fun, satiety, health, energy] = lesson.metersAfter;
    showIndicators(fun, satiety, health, energy);
    // The next need must be one that some room serves, as the result is used without a check.
    showTutorialArrowUnderMeter(location::roomServingNeed(lesson.nextNeed)->meterTag);
    // The next caption takes the same tag, so the old one has to go first for the tag to name just
    // one node.
    removeChildByTag(TAG_TUTORIAL_CAPTION);
    addTutorialCaption(lesson.nextCaption, lesson.nextCaptionHeight, TAG_TUTORIAL_CAPTION, 255);
}

// The order of the arguments is that of the lessons' metersDuring and metersAfter. Meters this
// room lacks are skipped.
void LocationLayer::showIndicators(bool fun, bool satiety, bool health, bool energy) {
    const std::pair<int, bool> shown[] = {{TAG_FUN_INDICATOR, fun},
                                          {TAG_SATIETY_INDICATOR, satiety},
                                          {TAG_HEALTH_INDICATOR, health},
                                          {TAG_ENERGY_INDICATOR, energy}};
    for (const auto& [tag, visible] : shown) {
        if (engine::Node* meter = getChildByTag(tag)) meter->setVisible(visible);
    }
}

// --- entering and leaving

void LocationLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    onRoomEntry();
}

// Undoes onEnter in reverse: touches go off before the base layer leaves.
void LocationLayer::onExit() {
    setTouchEnabled(false);
    engine::Layer::onExit();
}

// Wakes the pet, refreshes the cloud and saves the room as the last one visited. Level and daily
// reward are looked at only once the tutorial is completed.
void LocationLayer::onRoomEntry() {
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    if (location::InformationCloud* cloud = getInformationCloud()) cloud->setupVisibility();
    savedstate::set(savedstate::LAST_LOCATION, lastLocationValue());
    if (!isTutorialCompleted()) return;
    logic::LevelData* levels = logic::LevelData::shared();
    levels->check();
    // A level-up is left for updateLevelState to show and acknowledge; returning here keeps the
    // daily reward from opening together with it.
    if (levels->isLevelChanged() && levels->isLevelUp()) return;
    if (logic::CharacterData::daysSinceLastReward() >= 1) showDailyRewardElement();
}

// Decides from the pet's strongest demand and the tutorial stage whether the pet is in this room.
// The cloud's static flag is set in both branches before setupVisibility runs, because the cloud
// has to follow that decision.
void LocationLayer::showOrHideCharacterOnEntry() {
    if (!mustHideCharacter) return;
    const int demand = IndicatorMonitor::shared()->getCharacterDemand();
    if (location::petShowsOnEntry(locationType, demand, tutorialStage())) {
        mustHideCharacter = false;
        location::InformationCloud::mustSetupVisibility = true;
    } else {
        if (characterNode) characterNode->setVisible(false);
        location::InformationCloud::mustSetupVisibility = false;
        showWhereCharacterWaits(demand);
    }
    if (location::InformationCloud* cloud = getInformationCloud()) cloud->setupVisibility();
}

// Puts a pulsing halo behind the meter of the room where the pet is waiting. The old halo is
// removed first, so repeated calls leave at most one, and none if no room serves the demand or its
// meter is hidden.
void LocationLayer::showWhereCharacterWaits(int demand) {
    removeChildByTag(TAG_WAITING_HINT);
    const location::RoomInfo* waits = location::roomServing(demand);
    engine::Node* meter = waits ? getChildByTag(waits->meterTag) : nullptr;
    if (!meter || !meter->isVisible()) return;
    engine::Sprite* halo = engine::Sprite::create(utility::fullPathForFilename(WAITING_HINT_PICTURE));
    if (!halo) return;
    halo->setPosition(meter->position());
    halo->setScale(barScale);
    // One step below the bars, so the halo shows around the meter without covering it.
    addChild(halo, BARS_Z_ORDER - 1, TAG_WAITING_HINT);
    // With a barScale of 0.8 the halo swells to 0.92 and shrinks back, one second for the round.
    halo->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kHintPulseSeconds, barScale * kHintPulseScale),
                                  engine::ScaleTo::create(kHintPulseSeconds, barScale)})));
}

// --- upkeep

void LocationLayer::update(float dt) {
    // Coins paid by a pop-up, a purchase or the host show at once.
    if (coinBalance && shownCoinBalance != logic::Coins::shared()->getCoinAmount()) showCoinBalance();
    updateAccumulator += dt;
    // The upkeep below waits until more than UPKEEP_SECONDS have gathered. A sum under a
    // millisecond also lets it run, as on a first frame with a dt of 0.
    if (updateAccumulator <= UPKEEP_SECONDS && updateAccumulator >= 0.001f) return;
    updateAccumulator = 0;
    utility::Util::updateDirtinessState(characterNode);
    updateLevelState();
    utility::Util::updateCharacterSize(characterNode);
}

void LocationLayer::updateLevelState() {
    // Without a level bar the change is neither shown nor acknowledged here, so it waits for a
    // room that has one.
    if (!getChildByTag(TAG_LEVEL_BAR)) return;
    logic::LevelData* levels = logic::LevelData::shared();
    levels->check();
    if (!levels->isLevelChanged()) return;
    if (levels->isLevelUp()) {
        utility::Util::showInterstitial(false);
        showLevelUpElement();
    }
    // Done for every change, up or not, and after the pop-up, so that the same change is not
    // announced again at the next upkeep.
    logic::Player::shared().acknowledgeLevel();
}

void LocationLayer::showLevelUpElement() {
    if (!getChildByTag(TAG_LEVEL_BAR)) return;
    location::LevelUpElement* element = location::LevelUpElement::create();
    if (!element) return;
    const engine::Size window = engine::Director::shared().winSize();
    element->setPosition(window.width / 2 - 200, window.height / 2 - 150);
    addChild(element, 255);
    // Set only once the pop-up is really in the layer; set earlier, a failed create would leave
    // gestures blocked with nothing to close.
    isShowingDialog = true;
}

void LocationLayer::showDailyRewardElement() {
    location::DailyRewardElement* element = location::DailyRewardElement::create();
    if (!element) return;
    const engine::Size window = engine::Director::shared().winSize();
    element->setScale(0.65f);
    element->setPosition(window.width / 2 - 150, window.height / 2);
    addChild(element, 255);
    isShowingDialog = true;
}

// --- gestures

void LocationLayer::didRecognizeGesture(const engine::Gesture& gesture) {
    // With no pet there is nothing to stroke, tap or swipe over; swipes still change rooms.
    if (characterNode) characterNode->setEyePositionDefault();
    if (isShowingDialog) return;
    if (const auto* swipe = std::get_if<engine::SwipeGesture>(&gesture)) {
        handleSwipe(*swipe);
    } else if (const auto* tap = std::get_if<engine::TapGesture>(&gesture)) {
        processTapForActions(tap->location);
    } else if (const auto* pan = std::get_if<engine::PanGesture>(&gesture)) {
        handlePan(*pan);
    }
}

// The height at which the swipe starts decides its meaning: level with the pet it plays with the
// pet, elsewhere it changes the room. Neither happens before the tutorial is completed.
void LocationLayer::handleSwipe(const engine::SwipeGesture& swipe) {
    if (!isTutorialCompleted()) return;
    // A pet 400 high at y 240 claims swipes starting between 140 and 340, at any distance to its
    // side. Such a swipe does not change the room, even if the pet is hidden.
    if (characterNode &&
        strictlyInside(swipe.startLocation.y,
                       characterNode->position().y - characterNode->contentSize().height / 4,
                       characterNode->position().y + characterNode->contentSize().height / 4)) {
        if (swipe.direction == engine::kSwipeDirectionRight) fastRightSwipeHandler();
        if (swipe.direction == engine::kSwipeDirectionLeft) fastLeftSwipeHandler();
        return;
    }
    // Carrying soap or food quickly across the screen can look like a swipe and must not leave the
    // room.
    if (isAnythingHeld()) return;
    TransitionController(this, swipe.direction).doTransition();
}

void LocationLayer::handlePan(const engine::PanGesture& pan) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float dx = std::abs(pan.delta.x / visible.width);
    const float dy = pan.delta.y / visible.height;
    // dx has lost its sign but dy keeps it, since the sign tells down (negative) from up. Moves
    // between the two shares fall through both branches and do nothing.
    if (dx < kFastDragShare && std::abs(dy) > kFastDragShare) {
        if (dy < -kFastDragShare) fastDownSwipeHandler();
        if (dy > kFastDragShare) fastUpSwipeHandler();
    } else if (dx < kSlowMoveShare && std::abs(dy) < kSlowMoveShare) {
        slowSwipeHandler(pan.location);
    }
}

void LocationLayer::fastDownSwipeHandler() { animationPlayer->playDragDownAnimation(); }

void LocationLayer::shakeHandler() { animationPlayer->playDizzyAnimation(); }

void LocationLayer::fastRightSwipeHandler() {
    if (locationType == layer::LayerType::BEDROOM) return;
    if (characterNode && characterNode->isVisible()) animationPlayer->playLeftToRightAnimation();
}

// Only the middle half of the pet in each direction counts: a pet of 400 by 400 at (320, 240) is
// hit between 220 and 420 across and 140 and 340 up.
bool LocationLayer::characterMiddleContains(engine::Vec2 point) const {
    if (!characterNode) return false;
    const engine::Size size = characterNode->contentSize();
    const engine::Vec2 at = characterNode->position();
    return strictlyInside(point.x, at.x - size.width / 4, at.x + size.width / 4) &&
           strictlyInside(point.y, at.y - size.height / 4, at.y + size.height / 4);
}

bool LocationLayer::isCharacterAwakeAndShown() const {
    return characterNode && !IndicatorMonitor::shared()->isCharacterSleeping() && characterNode->isVisible();
}

// A sleeping or hidden pet cannot be touched, even when the point lies on it.
bool LocationLayer::characterRectContainsPoint(engine::Vec2 point) const {
    return characterMiddleContains(point) && isCharacterAwakeAndShown();
}

// Called for each slow pan report, so it may run many times in one stroke. What the player holds
// picks the reaction: soap lathers, an empty hand purrs, food or a potion makes the pet wait for
// it.
void LocationLayer::slowSwipeHandler(engine::Vec2 point) {
    if (!characterRectContainsPoint(point)) return;
    const bool soapy = logic::animation::AnimationPlayer::sIsCharacterSoapy;
    // Soap is tested first because it works on an already soapy pet too; the other reactions need
    // one that is not.
    if (isSoapHeld) {
        animationPlayer->playSoapingAnimation();
        logic::animation::AnimationPlayer::sIsCharacterSoapy = true;
        onCharacterSoaped();
    } else if (!isAnythingHeld() && !soapy) {
        vibrate(STROKE_VIBRATION_MILLISECONDS);
        animationPlayer->playPurrAnimation();
    } else if (!soapy && (isPotionHeld || isFoodHeld)) {
        // The first report over the pet plays the opening animation and later ones the waiting
        // one; touchesBegan sets the state back to 0 for the next touch.
        if (waitingForFoodState == 0) {
            animationPlayer->playWaitingForFoodStartAnimation();
            waitingForFoodState = 1;
        } else {
            animationPlayer->playWaitingForFoodAnimation();
        }
    }
    // Set even when no branch matched, so touchesEnded returns the pet to its idle animation in
    // any case.
    isStroking = true;
}

// Each axis is tested on its own rather than the total: 1.2 on one axis is a shake, 0.9 on all
// three is not.
void LocationLayer::didAccelerate(const engine::Acceleration& acceleration) {
    if (acceleration.x > kShakeThreshold || acceleration.y > kShakeThreshold ||
        acceleration.z > kShakeThreshold) {
        shakeHandler();
    }
}

// --- the room's own touches

void LocationLayer::touchesBegan(const engine::TouchList& touches) {
    waitingForFoodState = 0;
    if (characterNode) characterNode->setEyePositionForTouches(touches);
}

void LocationLayer::touchesMoved(const engine::TouchList& touches) {
    if (characterNode) characterNode->setEyePositionForTouches(touches);
}

void LocationLayer::touchesEnded(const engine::TouchList& /*touches*/) {
    if (characterNode) characterNode->setEyePositionDefault();
    // Only a stroke is followed by the idle animation; a plain tap must not have its own animation
    // cut short here.
    if (isStroking) {
        isStroking = false;
        animationPlayer->playIdleAnimation();
    }
    // Comes last, when the touch is over: a flag left set would make the next stroke act as if the
    // item were still held.
    clearHeldFlags();
}

void LocationLayer::touchesCancelled(const engine::TouchList& /*touches*/) {
    if (characterNode) characterNode->setEyePositionDefault();
    clearHeldFlags();
}

// --- taps

void LocationLayer::processTapForActions(engine::Vec2 point) {
    // A handler may change the children (a pop-up, a room change); the tap goes to those it found.
    const std::vector<engine::Retained<engine::Node>> children(this->children().begin(),
                                                               this->children().end());
    // The retained copies keep a child alive even if an earlier handler removes it. The loop does
    // not stop at a hit, so overlapping children can each react to one tap.
    for (engine::Node* child : children) processTapForNode(point, child);
    // The television may sit deeper in the room; as a direct child it was handled above.
    engine::Node* tv = utility::Util::getChildByTag(TAG_TV, this);
    if (tv && tv->parent() != this) processTapForNode(point, tv);
}

// Gives the area in which a node takes taps, or nothing for nodes that take none. Visibility is
// not considered here; the handling of the tap checks it where it matters.
std::optional<engine::Rect> LocationLayer::touchArea(const engine::Node* node) const {
    const int tag = node->tag();
    const engine::Size size = node->contentSize();
    const engine::Vec2 at = node->position();
    // Relies on the bar tags forming one unbroken range from photo button to shop button; a tag
    // placed between them would be treated as a bar element.
    if (tag >= TAG_PHOTO_BUTTON && tag <= TAG_SHOP_BUTTON) {
        // The bars may be drawn smaller on long phones: their box is what the player sees.
        return node->boundingBox();
    }
    if (tag == TAG_CHARACTER) {
        // The box is half the pet's size. For 400 by 600 at (320, 240) with the anchor in the
        // middle, it starts at (180, 0) and ends at (380, 300).
        const engine::Vec2 anchor = node->anchorPoint();
        return engine::Rect{at.x - size.width * 0.7f * anchor.x, at.y - size.height * 0.8f * anchor.y,
                            size.width / 2, size.height / 2};
    }
    if (tag == TAG_TV) {
        // Loaded only to learn its size, since the tapped area follows the picture and not the
        // node's own size. If it cannot be loaded the area has no width or height.
        engine::Retained<engine::Sprite> picture =
            engine::Sprite::create(utility::fullPathForFilename(TV_PICTURE));
        const engine::Size tv = picture ? picture->contentSize() : engine::Size{};
        return engine::Rect{at.x - tv.width / 2, at.y - tv.height / 2, tv.width, tv.height};
    }
    // The whole flower, the daisy as well as its pot.
    if (tag == TAG_FLOWER) return contentBox(node);
    // A plain node under this tag, such as the placeholder initElements adds, takes no taps; it
    // has to be a sprite.
    if (tag == TAG_TOILET && dynamic_cast<const engine::Sprite*>(node)) {
        return engine::Rect{at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    }
    return std::nullopt;
}

void LocationLayer::processTapForNode(engine::Vec2 point, engine::Node* node) {
    const std::optional<engine::Rect> area = touchArea(node);
    if (!area || !area->containsPoint(point)) return;
    const int tag = node->tag();
    if (tag >= TAG_PHOTO_BUTTON && tag <= TAG_SHOP_BUTTON) {
        // Meters can be hidden by the lessons and then ignore taps; the other bar elements respond
        // without this check.
        const bool isMeter = tag >= TAG_FUN_INDICATOR && tag <= TAG_ENERGY_INDICATOR;
        if (!isMeter || node->isVisible()) runRoomBarAction(tag);
    } else if (tag == TAG_CHARACTER) {
        characterTapHandler();
    } else if (tag == TAG_TV) {
        tvNodeHandler();
    } else if (tag == TAG_FLOWER) {
        flowerTapHandler();
    } else if (tag == TAG_TOILET) {
        toiletNodeHandler();
    }
}

// touchArea also answers for a hidden pet, so visibility is checked here before the event is sent
// and the animation plays.
void LocationLayer::characterTapHandler() {
    if (!characterNode || !characterNode->isVisible()) return;
    sendFlurryEvent("TapOnCharacter");
    animationPlayer->playTapAnimation();
}

// --- back key

void LocationLayer::keyBackClicked() {
    // On a phone back closes what is open before it leaves the game.
    for (engine::Node* child : children()) {
        // Each press closes one pop-up, the first found, through its own OK handler. Returning at
        // once matters, as that handler may change the very list being walked.
        if (auto* popUp = dynamic_cast<location::CelebrationElement*>(child)) {
            popUp->onOkButtonClick(nullptr);
            return;
        }
    }
    // Saved before the director is told to end, while the pet's state is still there to be
    // written.
    logic::savePetState();
    engine::Director::shared().end();
}

#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Layer.h"
#include "game/animation/PuppetNodeListener.h"
#include "game/app/LayerType.h"
#include "game/app/RoomEntry.h"
#include "game/location/ConsumablePager.h"
#include "game/logic/indicator/IndicatorType.h"

namespace engine {
class Label;
}
namespace Puppet {
class PuppetNode;
}
namespace logic::indicator {
class Indicator;
}
namespace logic::animation {
class AnimationPlayer;
}
namespace location {
class InformationCloud;
struct ConsumableLesson;
}  // namespace location

// The base of the four rooms: the pet with its player, the gestures and touches on it, the shake,
// the swipes between rooms, taps on the room's objects, the room bars, the tutorial arrow, the
// information cloud, the level-up and daily-reward pop-ups, the half-second upkeep and the back
// key. A room is built afresh for every visit; what outlives it lives in the pet-state singletons,
// the settings store and the static flags below.
class LocationLayer : public engine::Layer, public Puppet::PuppetNodeListener, public layer::RoomEntry {
public:
    // Node tags.
    static constexpr int TAG_SWIPE_RECOGNIZER = 104;
    static constexpr int TAG_TAP_RECOGNIZER = 105;
    static constexpr int TAG_PAN_RECOGNIZER = 106;
    static constexpr int TAG_PHOTO_BUTTON = 107;
    static constexpr int TAG_FUN_INDICATOR = 108;
    static constexpr int TAG_SATIETY_INDICATOR = 109;
    static constexpr int TAG_HEALTH_INDICATOR = 110;
    static constexpr int TAG_ENERGY_INDICATOR = 111;
    static constexpr int TAG_COIN_BUTTON = 112;
    static constexpr int TAG_LEVEL_BAR = 113;
    static constexpr int TAG_SHOP_BUTTON = 114;
    static constexpr int TAG_CHARACTER = 115;
    static constexpr int TAG_TUTORIAL_ARROW = 117;
    // The halo pulsing behind the meter of the room where the hidden pet waits.
    static constexpr int TAG_WAITING_HINT = 118;
    static constexpr const char* WAITING_HINT_PICTURE = "hud/MeterHint.png";
    static constexpr int TAG_TV = 1004;
    static constexpr int TAG_FLOWER = 2002;
    static constexpr int TAG_TOILET = 4005;

    static constexpr const char* CHARACTER_FILE = "character/Character50%.pup";
    static constexpr const char* TUTORIAL_ARROW_FILE = "tutorial/arrow/TutorArrow.pup";
    static constexpr const char* TV_PICTURE = "locations/livingRoom/tv.png";
    static constexpr const char* CAPTION_FONT = "fonts/Tutorial.fnt";
    static constexpr const char* CAPTION_BACKING = "tutorial/CaptionBacking.png";
    static constexpr int BARS_Z_ORDER = 255;
    // What the player must see or touch keeps this far from the screen's edges and the bars.
    static constexpr float MARGIN = 8;
    static constexpr int CHARACTER_Z_ORDER = 10;
    static constexpr float UPKEEP_SECONDS = 0.5f;
    static constexpr int UPKEEP_PRIORITY = -300;
    static constexpr int STROKE_VIBRATION_MILLISECONDS = 300;
    static constexpr int TAG_TUTORIAL_CAPTION = 34252;

    // While set every gesture is ignored: a level-up or daily-reward pop-up is open.
    static bool isShowingDialog;
    // The pet starts hidden when a room is next entered (it waits in another room); set on leaving
    // for a screen that is not a room and when the application goes to the background.
    static bool mustHideCharacter;

    ~LocationLayer() override;

    layer::LayerType getType() const { return locationType; }
    // The value stored under "LAST_LOCATION" when this room is entered.
    int lastLocationValue() const;

    // Whether a dragged item let go at `point` lands on the pet: its middle, while it is awake and
    // shown.
    bool characterRectContainsPoint(engine::Vec2 point) const;
    location::InformationCloud* getInformationCloud() const;
    Puppet::PuppetNode* getCharacterNode() const { return characterNode; }
    logic::animation::AnimationPlayer* getAnimationPlayer() const { return animationPlayer.get(); }
    Puppet::PuppetNode* getTutorialArrow() const { return tutorialArrow; }

    // What a room does each time it is shown: from onEnter, and again when the application comes
    // back to the foreground with the room open. Rooms extend it after the base.
    void onRoomEntry() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;
    void touchesCancelled(const engine::TouchList& touches) override;

    void didRecognizeGesture(const engine::Gesture& gesture);
    void processTapForActions(engine::Vec2 point);
    void processTapForNode(engine::Vec2 point, engine::Node* node);
    // Where a tap on a node of the room counts: the touch areas of the bars, the pet, the
    // television, the flower and the toilet; nothing for other nodes.
    std::optional<engine::Rect> touchArea(const engine::Node* node) const;

    // Room objects and gestures; rooms replace the ones they give a meaning.
    virtual void tvNodeHandler() {}
    virtual void toiletNodeHandler() {}
    virtual void fastDownSwipeHandler();
    virtual void slowSwipeHandler(engine::Vec2 point);
    virtual void fastUpSwipeHandler() {}
    virtual void shakeHandler();
    virtual void fastLeftSwipeHandler() {}
    virtual void fastRightSwipeHandler();
    virtual void flowerTapHandler() {}
    virtual void shopButtonHandler();

    void characterTapHandler();
    void playfulnessIndicatorHandler();
    void satiationIndicatorHandler();
    void healthIndicatorHandler();
    void energyIndicatorHandler();
    void coinShopButtonHandler();
    void levelBarIndicatorTapHandler();
    void photoButtonHandler();
    void createScreenshot();
    static bool hasNewItemsInShop();

    void showLevelUpElement();
    void showDailyRewardElement();
    void updateLevelState();

protected:
    // `type` is the room's screen type; its node tag follows from it.
    explicit LocationLayer(layer::LayerType type);
    // The set-up every room runs before building its own scene.
    bool init() override;
    // Puts the cloud of this room at `menuPosition` (`mirrored`: turned to a pet on its left),
    // moved up off `keepClearOf` (what the player touches there) and in where it would stand off
    // screen.
    void initInformationCloud(engine::Vec2 menuPosition, bool mirrored,
                              std::initializer_list<const engine::Node*> keepClearOf);
    // Empty, visible placeholders on the room with the tag, place, z-order and rotation of the
    // interior layout's nodes, then the chosen furniture onto them. False when the layout cannot
    // be read.
    bool initElements(const std::string& layoutFile, const std::vector<int>& tags,
                      const std::vector<std::string>& interiorTypes);
    // A tutorial text on its backing, wrapped to fit the screen's width; anchored at its middle.
    static engine::Node* createCaption(const std::string& textKey);
    // A tutorial caption (createCaption) centred at a fraction of the visible height, kept off the
    // wish cloud and on screen.
    engine::Node* addTutorialCaption(const std::string& textKey, float heightFraction, int tag, int zOrder);
    // The tutorial arrow shown at `position` (its bottom-left corner) turned by `rotation`, moved
    // inside the visible area where it would stick out.
    void showTutorialArrow(engine::Vec2 position, float rotation);
    // The tutorial arrow just below the meter tagged `meterTag`, turned to point up at it.
    void showTutorialArrowUnderMeter(int meterTag);
    // Moves the room's node tagged `tag` the least that shows it whole: inside the visible area by
    // MARGIN, under the top bar and off the bottom bar's buttons. Returns the move (zero when the
    // node is missing or already on screen), for nodes that stand with it.
    engine::Vec2 keepOnScreen(int tag);
    // The same for `node`, judged by the box of `shown` (the node itself or what it shows).
    engine::Vec2 keepOnScreen(engine::Node* node, const engine::Node* shown);
    // How much higher than its design height `characterY` the pet (and its cloud) must stand to
    // keep off the stock item at `itemY`: more than nothing only where the screen shows less of the
    // design's bottom (4:3).
    static float liftAboveStock(float characterY, float itemY);
    // Where the stock corner of the kitchen or the bathroom stands: the item `height` above the
    // bottom of the visible area at the x of the places file's node `tags.item` (the arrows at their
    // nodes' x, else `arrowDistance` to each side), the whole row moved, and the arrows drawn in,
    // to fit between the bottom bar's level bar and shop button. The row is remembered: furniture
    // kept on screen afterwards keeps off it too.
    struct StockTags {
        int item;
        int leftArrow;
        int rightArrow;
    };
    location::ConsumablePager::Places stockPlaces(const char* placesFile, StockTags tags, float height,
                                                  float arrowDistance);
    // The tutorial's step with the room's consumable: its start when the room is built, its end
    // when the item is given (see ConsumableLesson).
    void startConsumableLesson(const location::ConsumableLesson& lesson, location::ConsumablePager& pager);
    void finishConsumableLesson(const location::ConsumableLesson& lesson);
    // The shared meter of a need, or null before the meters exist.
    static logic::indicator::Indicator* meter(common::indicator::IndicatorType type);
    static void setMeter(common::indicator::IndicatorType type, double value);
    // Whether a finger is on a node of the room (within its box in the room's space).
    static bool touchInside(const engine::Node* node, const engine::Touch* touch);
    // Shows the four meters as the flags say.
    void showIndicators(bool fun, bool satiety, bool health, bool energy);
    // Coming back from elsewhere, the pet shows itself here only if this room serves its wish;
    // otherwise it stays hidden (waiting in another room) and its cloud stays down. Then the
    // cloud is set up.
    void showOrHideCharacterOnEntry();
    // The halo behind the meter that leads to where the pet waits with `demand`.
    void showWhereCharacterWaits(int demand);
    // A meter's tap: to `room`, once the tutorial is done or at the stage that teaches that meter.
    void followMeterTo(layer::LayerType room);
    // Where the pet stands; nothing without a pet (its file could not be loaded).
    void placeCharacter(engine::Vec2 position);
    // Goes to another room through the transition controller's scene change, unless it is this one.
    void goToRoom(layer::LayerType room);
    // Leaves for a screen that is not a room: the flags for the pet's return, this room on the back
    // stack, then the navigation controller.
    void leaveForScreen(layer::LayerType screen);
    // The bathroom counts a soaping stroke as the start of a wash.
    virtual void onCharacterSoaped() {}
    static bool isTutorialCompleted();
    static int tutorialStage();

    Puppet::PuppetNode* characterNode = nullptr;
    std::unique_ptr<logic::animation::AnimationPlayer> animationPlayer;
    layer::LayerType locationType;
    bool isStroking = false;
    bool isSoapHeld = false;
    bool isShowerHeld = false;
    bool isPotionHeld = false;
    bool isFoodHeld = false;
    bool isTakingPhoto = false;
    int waitingForFoodState = 0;
    Puppet::PuppetNode* tutorialArrow = nullptr;
    float updateAccumulator = 0;
    // The room bars are drawn at this scale: below 1 where the screen is narrower than their row.
    float barScale = 1;

private:
    void initGestureRecognizer();
    void initCharacter();
    void initArrowForTutorial();
    void initTopMenu();
    void initBottomMenu();
    // The coin button's label shows the wallet as it is now.
    void showCoinBalance();
    void clearHeldFlags() { isSoapHeld = isShowerHeld = isPotionHeld = isFoodHeld = false; }
    bool isAnythingHeld() const { return isSoapHeld || isShowerHeld || isPotionHeld || isFoodHeld; }
    // The pet's middle: a quarter of its size to each side of its position.
    bool characterMiddleContains(engine::Vec2 point) const;
    bool isCharacterAwakeAndShown() const;
    void handleSwipe(const engine::SwipeGesture& swipe);
    void handlePan(const engine::PanGesture& pan);
    void runRoomBarAction(int tag);

    std::optional<engine::Rect> stockRow;
    engine::Label* coinBalance = nullptr;
    int shownCoinBalance = 0;
};

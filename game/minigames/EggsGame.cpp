/*
 * Runs the egg-tapping screen: a start panel, an egg worn down tap by tap, then the pet in its
 * prize. init builds the panel, signs and buttons up front and loads the progress before making
 * the egg. Touches lower CurrentCount and crack the egg at each full stage; update drives the
 * opening and calls eggOpened at its end, which rewards the player and shows the pet. OK then
 * brings the next egg, while put-on wears the prize and leaves. armed_ and locked_ decide whether
 * a touch may count, and leave gives back the rooms' resolution.
 */
#include "game/minigames/EggsGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/Player.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/minigames/RangeRand.h"
#include "game/utility/Util.h"

namespace {

constexpr const char* kLabelFont = "font/FoodTitle.fnt";
constexpr const char* kButtonFont = "font/FreeCoins.fnt";
constexpr const char* kCounterFont = "font/Money.fnt";
constexpr float kSparkleFrameSeconds = 0.1f;
// The pet stands in front of the panel level, and the menu in front of the pet, so that the
// buttons are not covered by it.
constexpr int kEggsPanelZ = 1;
constexpr int kCharacterZ = 10;
constexpr int kMenuZ = 1000;
// The rooms' design size, which the screen gives back on leaving.
constexpr engine::Size kEggsRoomDesign{540, 960};
// The egg's box, in parts of the visible size: narrow enough that its halves, lying open on either
// side of the prize, stay on the screen.
constexpr float kEggX = 0.5f, kEggY = 0.4f, kEggWidth = 0.32f, kEggHeight = 0.6f;

// How many pixels one point of the rooms' design covers here: the rooms' no-border scale.
float roomScale() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The larger ratio makes the design cover the screen: 1080 by 2400 gives max(2, 2.5) = 2.5.
    return std::max(visible.width / kEggsRoomDesign.width, visible.height / kEggsRoomDesign.height);
}

using localization::localized;

}  // namespace

// These are static, so they outlive a single screen; loadProgress sets them again each time one is
// built.
int EggsGame::CurrentEgg = 0;
int EggsGame::CurrentCount = EggsGame::FIRST_COUNT;
int EggsGame::CurrentMaxCount = EggsGame::FIRST_COUNT;
engine::Retained<engine::Dictionary> EggsGame::Dictoinary;
std::string EggsGame::DictionaryPath;

EggsGame* EggsGame::create() {
    engine::Director& director = engine::Director::shared();
    // This comes before the layer is made, because init lays everything out by the visible size.
    // From here on one point is one pixel of the frame, until leave or the failure branch below
    // sets the rooms' design again.
    director.setDesignResolutionSize(director.frameSize(), engine::ResolutionPolicy::ShowAll);
    EggsGame* game = engine::createAutoreleased<EggsGame>();
    if (!game) {
        engine::logError("eggs: the screen could not be set up");
        director.setDesignResolutionSize(kEggsRoomDesign, engine::ResolutionPolicy::NoBorder);
    }
    return game;
}

namespace {

// The kitchen's flower opens it through the navigation.
const layer::ScreenRegistration kEggsGameRegistration(layer::LayerType::EGGS, [] {
    return static_cast<engine::Layer*>(EggsGame::create());
});

}  // namespace

void EggsGame::initResourcesFiles() {
    backgrounds_ = {"Egg/Back/BackTableBlue.png", "Egg/Back/BackTableBlueYellow.png", "Egg/Back/BackTableGreen.png",
                    "Egg/Back/BackTableOrange.png", "Egg/Back/BackTablePurple.png"};
    // Each row is left half, right half, whole, in the order of EggFiles, and the row's index is
    // the number kept in CurrentEgg. Moving a row changes the picture of an egg already begun.
    eggFiles_ = {{"Egg/WggEasterLeft.png", "Egg/EggEasterRight.png", "Egg/EggEaster.png"},
                 {"Egg/EggWhiteLeft.png", "Egg/EggWhiteRight.png", "Egg/EggWhite.png"},
                 {"Egg/EggSpiralLeft.png", "Egg/EggSpiralRight.png", "Egg/EggSpiral.png"}};
}

// Only a failed base layer or a missing background stops the screen. Other pictures may be null,
// which is why their uses here and in the handlers are guarded.
bool EggsGame::init() {
    if (!engine::Layer::init()) return false;
    initResourcesFiles();
    auto picture = [this](const std::string& file, int z) {
        Picture* sprite = Picture::Sprite(nullptr, utility::fullPathForFilename(file));
        if (sprite) addChild(sprite, z);
        return sprite;
    };
    // The bounds match the five entries of backgrounds_ and have to change with them.
    background_ = picture(backgrounds_[static_cast<std::size_t>(RangeRand(0, 4))], 0);
    if (!background_) return false;
    // The table covers the screen as the rooms do, cut at the long sides rather than stretched.
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Size table = background_->contentSize();
    if (table.width > 0 && table.height > 0)
        background_->setScale(std::max(visible.width / table.width, visible.height / table.height));
    background_->setPosition(visible.width / 2, visible.height / 2);
    lockPanel = picture("other/BackLocked.png", kEggsPanelZ);
    if (lockPanel) lockPanel->RelateToScreen(0.5f, 0.5f, 1, 1, false);
    congratulationSign = picture("CongratulationSign/CongratulationSign_0.png", kEggsPanelZ);
    if (congratulationSign) {
        congratulationSign->RelateToScreen(0.5f, 0.8f, 0.6f, 1, false);
        congratulationSign->setVisible(false);
        // Size and position are read after RelateToScreen has set them. They cut the sign's width
        // into four columns: a sign 400 wide at x = 540 gives a step of 100 and a left edge of
        // 340, so sparkle 0 keeps to 340–440 and sparkle 1 to 440–540.
        const engine::Size size = Picture::GetRealSize(congratulationSign.get());
        const engine::Vec2 at = congratulationSign->position();
        sparkleStep_ = size.width / 4;
        sparkleLeft_ = at.x - 2 * sparkleStep_;
        sparkleBottom_ = at.y - size.height / 2;
        sparkleTop_ = at.y + size.height / 2;
    }
    for (int i = 0; i < SPARKLES; ++i) {
        std::vector<engine::Sprite*> frames;
        for (int frame = 1; frame <= SPARKLE_FRAMES; ++frame) {
            engine::Sprite* sprite = engine::Sprite::create(
                utility::fullPathForFilename("CongratulationSign/Blink/Blink000" + std::to_string(frame) + ".png"));
            if (sprite) addChild(sprite, kEggsPanelZ);
            // A frame that did not load is still pushed, as null, so the list keeps its length.
            frames.push_back(sprite);
        }
        auto sparkle = std::make_unique<AnimationClass>(frames, kSparkleFrameSeconds);
        // Each sparkle plays one round at a time, so that update can move it before the next. It
        // is stopped here and waits for eggOpened to start it.
        sparkle->SetOneShot(true);
        sparkle->Stop();
        if (congratulationSign) sparkle->SetScale(congratulationSign->scale());
        // The sparkle has to be in the vector before placeSparkle, which finds it by index.
        sparkles_.push_back(std::move(sparkle));
        placeSparkle(i);
    }
    auto panelLabel = [this](const std::string& text, const char* font, int z) {
        Label* label = Label::BMLabel(nullptr, text, font);
        if (label) addChild(label, z);
        return label;
    };
    instructionLabel = panelLabel(localized("Eggs_instruction"), kLabelFont, kEggsPanelZ);
    titleLabel = panelLabel(localized("Eggs_title"), kLabelFont, kEggsPanelZ);
    if (lockPanel) {
        if (instructionLabel) instructionLabel->RelateToObject(lockPanel.get(), 0.5f, 0.6f, 0.9f, 0.5f, false);
        if (titleLabel) titleLabel->RelateToObject(lockPanel.get(), 0.5f, 0.9f, 0.3f, 0.2f, false);
    }

    closeBase_ = picture("other/ButGrey.png", kEggsPanelZ);
    if (closeBase_) closeBase_->RelateToScreen(0.92f, 0.95f, 1, 0.08f, false);
    closeItem = Item::MenuItem(utility::fullPathForFilename("other/PictClose.png"),
                               [this](engine::MenuItem* sender) { closeHandler(sender); });
    if (closeItem && closeBase_) closeItem->FitToObject(closeBase_.get(), 1, false);
    restartBase_ = picture("other/ButGreenRestartMenu.png", kEggsPanelZ);
    playBase_ = picture("other/ButGreenRestartMenu.png", kEggsPanelZ);
    if (restartBase_ && lockPanel) restartBase_->RelateToObject(lockPanel.get(), 0.4f, 0.25f, 0.3f, 0.2f, false);
    // The play button's base takes its place from the restart button's, so that one must be laid
    // out first; putOnItem depends on okItem in the same way.
    if (playBase_ && restartBase_) playBase_->MirrorX(restartBase_.get());
    playItem = Item::MenuItem(utility::fullPathForFilename("other/Continue.png"),
                              [this](engine::MenuItem* sender) { playHandler(sender); });
    if (playItem && playBase_) playItem->FitToObject(playBase_.get(), 1, false);
    restartItem = Item::MenuItem(utility::fullPathForFilename("other/PictRestart.png"),
                                 [this](engine::MenuItem* sender) { restartHandler(sender); });
    if (restartItem && restartBase_) restartItem->FitToObject(restartBase_.get(), 1, false);
    okItem = Item::MenuItem(utility::fullPathForFilename("other/ButShopFreeCoins.png"),
                            [this](engine::MenuItem* sender) { OKHandler(sender); });
    if (okItem) {
        okItem->RelateToScreen(0.3f, 0.2f, 0.3f, 1, false);
        okItem->setVisible(false);
    }
    putOnItem = Item::MenuItem(utility::fullPathForFilename("other/ButShopFreeCoins.png"),
                               [this](engine::MenuItem* sender) { shopHandler(sender); });
    if (putOnItem) {
        if (okItem) putOnItem->MirrorX(okItem.get());
        putOnItem->setVisible(false);
    }
    for (auto& [item, key] : {std::pair{okItem.get(), "Eggs_OK"}, std::pair{putOnItem.get(), "Eggs_put_on"}}) {
        if (!item) continue;
        Label* label = Label::BMLabel(item, localized(key), kButtonFont);
        if (label) label->RelateToParent(item, 0.5f, 0.5f, 1, 1, false);
    }
    // The items are not added to the layer one by one: the menu takes them all, and the handlers
    // show or hide each by itself.
    menu_ = VisualObject<engine::Menu>::Menu(
        nullptr, {closeItem.get(), playItem.get(), restartItem.get(), okItem.get(), putOnItem.get()});
    if (menu_) addChild(menu_.get(), kMenuZ);
    // The label is fitted to its height with six digits in it; showCount below replaces them with
    // the real number.
    counterLabel = panelLabel("100000", kCounterFont, kEggsPanelZ);
    if (counterLabel) counterLabel->RelateToScreen(0.3f, 0.95f, 1, 0.08f, false);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    scheduleUpdate();
    // The progress is loaded before showCount and createEgg, since both work from the static
    // counters.
    loadProgress();
    showCount(CurrentCount);
    playSeconds_ = 0;
    createEgg();
    // Taps stay off until playHandler arms them; the visible start panel keeps touchesEnded from
    // doing so earlier.
    armed_ = false;
    locked_ = false;
    return true;
}

void EggsGame::loadProgress() {
    DictionaryPath = engine::FileUtils::shared().writablePath() + DATA_FILE;
    engine::Dictionary* stored = nullptr;
    if (engine::FileUtils::shared().isFileExist(DictionaryPath)) {
        stored = engine::plist::dictionaryFromFile(DictionaryPath);
        if (!stored) {
            // Kept aside for whoever can mend it; the first egg is offered again.
            engine::FileUtils& files = engine::FileUtils::shared();
            const bool kept = files.writeFileAtomically(DictionaryPath + ".unreadable",
                                                        files.readFile(DictionaryPath).value_or(""));
            engine::logError("eggs: %s cannot be read, the first egg is offered%s", DictionaryPath.c_str(),
                             kept ? " (the old file is kept beside it)" : "");
        }
    }
    // A missing file and an unreadable one both end here, and a fresh dictionary is written at
    // once. saveResults later needs this dictionary, whichever way it came about.
    if (!stored) {
        stored = engine::Dictionary::create();
        stored->set(CurrentEggKey, "0");
        stored->set(CurrentCountKey, std::to_string(FIRST_COUNT));
        stored->set(CurrentMaxCountKey, std::to_string(FIRST_COUNT));
        engine::plist::writeToFile(engine::Value(stored), DictionaryPath);
    }
    Dictoinary = stored;
    // The counters come from the player's model, not from the dictionary just loaded.
    const logic::EggProgress progress = logic::Player::eggProgress();
    CurrentEgg = progress.egg;
    // At least one tap per stage is needed, or createEgg would divide by zero. The count is held
    // between 1 and the maximum, so a stored 0 comes back as 1 and leaves one tap to make.
    CurrentMaxCount = std::max(progress.maxCount, STAGES);
    CurrentCount = std::clamp(progress.count, 1, CurrentMaxCount);
}

// Does nothing once leave has dropped the dictionary, so any saving has to happen before that.
void EggsGame::saveResults() {
    if (!Dictoinary) return;
    DictionaryPath = engine::FileUtils::shared().writablePath() + DATA_FILE;
    Dictoinary->set(CurrentEggKey, std::to_string(CurrentEgg));
    Dictoinary->set(CurrentCountKey, std::to_string(CurrentCount));
    Dictoinary->set(CurrentMaxCountKey, std::to_string(CurrentMaxCount));
    engine::plist::writeToFile(engine::Value(Dictoinary.get()), DictionaryPath);
}

void EggsGame::showCount(int count) {
    if (counterLabel) counterLabel->setString(std::to_string(count));
}

// Builds the egg from the static counters alone, so callers set CurrentEgg, CurrentCount and
// CurrentMaxCount first. A design number out of range falls back to the first design.
void EggsGame::createEgg() {
    const int design = CurrentEgg < 0 || CurrentEgg >= DESIGNS ? 0 : CurrentEgg;
    egg_ = std::make_unique<Egg>(eggFiles_[static_cast<std::size_t>(design)], this);
    egg_->relateToScreen(kEggX, kEggY, kEggWidth, kEggHeight);
    egg_->hideCracks();
    // The division is between whole numbers and drops the remainder: with ten stages a maximum of
    // 1009 gives 100 taps a stage.
    tapsPerStage_ = static_cast<float>(static_cast<unsigned>(CurrentMaxCount) / STAGES);
    tapStep_ = 1;
    // Puts a half-tapped egg back. With 1000 taps in ten stages and 750 left, 250 are made:
    // tapProgress_ is 250 % 100 = 50, and 250 / 100 − 1 = 1.5 shows crack 1. An untouched egg
    // gives −1 and no crack.
    const int made = CurrentMaxCount - CurrentCount;
    const int stage = static_cast<int>(tapsPerStage_);
    tapProgress_ = static_cast<float>(stage > 0 ? made % stage : 0);
    const int crack = static_cast<int>(static_cast<float>(made) / tapsPerStage_ - 1);
    // The cap is for the dropped remainder: of 1009 taps, 1008 made would give crack 9, one past
    // the last. showCrack also sets the index from which the next crash goes on.
    egg_->showCrack(crack >= 0 ? std::min(crack, Egg::CRACKS - 1) : -1);
}

// One touch makes at most one tap: armed_ is cleared at once, even when the touch misses the egg,
// and comes back when the touch ends. Of several touches in one event only the first is looked at.
// During the opening the whole egg is hidden, so hits fails and the count stands still.
void EggsGame::touchesBegan(const engine::TouchList& touches) {
    if (!armed_ || touches.empty()) return;
    armed_ = false;
    if (!egg_ || !egg_->hits(touches.front()->location())) return;
    tapProgress_ += tapStep_;
    CurrentCount -= 1;
    // With 100 taps a stage the hundredth hit cracks the egg, and the progress starts again from
    // 0.
    if (tapProgress_ >= tapsPerStage_) {
        egg_->crash();
        tapProgress_ = 0;
        // The taps of a stage are kept once it cracks.
        logic::Player::shared().crack({CurrentEgg, CurrentCount, CurrentMaxCount});
    }
    showCount(CurrentCount);
}

void EggsGame::touchesEnded(const engine::TouchList& /*touches*/) {
    // A touch on the start panel does not let the egg under it be tapped.
    const bool startPanelShown = lockPanel && lockPanel->isVisible();
    // locked_ is set from the end of the opening until OK, so touches beside the buttons do not
    // arm the egg under the congratulation.
    if (!locked_ && !startPanelShown) armed_ = true;
}

void EggsGame::touchesCancelled(const engine::TouchList& touches) { touchesEnded(touches); }

void EggsGame::placeSparkle(int index) {
    AnimationClass& sparkle = *sparkles_[static_cast<std::size_t>(index)];
    const float left = sparkleLeft_ + static_cast<float>(index) * sparkleStep_;
    // The bounds are cut to whole pixels because RangeRand is given integers.
    sparkle.SetPosition({static_cast<float>(RangeRand(static_cast<int>(left), static_cast<int>(left + sparkleStep_))),
                         static_cast<float>(RangeRand(static_cast<int>(sparkleBottom_), static_cast<int>(sparkleTop_)))});
}

void EggsGame::update(float dt) {
    playSeconds_ += dt;
    for (int i = 0; i < SPARKLES; ++i) {
        AnimationClass& sparkle = *sparkles_[static_cast<std::size_t>(i)];
        // When a round is over the sparkle moves to a new spot inside its own column and plays
        // again.
        if (!sparkle.Refresh(dt)) continue;
        placeSparkle(i);
        sparkle.StartForward();
    }
    // OPENING_PACE turns seconds into the egg's own unit of time. Egg::update returns true once
    // per break, so eggOpened, with its rewards, runs once for each egg.
    if (egg_ && egg_->update(dt * OPENING_PACE)) eggOpened();
}

void EggsGame::eggOpened() {
    egg_->hideCracks();
    armed_ = false;
    locked_ = true;
    // Worked out before the maximum rises, so it rewards the egg just opened: 1000 taps give 100,
    // 1100 give (110000 − 100000) / 5000 + 100 = 102. Every 50 taps more add one point.
    const int experience = (CurrentMaxCount * 100 - 100000) / 5000 + 100;
    engine::logInfo("Increase exp: %d", experience);
    // The counters already describe the next egg from here on, while the broken one stays on the
    // screen until OK.
    CurrentMaxCount += COUNT_RISE;
    CurrentCount = CurrentMaxCount;
    CurrentEgg = RangeRand(0, DESIGNS - 1);
    // The experience, the next egg and the prize are kept as one step.
    const bool won = prize_.draw();
    logic::Player::shared().crack({CurrentEgg, CurrentCount, CurrentMaxCount}, experience, prize_.wearable());
    saveResults();
    if (congratulationSign) congratulationSign->setVisible(true);
    for (auto& sparkle : sparkles_) sparkle->StartForward();
    // The counter shows 0 for the finished egg although CurrentCount is already full again;
    // OKHandler shows the new number.
    showCount(0);
    if (okItem) okItem->setVisible(true);
    initCharacter();
    // Without a prize there is nothing to put on.
    if (!won) return;
    if (putOnItem) putOnItem->setVisible(true);
    prize_.dress(characterNode_.get());
    // The player exists even when the pet could not be loaded, because initCharacter makes it
    // before the node; dress accepts a null node.
    animationPlayer_->playThumbsUpAnimation();
}

void EggsGame::initCharacter() {
    // The old pet goes first, since it was created with a pointer to the animation player that the
    // next line replaces.
    removeCharacter();
    animationPlayer_ = std::make_unique<logic::animation::AnimationPlayer>();
    characterNode_ = Puppet::PuppetNode::create(utility::fullPathForFilename(CHARACTER_FILE), 0, animationPlayer_.get());
    if (!characterNode_) {
        engine::logError("eggs: the pet cannot be shown");
        return;
    }
    addChild(characterNode_.get(), kCharacterZ);
    utility::Util::showBareCharacter(characterNode_.get());
    const engine::Size visible = engine::Director::shared().visibleSize();
    characterNode_->setPosition(visible.width / 2, visible.height / 2);
    // The pet's file is drawn for the rooms' points; this screen runs at the frame's own pixels.
    characterNode_->setScale(roomScale());
    // The link is needed in both directions: the node was given the player at its creation, and
    // the player gets the node here, before the first animation is asked for.
    animationPlayer_->setPuppetNode(characterNode_.get());
    animationPlayer_->playIdleAnimation();
}

void EggsGame::removeCharacter() {
    if (characterNode_) characterNode_->removeFromParent();
    characterNode_ = nullptr;
    // The player must not keep pointing at a node that has been taken away. Calling this with no
    // pet present does no harm, and leave relies on that.
    if (animationPlayer_) animationPlayer_->setPuppetNode(nullptr);
}

void EggsGame::OKHandler(engine::MenuItem* /*sender*/) {
    // The pictures leave the layer before the egg is dropped, since they are the layer's children
    // and would stay visible. createEgg then reads the counters that eggOpened prepared.
    if (egg_) egg_->deleteFromlayer();
    egg_.reset();
    showCount(CurrentCount);
    createEgg();
    armed_ = true;
    locked_ = false;
    for (auto& sparkle : sparkles_) sparkle->Stop();
    if (congratulationSign) congratulationSign->setVisible(false);
    if (okItem) okItem->setVisible(false);
    if (putOnItem) putOnItem->setVisible(false);
    removeCharacter();
}

void EggsGame::shopHandler(engine::MenuItem* /*sender*/) {
    // The prize was already handed to the player in eggOpened; this step puts it on, and then the
    // screen is left.
    if (prize_.found()) logic::Player::shared().wear(prize_.wearable());
    keyBackClicked();
}

void EggsGame::playHandler(engine::MenuItem* /*sender*/) {
    // Hides the start panel with its buttons and texts, but not the close button. Once lockPanel
    // is hidden, touchesEnded can arm the egg again after every touch.
    for (engine::Node* node : std::initializer_list<engine::Node*>{lockPanel.get(), playItem.get(), restartItem.get(),
                                                                   restartBase_.get(), playBase_.get(),
                                                                   instructionLabel.get(), titleLabel.get()}) {
        if (node) node->setVisible(false);
    }
    armed_ = true;
    locked_ = false;
}

void EggsGame::restartHandler(engine::MenuItem* sender) {
    playHandler(sender);
    if (egg_) egg_->deleteFromlayer();
    egg_.reset();
    // The same number of taps is asked for again: the maximum stays as it was, and only the taps
    // made so far are given up. The design is drawn anew and may come out the same.
    CurrentCount = CurrentMaxCount;
    CurrentEgg = RangeRand(0, DESIGNS - 1);
    showCount(CurrentCount);
    createEgg();
    saveResults();
}

void EggsGame::closeHandler(engine::MenuItem* /*sender*/) { keyBackClicked(); }

void EggsGame::keyBackClicked() { leave(); }

// The close button, the put-on button and the back key all end here. The progress is saved before
// the dictionary is released, because saveResults needs it.
void EggsGame::leave() {
    saveResults();
    Dictoinary = nullptr;
    removeCharacter();
    engine::Director::shared().setDesignResolutionSize(kEggsRoomDesign, engine::ResolutionPolicy::NoBorder);
    // The time runs from init, the start panel included. Fun rises by x and energy falls by a
    // hundredth of it: x = 5 gives 5 more fun and 0.05 less energy.
    const double x = playSeconds_ * FUN_PER_SECOND;
    if (x != 0) {
        auto* meters = logic::indicator::IndicatorManager::shared();
        if (auto* fun = meters->getIndicatorForType(common::indicator::IndicatorType::FUN)) fun->increase(x);
        if (auto* energy = meters->getIndicatorForType(common::indicator::IndicatorType::ENERGY))
            energy->decrease(x / 100);
    }
    // Cleared so that a second call would not count the same time again.
    playSeconds_ = 0;
    layer::LayerNavigationController* navigation = layer::LayerNavigationController::sharedController();
    // The target is read before popLayer changes the stack. The transition comes last, when the
    // rooms' resolution is already back.
    const layer::LayerType top = navigation->getTopLayer();
    navigation->popLayer();
    layer::LayerNavigationController::doTransitionToLayer(this, top, false);
}

/*
 * Puts the Fruit Cutter rules on screen and passes them time and touches. Sprites for fruits,
 * slashes and bombs are made hidden at the start, and the lane, kind and frame numbers of the
 * rules serve directly as their indices. The touch and frame handlers change the rules first; Show
 * then copies positions, angles and visibility from the rules to the sprites and never writes
 * back. The rules object therefore has to exist before the first reset or drawing. A small menu
 * icon with its own animation is registered here too and shares no state with the game.
 */
#include "game/minigames/ninja/Ninja.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/utility/Util.h"

namespace {

// Juice lies under the fruits and bombs, slashes over them, and the bonus label and lives on top.
constexpr int kSplashZ = 0, kFruitZ = 1, kBombZ = 1, kSlashZ = 2, kNinjaLabelZ = 3;
// init adds the frame number, 0 to 6, and ".png".
constexpr const char* kSlashFrames = "SwingSFX/SwingSFX_";
// A splash picture's square; a splash is a little wider than a fruit.
constexpr float kSplashPictureSize = 160;

// The halves count from 1: "Tomato" with part 1 gives fruits/TomatoPart1.png.
std::string fruitPath(const char* name, int part) {
    return std::string("fruits/") + name + "Part" + std::to_string(part) + ".png";
}

// Takes a bomb frame of the rules, 0 to 14, and restarts the numbering where the fuse ends: frame
// 2 is bomb/Bomb0003.png, frame 3 is bomb/Boom0001.png and frame 14 is bomb/Boom0012.png.
std::string bombPath(int frame) {
    char name[32];
    if (frame < FruitCutterRules::FUSE_FRAMES) {
        std::snprintf(name, sizeof name, "bomb/Bomb%04d.png", frame + 1);
    } else {
        std::snprintf(name, sizeof name, "bomb/Boom%04d.png", frame - FruitCutterRules::FUSE_FRAMES + 1);
    }
    return name;
}

// The menu entry: a turning tomato is cut, its halves fly apart and its juice fades.
class FruitIcon : public MiniGameEntry {
public:
    // Speeds are per second. At 60 a second the fruit reaches the cut at 180 after three seconds,
    // and at FADE_SPEED the juice takes about 2.8 seconds from 255 down to 5, where the cycle
    // restarts.
    static constexpr float TURN_SPEED = 60;
    static constexpr float SPIN = 20;
    static constexpr float APART_SPEED = 65;
    static constexpr float DROP_SPEED = 50;
    static constexpr float FADE_SPEED = 90;

    explicit FruitIcon(engine::Node* owner) : MiniGameEntry("Fruit Cutter", owner) {
        factory = [] { return static_cast<MiniGame*>(Ninja::create()); };
        VisualObject<engine::Sprite>* mount = GetMount();
        if (!mount) return;
        const float side = mount->contentSize().width;
        // Scales a picture by its width to a share of the mount, so its own size does not matter:
        // on a mount 100 wide, share 0.6 and a picture 160 wide give scale 0.375. Returns null if
        // the picture cannot be made.
        auto add = [&](const std::string& picture, float share, int z) {
            engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
            if (!sprite) return sprite;
            sprite->setScale(side * share / sprite->contentSize().width);
            mount->addChild(sprite, z);
            return sprite;
        };
        splash_ = add("splash/splash01.png", 0.6f, 1);
        if (splash_) splash_->setColor({255, 55, 0});
        half1_ = add("fruits/TomatoPart1.png", 0.55f, 2);
        half2_ = add("fruits/TomatoPart2.png", 0.55f, 2);
        trace_ = add("other/swing1.png", 0.6f, 3);
        reset();
    }

    void Update(float dt) override {
        // Without a mount the constructor returns before making the sprites, so there is nothing
        // to animate.
        if (!half1_ || !half2_ || !splash_ || !trace_) return;
        angle_ += TURN_SPEED * dt;
        // The angle keeps growing after the cut, so cut_ is what makes this step happen once per
        // cycle.
        if (!cut_ && angle_ >= 180) {
            cut_ = true;
            splash_->setVisible(true);
            trace_->setVisible(true);
        }
        if (cut_) {
            apart_ += dt;
            opacity_ -= FADE_SPEED * dt;
            // A long frame can push the opacity below zero, and converting a negative float to an
            // unsigned byte is undefined, hence the limit first.
            splash_->setOpacity(static_cast<std::uint8_t>(std::max(0.0f, opacity_)));
            if (opacity_ <= 5) reset();
        }
        // apart_ is the time since the cut and stays 0 before it, so until then both halves share
        // one place and angle and look like a whole fruit. One second after the cut they are 130
        // apart, 50 lower and turned 40 away from each other.
        half1_->setPosition(previewCentre + engine::Vec2{-APART_SPEED * apart_, -DROP_SPEED * apart_});
        half2_->setPosition(previewCentre + engine::Vec2{APART_SPEED * apart_, -DROP_SPEED * apart_});
        half1_->setRotation(angle_ - SPIN * apart_);
        half2_->setRotation(angle_ + SPIN * apart_);
    }

private:
    void reset() {
        angle_ = 0;
        apart_ = 0;
        opacity_ = 255;
        cut_ = false;
        splash_->setPosition(previewCentre);
        splash_->setOpacity(255);
        splash_->setVisible(false);
        trace_->setPosition(previewCentre);
        trace_->setVisible(false);
    }

    engine::Sprite* splash_ = nullptr;
    engine::Sprite* half1_ = nullptr;
    engine::Sprite* half2_ = nullptr;
    engine::Sprite* trace_ = nullptr;
    float angle_ = 0;
    float apart_ = 0;
    float opacity_ = 255;
    bool cut_ = false;
};

// The constructor of this constant does the registering while the program's static objects are set
// up; no other code here calls it.
const MiniGameRegistration kNinjaEntry("Fruit Cutter", [](engine::Node* owner) -> MiniGameEntry* {
    return new FruitIcon(owner);
});

}  // namespace

Ninja* Ninja::create() { return engine::createAutoreleased<Ninja>(); }

// Sprites start hidden and wait for Show to reveal them. A picture that cannot be made gives null,
// which callers store and skip later, so indices stay in step with the rules.
engine::Sprite* Ninja::addSprite(const std::string& picture, int z) {
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    addChild(sprite, z);
    return sprite;
}

bool Ninja::init() {
    if (!SidewaysMiniGame::init()) return false;
    const float w = visibleSize.width;
    // The old background leaves the scene before the member is overwritten, as afterwards this
    // pointer no longer leads to it.
    if (background) background->removeFromParent();
    background = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(BACKGROUND));
    if (background) {
        addChild(background.get(), -1);
        background->RelateToScreen(0.5f, 0.5f, 1, 1, true);
    }
    LayOutSideways();
    if (timerLabel_) timerLabel_->setVisible(false);
    // The rules get the same width the sprites are scaled to, so they measure what the player
    // sees: a visible width of 750 gives 150. Change both together.
    const float objectWidth = OBJECT_WIDTH * w;
    rules_ = std::make_unique<FruitCutterRules>(visibleSize, objectWidth, objectWidth);

    // Five lanes of nine kinds, each with two halves and seven slash frames, make 405 sprites.
    // Creating them here leaves play with nothing but moving and showing them.
    for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) {
        for (int kind = 0; kind < FruitCutterRules::KINDS; ++kind) {
            FruitSprites& fruit = fruits_[lane][kind];
            const char* name = FruitCutterRules::KindOf(lane, kind).name;
            fruit.half1 = addSprite(fruitPath(name, 1), kFruitZ);
            fruit.half2 = addSprite(fruitPath(name, 2), kFruitZ);
            // The first half sets the scale for both, which keeps the halves matched. If it is
            // missing, the scale of the previous fruit stays in use.
            if (fruit.half1) halfScale_ = objectWidth / fruit.half1->contentSize().width;
            if (fruit.half1) fruit.half1->setScale(halfScale_);
            if (fruit.half2) fruit.half2->setScale(halfScale_);
            for (int i = 0; i < FruitCutterRules::SLASH_FRAMES; ++i) {
                fruit.slash[i] = addSprite(kSlashFrames + std::to_string(i) + ".png", kSlashZ);
                if (fruit.slash[i]) fruit.slash[i]->setScale(halfScale_ / 2);
            }
        }
    }
    for (BombSprites& bomb : bombs_) {
        for (std::size_t i = 0; i < bomb.frames.size(); ++i) {
            bomb.frames[i] = addSprite(bombPath(static_cast<int>(i)), kBombZ);
            if (bomb.frames[i]) bomb.frames[i]->setScale(objectWidth / bomb.frames[i]->contentSize().width);
        }
    }
    // Splash sprites are not made until Show needs them, so the scale comes from the known picture
    // size: an object width of 150 gives 150 * 1.2 / 160 = 1.125.
    splashScale_ = objectWidth * 1.2f / kSplashPictureSize;
    bonusLabel_ = VisualObject<engine::Label>::BMLabel(nullptr, "+10", BONUS_FONT);
    if (bonusLabel_) {
        addChild(bonusLabel_.get(), kNinjaLabelZ);
        PlaceUpright(bonusLabel_.get(), 0.5f, 0.5f, 0.12f, 0.12f);
    }
    for (int i = 0; i < FruitCutterRules::LIVES; ++i) {
        // The lives stand at 0.62, 0.69 and 0.76. Slot and life share a place; showLives hides
        // just the life, and the slot remains as the empty mark.
        const float across = 0.62f + 0.07f * static_cast<float>(i);
        slots_[i] = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(LIFE_SLOT));
        lives_[i] = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(LIFE));
        for (auto* picture : {slots_[i].get(), lives_[i].get()}) {
            if (!picture) continue;
            addChild(picture, kNinjaLabelZ);
            PlaceUpright(picture, across, 0.94f, 0.05f, 0.08f);
        }
    }
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_5");
    landscape = true;
    expDivider = EXP_DIVIDER;
    // Comes last because it resets the rules and draws them, which needs rules_ and the sprite
    // arrays filled above.
    SetDefault();
    return true;
}

void Ninja::SetDefault() {
    MiniGame::SetDefault();
    rules_->SetDefault();
    if (bonusLabel_) {
        bonusLabel_->setVisible(false);
        bonusLabel_->setOpacity(255);
    }
    Show();
}

void Ninja::showLives() {
    for (int i = 0; i < FruitCutterRules::LIVES; ++i) {
        // After one miss, 3 - 1 = 2 leaves lives 0 and 1 visible, so the last in the row goes
        // first. Three misses hide the whole row.
        if (lives_[i]) lives_[i]->setVisible(i < FruitCutterRules::LIVES - rules_->misses());
    }
}

// Counts what is visible on screen, so it follows the last Show rather than the rules, and a life
// whose picture is missing does not count.
int Ninja::livesShown() const {
    return static_cast<int>(std::count_if(lives_.begin(), lives_.end(), [](const auto& life) {
        return life && life->isVisible();
    }));
}

void Ninja::Show() {
    for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) {
        const FruitCutterRules::Lane& state = rules_->lanes()[lane];
        for (int kind = 0; kind < FruitCutterRules::KINDS; ++kind) {
            FruitSprites& sprites = fruits_[lane][kind];
            const FruitCutterRules::Fruit& fruit = state.fruits[kind];
            // A lane has at most one fruit in the air. A positive countdown is still a wait and -1
            // is idle, so both leave the nine kinds hidden.
            const bool flying = state.countdown == FruitCutterRules::FLYING && state.kind == kind;
            for (auto [sprite, at] : {std::pair{sprites.half1.get(), fruit.half1}, std::pair{sprites.half2.get(), fruit.half2}}) {
                if (!sprite) continue;
                sprite->setVisible(flying);
                sprite->setPosition(at);
                sprite->setRotation(UPRIGHT + fruit.rotation);
            }
            // Frame -1 matches no index and hides all seven. The slash is handled apart from
            // flying, so it does not vanish just because the fruit has left the air.
            const int slash = fruit.slashFrame();
            for (int i = 0; i < FruitCutterRules::SLASH_FRAMES; ++i) {
                engine::Sprite* frame = sprites.slash[i].get();
                if (!frame) continue;
                frame->setVisible(i == slash);
                if (i != slash) continue;
                frame->setPosition(fruit.slashPosition);
                frame->setRotation(fruit.slashAngle);
            }
        }
    }
    for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) {
        const FruitCutterRules::Bomb& bomb = rules_->bombs()[lane];
        for (std::size_t i = 0; i < bombs_[lane].frames.size(); ++i) {
            engine::Sprite* frame = bombs_[lane].frames[i].get();
            if (!frame) continue;
            // The rules number fuse and explosion in one run, the same run as the frames array, so
            // no conversion is needed and at most one frame shows.
            const bool shown = bomb.launched && static_cast<int>(i) == bomb.frame;
            frame->setVisible(shown);
            if (!shown) continue;
            frame->setPosition(bomb.position);
            frame->setRotation(UPRIGHT + bomb.angle);
        }
    }
    const auto& splashes = rules_->splashes();
    // The pool grows to match the rules' list: with two sprites and three splashes, this makes the
    // sprite for entry 2. The picture is read only at this moment, so an entry has to keep its
    // picture once drawn. A null is stored as well, which keeps indices aligned and lets the loop
    // end.
    while (splashes_.size() < splashes.size()) {
        splashes_.emplace_back(addSprite(SPLASHES[splashes[splashes_.size()].picture], kSplashZ));
        if (splashes_.back()) splashes_.back()->setScale(splashScale_);
    }
    for (std::size_t i = 0; i < splashes.size(); ++i) {
        engine::Sprite* sprite = splashes_[i].get();
        if (!sprite) continue;
        sprite->setVisible(splashes[i].visible);
        sprite->setColor(splashes[i].colour);
        sprite->setPosition(splashes[i].position);
        sprite->setRotation(UPRIGHT);
        // fade counts upwards. Without the limit a fade of 300 would give -45, which wraps to 211
        // in a byte and brings the splash back.
        sprite->setOpacity(static_cast<std::uint8_t>(255 - std::min(255, splashes[i].fade)));
    }
    const FruitCutterRules::Bonus& bonus = rules_->bonus();
    if (bonusLabel_) {
        bonusLabel_->setVisible(bonus.visible);
        bonusLabel_->setPosition(bonus.position);
        bonusLabel_->setOpacity(static_cast<std::uint8_t>(bonus.opacity));
    }
    showLives();
    score = rules_->score();
    showScore();
}

void Ninja::update(float dt) {
    MiniGame::update(dt);
    const bool playing = rules_->Update(dt);
    // Drawing comes before the check, so the last state of the rules is on screen when the game
    // ends.
    Show();
    if (coin) coin->Refresh(dt);
    if (!playing) GameOver();
}

void Ninja::touchesBegan(const engine::TouchList& touches) {
    if (touches.empty()) return;
    if (hintLabel_) hintLabel_->setVisible(false);
    startUpdates();
    rules_->TouchBegan(touches.front()->location());
}

void Ninja::touchesMoved(const engine::TouchList& touches) {
    if (touches.empty()) return;
    rules_->TouchMoved(touches.front()->location());
    // Taking the sounds empties the list, so each plays once, even when one move slices several
    // things.
    for (FruitCutterRules::Sound sound : rules_->TakeSounds()) {
        engine::AudioEngine::shared().playEffect(
            utility::fullPathForFilename(sound == FruitCutterRules::Sound::Slice ? SLICE_SOUND : BOMB_SOUND));
    }
    // earnCoins is handed the rules' running count, not the gain of this move.
    if (earnCoins(rules_->coins()) > 0 && coin) coin->New();
    Show();
}

void Ninja::touchesEnded(const engine::TouchList& touches) {
    if (touches.empty()) return;
    rules_->TouchEnded();
    // The coins are passed on again in case closing the stroke changed the count.
    if (earnCoins(rules_->coins()) > 0 && coin) coin->New();
    Show();
}

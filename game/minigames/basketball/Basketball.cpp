/*
 * Puts the basketball game and its menu icon on the screen, and leaves flight, baskets and misses
 * to a BasketballRules object. init() builds the sprites, animations and rules once, then calls
 * SetDefault(), which needs them all and brings them back to the start of a run. Touches go
 * straight to the rules; update() and the lift of a finger drain the rules' reports through
 * handle(), which turns them into pictures and sounds. After that the balls' positions are copied
 * to the sprites. A finished run is paid, saved and restarted inside update().
 */
#include "game/minigames/basketball/Basketball.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/ClippingNode.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/LevelData.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/utility/Util.h"

namespace {

// The pictures' own sizes: the ball's drawn disc in its 64-point square, the collider disc in its
// 32-point square, and the background's width.
constexpr float kBallPictureDiameter = 57;
constexpr float kColliderPictureRadius = 15;
constexpr float kBackgroundWidth = 540;
// The effects' squares: the net with its rim, the bursts, the ring that marks a new ball.
constexpr float kNetPictureWidth = 100;
constexpr float kBurstPictureSize = 128;
constexpr float kRingPictureSize = 80;
// Collider scales against the background's: rim near end, rim far end, board top, board base.
constexpr std::array<float, 4> kColliderScales{0.5f, 0.5f, 0.6f, 2.0f};
// The net lies above the balls, so a ball dropping through the hoop is seen behind the mesh.
constexpr int kShadowZ = 1, kBallZ = 2, kNetZ = 3, kDotZ = 4, kEffectZ = 5, kBasketballLabelZ = 6;
// The bonus label drops from 255 by 2 an update and rests at 2 after 127 updates, where update()
// stops touching it.
constexpr int kBasketballBonusFaintest = 2;
constexpr int kBasketballBonusFadeStep = 2;
constexpr std::uint8_t kDotOpacity = 210;
// Dark enough to read on the light wall.
constexpr engine::Color3B kDotColour{150, 84, 36};

// Pads the number with zeros to `digits` places: number 3 with 4 digits becomes "0003". The width
// is a minimum, so with 1 digit the number 13 still comes out as "13".
std::string framePath(const std::string& prefix, int number, int digits, const std::string& suffix) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, number);
    return prefix + text + suffix;
}

// The menu entry: a ball drops through the net again and again.
class BasketballIcon : public MiniGameEntry {
public:
    static constexpr float FALL_SPEED = 150;
    static constexpr float TURN_SPEED = 20;
    static constexpr float NET_FRAME_TIME = 0.06f;

    // If the mount or the clip cannot be made, the constructor leaves early with `ball_` and
    // `net_` null, and Update() then does nothing.
    explicit BasketballIcon(engine::Node* owner) : MiniGameEntry("Basketball", owner) {
        factory = [] { return static_cast<MiniGame*>(Basketball::create()); };
        VisualObject<engine::Sprite>* mount = GetMount();
        if (!mount) return;
        size_ = mount->contentSize();
        engine::Sprite* stencil = engine::Sprite::create(utility::fullPathForFilename(BUTTON_PICTURE));
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        if (!clip || !stencil) return;
        stencil->setPosition(previewCentre);
        // The clip shows its children only where the button picture is opaque enough, so the ball
        // can start above the button and leave below it without being drawn outside.
        clip->setAlphaThreshold(0.05f);
        mount->addChild(clip);
        back_ = engine::Sprite::create(utility::fullPathForFilename("basketball/NetBack.png"));
        if (back_) {
            back_->setScale(size_.width * 0.6f / back_->contentSize().width);
            back_->setPosition(previewCentre + engine::Vec2{0, size_.height * 0.22f});
            clip->addChild(back_);
        }
        std::vector<engine::Sprite*> frames;
        for (int i = 1; i <= 5; ++i) {
            engine::Sprite* frame =
                engine::Sprite::create(utility::fullPathForFilename(framePath("basketball/BasketAnimation", i, 4, ".png")));
            if (frame) {
                frame->setScale(size_.width * 0.45f / frame->contentSize().width);
                // Frames hang from their top middle, so frames of different heights keep their
                // upper edge in one place.
                frame->setAnchorPoint({0.5f, 1});
                frame->setVisible(false);
                // Back picture at 0, ball at 1, net at 2: the ball falls between the two parts of
                // the hoop.
                clip->addChild(frame, 2);
            }
            // A picture that failed to load still takes its place as null, so the later frames
            // keep their numbers.
            frames.push_back(frame);
        }
        net_ = std::make_unique<AnimationClass>(frames, NET_FRAME_TIME);
        net_->SetOneShot(true);
        net_->SetPosition(previewCentre + engine::Vec2{0, size_.height * 0.05f});
        net_->ShowFirst();
        ball_ = engine::Sprite::create(utility::fullPathForFilename("basketball/Basketball.png"));
        if (ball_) {
            ball_->setScale(size_.width * 0.3f / ball_->contentSize().width);
            clip->addChild(ball_, 1);
        }
        restart();
    }

    void Update(float dt) override {
        if (!ball_ || !net_) return;
        y_ -= FALL_SPEED * dt;
        angle_ += TURN_SPEED * dt;
        ball_->setPosition(previewCentre.x, y_);
        ball_->setRotation(angle_);
        if (net_->Refresh(dt)) net_->ShowFirst();
        // `netPlayed_` lets the net swing once per drop; without it each frame in the lower half
        // would start the animation again.
        if (!netPlayed_ && y_ < size_.height / 2) {
            netPlayed_ = true;
            net_->StartForward();
        }
        // The ball goes back up only when its top edge has passed the button's lower edge, so it
        // is never seen to vanish.
        const float top = y_ + VisualObject<engine::Sprite>::GetRealSize(ball_.get()).height / 2;
        if (top < 0) restart();
    }

private:
    // With a button 120 points high the ball starts at 180 and reaches the middle, 60, after 0.8
    // seconds at 150 points a second. The angle is left alone, so the turning runs on from drop to
    // drop.
    void restart() {
        y_ = 1.5f * size_.height;
        netPlayed_ = false;
    }

    engine::Size size_;
    engine::Retained<engine::Sprite> back_;
    engine::Retained<engine::Sprite> ball_;
    std::unique_ptr<AnimationClass> net_;
    float y_ = 0;
    float angle_ = 0;
    bool netPlayed_ = false;
};

// Built during static initialisation, this constant hands over the name and a function that makes
// a new icon on each call.
const MiniGameRegistration kBasketballEntry("Basketball", [](engine::Node* owner) -> MiniGameEntry* {
    return new BasketballIcon(owner);
});

}  // namespace

Basketball* Basketball::create() { return engine::createAutoreleased<Basketball>(); }

// Returns null when the picture cannot be loaded, so callers test the result before they scale or
// colour it. The sprite starts hidden because showBalls() and showDots() decide what is seen.
engine::Sprite* Basketball::addSprite(const char* picture, int z) {
    engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    addChild(sprite, z);
    return sprite;
}

// Loads `count` pictures numbered from `first`: first 1, count 10 and 4 digits give 0001 to 0010.
// The frames become hidden children of this screen, and the animation is set to play once unless
// the caller changes that.
std::unique_ptr<AnimationClass> Basketball::makeAnimation(const std::string& prefix, int first, int count,
                                                          int digits, const std::string& suffix, float frameTime,
                                                          int z) {
    std::vector<engine::Sprite*> frames;
    for (int i = first; i < first + count; ++i) {
        engine::Sprite* frame = engine::Sprite::create(utility::fullPathForFilename(framePath(prefix, i, digits, suffix)));
        if (frame) {
            frame->setVisible(false);
            addChild(frame, z);
        }
        frames.push_back(frame);
    }
    auto animation = std::make_unique<AnimationClass>(frames, frameTime);
    animation->SetOneShot(true);
    // Every frame shown takes the animation's angle.
    animation->SetAngle(UPRIGHT);
    return animation;
}

bool Basketball::init() {
    if (!SidewaysMiniGame::init()) return false;
    const float w = visibleSize.width, h = visibleSize.height;
    // A background set up by the base class is taken off first, so that only the court is drawn.
    if (background) background->removeFromParent();
    background = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(BACKGROUND));
    // Used when the court picture is missing: the colliders are sized from this scale, so they
    // need a sensible one even then.
    float backgroundScale = w / kBackgroundWidth;
    if (background) {
        addChild(background.get(), -1);
        background->RelateToScreen(0.5f, 0.5f, 1, 1, true);
        // The colliders follow the scale the picture was really given, which keeps them in line
        // with the drawn hoop.
        backgroundScale = background->scaleX();
    }
    LayOutSideways();
    if (timerLabel_) timerLabel_->setVisible(false);

    const float ballDiameter = BALL_DIAMETER * w;
    // The scale is worked out from the drawn disc and not from the whole square, so the visible
    // ball matches the radius the rules use. On a screen 760 points wide the ball is 57 across and
    // the scale is 1.
    ballScale_ = ballDiameter / kBallPictureDiameter;
    std::array<float, 4> colliderRadii{};
    for (std::size_t i = 0; i < colliderRadii.size(); ++i) {
        // At a background scale of 2 the rim ends get a radius of 15 * 0.5 * 2 = 15 and the
        // board's base 15 * 2 * 2 = 60.
        colliderRadii[i] = kColliderPictureRadius * kColliderScales[i] * backgroundScale;
    }
    rules_ = std::make_unique<BasketballRules>(visibleSize, static_cast<float>(dpi), ballDiameter / 2, colliderRadii);

    for (BallSprites& ball : balls_) {
        // Each ball owns a picture of every type from the start; showBalls() switches between
        // them, so a change of type loads nothing during play.
        for (std::size_t type = 0; type < ball.pictures.size(); ++type) {
            ball.pictures[type] = addSprite(BALL_PICTURES[type], kBallZ);
            if (ball.pictures[type]) ball.pictures[type]->setScale(ballScale_);
        }
        ball.shadow = addSprite(SHADOW, kShadowZ);
        if (ball.shadow) ball.shadow->setRotation(UPRIGHT);
    }
    for (auto& dot : dots_) {
        dot = addSprite(DOT, kDotZ);
        if (!dot) continue;
        dot->setScale(0.012f * w / dot->contentSize().width);
        dot->setOpacity(kDotOpacity);
        dot->setColor(kDotColour);
    }
    // The rim spans 0.085 of the height. On a screen 1000 high that is 85 points, and the net is
    // drawn a quarter wider, at 106.25.
    const float rimLength = (BasketballRules::RIM_FAR_Y - BasketballRules::RIM_NEAR_Y) * h;
    net_ = makeAnimation("basketball/BasketAnimation", 1, 5, 4, ".png", 0.05f, kNetZ);
    net_->SetScale(rimLength * 1.25f / kNetPictureWidth);
    // Centred between the two rim ends and moved one hundredth of the width along x, which is up
    // for the player.
    net_->SetPosition({BasketballRules::RIM_X * w + 0.01f * w,
                       (BasketballRules::RIM_NEAR_Y + BasketballRules::RIM_FAR_Y) / 2 * h});
    // The order must match the rules' types (normal, golden, dark matter), because handle() picks
    // the splash by the ball's type.
    const std::array<std::pair<const char*, int>, 3> splashes{
        {{"NormalSplash", 14}, {"GoldenSplash", 14}, {"DarkMatterSplash", 21}}};
    for (std::size_t type = 0; type < splashes.size(); ++type) {
        const std::string name = splashes[type].first;
        // These pictures count from 0 without padding, so the normal splash runs from
        // NormalSplash_0.png to NormalSplash_13.png.
        splashes_[type] = makeAnimation("basketball/" + name + "/" + name + "_", 0, splashes[type].second, 1, ".png",
                                        0.1f, kEffectZ);
        splashes_[type]->SetScale(3 * ballDiameter / kBurstPictureSize);
    }
    lifeLost_ = makeAnimation("basketball/BallCollapse/BallCollapse", 1, 14, 4, ".png", 0.05f, kEffectZ);
    appear_ = makeAnimation("basketball/BallLocation/Location", 1, 10, 4, ".png", 0.05f, kEffectZ);
    appear_->SetScale(2 * ballDiameter / kRingPictureSize);
    // The ring marks a new ball until the player's next touch.
    appear_->SetOneShot(false);

    for (std::size_t i = 0; i < lives_.size(); ++i) {
        lives_[i] = VisualObject<engine::Sprite>::Sprite(nullptr, utility::fullPathForFilename(LIFE));
        if (!lives_[i]) continue;
        addChild(lives_[i].get(), kBasketballLabelZ);
        // The icons stand at 0.62, 0.69 and 0.76; a miss report names one of them by its index in
        // `lives_`.
        PlaceUpright(lives_[i].get(), 0.62f + 0.07f * static_cast<float>(i), 0.94f, 0.05f, 0.08f);
    }
    // The burst is drawn on the life icon's own square.
    if (lives_[0]) lifeLost_->SetScale(lives_[0]->scaleX());
    bonusLabel_ = VisualObject<engine::Label>::BMLabel(nullptr, "+1", BONUS_FONT);
    if (bonusLabel_) {
        addChild(bonusLabel_.get(), kBasketballLabelZ);
        PlaceUpright(bonusLabel_.get(), 0.3f, 0.75f, 0.12f, 0.12f);
    }
    description = localization::LocalizationManager::shared()->getLocalizedString("Minigame_description_2");
    engine::AudioEngine::shared().preloadEffect(utility::fullPathForFilename(BOUNCE_SOUND));
    landscape = true;
    // Has to come last: it uses the animations, labels and rules made above.
    SetDefault();
    return true;
}

void Basketball::SetDefault() {
    MiniGame::SetDefault();
    if (hintLabel_) hintLabel_->setVisible(false);
    net_->Stop();
    net_->ShowFirst();
    for (auto& splash : splashes_) splash->Stop();
    lifeLost_->Stop();
    appear_->Stop();
    for (auto& life : lives_) {
        if (life) life->setVisible(true);
    }
    bonusOpacity_ = 0;
    if (bonusLabel_) bonusLabel_->setOpacity(0);
    // The rules are reset after the animations were stopped. In the other order, an effect started
    // by the reports of the reset would be stopped at once.
    rules_->SetDefault();
    for (const BasketballRules::Report& report : rules_->TakeReports()) handle(report);
    startUpdates();
    firstTouch_ = true;
    showBalls();
    showDots();
}

// An icon that could not be loaded counts as lost, since only existing and visible ones are
// counted.
int Basketball::livesShown() const {
    return static_cast<int>(std::count_if(lives_.begin(), lives_.end(), [](const auto& life) {
        return life && life->isVisible();
    }));
}

void Basketball::play(const char* sound) const {
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(sound));
}

// Turns one report into pictures and sounds and changes nothing in the rules. The ball's position
// and type are read as they are now, so reports should be handled soon after they are taken.
void Basketball::handle(const BasketballRules::Report& report) {
    using Event = BasketballRules::Event;
    const BasketballRules::Ball& ball = rules_->balls()[report.ball];
    switch (report.event) {
    case Event::BallReadied:
        appear_->SetPosition(ball.position);
        appear_->StartForward();
        return;
    case Event::Bounce:
        play(BOUNCE_SOUND);
        return;
    case Event::Basket:
        net_->StartForward();
        // Only a normal ball makes the net sound; for the other types the net moves in silence and
        // the sound comes with a bonus.
        if (report.value == BasketballRules::NORMAL) play(NET_SOUND);
        return;
    case Event::Bonus: {
        AnimationClass& splash = *splashes_[ball.type];
        splash.SetPosition(ball.position);
        splash.StartForward();
        play(ball.type == BasketballRules::NORMAL ? COIN_SOUND : GOLD_SOUND);
        if (bonusLabel_) bonusLabel_->setString("+" + std::to_string(report.value));
        // The full opacity set here is what update() then fades; a second bonus during the fade
        // starts it afresh.
        bonusOpacity_ = 255;
        if (bonusLabel_) bonusLabel_->setOpacity(255);
        return;
    }
    case Event::Miss: {
        // The value is used as an index, so it must stay within 0 to 2. If that icon is missing,
        // the burst is left out as well, having no place to go.
        auto& life = lives_[report.value];
        if (!life) return;
        life->setVisible(false);
        lifeLost_->SetPosition(life->position());
        lifeLost_->StartForward();
        return;
    }
    case Event::RunOver:
        // update() deals with this event itself, because it has to leave its loop once the run is
        // reset.
        return;
    }
}

// Runs every frame and once more at the end of a run. Score and coins are read as the rules'
// current figures, while the experience is only what was earned since the last call, so it is not
// added twice.
void Basketball::payEarnings() {
    score = rules_->score();
    showScore();
    if (earnCoins(rules_->coins()) > 0 && coin) coin->New();
    const int experience = rules_->TakeExperienceEarned();
    if (experience > 0) logic::LevelData::shared()->increaseExp(experience);
}

void Basketball::showBalls() {
    const float floor = rules_->floorLine();
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const BasketballRules::Ball& ball = rules_->balls()[i];
        BallSprites& sprites = balls_[i];
        for (std::size_t type = 0; type < sprites.pictures.size(); ++type) {
            engine::Sprite* picture = sprites.pictures[type].get();
            if (!picture) continue;
            picture->setVisible(ball.visible && static_cast<int>(type) == ball.type);
            // Hidden pictures move along too, so one that becomes visible is already in the right
            // place.
            picture->setPosition(ball.position);
        }
        if (!sprites.shadow) continue;
        sprites.shadow->setVisible(ball.visible);
        const float halfWidth = BALL_DIAMETER * visibleSize.width / 2;
        // Since x is up, the shadow keeps a fixed x, half a ball below the floor line, and follows
        // the ball only along y.
        sprites.shadow->setPosition(floor - halfWidth, ball.position.y);
        // The shadow shrinks with height: at 10 points above the floor line it has a tenth of the
        // full scale. The lower limit of 1 keeps the divisor from reaching zero or going negative
        // when the ball is at or under the line.
        sprites.shadow->setScale(ballScale_ / std::max(1.0f, ball.position.x - floor));
    }
}

void Basketball::showDots() {
    for (int i = 0; i < BasketballRules::DOTS; ++i) {
        if (!dots_[i]) continue;
        dots_[i]->setVisible(i < rules_->dotsShown());
        dots_[i]->setPosition(rules_->dots()[i]);
    }
}

// The pictures and the label advance before the rules, so an effect started by a report in this
// frame is first refreshed in the next one.
void Basketball::update(float dt) {
    MiniGame::update(dt);
    if (bonusOpacity_ > kBasketballBonusFaintest && bonusLabel_) {
        bonusOpacity_ = std::max(kBasketballBonusFaintest, bonusOpacity_ - kBasketballBonusFadeStep);
        bonusLabel_->setOpacity(static_cast<std::uint8_t>(bonusOpacity_));
    }
    if (net_->Refresh(dt)) net_->ShowFirst();
    for (auto& splash : splashes_) {
        if (splash->Refresh(dt)) splash->Stop();
    }
    if (lifeLost_->Refresh(dt)) lifeLost_->Stop();
    appear_->Refresh(dt);
    // Takes no time on purpose: the rules move by a fixed step per call, so flight depends on the
    // number of frames while the animations depend on `dt`.
    rules_->Update();
    // The loop walks over its own list of reports, so SetDefault() can take new ones from the
    // rules further down without disturbing it.
    for (const BasketballRules::Report& report : rules_->TakeReports()) {
        handle(report);
        if (report.event != BasketballRules::Event::RunOver) continue;
        // The run starts over by itself; the play time is the menu's to hand on.
        payEarnings();
        // Payment comes first because it copies the final score; saving has to happen before
        // SetDefault() starts the rules afresh.
        SaveScore();
        const double played = playTime;
        SetDefault();
        playTime = played;
        // Leaves at once: SetDefault() has already drawn the new run, and any reports left in the
        // list belong to the old one.
        return;
    }
    payEarnings();
    showBalls();
    if (coin) coin->Refresh(dt);
}

void Basketball::touchesBegan(const engine::TouchList& touches) {
    if (touches.empty()) return;
    startUpdates();
    // The first touch of a run leaves the ring running; later touches stop it.
    if (!firstTouch_) appear_->Stop();
    firstTouch_ = false;
    if (hintLabel_) hintLabel_->setVisible(false);
    rules_->TouchBegan(touches.front()->location());
}

void Basketball::touchesMoved(const engine::TouchList& touches) {
    if (touches.empty()) return;
    rules_->TouchMoved(touches.front()->location());
    showDots();
}

void Basketball::touchesEnded(const engine::TouchList& touches) {
    if (touches.empty()) return;
    rules_->TouchEnded(touches.front()->location());
    // Reports caused by letting go are handled here, so their effects do not wait for the next
    // update.
    for (const BasketballRules::Report& report : rules_->TakeReports()) handle(report);
    showDots();
    showBalls();
}

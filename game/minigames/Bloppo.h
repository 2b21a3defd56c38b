#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/ui/AnimationClass.h"

// One creature of the colour games: a tinted round head with ears and a mouth, two pupils that
// lean towards a point, eyelids for blinking and a burst of sparks when it pops. It never moves
// between cells: games recolour, scale, show and hide it.
class Bloppo {
public:
    static constexpr const char* HEAD_PICTURE = "bloppo/HeadBase.png";
    static constexpr const char* PUPIL_PICTURE = "bloppo/BluppoPupil.png";
    static constexpr const char* EARS_PICTURE = "bloppo/Ears_n_Mouth.png";
    static constexpr const char* CLOSED_EYES_PICTURE = "bloppo/EyesClosed.png";
    static constexpr int BURST_FRAMES = 18;
    static constexpr float BURST_FRAME_SECONDS = 0.01f;

    // Draws from the four batches; the burst goes beside the closed-eyes batch.
    Bloppo(engine::SpriteBatchNode* pupils, engine::SpriteBatchNode* heads, engine::SpriteBatchNode* ears,
           engine::SpriteBatchNode* closedEyes);
    virtual ~Bloppo() = default;
    Bloppo(const Bloppo&) = delete;
    Bloppo& operator=(const Bloppo&) = delete;

    void SetScale(float scale);
    float GetScale() const { return scale_; }
    void SetPosition(engine::Vec2 centre) { position_ = centre; }
    engine::Vec2 GetPosition() const { return position_; }

    void Show(engine::Color3B colour);
    // The palette's colour at colourIndex; nothing without an index.
    void Show(const std::vector<engine::Color3B>& palette);
    void Blink();
    void Hide();
    void HideClosedEyes();
    bool IsHeadVisible() const;
    bool AreEyesClosed() const;

    void SetEyesCoordinate();
    void ShiftEyes(engine::Vec2 point);

    // Every frame: the burst plays, and a collapsing Bloppo shrinks until it vanishes.
    void Collapse(float dt);
    // Grows in from nearly nothing to its scale.
    void Escalate(float dt);
    // The hint pulse.
    void Animation(float dt);
    void StopAnimation();
    // As a new game deals it: `colour`, still, neither bursting nor growing, at `scale`, its eyes
    // centred on where it stands. Shown or hidden by the caller.
    void Renew(int colour, float scale);

    engine::Color3B colour() const { return colour_; }
    engine::Vec2 leftPupil() const { return leftPupil_; }
    engine::Vec2 rightPupil() const { return rightPupil_; }

    int colourIndex = -1;
    bool collapsing = false;
    bool escalating = false;
    bool pulsing = false;
    bool visited = false;
    // Left to the game that needs it.
    int gameFlag = 0;

private:
    void makeBurst(engine::Node* parent);
    void placeSprites();

    std::unique_ptr<AnimationClass> burst_;
    engine::Vec2 position_;
    float scale_ = 1;
    engine::Retained<engine::Sprite> head_;
    engine::Retained<engine::Sprite> leftPupilSprite_;
    engine::Retained<engine::Sprite> rightPupilSprite_;
    engine::Retained<engine::Sprite> ears_;
    engine::Retained<engine::Sprite> closedEyes_;
    engine::Color3B colour_;
    engine::Vec2 leftEyeRest_, rightEyeRest_;
    engine::Vec2 leftPupil_, rightPupil_;
    float collapseFactor_ = 1;
    float growFactor_ = 1;
    float pulseClock_ = 0;
    float baseScale_ = 0;
    bool burstStarted_ = false;
};

// The four sprite batches that creatures draw from, one texture each, added to `home` (when there
// is one) in drawing order: closed eyelids over the pupils. A missing picture leaves its batch null.
struct BloppoBatches {
    explicit BloppoBatches(engine::Node* home);
    std::unique_ptr<Bloppo> MakeBloppo() const;

    engine::Retained<engine::SpriteBatchNode> heads, ears, pupils, closedEyes;
};

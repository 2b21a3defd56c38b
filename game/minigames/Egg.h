#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ExtSprite.h"

// The three pictures of one egg design.
struct EggFiles {
    std::string leftHalf;
    std::string rightHalf;
    std::string whole;
};

// The egg of the egg game: the whole egg (tapped against its outline), nine crack overlays shown one
// at a time, and the two halves that swing open when it breaks. All its sprites are the parent's.
class Egg {
public:
    static constexpr int CRACKS = 9;
    static constexpr int SWINGS_TO_OPEN = 3;

    Egg(const EggFiles& files, engine::Node* parent);
    virtual ~Egg() = default;
    Egg(const Egg&) = delete;
    Egg& operator=(const Egg&) = delete;

    // Every sprite fitted into the box of fractions of the visible size around (fx, fy).
    void relateToScreen(float fx, float fy, float fw, float fh);
    // The next crack, or on the tenth stage the break.
    void crash();
    // One step of the opening (t in fifteenths of a second); true on the frame it ends.
    bool update(float t);
    void deleteFromlayer();
    // Shows crack `index` alone (−1 for none).
    void showCrack(int index);
    void hideCracks();
    bool hits(engine::Vec2 point) const;

    int crackIndex() const { return crackIndex_; }
    bool opening() const { return opening_; }
    float angle() const { return angle_; }
    int swings() const { return swings_; }
    float swingSpeed() const { return swingSpeed_; }
    ExtSprite* whole() const { return whole_.get(); }
    engine::Sprite* leftHalf() const { return leftHalf_.get(); }
    engine::Sprite* rightHalf() const { return rightHalf_.get(); }
    engine::Sprite* crack(int index) const { return cracks_[static_cast<std::size_t>(index)].get(); }

private:
    engine::Retained<ExtSprite> whole_;
    std::array<engine::Retained<engine::Sprite>, CRACKS> cracks_;
    engine::Retained<engine::Sprite> leftHalf_;
    engine::Retained<engine::Sprite> rightHalf_;
    int crackIndex_ = -1;
    bool opening_ = false;
    engine::Vec2 leftStart_, rightStart_;
    engine::Vec2 leftPos_, rightPos_;
    // The length of one move of the opening on the screen.
    float moveUnit_ = 1;
    float angle_ = 0;
    float swingSpeed_ = 1;
    float swingStep_ = 8;
    int swings_ = 0;
    engine::Node* parent_;
};

#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

// A sprite that knows the outline of its picture: for each whole degree, how far from the centre
// the outermost opaque pixel lies. Points are tested against that shape instead of the bounding
// box, and two such sprites can be tested for overlap and pushed apart. Degrees turn clockwise on
// the screen: 0 is to the right, 90 below, 270 above. Points are in the parent's space, the space
// the sprite's position is in. The outline follows later scale changes, which rescale the current
// table: give the final scale once after loading.
class ExtSprite : public engine::Sprite {
public:
    static constexpr int kDirections = 360;
    // Pixels with more alpha than this belong to the shape.
    static constexpr int kShapeAlpha = 5;
    static constexpr int kMaxEscapeSteps = 1000000;
    // How far the bounce moves the pushed sprite per step, as a share of its new velocity.
    static constexpr float kNudgePerStep = 0.002f;

    // Shows nothing and has no outline until InitWithFile.
    static ExtSprite* create();

    // Loads the package picture, shows it anchored at its centre and measures its outline. False,
    // with a warning naming it, when the picture cannot be read.
    bool InitWithFile(const std::string& file);

    using engine::Sprite::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;

    // Whether the point lies within the outline; false before a picture is loaded.
    bool PointInSprite(engine::Vec2 point) const;
    // The outline's point in that screen direction.
    engine::Vec2 GetBorderByAngle(int degree) const;
    bool Intersect(const ExtSprite* other) const;
    // When the two overlap: moves `other` out along the cheaper way, gives the velocity it leaves
    // with (the speed of (vx, vy) in that direction) and answers true. Otherwise false and nothing
    // changes.
    bool Collision(ExtSprite* other, float vx, float vy, float& outVx, float& outVy) const;
    // Keeps the first `harmonics` cosine terms of the outline; `show` paints the outline into the
    // picture (in its own pixel grid) to look at.
    void SmoothigBorder(int harmonics, bool show);
    // The alpha of the picture's pixel (x, y) from its top-left corner; 0 outside it or before a
    // picture is loaded.
    int GetOpacity(int x, int y) const;

    // The outline's distance at a picture direction (any whole degree).
    float radius(int degree) const;
    float maxRadius() const { return maxRadius_; }
    int rotationDegrees() const { return rotation_; }
    bool hasPixels() const { return !noPixels_; }
    int bytesPerPixel() const { return bytesPerPixel_; }

private:
    // The screen direction of a point as seen from the centre, 0 to 360.
    int directionOf(engine::Vec2 point) const;
    void measureOutline();
    void paintOutline();
    // Moves `other` from its place by 1, 2, 3, ... more times `direction` until it no longer
    // overlaps; the number of moves. It is put back afterwards.
    int escapeSteps(ExtSprite* other, engine::Vec2 direction) const;

    engine::Retained<engine::Image> image_;
    int bytesPerPixel_ = 0;
    engine::Retained<engine::Texture2D> pictureTexture_;
    std::array<float, kDirections> radii_{};
    int width_ = 0;
    int height_ = 0;
    int rotation_ = 0;
    float maxRadius_ = 0;
    bool noPixels_ = true;
};

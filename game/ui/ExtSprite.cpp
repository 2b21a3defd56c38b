/*
 * Measures a picture's outline as 360 radii and uses that table for point tests, overlap tests and
 * pushing sprites apart. InitWithFile fills the table in picture pixels; scaling and smoothing
 * rewrite it in place, while rotation is kept apart and subtracted on lookup. Intersect tests one
 * sprite's border points against the other's table, and Collision repeats that while moving the
 * other sprite. maxRadius_ decides which pairs skip the detailed test, so code that lengthens
 * radii has to raise it too.
 */
#include "game/ui/ExtSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/ui/Trigonometry.h"

ExtSprite* ExtSprite::create() { return engine::createAutoreleased<ExtSprite>(); }

bool ExtSprite::InitWithFile(const std::string& file) {
    engine::Image* image = engine::Image::createFromFile(file);
    engine::Texture2D* texture = image ? engine::Texture2D::create(image) : nullptr;
    if (!texture) return false;
    image_ = image;
    pictureTexture_ = texture;
    bytesPerPixel_ = image->hasAlpha() ? 4 : 3;
    setTexture(texture);
    setAnchorPoint({0.5f, 0.5f});
    width_ = image->width();
    height_ = image->height();
    // Cleared before measuring, since GetOpacity answers 0 for each pixel while the flag is set.
    noPixels_ = false;
    measureOutline();
    return true;
}

void ExtSprite::measureOutline() {
    const Trigonometry& trig = Trigonometry::Shared();
    const int longest = std::max(width_, height_);
    maxRadius_ = 0;
    for (int degree = 0; degree < kDirections; ++degree) {
        radii_[degree] = static_cast<float>(longest);
        // Scanning inward from the longer side, which reaches past the corners, makes the first
        // hit the outermost one; holes behind it are ignored. In an opaque picture 100 by 60,
        // direction 0 starts at x 150 and stops at r 49.
        for (int r = longest; r >= 0; --r) {
            const int x = static_cast<int>(width_ / 2 + r * trig.Cos(degree));
            const int y = static_cast<int>(height_ / 2 + r * trig.Sin(degree));
            if (GetOpacity(x, y) > kShapeAlpha) {
                radii_[degree] = static_cast<float>(r);
                maxRadius_ = std::max(maxRadius_, static_cast<float>(r));
                break;
            }
        }
    }
}

int ExtSprite::GetOpacity(int x, int y) const {
    if (noPixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return image_->pixel(x, y).a;
}

float ExtSprite::radius(int degree) const { return radii_[Trigonometry::wrap(degree)]; }

void ExtSprite::setScale(float scale) {
    engine::Sprite::setScale(scale);
    for (float& r : radii_) r *= scale;
    maxRadius_ *= scale;
}

// A stretch can lengthen a radius by at most the stretch itself, so the quick rejection stays safe
// with the maximum grown by it.
void ExtSprite::setScaleX(float scale) {
    engine::Sprite::setScaleX(scale);
    const Trigonometry& trig = Trigonometry::Shared();
    for (int degree = 0; degree < kDirections; ++degree) {
        const float r = radii_[degree];
        // With a scale of 2 a radius of 10 becomes 20 at degree 0, about 15.8 at 45 and stays 10
        // at 90.
        radii_[degree] = std::hypot(r * trig.Cos(degree) * scale, r * trig.Sin(degree));
    }
    // A scale below 1 leaves the maximum alone, since vertical radii do not shrink.
    maxRadius_ *= std::max(1.0f, std::abs(scale));
}

void ExtSprite::setScaleY(float scale) {
    engine::Sprite::setScaleY(scale);
    const Trigonometry& trig = Trigonometry::Shared();
    for (int degree = 0; degree < kDirections; ++degree) {
        const float r = radii_[degree];
        radii_[degree] = std::hypot(r * trig.Cos(degree), r * trig.Sin(degree) * scale);
    }
    maxRadius_ *= std::max(1.0f, std::abs(scale));
}

void ExtSprite::setRotation(float degrees) {
    engine::Sprite::setRotation(degrees);
    rotation_ = static_cast<int>(degrees);
}

int ExtSprite::directionOf(engine::Vec2 point) const {
    const float dx = position().x - point.x;
    const float dy = position().y - point.y;
    // Nearly vertical points are settled here, which also keeps a dx of 0 out of the division; the
    // centre itself yields 90.
    if (std::abs(dx) < 1) return dy < 0 ? 270 : 90;
    // The arctangent spans only -90 to 90, so the left half adds 180 and the upper right 360. A
    // point 10 right and 10 above gives -45, then 315; 10 left and 10 below gives -45, then 135.
    const int a = static_cast<int>(std::atan(-dy / dx) * 180 / std::numbers::pi_v<float>);
    if (dx > 0) return a + 180;
    if (dy < 0) return a + 360;
    return a;
}

bool ExtSprite::PointInSprite(engine::Vec2 point) const {
    if (noPixels_) return false;
    // Subtracting the rotation turns a screen direction into a picture direction: on a sprite
    // turned by 90, the side below is the picture's degree 0.
    return position().distance(point) <= radius(directionOf(point) - rotation_);
}

engine::Vec2 ExtSprite::GetBorderByAngle(int degree) const {
    const Trigonometry& trig = Trigonometry::Shared();
    const float r = radius(degree - rotation_);
    return {position().x + r * trig.Cos(degree), position().y - r * trig.Sin(degree)};
}

bool ExtSprite::Intersect(const ExtSprite* other) const {
    if (!other || noPixels_ || other->noPixels_) return false;
    if (position().distance(other->position()) > maxRadius_ + other->maxRadius_) return false;
    for (int degree = 0; degree < kDirections; ++degree) {
        if (PointInSprite(other->GetBorderByAngle(degree))) return true;
    }
    return false;
}

int ExtSprite::escapeSteps(ExtSprite* other, engine::Vec2 direction) const {
    const engine::Vec2 start = other->position();
    engine::Vec2 place = start;
    int steps = 1;
    for (;; ++steps) {
        // The offset grows as 1, 3, 6, 10, so an overlap of 8 takes 4 moves; the result counts
        // moves, not distance. It is at least 1, which keeps the escape vector in Collision from
        // having length 0.
        place += direction * static_cast<float>(steps);
        other->setPosition(place);
        if (!Intersect(other) || steps >= kMaxEscapeSteps) break;
    }
    other->setPosition(start);
    return steps;
}

bool ExtSprite::Collision(ExtSprite* other, float vx, float vy, float& outVx, float& outVy) const {
    if (!Intersect(other)) return false;
    const int right = escapeSteps(other, {1, 0});
    const int left = escapeSteps(other, {-1, 0});
    const int up = escapeSteps(other, {0, 1});
    const int down = escapeSteps(other, {0, -1});
    // The smaller count wins on each axis and a tie goes left or down. With right 3, left 5, up 4
    // and down 6 the escape is (3, 4), so a speed of 10 leaves as (6, 8).
    const engine::Vec2 escape{static_cast<float>(right < left ? right : -left),
                              static_cast<float>(up < down ? up : -down)};
    const float speed = std::hypot(vx, vy);
    outVx = speed * escape.x / escape.length();
    outVy = speed * escape.y / escape.length();

    // Without speed no nudge would move it: leave it where it is.
    const engine::Vec2 nudge{outVx * kNudgePerStep, outVy * kNudgePerStep};
    if (nudge.x == 0 && nudge.y == 0) return true;
    // The step limit ends the loop when a nudge is too small to change the coordinates.
    for (int step = 0; step < kMaxEscapeSteps && Intersect(other); ++step) {
        other->setPosition(other->position() + nudge);
    }
    return true;
}

void ExtSprite::SmoothigBorder(int harmonics, bool show) {
    if (noPixels_) return;
    constexpr double kPi = std::numbers::pi;
    double sum = 0;
    for (float r : radii_) sum += r;
    const double a0 = 2 * sum / kDirections;
    // A negative count still gets one element and acts like 0, which leaves a circle of the mean
    // radius.
    std::vector<double> terms(std::max(harmonics, 0) + 1, 0.0);
    for (int k = 1; k <= harmonics; ++k) {
        double c = 0;
        for (int j = 0; j < kDirections; ++j) c += radii_[j] * std::cos(k * kPi * j / kDirections);
        terms[k] = 2.0 / kDirections * c;
    }
    // The coefficients must be complete before this loop overwrites the radii they were computed
    // from.
    for (int j = 0; j < kDirections; ++j) {
        double r = a0 / 2;
        for (int k = 1; k <= harmonics; ++k) r += terms[k] * std::cos(k * kPi * j / kDirections);
        radii_[j] = static_cast<float>(r);
        // Smoothing may push the outline past the old maximum; the quick rejection must follow.
        maxRadius_ = std::max(maxRadius_, radii_[j]);
    }
    if (show) paintOutline();
}

void ExtSprite::paintOutline() {
    const Trigonometry& trig = Trigonometry::Shared();
    // Painting goes into a copy, so image_ and the shown texture stay as they are if the new
    // texture cannot be made.
    std::vector<std::uint8_t> rgba = image_->pixels();
    for (int degree = 0; degree < kDirections; ++degree) {
        const int x = static_cast<int>(width_ / 2 + radii_[degree] * trig.Cos(degree));
        const int y = static_cast<int>(height_ / 2 + radii_[degree] * trig.Sin(degree));
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
        pixel[0] = 255, pixel[1] = 0, pixel[2] = 0, pixel[3] = 255;
    }
    engine::Image* painted =
        engine::Image::createWithPixels(width_, height_, std::move(rgba), image_->hasAlpha());
    engine::Texture2D* texture = painted ? engine::Texture2D::create(painted) : nullptr;
    if (!texture) return;
    image_ = painted;
    pictureTexture_ = texture;
    setTexture(texture);
}

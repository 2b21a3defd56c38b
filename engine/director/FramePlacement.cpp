/*
 * Places the game's frame on a drawing surface and converts points between the two. Each setter
 * stores its input and reruns update(), which derives the turn, the frame size and the shown area
 * that the const conversions then read.
 */
#include "engine/director/FramePlacement.h"

#include <cmath>

namespace engine {

void FramePlacement::setSurfaceSize(Size pixels) {
    surface_ = pixels;
    update();
}

void FramePlacement::setWidestShape(float widthOverHeight) {
    widestShape_ = widthOverHeight > 0 ? widthOverHeight : 0;
    update();
}

void FramePlacement::setSideways(bool sideways) {
    sideways_ = sideways;
    update();
}

void FramePlacement::update() {
    // An empty surface leaves the last turn, frame and area in place instead of shrinking them to
    // nothing.
    if (surface_.width <= 0 || surface_.height <= 0) return;
    turned_ = widestShape_ > 0 && sideways_ && surface_.width > surface_.height;
    // The surface as the frame stands on it.
    const Size upright = turned_ ? Size{surface_.height, surface_.width} : surface_;
    frame_ = upright;
    // On an upright 1920x1080 surface with shape 9/16, 607.5 rounds to a width of 608 and the area
    // starts at x = 656.
    if (widestShape_ > 0 && upright.width > upright.height * widestShape_) {
        frame_.width = std::max(1.0f, std::round(upright.height * widestShape_));
    }
    const Size shown = turned_ ? Size{frame_.height, frame_.width} : frame_;
    area_ = {std::round((surface_.width - shown.width) / 2), std::round((surface_.height - shown.height) / 2),
             shown.width, shown.height};
}

AffineTransform FramePlacement::frameToSurface() const {
    // When turned, a growing frame y lowers the surface x, so the frame's bottom-left corner lands
    // on the area's bottom-right one.
    if (!turned_) return AffineTransform::translation(area_.origin.x, area_.origin.y);
    // A quarter anticlockwise: the frame's x runs up the surface, its y runs to the left.
    return {0, 1, -1, 0, area_.origin.x + frame_.height, area_.origin.y};
}

Vec2 FramePlacement::surfacePointToFrame(Vec2 surfacePixel) const {
    // Input counts y downwards but the transform counts it upwards, so y is flipped by the surface
    // height going in and by the frame height coming out.
    const Vec2 fromBottom =
        frameToSurface().inverted().apply({surfacePixel.x, surface_.height - surfacePixel.y});
    return {fromBottom.x, frame_.height - fromBottom.y};
}

bool FramePlacement::showsFrame(Vec2 surfacePixel) const {
    return area_.containsPoint({surfacePixel.x, surface_.height - surfacePixel.y});
}

Vec2 FramePlacement::framePointToSurface(Vec2 framePixel) const {
    const Vec2 onSurface = frameToSurface().apply({framePixel.x, frame_.height - framePixel.y});
    return {onSurface.x, surface_.height - onSurface.y};
}

}  // namespace engine

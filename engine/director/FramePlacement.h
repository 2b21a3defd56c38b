#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// How one frame is drawn: onto the whole surface (pixels), the design area mapped by
// `designToSurface` (design points onto surface pixels from the bottom-left corner), nothing of it
// outside `frameArea`, and the rest of the surface border.
struct FrameGeometry {
    Size surface;
    Rect frameArea;
    AffineTransform designToSurface;
};

// Where the game's frame -- the phone screen the game lays itself out on -- lies on the surface a
// platform draws into, and whether it is shown turned. Pure geometry, the same on every platform.
//
// - Phone fitting (no widest shape, the default): the frame is the whole surface, never turned.
// - Window fitting (`setWidestShape`, width over height, such as 9/16): on a surface wider than that
//   shape the frame takes the surface's full height at that shape, centred, and the rest of the
//   surface at the sides is border; on a narrower surface the frame is the whole surface, as on a
//   phone.
// - A sideways screen (built for a phone held on its side) is turned a quarter anticlockwise on a
//   surface wider than tall, under window fitting only: the frame's x axis points up, its top is
//   on the left, and the frame is fitted to the turned surface by the same rule. Elsewhere it stays
//   upright, and the player turns the device.
// - Frame sizes are whole pixels, at least 1 x 1 while the surface has a size.
// - Points for input are pixels from the top-left corner, y downwards, as platforms report them;
//   `frameArea` and `frameToSurface` use pixels from the bottom-left corner, as drawing does.
class FramePlacement {
public:
    void setSurfaceSize(Size pixels);
    // 0 goes back to phone fitting.
    void setWidestShape(float widthOverHeight);
    void setSideways(bool sideways);

    Size surfaceSize() const { return surface_; }
    float widestShape() const { return widestShape_; }
    bool isSideways() const { return sideways_; }

    // The frame as the game sees it, upright.
    Size frameSize() const { return frame_; }
    // Where the frame shows on the surface, as drawn (turned, its width is the frame's height).
    Rect frameArea() const { return area_; }
    bool isTurned() const { return turned_; }
    // Frame pixels onto surface pixels, both from the bottom-left corner.
    AffineTransform frameToSurface() const;

    // Input: surface pixels to frame pixels and back, from the top-left corner. Points on the
    // border map to points outside the frame.
    Vec2 surfacePointToFrame(Vec2 surfacePixel) const;
    // Whether a surface pixel (from the top-left corner) shows the frame rather than the border.
    bool showsFrame(Vec2 surfacePixel) const;
    Vec2 framePointToSurface(Vec2 framePixel) const;

private:
    void update();

    Size surface_{540, 960};
    float widestShape_ = 0;
    bool sideways_ = false;
    Size frame_{540, 960};
    Rect area_{0, 0, 540, 960};
    bool turned_ = false;
};

}  // namespace engine

/*
 * Draws a picture cut into a three by three grid so that its corners keep their size while the
 * edges and the middle stretch to fill the node. The cutting is plain arithmetic in points, done
 * afresh at each draw from the picture, the insets and the content size, so a resize needs no
 * other step. Drawing then turns the pieces into texture coordinates in pixels. The frame must be
 * set before anything else, because the picture's size is read from it.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// How long the start part, middle and end part of one side are drawn.
std::array<float, 3> stretch(float start, float end, float length) {
    // Ends of 10 and 10 in a length of 50 leave a middle of 30. In a length of 10 they shrink by
    // half to 5 each and the middle vanishes, so the ends never overlap.
    const float ends = start + end;
    if (length >= ends) return {start, length - ends, end};
    const float shrink = ends > 0 ? length / ends : 0;
    return {start * shrink, 0, end * shrink};
}

}  // namespace

// The insets are the rectangle of the stretching middle, not four margins. Source rectangles count
// y down from the picture's top, destinations count y up from the node's bottom.
std::array<NinePatchPiece, 9> ninePatchPieces(Size picture, Rect insets, Size size) {
    // Four cut lines on each axis bound the three columns and the three rows.
    const float sourceX[4] = {0, insets.minX(), insets.maxX(), picture.width};
    const float sourceY[4] = {0, insets.minY(), insets.maxY(), picture.height};
    const auto widths = stretch(insets.minX(), picture.width - insets.maxX(), size.width);
    const auto heights = stretch(insets.minY(), picture.height - insets.maxY(), size.height);
    const float left[3] = {0, widths[0], widths[0] + widths[1]};
    // With a height of 50 and borders of 10 the rows start at 40, 10 and 0.
    const float bottom[3] = {size.height - heights[0], heights[2], 0};  // rows from the top

    std::array<NinePatchPiece, 9> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            pieces[row * 3 + column] = {
                Rect(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                     sourceY[row + 1] - sourceY[row]),
                Rect(left[column], bottom[row], widths[column], heights[row])};
        }
    }
    return pieces;
}

Scale9Sprite* Scale9Sprite::create(const std::string& picturePath, const Rect& capInsets) {
    Texture2D* texture = TextureCache::shared().addImage(picturePath);
    return texture ? createWithSpriteFrame(SpriteFrame::create(texture, Rect({}, texture->pixelSize())),
                                           capInsets)
                   : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        logWarning("no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(frame, capInsets);
}

// The frame comes first because the insets and the content size are both worked out from the
// picture's size. The node starts at that size, so nothing is stretched until it is resized.
bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    frame_ = frame;
    setCapInsets(capInsets);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(pictureSize());
    return true;
}

// Frame rectangles are in pixels and nodes in points: 200 pixels at a scale factor of 2 make 100
// points.
Size Scale9Sprite::pictureSize() const {
    return frame_->rect().size / Director::shared().contentScaleFactor();
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size picture = pictureSize();
    // Without an area in either direction the picture is cut in thirds, so one of 90 x 60 gets a
    // middle of 30 x 20 starting at (30, 20).
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0) {
        capInsets_ = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
        return;
    }
    const float x0 = std::clamp(capInsets.minX(), 0.0f, picture.width);
    const float y0 = std::clamp(capInsets.minY(), 0.0f, picture.height);
    // The far edge is clamped from the near one, not from zero, so the middle never has a negative
    // size. On a picture 90 wide, an inset at 80 of width 20 is cut to width 10 and logged.
    const float x1 = std::clamp(capInsets.maxX(), x0, picture.width);
    const float y1 = std::clamp(capInsets.maxY(), y0, picture.height);
    capInsets_ = Rect(x0, y0, x1 - x0, y1 - y0);
    if (!(capInsets_ == capInsets)) {
        logWarning("nine-patch insets (%g, %g, %g, %g) reach outside its %g x %g picture", capInsets.minX(),
                   capInsets.minY(), capInsets.size.width, capInsets.size.height, picture.width,
                   picture.height);
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    const float pixelsPerPoint = Director::shared().contentScaleFactor();
    const Rect& frameRect = frame_->rect();
    const Size texture = frame_->texture()->pixelSize();
    const Color4B color = premultiplied(state.color, state.opacity);
    std::array<Quad, 9> quads;
    std::size_t count = 0;
    const auto pieces = ninePatchPieces(pictureSize(), capInsets_, contentSize());
    constexpr std::size_t kCentre = 4;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Pieces run row by row, so index 4 is the middle of the middle row.
        if (i == kCentre && !drawsCentre_) continue;
        const NinePatchPiece& piece = pieces[i];
        const Rect& from = piece.source;
        const Rect& to = piece.destination;
        // Insets that touch the picture's edge, or a node too small for its borders, leave pieces
        // without area. They are skipped, which is why the quads have their own count.
        if (from.size.width <= 0 || from.size.height <= 0 || to.size.width <= 0 || to.size.height <= 0)
            continue;
        // The inset is scaled to pixels and added to the frame's place in its texture. A piece
        // starting at 10 points, at factor 2, in a frame at 100 on a texture 400 wide, gives 120 /
        // 400 = 0.3.
        const float u0 = (frameRect.minX() + from.minX() * pixelsPerPoint) / texture.width;
        const float u1 = (frameRect.minX() + from.maxX() * pixelsPerPoint) / texture.width;
        const float vTop = (frameRect.minY() + from.minY() * pixelsPerPoint) / texture.height;
        const float vBottom = (frameRect.minY() + from.maxY() * pixelsPerPoint) / texture.height;
        auto corner = [&](float x, float y, float u, float v) {
            return Vertex{nodeToWorld.apply(Vec2{x, y}), color, {u, v}};
        };
        // The top of the source goes with the larger y of the destination, since the two axes run
        // opposite ways; swapping them would flip each piece.
        quads[count++] = {corner(to.minX(), to.maxY(), u0, vTop), corner(to.minX(), to.minY(), u0, vBottom),
                          corner(to.maxX(), to.maxY(), u1, vTop), corner(to.maxX(), to.minY(), u1, vBottom)};
    }
    // Only the quads filled in are passed on; the rest of the array holds nothing to draw.
    renderer.drawQuads(std::span<const Quad>(quads.data(), count), frame_->texture(), nullptr);
}

}  // namespace engine

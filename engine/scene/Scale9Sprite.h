#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// One of the nine parts of a stretched picture: `source` is in the picture, in points from its
// top-left corner (y down, as pictures are stored); `destination` is in the node, in points from
// its bottom-left corner (y up).
struct NinePatchPiece {
    Rect source;
    Rect destination;
};

// The parts of a picture of `picture` size drawn at `size`, the centre rectangle `insets` (in
// picture points from the top-left corner, inside the picture) splitting it; row by row from the
// top-left corner. Corners keep their size, the top and bottom edges stretch across, the left and
// right edges stretch up, the middle both ways. When `size` is smaller than two corners side by side
// the corners shrink to fit and the middle vanishes. Parts may be empty.
std::array<NinePatchPiece, 9> ninePatchPieces(Size picture, Rect insets, Size size);

// A picture stretched to its content size as a nine-patch (see ninePatchPieces), tinted by its
// colour and opacity; anchored at its centre, and at first as large as the picture.
class Scale9Sprite : public Node {
public:
    // `capInsets` is the centre rectangle in picture points from the top-left corner; an empty one
    // takes the middle third both ways. Null, with a warning, when the picture cannot be had.
    static Scale9Sprite* create(const std::string& picturePath, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    bool init(SpriteFrame* frame, const Rect& capInsets);

    SpriteFrame* spriteFrame() const { return frame_.get(); }
    // The picture's size in points.
    Size pictureSize() const;
    Rect capInsets() const { return capInsets_; }
    // Insets reaching outside the picture are cut to it, with a warning.
    void setCapInsets(const Rect& capInsets);
    // A frame around something else leaves its middle clear: not drawing it saves painting a
    // quad the size of what it frames.
    void setDrawsCentre(bool drawsCentre) { drawsCentre_ = drawsCentre; }
    bool drawsCentre() const { return drawsCentre_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) override;

private:
    Retained<SpriteFrame> frame_;
    Rect capInsets_;
    bool drawsCentre_ = true;
};

}  // namespace engine

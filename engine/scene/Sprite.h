#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, or a sprite frame of a sheet, drawn as one quad. Its content size is the frame's
// original size in points and it is anchored at its centre. Its colour and opacity (with those it
// has from its ancestors) tint the picture. Drawn with "position_texture_color" and the
// premultiplied blend unless told otherwise.
class Sprite : public Node {
public:
    // Shows nothing until it is given a texture or a frame.
    static Sprite* create();
    // A picture of the package (from the sheet that packs it, if one does). Null, with a
    // warning, when it is missing or broken.
    static Sprite* create(const std::string& path);
    // Null, with a warning, when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    // `rect` in the texture's pixels, y down from its top row.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    bool init(const std::string& path);
    bool init(SpriteFrame* frame);

    // What the sprite shows. Every change takes the new frame's size as the content size.
    SpriteFrame* displayFrame() const { return frame_.get(); }
    void setSpriteFrame(SpriteFrame* frame);
    // Shows a package picture as create(path) finds it; false, with a warning, when it cannot be
    // found (the sprite then stays as it was).
    bool setPicture(const std::string& path);
    // False, with a warning, when the cache has no such frame (the sprite then stays as it was).
    bool setSpriteFrame(const std::string& name);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    Texture2D* texture() const { return frame_ ? frame_->texture() : nullptr; }
    // The whole texture; null shows nothing.
    void setTexture(Texture2D* texture);
    // A rectangle of the current texture, in its pixels.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const { return frame_ ? frame_->rect() : Rect{}; }

    // Mirrors the picture within the content size (left to right, or top to bottom).
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    // An opaque frame drawn fully opaque with the default program and blend goes without
    // blending, which is cheaper and looks the same.
    // Null stands for the default program.
    GLProgram* program() const { return program_.get(); }
    void setProgram(GLProgram* program) { program_ = program; }

    // The quad as drawn, in world points, for the given transform and display state.
    Quad quad(const AffineTransform& nodeToWorld, const DisplayState& state) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) override;

private:
    // Where the sprite drawn as `drawn` fills the screen with full alpha and where it shows
    // nothing, in world points.
    void areasOnScreen(const AffineTransform& nodeToWorld, const Quad& drawn, std::vector<Box>& opaque,
                       std::vector<Box>& clear) const;

    Retained<SpriteFrame> frame_;
    Retained<GLProgram> program_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine

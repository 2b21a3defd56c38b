#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgram;
class Node;
class Texture2D;

// A corner of something drawn: a point of the world (design points, y up), its colour with the
// alpha already multiplied in, and where it samples the texture (0 to 1, v down from the
// picture's top row).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Four corners drawn as the triangles top-left, bottom-left, top-right and top-right,
// bottom-left, bottom-right.
struct Quad {
    Vertex topLeft, bottomLeft, topRight, bottomRight;
};

// What one frame took to draw.
struct RenderStats {
    int drawCalls = 0;
    int quads = 0;      // quads submitted, filled rectangles included
    int triangles = 0;  // every triangle, those of quads included
};

// A colour with its alpha multiplied in, as vertices carry it.
constexpr Color4B premultiplied(Color3B color, std::uint8_t opacity) {
    return {static_cast<std::uint8_t>(color.r * opacity / 255),
            static_cast<std::uint8_t>(color.g * opacity / 255),
            static_cast<std::uint8_t>(color.b * opacity / 255), opacity};
}

// Draws frames with OpenGL ES 2.0. A renderer is made while a GL context is current and destroyed
// before the context goes; at most one exists at a time, and its life is what the rest of the
// engine takes for "there is a GL context".
//
// Nodes submit geometry while they draw; the renderer collects it and sends consecutive pieces
// with the same texture, program and blend function in one draw call, so the tree's order is kept
// and a run of sprites from one texture costs one call. The projection maps the design area onto
// the director's viewport (which may reach past the frame under NoBorder).
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Identifies the current GL context: 0 while no renderer lives. GL objects made under another
    // number belong to a context that is gone.
    static std::uint64_t contextId();

    // The GL context went away with everything made in it (a phone drops it with its surface):
    // this renderer forgets its GL objects without touching GL, and GL objects made under its
    // context number are rebuilt in the next context instead of being deleted in it.
    void abandonContext();

    // Clears the frame to black, draws the tree and sends everything out.
    void renderScene(Node& scene);
    // Counts of the last frame that renderScene drew.
    const RenderStats& stats() const { return lastStats_; }

    // --- drawing, for nodes. A null program means "position_texture_color"; the texture may be
    // null only for programs that sample none.
    void drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program,
                  BlendFunc blend = BlendFunc::premultiplied());
    void drawQuads(std::span<const Quad> quads, Texture2D* texture, GLProgram* program,
                   BlendFunc blend = BlendFunc::premultiplied());
    // A node's own geometry: triangles as triples of indices into `vertices`; indices past the
    // end drop the whole call.
    void drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       Texture2D* texture, GLProgram* program, BlendFunc blend = BlendFunc::premultiplied());
    // Filled shapes in a node's space, drawn with "position_color"; `color` premultiplied.
    void drawSolidRect(const Rect& rect, const AffineTransform& nodeToWorld, Color4B color,
                       BlendFunc blend = BlendFunc::premultiplied());
    // A convex polygon, corners in order; fewer than three draw nothing.
    void drawSolidPolygon(std::span<const Vec2> corners, const AffineTransform& nodeToWorld, Color4B color,
                          BlendFunc blend = BlendFunc::premultiplied());

    // Sends what has been collected so far.
    void flush();

    // --- clipping by a stencil mask, nested up to kMaxClipDepth deep. What is drawn between
    // beginClipMask and endClipMask only shapes the mask (nothing reaches the colour buffer);
    // with `alphaThreshold` below 1, textured fragments whose alpha is not above it stay out of
    // the mask, otherwise whole shapes count. What is drawn after endClipMask shows only inside
    // the mask, or only outside it when `inverted`, and inside every enclosing clip, until
    // endClip. Calls out of that order are ignored.
    static constexpr int kMaxClipDepth = 8;
    void beginClipMask(float alphaThreshold);
    void endClipMask(bool inverted);
    void endClip();

private:
    // One draw call to be: a run of geometry with the same texture, program and blend. Indices
    // count from the first vertex of the batch's segment: a frame's vertices are cut into segments
    // of at most 65,536 so that 16-bit indices reach them, and the batches of one segment share
    // their vertex attribute setup.
    struct Batch {
        Texture2D* texture = nullptr;
        GLProgram* program = nullptr;
        BlendFunc blend;
        std::size_t segmentStart = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Clip {
        bool effective = false;  // false when nested too deep or inside another mask
        bool maskDone = false;
        bool inverted = false;
        float alphaThreshold = 1;
        std::uint8_t bit = 0;  // its stencil bit; 0 when not effective
    };

    // The first clip whose mask is still being drawn, or null.
    const Clip* maskBeingWritten() const;
    GLProgram* resolveProgram(GLProgram* program, Texture2D* texture) const;
    // The batch that the next `vertexCount` vertices join, started anew when needed.
    Batch& batchFor(Texture2D* texture, GLProgram* program, BlendFunc blend, std::size_t vertexCount);
    void applyStencilState();

    // Everything submitted since the last flush goes to GL in one upload.
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Batch> batches_;
    std::size_t segmentStart_ = 0;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::array<float, 16> projection_{};
    std::vector<Clip> clips_;
    std::uint64_t contextId_ = 0;
    RenderStats stats_;
    RenderStats lastStats_;
};

}  // namespace engine

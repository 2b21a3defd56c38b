#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/director/FramePlacement.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Box.h"

namespace engine {

class GLProgram;
class HiddenArea;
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
    // Frame pixels that the triangles cover, counted once per triangle (overdraw counts again);
    // measured only while Renderer::setMeasuresCoverage is on.
    double coveredPixels = 0;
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
// the surface as the frame geometry says; the border around the frame is a quiet colour.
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

    // Clears the frame to black, draws the tree and sends everything out. A frame that nobody
    // reads (a headless program's between its screenshots) may leave the pixels untouched: every
    // call still goes to the GL, which clips all of it away, so the frame costs no painting.
    enum class Pixels { Painted, Untouched };
    void renderScene(Node& scene, const FrameGeometry& geometry, Pixels pixels = Pixels::Painted);
    // Counts of the last frame that renderScene drew.
    const RenderStats& stats() const { return lastStats_; }
    // Benchmarks turn this on to see how much of the frame is painted over; it costs a clip per
    // triangle, so frames leave it off.
    void setMeasuresCoverage(bool measures) { measuresCoverage_ = measures; }

    // --- drawing, for nodes. A null program means "position_texture_color"; the texture may be
    // null only for programs that sample none.
    void drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program,
                  BlendFunc blend = BlendFunc::premultiplied());
    void drawQuads(std::span<const Quad> quads, Texture2D* texture, GLProgram* program,
                   BlendFunc blend = BlendFunc::premultiplied());
    // A picture's quad, as drawQuad, with the world rectangles where its texture has full alpha
    // (`opaqueAreas`) and none (`clearAreas`). Drawn with the default program and its colour's
    // full alpha, it hides what was drawn before it in its opaque areas. Of large axis-aligned
    // pictures, the parts that later pictures hide and, with the premultiplied blend, the clear
    // parts are left out; fully hidden ones are not drawn.
    void drawPicture(const Quad& quad, Texture2D* texture, GLProgram* program, BlendFunc blend,
                     std::span<const Box> opaqueAreas, std::span<const Box> clearAreas);
    // While a clipping mask is being drawn, shapes count whatever their colour.
    bool drawsClipMask() const { return maskBeingWritten() != nullptr; }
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
    // Indices are 16-bit, so one draw call reaches at most this many vertices.
    static constexpr std::size_t kMaxBatchVertices = 65536;
    void beginClipMask(float alphaThreshold);
    void endClipMask(bool inverted);
    void endClip();

private:
    // Storage that keeps its memory from frame to frame and appends a run of elements with one
    // check: every sprite's quad comes through it.
    template <typename T>
    class AppendBuffer {
    public:
        explicit AppendBuffer(std::size_t capacity) : storage_(capacity) {}
        // Room for `count` more elements, to be written.
        T* append(std::size_t count) {
            if (size_ + count > storage_.size())
                storage_.resize(std::max(storage_.size() * 2, size_ + count));
            T* room = storage_.data() + size_;
            size_ += count;
            return room;
        }
        void clear() { size_ = 0; }
        std::size_t size() const { return size_; }
        const T* data() const { return storage_.data(); }
        const T& operator[](std::size_t index) const { return storage_[index]; }

    private:
        std::vector<T> storage_;
        std::size_t size_ = 0;
    };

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
        // A mask of one upright rectangle clips by the scissor instead, in surface pixels
        // (x, y, width, height from the bottom-left corner); its stencil bit is then unused.
        std::optional<std::array<int, 4>> scissor;
    };

    // The surface pixels of a mask made of nothing but one solid, upright rectangle.
    std::optional<std::array<int, 4>> loneRectangleOfMask() const;
    // The first clip whose mask is still being drawn, or null.
    const Clip* maskBeingWritten() const;
    void lookUpBuiltInPrograms();
    // The program that draws: the default for null, the alpha test while a mask takes only the
    // opaque parts of pictures.
    GLProgram* resolveProgram(GLProgram* program, Texture2D* texture) const {
        if (!clips_.empty()) return maskProgram(program, texture);
        return program ? program : textureColorProgram_;
    }
    GLProgram* maskProgram(GLProgram* program, Texture2D* texture) const;
    // The batch that the next `vertexCount` vertices join: the last one when it can take them,
    // else a new one.
    Batch& batchFor(Texture2D* texture, GLProgram* program, BlendFunc blend, std::size_t vertexCount) {
        if (!batches_.empty()) {
            Batch& last = batches_.back();
            if (last.texture == texture && last.program == program && last.blend == blend &&
                vertices_.size() + vertexCount - segmentStart_ <= kMaxBatchVertices) {
                return last;
            }
        }
        return startBatch(texture, program, blend, vertexCount);
    }
    Batch& startBatch(Texture2D* texture, GLProgram* program, BlendFunc blend, std::size_t vertexCount);
    // Appends the quads of `batch` to the vertices, and their triangles to `indices`.
    void appendQuads(std::span<const Quad> quads, const Batch& batch, AppendBuffer<std::uint16_t>& indices);
    void applyStencilState();
    // Replaces the quads of pictures that later opaque areas hide by the parts left showing.
    void leaveOutHiddenParts();
    struct CutPicture;
    // Of each picture that may be cut, the parts of it left showing (into `parts`).
    void findShownParts(std::vector<Box>& parts, std::vector<CutPicture>& cuts);
    // The frame pixels that the batch's triangles cover.
    double coveredPixels(const Batch& batch) const;

    // Everything submitted since the last flush goes to GL in one upload.
    AppendBuffer<Vertex> vertices_{4096};
    AppendBuffer<std::uint16_t> indices_{6144};
    std::vector<Batch> batches_;
    std::size_t segmentStart_ = 0;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::array<float, 16> projection_{};
    std::vector<Clip> clips_;
    // What the frame itself scissors away (the border, or all of an unpainted frame); every clip's
    // scissor lies within it.
    std::optional<std::array<int, 4>> frameScissor_;
    // Since the last flush: pictures that may be cut (their indices' place, how many opaque areas
    // came before them and where their clear areas lie in clearAreas_), and the opaque areas in
    // the order drawn.
    struct HideablePicture {
        std::size_t firstIndex = 0;
        std::size_t hidersBefore = 0;
        std::size_t clearFirst = 0, clearEnd = 0;
        Quad quad;
    };
    std::vector<HideablePicture> hideable_;
    std::vector<Box> hiders_;
    std::vector<Box> clearAreas_;
    // What the opaque areas hide, made anew each flush in memory kept from frame to frame.
    std::unique_ptr<HiddenArea> hidden_;
    AppendBuffer<std::uint16_t> spareIndices_{6144};
    GLProgram* textureColorProgram_ = nullptr;
    GLProgram* alphaTestProgram_ = nullptr;
    GLProgram* colorProgram_ = nullptr;
    std::uint64_t contextId_ = 0;
    RenderStats stats_;
    RenderStats lastStats_;
    bool measuresCoverage_ = false;
    Size surfaceSize_;
    // The frame's part of the surface, and the surface pixels one design point covers.
    Size frameSize_;
    double pixelsPerSquarePoint_ = 1;
};

}  // namespace engine

/*
 * Draws a scene by gathering its geometry into batches and sending them to GL in flushes.
 * renderScene resets the frame's state and visits the scene, whose nodes call the draw methods;
 * these append vertices, indices and batches. A flush first cuts away what later opaque pictures
 * hide, then uploads the buffers and draws the batches in order. Clips change the stencil or
 * scissor, so beginClipMask, endClipMask and endClip flush before they do. They must be paired:
 * mask shapes between the first two, clipped content before the last.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Occlusion.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Blend factors go to glBlendFunc as they are, so their values must be GL's own.
static_assert(blend::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && blend::kSrcAlpha == GL_SRC_ALPHA &&
              blend::kDstColor == GL_DST_COLOR && blend::kOneMinusDstColor == GL_ONE_MINUS_DST_COLOR &&
              blend::kOne == GL_ONE && blend::kZero == GL_ZERO);
static_assert(sizeof(Vertex) == 20, "vertices go to GL as they lie in memory");

// 0 means there is no current context. Ids come from a counter that is not reset, so a new context
// is not mistaken for an earlier one.
std::uint64_t gContextId = 0;
std::uint64_t gContextsMade = 0;

GLProgram* builtIn(const char* name) { return ShaderCache::shared().programForKey(name); }

// Pictures covering at least this share of the frame may have hidden and clear parts left out:
// smaller ones are not worth the cutting.
constexpr double kHideableShareOfFrame = 1.0 / 1024;
// The border beside a frame narrower than its window: quiet, so the eye stays on the game.
constexpr Color3B kBorder{44, 48, 58};
// Opaque areas of fewer frame pixels hide nothing, and holes of fewer are not cut.
constexpr double kLeastHidingPixels = 64;
constexpr double kLeastCutPixels = 16;
// A picture is cut into at most this many parts, or drawn whole; a flush takes at most this many
// pictures that may be cut and this many opaque areas, so that thousands of sprites cost little
// more than a room.
constexpr std::size_t kMostParts = 1024;
constexpr std::size_t kMostHideable = 1024;
constexpr std::size_t kMostHiders = 4096;
// What the hiders cover is known in bands of at least this many pixels, at most this many bands;
// hidden spans narrower than this are drawn all the same.
constexpr float kLeastBandPixels = 4;
constexpr std::size_t kMostBands = 512;
constexpr float kLeastHiddenSpanPixels = 2;

// The area of a triangle (in normalised device coordinates) inside the square -1..1, by cutting the
// triangle with each of the square's four sides in turn.
double areaInsideClipSquare(std::array<Vec2, 3> triangle) {
    // Each clip keeps the corners inside one side and adds a point wherever an edge crosses it.
    // The triangle (-1,-1), (3,-1), (-1,3) has area 8; cut to the square, 4 remains.
    std::vector<Vec2> polygon(triangle.begin(), triangle.end());
    std::vector<Vec2> cut;
    auto clip = [&](auto inside, auto crossing) {
        cut.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) cut.push_back(a);
            // A crossing is computed only when the ends lie on different sides, so their
            // coordinates differ and the division in `crossing` has no zero divisor.
            if (inside(a) != inside(b)) cut.push_back(crossing(a, b));
        }
        polygon.swap(cut);
    };
    for (float side : {-1.0f, 1.0f}) {
        clip([side](Vec2 p) { return side * p.x <= 1; },
             [side](Vec2 a, Vec2 b) {
                 const float t = (side - a.x) / (b.x - a.x);
                 return Vec2{side, a.y + t * (b.y - a.y)};
             });
        clip([side](Vec2 p) { return side * p.y <= 1; },
             [side](Vec2 a, Vec2 b) {
                 const float t = (side - a.y) / (b.y - a.y);
                 return Vec2{a.x + t * (b.x - a.x), side};
             });
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The shoelace sum, whose sign depends on the winding; the absolute value makes both
        // windings count alike.
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twiceArea) / 2;
}

}  // namespace

std::uint64_t Renderer::contextId() { return gContextId; }

Renderer::Renderer() : hidden_(std::make_unique<HiddenArea>()) {
    // The newest renderer's context becomes the current one. The id is set before the programs are
    // looked up.
    contextId_ = gContextId = ++gContextsMade;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    lookUpBuiltInPrograms();
}

Renderer::~Renderer() {
    // If the context was abandoned or another renderer has taken over, these buffer names no
    // longer belong to the current context, and deleting them could hit someone else's buffers.
    if (gContextId != contextId_) return;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    gContextId = 0;
}

void Renderer::abandonContext() {
    // The buffers went with the context, so they are forgotten without a GL call; the destructor
    // then finds the ids different and does nothing.
    vertexBuffer_ = indexBuffer_ = 0;
    if (gContextId == contextId_) gContextId = 0;
}

// Needs the GL context current. The whole scene is visited even for an unpainted frame, so batches
// are built and flushed as usual while the empty scissor keeps pixels from changing.
void Renderer::renderScene(Node& scene, const FrameGeometry& geometry, Pixels pixels) {
    const Size surface = geometry.surface;
    const Rect area = geometry.frameArea;
    const AffineTransform& toSurface = geometry.designToSurface;
    surfaceSize_ = surface;
    frameSize_ = area.size;
    // The determinant is the area one square design point takes on the surface: a scale of 2 both
    // ways gives 4. Area thresholds in pixels are compared through it.
    pixelsPerSquarePoint_ = std::abs(static_cast<double>(toSurface.a) * toSurface.d -
                                     static_cast<double>(toSurface.b) * toSurface.c);
    // Looked up once a frame, so that programs the shader cache makes anew are taken up.
    lookUpBuiltInPrograms();
    stats_ = {};
    clips_.clear();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    hideable_.clear();
    hiders_.clear();
    clearAreas_.clear();
    segmentStart_ = 0;

    glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
    // An unpainted frame clips everything away, its clears included.
    const bool painted = pixels == Pixels::Painted;
    frameScissor_.reset();
    if (!painted) frameScissor_ = std::array<int, 4>{0, 0, 0, 0};
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the colour and stencil masks, which clipping changes, so both are opened
    // before anything is cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    const bool hasBorder = area != Rect{0, 0, surface.width, surface.height};
    if (hasBorder && painted) {
        glClearColor(kBorder.r / 255.0f, kBorder.g / 255.0f, kBorder.b / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Nothing the scene draws reaches the border, as nothing reaches past a phone's screen.
        frameScissor_ =
            std::array<int, 4>{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                               static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    }
    // Set before the next clear, so that the black of the frame leaves the border as painted
    // above.
    if (frameScissor_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor((*frameScissor_)[0], (*frameScissor_)[1], (*frameScissor_)[2], (*frameScissor_)[3]);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);

    // Design points onto the surface's clip square; the GL viewport stays the whole surface, so
    // a design area reaching past the frame (NoBorder) needs nothing more.
    projection_ = {};
    // Column-major. A pixel p on a surface of width w goes to 2p / w − 1: with w 800 and a scale
    // of 2, the design point x 200 is pixel 400 and lands on 0, the middle.
    projection_[0] = 2 * toSurface.a / surface.width;
    projection_[1] = 2 * toSurface.b / surface.height;
    projection_[4] = 2 * toSurface.c / surface.width;
    projection_[5] = 2 * toSurface.d / surface.height;
    projection_[10] = 1;
    projection_[12] = 2 * toSurface.tx / surface.width - 1;
    projection_[13] = 2 * toSurface.ty / surface.height - 1;
    projection_[15] = 1;

    // Bound once for the frame; flush uploads into whatever is bound to these targets and does not
    // bind them itself.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GLProgram::kPositionSlot);
    glEnableVertexAttribArray(GLProgram::kColorSlot);
    glEnableVertexAttribArray(GLProgram::kTexCoordSlot);
    glActiveTexture(GL_TEXTURE0);

    scene.visit(*this, AffineTransform::identity(), DisplayState{});
    // Draws what is still batched. It comes before the statistics are kept, because draw calls are
    // counted in the flush.
    flush();
    clips_.clear();
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    lastStats_ = stats_;
}

// --- submitting

void Renderer::lookUpBuiltInPrograms() {
    textureColorProgram_ = builtIn(ShaderCache::kPositionTextureColor);
    alphaTestProgram_ = builtIn(ShaderCache::kPositionTextureAlphaTest);
    colorProgram_ = builtIn(ShaderCache::kPositionColor);
}

// While a mask is written with a threshold below 1, a textured shape takes the alpha test program
// even when the caller passed its own, since its texture's alpha decides what enters the mask.
// Otherwise a null program stands for the default one.
GLProgram* Renderer::maskProgram(GLProgram* program, Texture2D* texture) const {
    const Clip* mask = texture ? maskBeingWritten() : nullptr;
    if (mask && mask->effective && mask->alphaThreshold < 1) return alphaTestProgram_;
    return program ? program : textureColorProgram_;
}

Renderer::Batch& Renderer::startBatch(Texture2D* texture, GLProgram* program, BlendFunc blend,
                                      std::size_t vertexCount) {
    // Indices have 16 bits and count from the segment's start. When the new vertices would pass
    // the limit, a new segment starts at the present end and indices begin at 0 again. This must
    // be settled before the vertices are appended.
    if (vertices_.size() + vertexCount - segmentStart_ > kMaxBatchVertices) segmentStart_ = vertices_.size();
    // The batch starts with no indices; whoever appends some must raise indexCount, or they are
    // not drawn.
    batches_.push_back({texture, program, blend, segmentStart_, indices_.size(), 0});
    return batches_.back();
}

void Renderer::drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program, BlendFunc blend) {
    program = resolveProgram(program, texture);
    if (!program) return;
    Batch& batch = batchFor(texture, program, blend, 4);
    appendQuads(std::span<const Quad>(&quad, 1), batch, indices_);
    batch.indexCount += 6;
    ++stats_.quads;
    stats_.triangles += 2;
}

void Renderer::drawPicture(const Quad& quad, Texture2D* texture, GLProgram* program, BlendFunc blend,
                           std::span<const Box> opaqueAreas, std::span<const Box> clearAreas) {
    const bool defaultProgram = !program;
    // Marks where this picture's six indices will start, so that leaveOutHiddenParts can find and
    // replace them.
    const std::size_t firstIndex = indices_.size();
    drawQuad(quad, texture, program, blend);
    // Under a stencil a picture shows only in part, and a mask's shapes count whatever they show.
    // Under a scissor alone it may hide and be hidden: a clip starts a flush of its own, so all
    // that the flush holds is cut by the same scissor.
    const bool scissoredAlone = std::all_of(clips_.begin(), clips_.end(),
                                            [](const Clip& clip) { return clip.maskDone && clip.scissor; });
    // Unchanged indices mean drawQuad had no program and drew nothing, so there is nothing to cut
    // and nothing that hides.
    if (!scissoredAlone || indices_.size() == firstIndex) return;
    const double pixelsPerSquarePoint = pixelsPerSquarePoint_;
    // A program of the caller's may give any alpha, and a translucent tint or another blend lets
    // the background through, so such pictures hide nothing.
    const bool hides = defaultProgram && quad.topLeft.color.a == 255 &&
                       (blend == BlendFunc::premultiplied() || blend == BlendFunc::opaque());
    for (const Box& area : opaqueAreas) {
        // Past the limit further hiders are dropped, which costs extra drawing but does not change
        // the image.
        if (!hides || hiders_.size() == kMostHiders) break;
        if (area.area() * pixelsPerSquarePoint >= kLeastHidingPixels) hiders_.push_back(area);
    }
    // The parallelogram's, which a quarter turn keeps.
    const Vec2 across = quad.topRight.position - quad.topLeft.position;
    const Vec2 down = quad.bottomLeft.position - quad.topLeft.position;
    const double area =
        std::abs(static_cast<double>(across.x) * down.y - static_cast<double>(across.y) * down.x);
    // In a frame of 1280 × 720 the least area is 921600 / 1024 = 900 pixels. A smaller picture is
    // drawn whole, though the opaque areas it added above still hide others.
    if (area * pixelsPerSquarePoint < kHideableShareOfFrame * frameSize_.width * frameSize_.height ||
        hideable_.size() == kMostHideable) {
        return;
    }
    // Only what comes after it may hide it.
    HideablePicture picture{firstIndex, hiders_.size(), clearAreas_.size(), clearAreas_.size(), quad};
    // Where its texture is clear, the premultiplied blend leaves the frame as it was.
    if (defaultProgram && blend == BlendFunc::premultiplied()) {
        for (const Box& clear : clearAreas) {
            if (clear.area() * pixelsPerSquarePoint >= kLeastCutPixels) clearAreas_.push_back(clear);
        }
    }
    // The picture's clear areas are the range from clearFirst to clearEnd. Its hidersBefore was
    // taken after its own opaque areas were added, so it cannot hide itself.
    picture.clearEnd = clearAreas_.size();
    hideable_.push_back(picture);
}

void Renderer::drawQuads(std::span<const Quad> quads, Texture2D* texture, GLProgram* program,
                         BlendFunc blend) {
    program = resolveProgram(program, texture);
    if (!program) return;
    constexpr std::size_t kQuadsPerBatch = kMaxBatchVertices / 4;
    // A long run is split so that one batch's vertices fit a segment; the quads keep their order.
    while (!quads.empty()) {
        const std::size_t count = std::min(quads.size(), kQuadsPerBatch);
        Batch& batch = batchFor(texture, program, blend, count * 4);
        appendQuads(quads.first(count), batch, indices_);
        batch.indexCount += count * 6;
        stats_.quads += static_cast<int>(count);
        stats_.triangles += static_cast<int>(count * 2);
        quads = quads.subspan(count);
    }
}

// Writes vertices to the shared buffer but indices to the one given, since leaveOutHiddenParts
// builds a second list. It does not touch the batch's indexCount.
void Renderer::appendQuads(std::span<const Quad> quads, const Batch& batch,
                           AppendBuffer<std::uint16_t>& indices) {
    // Taken before the append. With a segment starting at 100 and 108 vertices present, base is 8
    // and the first quad's indices are 8, 9, 10, 10, 9, 11.
    auto base = static_cast<std::uint16_t>(vertices_.size() - batch.segmentStart);
    Vertex* vertex = vertices_.append(quads.size() * 4);
    std::uint16_t* index = indices.append(quads.size() * 6);
    for (const Quad& quad : quads) {
        vertex[0] = quad.topLeft;
        vertex[1] = quad.bottomLeft;
        vertex[2] = quad.topRight;
        vertex[3] = quad.bottomRight;
        vertex += 4;
        // Top-left, bottom-left, top-right; top-right, bottom-left, bottom-right.
        index[0] = base;
        index[1] = index[4] = static_cast<std::uint16_t>(base + 1);
        index[2] = index[3] = static_cast<std::uint16_t>(base + 2);
        index[5] = static_cast<std::uint16_t>(base + 3);
        index += 6;
        base = static_cast<std::uint16_t>(base + 4);
    }
}

// Refuses the whole call, with a warning, rather than draw a part of it: too many vertices for a
// segment, an incomplete triangle or an index out of range.
void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                             Texture2D* texture, GLProgram* program, BlendFunc blend) {
    if (vertices.size() > kMaxBatchVertices || indices.size() % 3 != 0) {
        logWarning("drawTriangles: %zu vertices and %zu indices cannot be drawn", vertices.size(),
                   indices.size());
        return;
    }
    for (std::uint16_t index : indices) {
        // Once base is added, an index too large would reach into vertices of other draws.
        if (index >= vertices.size()) {
            logWarning("drawTriangles: index %u past the %zu vertices", index, vertices.size());
            return;
        }
    }
    program = resolveProgram(program, texture);
    if (!program || indices.empty()) return;
    Batch& batch = batchFor(texture, program, blend, vertices.size());
    // Must be read after batchFor, which may start a new segment, and before the vertices are
    // appended.
    const auto base = static_cast<std::uint16_t>(vertices_.size() - batch.segmentStart);
    std::copy(vertices.begin(), vertices.end(), vertices_.append(vertices.size()));
    std::uint16_t* index = indices_.append(indices.size());
    for (std::uint16_t corner : indices) *index++ = static_cast<std::uint16_t>(base + corner);
    batch.indexCount += indices.size();
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& nodeToWorld, Color4B color,
                             BlendFunc blend) {
    GLProgram* program = colorProgram_;
    if (!program) return;
    // Corners are transformed one by one, so a turned or skewed node gives a turned or skewed
    // quad.
    auto corner = [&](float x, float y) { return Vertex{nodeToWorld.apply(Vec2{x, y}), color, {}}; };
    const Quad quad{corner(rect.minX(), rect.maxY()), corner(rect.minX(), rect.minY()),
                    corner(rect.maxX(), rect.maxY()), corner(rect.maxX(), rect.minY())};
    drawQuads(std::span<const Quad>(&quad, 1), nullptr, program, blend);
}

void Renderer::drawSolidPolygon(std::span<const Vec2> corners, const AffineTransform& nodeToWorld,
                                Color4B color, BlendFunc blend) {
    if (corners.size() < 3 || corners.size() > kMaxBatchVertices) return;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    vertices.reserve(corners.size());
    for (Vec2 corner : corners) vertices.push_back({nodeToWorld.apply(corner), color, {}});
    // A fan around the first corner: five corners give 0,1,2, then 0,2,3, then 0,3,4. Such a fan
    // fills exactly the outline of a convex polygon.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    drawTriangles(vertices, indices, nullptr, colorProgram_, blend);
}

// A picture that may be cut: its rectangle, none when it is drawn whole, and its parts left showing.
struct Renderer::CutPicture {
    std::optional<RectangleQuad> rectangle;
    std::size_t firstPart = 0, endPart = 0;
};

void Renderer::findShownParts(std::vector<Box>& parts, std::vector<CutPicture>& cuts) {
    const double pixelsPerSquarePoint = pixelsPerSquarePoint_;
    // Pixel limits turned into design units: at 4 pixels to the square point, 16 pixels are 4
    // square points and a pixel is half a point wide.
    const auto leastCut = static_cast<float>(kLeastCutPixels / pixelsPerSquarePoint);
    const auto pixel = static_cast<float>(1 / std::sqrt(pixelsPerSquarePoint));
    HiddenArea& hidden = *hidden_;
    hidden.reset(hiders_, kLeastBandPixels * pixel, kMostBands);
    // An entry left as it is here has no rectangle, which means the picture is drawn whole.
    cuts.assign(hideable_.size(), {});
    // From the last picture to the first, so that the map holds what was drawn after each.
    std::vector<Box> clearParts;
    std::size_t hidersShown = hiders_.size();
    for (std::size_t i = hideable_.size(); i-- > 0;) {
        // Hiders from index hidersBefore on were drawn after this picture. With five hiders and
        // hidersBefore 3, numbers 4 and 3 enter the map; they stay in it for the earlier pictures,
        // which they also cover.
        const HideablePicture& picture = hideable_[i];
        while (hidersShown > picture.hidersBefore) hidden.hide(hiders_[--hidersShown]);
        const std::optional<RectangleQuad> rectangle = RectangleQuad::of(picture.quad);
        if (!rectangle) continue;
        const Box& box = rectangle->box();
        const std::span<const Box> clear(clearAreas_.data() + picture.clearFirst,
                                         picture.clearEnd - picture.clearFirst);
        // The texture's clear areas are cut first, and the map of hidden areas is then applied to
        // what is left.
        clearParts = clear.empty() ? std::vector<Box>{box} : visibleParts(box, clear, leastCut, kMostParts);
        const std::size_t first = parts.size();
        for (const Box& part : clearParts)
            hidden.appendVisibleParts(part, kLeastHiddenSpanPixels * pixel, parts);
        // Cut finer than that, it would cost more vertices than its pixels are worth.
        if (parts.size() - first > kMostParts) {
            // Falls back to the parts without hiding, dropping just what this picture added; the
            // boxes of other pictures lie before `first`.
            parts.resize(first);
            parts.insert(parts.end(), clearParts.begin(), clearParts.end());
        }
        // Nothing was cut, so the original quad stays and no new vertices are made.
        if (parts.size() == first + 1 && parts[first] == box) {
            parts.resize(first);
            continue;
        }
        // The range may be empty: with a rectangle set, that means nothing of the picture shows
        // and its quad is left out.
        cuts[i] = {rectangle, first, parts.size()};
    }
}

// Rebuilds the index list batch by batch, copying the indices between cut pictures and writing new
// ones in a cut picture's place. Drawing order is kept, and the four old vertices of a cut picture
// simply go unused.
void Renderer::leaveOutHiddenParts() {
    const bool anythingHidden =
        std::any_of(hideable_.begin(), hideable_.end(), [this](const HideablePicture& p) {
            return p.clearEnd > p.clearFirst || p.hidersBefore < hiders_.size();
        });
    if (!anythingHidden) return;
    std::vector<Box> parts;
    std::vector<CutPicture> cuts;
    findShownParts(parts, cuts);
    spareIndices_.clear();
    std::vector<Quad> quads;
    // Runs on across batches: pictures were recorded as they were drawn, so their firstIndex
    // values rise as the batches' do.
    std::size_t next = 0;
    for (Batch& batch : batches_) {
        const std::size_t end = batch.firstIndex + batch.indexCount;
        const std::size_t firstIndex = spareIndices_.size();
        std::size_t copied = batch.firstIndex;
        auto copyUpTo = [&](std::size_t index) {
            std::copy(indices_.data() + copied, indices_.data() + index,
                      spareIndices_.append(index - copied));
            copied = index;
        };
        for (; next < hideable_.size() && hideable_[next].firstIndex < end; ++next) {
            const CutPicture& cut = cuts[next];
            if (!cut.rectangle) continue;
            // The new vertices go to the end of the buffer, which may be beyond the reach of
            // 16-bit indices from this batch's segment. The picture then stays whole, and a later
            // copyUpTo takes its indices along.
            if (vertices_.size() + (cut.endPart - cut.firstPart) * 4 - batch.segmentStart > kMaxBatchVertices)
                continue;
            copyUpTo(hideable_[next].firstIndex);
            quads.clear();
            for (std::size_t part = cut.firstPart; part < cut.endPart; ++part)
                quads.push_back(cut.rectangle->part(parts[part]));
            appendQuads(quads, batch, spareIndices_);
            // Skips the six indices of the original quad, which the parts have replaced.
            copied = hideable_[next].firstIndex + 6;
        }
        copyUpTo(end);
        // Written after `end` and the copying have used the old position; from here the batch
        // refers to the new list.
        batch.firstIndex = firstIndex;
        batch.indexCount = spareIndices_.size() - firstIndex;
    }
    // Swapped rather than copied; the old list becomes the spare for the next flush.
    std::swap(indices_, spareIndices_);
}

void Renderer::flush() {
    if (batches_.empty()) return;
    // Before the upload, since it appends vertices and replaces the indices.
    if (!hideable_.empty()) leaveOutHiddenParts();
    hideable_.clear();
    hiders_.clear();
    clearAreas_.clear();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // GL state is set only where it changes from one batch to the next.
    GLProgram* usedProgram = nullptr;
    // Starting without a value makes the first batch set its state even when its texture is 0.
    std::optional<GLuint> boundTexture;
    std::optional<BlendFunc> blending;
    std::optional<std::size_t> segment;
    for (const Batch& batch : batches_) {
        if (batch.indexCount == 0) continue;  // everything it drew is hidden
        if (batch.program != usedProgram) {
            if (!batch.program->use()) continue;
            usedProgram = batch.program;
            usedProgram->setStandardUniforms(projection_.data());
            // The threshold holds for the whole flush, because a mask begins and ends with a flush
            // of its own.
            if (usedProgram == alphaTestProgram_) {
                const Clip* mask = maskBeingWritten();
                glUniform1f(usedProgram->uniformLocation("u_alphaThreshold"),
                            mask ? mask->alphaThreshold : 0.0f);
            }
        }
        const GLuint texture = batch.texture ? batch.texture->glName() : 0;
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        if (batch.blend != blending) {
            // Replacing what lies beneath needs no blending at all.
            if (batch.blend == BlendFunc::opaque()) {
                glDisable(GL_BLEND);
            } else {
                // An earlier flush may have ended with blending off, so the first batch that
                // blends turns it on again.
                if (!blending || *blending == BlendFunc::opaque()) glEnable(GL_BLEND);
                glBlendFunc(batch.blend.source, batch.blend.destination);
            }
            blending = batch.blend;
        }
        // OpenGL ES 2 cannot add a base to the indices, so the attribute pointers move instead: a
        // segment starting at vertex 100 begins at byte 2000, with 20 bytes a vertex.
        if (batch.segmentStart != segment) {
            segment = batch.segmentStart;
            const std::size_t first = batch.segmentStart * sizeof(Vertex);
            glVertexAttribPointer(GLProgram::kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(first + offsetof(Vertex, position)));
            glVertexAttribPointer(GLProgram::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(first + offsetof(Vertex, color)));
            glVertexAttribPointer(GLProgram::kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(first + offsetof(Vertex, texCoord)));
        }
        if (measuresCoverage_) stats_.coveredPixels += coveredPixels(batch);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint16_t)));
        ++stats_.drawCalls;
    }
    // Later draws start from empty buffers, so the segment start must go back to 0 together with
    // them.
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    segmentStart_ = 0;
}

// Sums the triangles' areas within the surface, counting overlapping ones again each time. Scissor
// and stencil are not considered. On a surface of 800 × 600, a device area of 1 is 480000 / 4 =
// 120000 pixels.
double Renderer::coveredPixels(const Batch& batch) const {
    auto toDevice = [this](Vec2 p) {
        return Vec2{projection_[0] * p.x + projection_[4] * p.y + projection_[12],
                    projection_[1] * p.x + projection_[5] * p.y + projection_[13]};
    };
    double area = 0;
    for (std::size_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
        std::array<Vec2, 3> triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle[corner] = toDevice(vertices_[batch.segmentStart + indices_[i + corner]].position);
        }
        area += areaInsideClipSquare(triangle);
    }
    // The clip square is 2 by 2 device units.
    return area * surfaceSize_.width * surfaceSize_.height / 4;
}

// --- clipping

const Renderer::Clip* Renderer::maskBeingWritten() const {
    // Clips are stored from the outermost in, so with masks begun inside masks this finds the
    // outer one, to which the shapes belong.
    for (const Clip& clip : clips_) {
        if (!clip.maskDone) return &clip;
    }
    return nullptr;
}

void Renderer::beginClipMask(float alphaThreshold) {
    // What was drawn so far belongs to the clip state before this one and must reach GL before
    // that changes.
    flush();
    Clip clip;
    clip.alphaThreshold = alphaThreshold;
    int effective = 0;
    for (const Clip& other : clips_) effective += other.effective ? 1 : 0;
    // Inside another mask the shapes simply add to that mask.
    clip.effective = !maskBeingWritten() && effective < kMaxClipDepth;
    if (!clip.effective && !maskBeingWritten()) {
        logWarning("clipping nested deeper than %d levels is not applied", kMaxClipDepth);
    }
    if (clip.effective) {
        // The number of effective clips outside this one picks its stencil bit: with two of them
        // it is 1 << 2 = 4. Clips end in reverse order, so bits in use differ.
        clip.bit = static_cast<std::uint8_t>(1u << effective);
        // Limits the clear to this clip's bit, so the masks of the clips around it survive.
        glStencilMask(clip.bit);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    // Pushed even when it has no effect, so that endClipMask and endClip still find their own
    // entry.
    clips_.push_back(clip);
    applyStencilState();
}

void Renderer::endClipMask(bool inverted) {
    if (clips_.empty() || clips_.back().maskDone) return;
    Clip& clip = clips_.back();
    // A scroll view's upright rectangle clips for free with the scissor, where a stencil mask
    // would fill its whole area once more each frame.
    if (clip.effective && !inverted) clip.scissor = loneRectangleOfMask();
    if (clip.scissor) {
        // The rectangle need not be drawn into the stencil. Shapes drawn in a mask are not
        // recorded as hideable or hiding, so emptying these lists is enough, and the flush below
        // finds nothing to do.
        batches_.clear();
        vertices_.clear();
        indices_.clear();
        segmentStart_ = 0;
    }
    flush();
    // Set after the flush: the mask's shapes must still be drawn with stencil writing on and with
    // the threshold that maskBeingWritten supplies.
    clip.maskDone = true;
    clip.inverted = inverted;
    applyStencilState();
}

// Gives x, y, width and height in surface pixels when the batched geometry is one untextured
// upright rectangle, and nothing otherwise, which leaves the clip to the stencil.
std::optional<std::array<int, 4>> Renderer::loneRectangleOfMask() const {
    if (batches_.size() != 1 || vertices_.size() != 4 || indices_.size() != 6) return std::nullopt;
    const Batch& batch = batches_.front();
    if (batch.texture || batch.program != colorProgram_) return std::nullopt;
    std::array<Vec2, 4> corners;
    // Applies the projection and undoes its last step, from -1..1 back to pixels: on a surface 800
    // wide, device x 0 is pixel 400.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = vertices_[i].position;
        corners[i] = {
            (projection_[0] * p.x + projection_[4] * p.y + projection_[12] + 1) * surfaceSize_.width / 2,
            (projection_[1] * p.x + projection_[5] * p.y + projection_[13] + 1) * surfaceSize_.height / 2};
    }
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Upright: every corner on two of the box's sides.
    constexpr float kSlack = 0.01f;
    auto onEdge = [&](float value, float low, float high) {
        return std::abs(value - low) < kSlack || std::abs(value - high) < kSlack;
    };
    for (const Vec2& corner : corners) {
        if (!onEdge(corner.x, left, right) || !onEdge(corner.y, bottom, top)) return std::nullopt;
    }
    // The pixels whose centres lie inside, as the stencil would take them.
    const int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
    const int y0 = static_cast<int>(std::lround(bottom)), y1 = static_cast<int>(std::lround(top));
    return std::array<int, 4>{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Renderer::endClip() {
    if (clips_.empty()) return;
    // The clipped content must be drawn while its clip is still on the stack and its GL state in
    // force.
    flush();
    clips_.pop_back();
    applyStencilState();
}

// Derives the scissor, stencil and colour mask anew from the clip stack, so it must run after each
// change to it and after the flush that ends the old state.
void Renderer::applyStencilState() {
    // The scissor is what the frame and all clips by rectangle leave.
    std::optional<std::array<int, 4>> scissor = frameScissor_;
    for (const Clip& clip : clips_) {
        if (!clip.scissor) continue;
        const std::array<int, 4>& box = *clip.scissor;
        if (!scissor) {
            scissor = box;
            continue;
        }
        // Overlaps two boxes: 0,0 sized 100 × 100 and 80,80 sized 50 × 50 leave 80,80 sized 20 ×
        // 20. Boxes that do not meet give size 0, since glScissor refuses a negative one.
        const int x0 = std::max((*scissor)[0], box[0]), y0 = std::max((*scissor)[1], box[1]);
        const int x1 = std::min((*scissor)[0] + (*scissor)[2], box[0] + box[2]);
        const int y1 = std::min((*scissor)[1] + (*scissor)[3], box[1] + box[3]);
        scissor = std::array<int, 4>{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor((*scissor)[0], (*scissor)[1], (*scissor)[2], (*scissor)[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    const bool stencilled =
        std::any_of(clips_.begin(), clips_.end(), [](const Clip& clip) { return !clip.scissor; });
    if (!stencilled) {
        // Colour writing may still be off from a mask that has just ended as a scissor.
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Mask shapes write just their bit and no colour. They ignore the clips by stencil around
    // them, as the content is later tested against those bits too.
    if (const Clip* mask = maskBeingWritten()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(mask->bit);
        glStencilFunc(GL_ALWAYS, mask->bit, mask->bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }
    // Content must match the bits of all stencil clips at once. With bit 1 normal and bit 2
    // inverted, tested is 3 and wanted 1: a pixel holding 1 passes, one holding 3 lies in the
    // inverted shape and fails.
    GLuint tested = 0, wanted = 0;
    for (const Clip& clip : clips_) {
        if (clip.scissor) continue;
        tested |= clip.bit;
        if (!clip.inverted) wanted |= clip.bit;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content leaves the masks as they are; beginClipMask and renderScene open the bits they need
    // before they clear.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), tested);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine

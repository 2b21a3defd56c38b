#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

static_assert(blend::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && blend::kSrcAlpha == GL_SRC_ALPHA &&
              blend::kDstColor == GL_DST_COLOR && blend::kOneMinusDstColor == GL_ONE_MINUS_DST_COLOR &&
              blend::kOne == GL_ONE && blend::kZero == GL_ZERO);
static_assert(sizeof(Vertex) == 20, "vertices go to GL as they lie in memory");

std::uint64_t gContextId = 0;
std::uint64_t gContextsMade = 0;

// Indices are 16-bit, so one draw call reaches at most this many vertices.
constexpr std::size_t kMaxBatchVertices = 65536;

GLProgram* builtIn(const char* name) { return ShaderCache::shared().programForKey(name); }

}  // namespace

std::uint64_t Renderer::contextId() { return gContextId; }

Renderer::Renderer() {
    contextId_ = gContextId = ++gContextsMade;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Renderer::~Renderer() {
    if (gContextId != contextId_) return;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    gContextId = 0;
}

void Renderer::abandonContext() {
    vertexBuffer_ = indexBuffer_ = 0;
    if (gContextId == contextId_) gContextId = 0;
}

void Renderer::renderScene(Node& scene) {
    const Director& director = Director::shared();
    const Size frame = director.frameSize();
    const Size design = director.designResolutionSize();
    const Rect viewport = director.viewport();
    stats_ = {};
    clips_.clear();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    segmentStart_ = 0;

    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);

    // The design area lands on the viewport, which may reach past the frame: the mapping goes into
    // the projection so that the GL viewport stays the frame itself.
    projection_ = {};
    projection_[0] = 2 * viewport.size.width / (design.width * frame.width);
    projection_[5] = 2 * viewport.size.height / (design.height * frame.height);
    projection_[10] = 1;
    projection_[12] = 2 * viewport.origin.x / frame.width - 1;
    projection_[13] = 2 * viewport.origin.y / frame.height - 1;
    projection_[15] = 1;

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GLProgram::kPositionSlot);
    glEnableVertexAttribArray(GLProgram::kColorSlot);
    glEnableVertexAttribArray(GLProgram::kTexCoordSlot);
    glActiveTexture(GL_TEXTURE0);

    scene.visit(*this, AffineTransform::identity(), DisplayState{});
    flush();
    clips_.clear();
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    lastStats_ = stats_;
}

// --- submitting

GLProgram* Renderer::resolveProgram(GLProgram* program, Texture2D* texture) const {
    const Clip* mask = maskBeingWritten();
    if (texture && mask && mask->effective && mask->alphaThreshold < 1) {
        return builtIn(ShaderCache::kPositionTextureAlphaTest);
    }
    return program ? program : builtIn(ShaderCache::kPositionTextureColor);
}

Renderer::Batch& Renderer::batchFor(Texture2D* texture, GLProgram* program, BlendFunc blend,
                                    std::size_t vertexCount) {
    const bool fitsSegment = vertices_.size() + vertexCount - segmentStart_ <= kMaxBatchVertices;
    if (!fitsSegment) segmentStart_ = vertices_.size();
    if (fitsSegment && !batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.program == program && last.blend == blend) return last;
    }
    batches_.push_back({texture, program, blend, segmentStart_, indices_.size(), 0});
    return batches_.back();
}

void Renderer::drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program, BlendFunc blend) {
    drawQuads(std::span<const Quad>(&quad, 1), texture, program, blend);
}

void Renderer::drawQuads(std::span<const Quad> quads, Texture2D* texture, GLProgram* program,
                         BlendFunc blend) {
    program = resolveProgram(program, texture);
    if (!program) return;
    constexpr std::size_t kQuadsPerBatch = kMaxBatchVertices / 4;
    while (!quads.empty()) {
        const std::size_t count = std::min(quads.size(), kQuadsPerBatch);
        Batch& batch = batchFor(texture, program, blend, count * 4);
        for (const Quad& quad : quads.first(count)) {
            const auto base = static_cast<std::uint16_t>(vertices_.size() - batch.segmentStart);
            vertices_.insert(vertices_.end(),
                             {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight});
            indices_.insert(indices_.end(),
                            {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                             static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 1),
                             static_cast<std::uint16_t>(base + 3)});
        }
        batch.indexCount += count * 6;
        stats_.quads += static_cast<int>(count);
        stats_.triangles += static_cast<int>(count * 2);
        quads = quads.subspan(count);
    }
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                             Texture2D* texture, GLProgram* program, BlendFunc blend) {
    if (vertices.size() > kMaxBatchVertices || indices.size() % 3 != 0) {
        logWarning("drawTriangles: %zu vertices and %zu indices cannot be drawn", vertices.size(),
                   indices.size());
        return;
    }
    for (std::uint16_t index : indices) {
        if (index >= vertices.size()) {
            logWarning("drawTriangles: index %u past the %zu vertices", index, vertices.size());
            return;
        }
    }
    program = resolveProgram(program, texture);
    if (!program || indices.empty()) return;
    Batch& batch = batchFor(texture, program, blend, vertices.size());
    const auto base = static_cast<std::uint16_t>(vertices_.size() - batch.segmentStart);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint16_t index : indices) indices_.push_back(static_cast<std::uint16_t>(base + index));
    batch.indexCount += indices.size();
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& nodeToWorld, Color4B color,
                             BlendFunc blend) {
    GLProgram* program = builtIn(ShaderCache::kPositionColor);
    if (!program) return;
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
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    drawTriangles(vertices, indices, nullptr, builtIn(ShaderCache::kPositionColor), blend);
}

void Renderer::flush() {
    if (batches_.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // GL state is set only where it changes from one batch to the next.
    GLProgram* usedProgram = nullptr;
    std::optional<GLuint> boundTexture;
    std::optional<BlendFunc> blending;
    std::optional<std::size_t> segment;
    for (const Batch& batch : batches_) {
        if (batch.program != usedProgram) {
            if (!batch.program->use()) continue;
            usedProgram = batch.program;
            usedProgram->setStandardUniforms(projection_.data());
            if (usedProgram == builtIn(ShaderCache::kPositionTextureAlphaTest)) {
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
            glBlendFunc(batch.blend.source, batch.blend.destination);
            blending = batch.blend;
        }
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
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint16_t)));
        ++stats_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    segmentStart_ = 0;
}

// --- clipping

const Renderer::Clip* Renderer::maskBeingWritten() const {
    for (const Clip& clip : clips_) {
        if (!clip.maskDone) return &clip;
    }
    return nullptr;
}

void Renderer::beginClipMask(float alphaThreshold) {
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
        clip.bit = static_cast<std::uint8_t>(1u << effective);
        glStencilMask(clip.bit);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    clips_.push_back(clip);
    applyStencilState();
}

void Renderer::endClipMask(bool inverted) {
    if (clips_.empty() || clips_.back().maskDone) return;
    flush();
    clips_.back().maskDone = true;
    clips_.back().inverted = inverted;
    applyStencilState();
}

void Renderer::endClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyStencilState();
}

void Renderer::applyStencilState() {
    if (clips_.empty()) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (const Clip* mask = maskBeingWritten()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(mask->bit);
        glStencilFunc(GL_ALWAYS, mask->bit, mask->bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }
    GLuint tested = 0, wanted = 0;
    for (const Clip& clip : clips_) {
        tested |= clip.bit;
        if (!clip.inverted) wanted |= clip.bit;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), tested);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine

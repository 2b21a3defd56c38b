#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// A vertex and a fragment shader linked with the engine's attribute slots: "a_position" 0 (a
// point of the world, in design points), "a_color" 1 (premultiplied colour) and "a_texCoord" 2.
// The renderer sets the standard uniforms whenever it draws with a program: "u_mvp" (mat4, world
// to clip space) and "u_texture" (sampler2D, texture unit 0).
//
// The standard vertex shader hands the fragment shader
//     varying lowp vec4 v_color;
//     varying mediump vec2 v_texCoord;
// and a fragment shader of the package declares those and `uniform sampler2D u_texture;`.
//
// A program builds in the current GL context: at once when there is one (a compile or link error
// is logged with the driver's message and create() gives null), else the first time it is drawn
// with; a new context builds it again from its sources.
class GLProgram : public Ref {
public:
    static constexpr std::uint32_t kPositionSlot = 0;
    static constexpr std::uint32_t kColorSlot = 1;
    static constexpr std::uint32_t kTexCoordSlot = 2;

    // `name` identifies the program in log lines.
    static GLProgram* create(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::string& name);
    // The standard vertex shader with a fragment shader read from a package file; null, with a
    // warning, when the file is missing (or, with a context, does not build).
    static GLProgram* createWithFragmentFile(const std::string& fragmentPath);
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);
    ~GLProgram() override;

    static const std::string& standardVertexSource();

    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    // Makes this the current program, building it first in a new context. False when there is no
    // context or it does not build (logged once per context).
    bool use();
    // Builds it again in the current context at once, as a new context would on first use; false
    // when there is no context or it does not build (logged).
    bool rebuild();
    // Sets "u_mvp" to the given column-major matrix and "u_texture" to unit 0; after use().
    void setStandardUniforms(const float* mvp) const;
    // -1 when the program has no such uniform or is not built in the current context.
    int uniformLocation(const char* uniform) const;

private:
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::string name_;
    std::uint32_t program_ = 0;
    std::uint64_t programContext_ = 0;
    std::uint64_t failedContext_ = 0;
    int mvpLocation_ = -1;
    int textureLocation_ = -1;
};

}  // namespace engine

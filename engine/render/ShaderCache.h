#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

// Shader programs by name, with the built-in ones always there:
// - "position_texture_color": the texture's colour times the vertex colour (sprites, labels);
// - "position_color": the vertex colour alone (filled shapes);
// - "position_texture_alpha_test": like the first, but drops fragments whose alpha is not above
//   the uniform "u_alphaThreshold" (stencil masks).
class ShaderCache {
public:
    static constexpr const char* kPositionTextureColor = "position_texture_color";
    static constexpr const char* kPositionColor = "position_color";
    static constexpr const char* kPositionTextureAlphaTest = "position_texture_alpha_test";

    static ShaderCache& shared();

    // Null when there is no program of that name.
    GLProgram* programForKey(const std::string& name) const;
    // Replaces a program stored under the same name (a built-in one too).
    void addProgram(GLProgram* program, const std::string& name);
    // Drops the programs added by hand and restores the built-in ones.
    void reset();
    // After the GL context was lost: every program is built again in the current context.
    void reloadPrograms();

private:
    ShaderCache();
    void addBuiltInPrograms();

    std::unordered_map<std::string, Retained<GLProgram>> programs_;
};

}  // namespace engine

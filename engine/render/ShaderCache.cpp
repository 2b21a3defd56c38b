/*
 * Keeps GL programs in a table by name and fills it with built-in ones, each pairing the shared
 * vertex source with one of the fragment sources below. The constructor and reset() both go
 * through addBuiltInPrograms(), so the table starts out the same way each time. The table holds a
 * reference to each program, while lookups hand out plain pointers.
 */
#include "engine/render/ShaderCache.h"

namespace engine {
namespace {

const char* const kTextureColorFragment = R"(varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* const kColorFragment = R"(varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// The test uses texture alpha times vertex alpha, and equality is dropped too: with a threshold of
// 0.4, alphas of 0.5 and 0.6 give 0.3, so the fragment is discarded.
const char* const kAlphaTestFragment = R"(varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform lowp float u_alphaThreshold;
void main() {
    lowp vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

}  // namespace

ShaderCache& ShaderCache::shared() {
    // Never destroyed: programs released while the process ends would outlive a static cache.
    static ShaderCache* cache = new ShaderCache;
    return *cache;
}

ShaderCache::ShaderCache() { addBuiltInPrograms(); }

void ShaderCache::addBuiltInPrograms() {
    const std::string& vertex = GLProgram::standardVertexSource();
    addProgram(GLProgram::create(vertex, kTextureColorFragment, kPositionTextureColor),
               kPositionTextureColor);
    addProgram(GLProgram::create(vertex, kColorFragment, kPositionColor), kPositionColor);
    addProgram(GLProgram::create(vertex, kAlphaTestFragment, kPositionTextureAlphaTest),
               kPositionTextureAlphaTest);
}

GLProgram* ShaderCache::programForKey(const std::string& name) const {
    auto found = programs_.find(name);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ShaderCache::addProgram(GLProgram* program, const std::string& name) {
    // A null program changes nothing, so an entry already under that name stays, and
    // reloadPrograms() can call through each stored pointer without a check.
    if (program) programs_[name] = program;
}

void ShaderCache::reloadPrograms() {
    for (const auto& [name, program] : programs_) program->rebuild();
}

void ShaderCache::reset() {
    // This gives up the table's references, so a pointer from programForKey() that nothing else
    // retains must not be used afterwards.
    programs_.clear();
    addBuiltInPrograms();
}

}  // namespace engine

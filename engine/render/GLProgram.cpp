/*
 * Builds a GL program from stored sources and ties it to the number of the context it was built
 * in. That number is compared before the GL name is used or deleted, because a name from a lost
 * context means nothing in a new one. The sources are kept so that use() can build on demand after
 * a context change, while rebuild() forces a build. A failed build is remembered per context, so
 * drawing does not compile the same broken source again each time.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length, so 1 means an empty log.
    if (length <= 1) return "no message";
    std::vector<char> text(static_cast<std::size_t>(length));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

// 0, logged, when the source does not compile.
GLuint compile(GLenum kind, const std::string& source, const std::string& programName) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        logError("shader program %s: the %s shader does not compile: %s", programName.c_str(),
                 kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The attribute names must match those build() binds to slots, and "u_mvp" the uniform it looks
// up.
const std::string& GLProgram::standardVertexSource() {
    static const std::string source = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
    return source;
}

GLProgram* GLProgram::create(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::string& name) {
    return createAutoreleased<GLProgram>(vertexSource, fragmentSource, name);
}

GLProgram* GLProgram::createWithFragmentFile(const std::string& fragmentPath) {
    const std::optional<std::string> fragment = FileUtils::shared().readFile(fragmentPath);
    if (!fragment) {
        logWarning("shader program %s: cannot read the fragment shader", fragmentPath.c_str());
        return nullptr;
    }
    return create(standardVertexSource(), *fragment, fragmentPath);
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& name) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    name_ = name;
    // Without a context this succeeds with nothing compiled, so an error in the sources shows only
    // at the first use().
    return Renderer::contextId() == 0 || build();
}

GLProgram::~GLProgram() {
    // In another context the same number could belong to a different program, so only one built in
    // the current context is deleted.
    if (program_ != 0 && programContext_ == Renderer::contextId()) glDeleteProgram(program_);
}

bool GLProgram::build() {
    const std::uint64_t context = Renderer::contextId();
    // The old program is forgotten here, not deleted; rebuild() deletes it first when it is still
    // valid.
    program_ = 0;
    programContext_ = 0;
    // Set before any step can fail, so each early return leaves the mark in place; only a
    // successful link clears it.
    failedContext_ = context;
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_, name_);
    // Stays 0 when the vertex shader failed, so the one test below covers both shaders.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource_, name_) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPositionSlot, "a_position");
    glBindAttribLocation(program, kColorSlot, "a_color");
    glBindAttribLocation(program, kTexCoordSlot, "a_texCoord");
    glLinkProgram(program);
    // The linked program no longer needs its shaders. Once detached, they are freed by the delete
    // calls instead of living as long as the program.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        logError("shader program %s does not link: %s", name_.c_str(), infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    programContext_ = context;
    failedContext_ = 0;
    // Locations hold for this link only, so they are fetched again on each build; a uniform the
    // shaders do not use gives -1.
    mvpLocation_ = glGetUniformLocation(program, "u_mvp");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    return true;
}

bool GLProgram::use() {
    const std::uint64_t context = Renderer::contextId();
    if (context == 0) return false;
    // A program built in this context goes straight through. With context 2 current and a program
    // from context 1, build() runs; if it fails, failedContext_ becomes 2 and the next call
    // returns false without compiling.
    if (programContext_ != context && (failedContext_ == context || !build())) return false;
    glUseProgram(program_);
    return true;
}

bool GLProgram::rebuild() {
    const std::uint64_t context = Renderer::contextId();
    if (context == 0) return false;
    // The old program goes before the new build is tried, so a failure leaves none. The failure
    // mark is not consulted, so this also retries after an error.
    if (program_ != 0 && programContext_ == context) glDeleteProgram(program_);
    return build();
}

void GLProgram::setStandardUniforms(const float* mvp) const {
    // Acts on whichever program is current, using the locations cached by build().
    if (mvpLocation_ >= 0) glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp);
    if (textureLocation_ >= 0) glUniform1i(textureLocation_, 0);
}

int GLProgram::uniformLocation(const char* uniform) const {
    if (program_ == 0 || programContext_ != Renderer::contextId()) return -1;
    return glGetUniformLocation(program_, uniform);
}

}  // namespace engine

/*
 * Compiles a vertex and a fragment shader, links them and keeps the resulting program, whose
 * uniforms are then set by name through a cache of locations. Build must succeed before the
 * program is used, and Use must come before Set, because the uniform calls write to whichever
 * program is current.
 */
#include "frontend/gl/GlProgram.h"

#include <string>

namespace frontend {

namespace {

// Returns 0 on failure, which GL does not use as a shader's name. The length is passed explicitly
// because a string_view need not end in a null character.
GLuint Compile(GLenum type, std::string_view source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.data();
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error) {
        GLint size = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
        std::string log(static_cast<size_t>(size > 0 ? size : 1), '\0');
        glGetShaderInfoLog(shader, size, nullptr, log.data());
        *error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
    }
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                      std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) {
            GLint size = 0;
            glGetProgramiv(program, GL_INFO_LOG_LENGTH, &size);
            std::string log(static_cast<size_t>(size > 0 ? size : 1), '\0');
            glGetProgramInfoLog(program, size, nullptr, log.data());
            *error = "link: " + log;
        }
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only after the new one links, so a failed Build leaves the
    // previous one usable. Cached locations belong to the old program and must go with it.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    locations_.clear();
    return true;
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    // A result of -1 is cached too, so a missing uniform is looked up once.
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* name, const engine::Matrix4x4& m) {
    // GL_FALSE makes GL read the floats column by column, so the matrix must be stored that way.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]);
}

void GlProgram::Set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &m[0][0]);
}

}  // namespace frontend

// A linked shader program with cached uniform locations.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"
#include "frontend/gl/Gl.h"

namespace frontend {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the driver's message in `error`) when either fails.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string* error);
    GLuint id() const { return program_; }
    void Use() const { glUseProgram(program_); }

    // -1 when the program has no such active uniform (setting it is then a no-op).
    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const engine::Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const engine::Vector3& v) {
        glUniform3f(Location(name), v.x, v.y, v.z);
    }
    void Set(const char* name, const engine::Vector4& v) {
        glUniform4f(Location(name), v.x, v.y, v.z, v.w);
    }
    void Set(const char* name, const engine::Matrix4x4& m);
    void Set(const char* name, const glm::mat3& m);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace frontend
